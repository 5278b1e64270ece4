#pragma once
// CSVGElementStyleable: the presentation layer of the element model. It keeps
// the element's own style values (self style: style attributes, declarations
// of its "style" text, values of the classes named in "class") and the used
// style (the self style completed from the parent or a referencing element,
// fixed defaults and opacity caps), and builds one fill brush and one stroke
// pen from the used style. The cascade is lazy: edits only mark the element
// and its shape descendants; the used style, brush and pen are rebuilt when
// one of them is next read.
//
// Reading the used style may write to the element and its ancestors, so a
// tree is read and changed from one thread at a time.

#include "SVGElement.h"

#include <QBrush>
#include <QMap>
#include <QPen>
#include <QVector>

class CSVGElementShape;

class CSVGElementStyleable : public CSVGElement {
public:
    CSVGElementStyleable(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType);
    ~CSVGElementStyleable() override;
    void prefetchFreedBlocks() const override;
    void prefetchAhead(AheadStep step) const override;

    CSVGElement* cloneNode(bool deep) override;
    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    std::wstring getAttribute(const std::wstring& name) override;
    // Style properties answer from the element's own style.
    const std::wstring& attributeAt(int index) override;
    bool IsStyleable() override { return true; }
    std::set<std::wstring> getAttrNames() override;

    // Stores a style attribute in the self style and the attribute map;
    // false (nothing changed) for a name that is not a style attribute.
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // Stores a style property (index `index` in the vocabulary) in the
    // element's own style and its attributes.
    void setStyleAttribute(int index, const std::wstring& value, bool notify);

    // Style text "name:value;..." into a map; within one text the first
    // declaration of a property wins and existing non-empty values are kept.
    static void ParseStyle(SVGAttributeMap& map, const std::wstring& text);
    void ParseStyle(const std::wstring& text)
    {
        m_styleNoted = false;
        ParseStyle(m_selfStyle, text);
    }
    // Applies the classes named in a class text where the self style is empty.
    void ParseClass(const std::wstring& text);
    // "name:value;" for every entry in index order, empty values included.
    static std::wstring MakeStyleString(const SVGAttributeMap& map);
    // Turns "style" and "class" of this element and its shape descendants
    // into plain style values.
    void StyleOrClasstoAttr();

    void SetStyleChange(bool changed);
    bool IsStyleChange() const { return m_styleChange; }
    void ResetStyleUsed(CSVGElementStyleable* source);
    void ResetParentIfStyleHasChange();

    std::wstring getUseStyle(int index);
    // The used value of one property, as getUseStyle answers it. While the
    // used style is out of date and the element's own style names no class
    // (a style text is read into its own values), it is read from the own
    // and the parent's values without working out the whole used style: an
    // import reads a few used values of a shape and then changes its style,
    // so the whole style is worked out once, after the changes. The value is
    // read in place: the reference holds until this element's or its
    // parent's style changes.
    const std::wstring& usedStyleValue(int index);
    SVGAttributeMap& GetUseStyle();
    SVGAttributeMap& GetSelfStyle();
    // The element's own value of one property, as GetSelfStyle answers it
    // (its style and class texts read into its own values), without working
    // out the used style. Read in place: the reference holds until this
    // element's style changes.
    const std::wstring& ownStyleValue(int index);
    // The brush and the pen of the used style. A shape without children
    // and classes whose used style is out of date has them made from the
    // used values of the paint properties alone, read as usedStyleValue
    // reads values: the used style itself is then worked out, from the
    // values as they stand, when it is next read (a load lists the rows of
    // thousands of shapes, which read nothing else of their style).
    QBrush& GetSingleBrush();
    QPen& GetPen();
    // Whether the brush is a plain one (the fill names no paint server).
    // A brush made from the used values (see GetSingleBrush) answers as it
    // stands: working out the whole used style makes the same brush again,
    // so a row's question leaves that to be done when the style is next
    // read.
    bool HasSingleBrush()
    {
        if (!m_usedPending || m_styleChange || !m_children.empty())
            ensurePaint();
        return m_hasSingleBrush;
    }

    // A note a reader of the style text (the text getAttribute gives
    // "style") keeps with the element, such as which of the properties it
    // asks every element for the text declares: later questions are
    // answered from it without reading the text again. The note holds
    // until an attribute or the own style changes; false (and `bits` as
    // it was) where there is none.
    void noteStyleText(quint32 bits)
    {
        m_styleNote = bits;
        m_styleNoteVersion = attributesVersion();
        m_styleNoted = true;
    }
    bool styleTextNote(quint32& bits) const
    {
        if (!m_styleNoted || m_styleNoteVersion != attributesVersion())
            return false;
        bits = m_styleNote;
        return true;
    }

    void buildbrush();
    void buildpen();
    // Dash values divided by the pen width (a width of 0.01 or less counts
    // as 1), appended to the pattern; an empty text empties it.
    void decodeStrokeDasharray(const std::wstring& text, float width, QVector<double>& pattern);

protected:
    // What setAttribute does here, for the name of vocabulary index `index`.
    void setStyleableAttribute(int index, const std::wstring& value, bool notify);

    SVGAttributeMap m_usedStyle;
    SVGAttributeMap m_selfStyle;
    QBrush m_singleBrush;
    QPen m_pen;
    bool m_styleChange = true;
    bool m_hasSingleBrush = false;

private:
    // Reads the style text and the classes the class text names into the
    // own values that have none (the first step of working out the used
    // style).
    void readStyleTexts();
    // Reads the style text into the own values that have none, unless it
    // has been read since it or one of those values last changed: reading
    // it again would add nothing.
    void readOwnStyleText();
    // The used value of a property, or an empty text.
    const std::wstring& usedValue(int index) const;
    // What the brush and the pen are made of, read from the used style:
    // equal keys make equal paint. Numbers in place of the texts they are
    // read from, so that keeping a key costs no copy of a text.
    struct BrushKey {
        bool made = false;
        bool url = false;  // a fill that names a paint server
        unsigned int color = 0;
        quint32 opacity = 0;  // the bits of the opacity read
        bool operator==(const BrushKey& o) const
        {
            return made == o.made && url == o.url && color == o.color && opacity == o.opacity;
        }
    };
    struct PenKey {
        bool made = false;
        bool noWidth = false;
        bool noOffset = false;
        unsigned int color = 0;
        int alpha = 0;
        quint32 width = 0;   // the bits of the width read
        quint32 offset = 0;  // the bits of the dash offset read
        std::wstring dash;   // the dash text, "none" read as no text
        bool operator==(const PenKey& o) const
        {
            return made == o.made && noWidth == o.noWidth && noOffset == o.noOffset && color == o.color
                   && alpha == o.alpha && width == o.width && offset == o.offset && dash == o.dash;
        }
    };
    // The brush and the pen are made from the used style when they are
    // next asked for, not each time the style is worked out again (an
    // import works it out several times per shape before anything is drawn).
    bool m_paintStale = false;
    // The brush and the pen were made from the used values of the paint
    // properties (paintFromUsedValues) and the used style is to be worked
    // out when it is next read.
    bool m_usedPending = false;
    // The style text has been read into the own values (readOwnStyleText).
    bool m_styleTextRead = false;
    // What noteStyleText noted, at which version of the attributes.
    bool m_styleNoted = false;
    quint32 m_styleNote = 0;
    quint32 m_styleNoteVersion = 0;
    BrushKey m_brushFrom;
    PenKey m_penFrom;

    // The brush from the used values of "fill" and "fill-opacity"; the pen
    // from those of "stroke", "stroke-dasharray", "stroke-dashoffset",
    // "stroke-opacity" and "stroke-width", with the number the last one
    // reads as (`widthRead`, read by the caller).
    void buildbrushFrom(const std::wstring& fill, const std::wstring& fillOpacity);
    void buildpenFrom(const std::wstring& stroke, const std::wstring& dashText, const std::wstring& offset,
                      const std::wstring& strokeOpacity, const std::wstring& strokeWidth, float widthRead);
    // Makes the brush and the pen from the used values of the paint
    // properties, as ResetStyleUsed(nullptr) would work them out, and
    // leaves the used style to be worked out when it is next read; false
    // (nothing done) where the used style is to be worked out as a whole:
    // an element with children (a fill of "none" is told apart by them) or
    // classes, or without own values.
    bool paintFromUsedValues();
    // The used style of the shape children whose brush and pen were made
    // from their used values, worked out: before this element's used style
    // is changed in place, which they read.
    void settlePendingChildren();
    // The brush and the pen brought up to date, for GetPen and
    // GetSingleBrush (HasSingleBrush reads a brush made from the used
    // values as it stands).
    void preparePaint();

    void ensurePaint()
    {
        // Worked out before it is changed in place; once told of a change
        // it is worked out when next read, as a whole.
        if (m_usedPending && !m_styleChange)
            ResetStyleUsed(nullptr);
        if (!m_children.empty())
            settlePendingChildren();
        if (!m_paintStale)
            return;
        m_paintStale = false;
        buildbrush();
        buildpen();
    }

    void ensureStyle()
    {
        if (m_styleChange || m_usedPending)
            ResetStyleUsed(nullptr);
    }
};
