#pragma once
// CSVGElementTspan: an SVG tspan (tag "tspan", node type 89) of an imported
// text. It keeps no glyphs or font of its own: its value lives in one text
// content child, it lays its text content children out where the text has
// got to, or at its own position ("x", "y", on the baseline, in the text's
// coordinates), moved by the shifts "dx", "dy" (in a vertical text "dy"
// along the column, "dx" across it), and takes its box from theirs. Of a
// list of positions only the first is taken.

#include "SVGElement/SVGElementShape.h"

#include <QPointF>

#include <set>
#include <string>
#include <vector>

class CSVGElementTspan : public CSVGElementShape {
public:
    explicit CSVGElementTspan(CSVGDocument* document);
    ~CSVGElementTspan() override;

    // Copies keep what the tspan gives itself.
    CSVGElement* cloneNode(bool deep) override;
    CSVGElement* cloneNodeWithId(bool deep) override;
    // While a file is read on this thread (the document's reader, the parse
    // worker's), attributes set on tspans are theirs: one reading at a time a
    // thread, the scope lasting the reading.
    class FileReading {
    public:
        FileReading();
        ~FileReading();
        FileReading(const FileReading&) = delete;
        FileReading& operator=(const FileReading&) = delete;
        static bool active();

    private:
        const bool m_outer;
    };
    // Attributes set while its file is read are the tspan's own, unless the
    // text holds the same value, and so are the properties its style text
    // declares: the text passes its attributes down to it except those.
    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    bool givesItself(const std::wstring& name) const { return m_own.count(name) > 0; }
    void markOwn(const std::wstring& name) { m_own.insert(name); }
    // Whether the run was read from a tref (the characters of the element
    // it names, in the tref's place): a run of its line, no line of its own.
    bool readFromTref() const { return m_fromTref; }
    void markReadFromTref() { m_fromTref = true; }
    // It gives itself more than its place: a paint, a font or another
    // property of its own.
    bool givesItselfStyle() const;
    std::wstring getNodeValue() override;
    // In a file the tspan holds its characters, not its internal run.
    bool Toxml(std::wstring& out, int depth) override;
    void setNodeValue(const std::wstring& value, bool notify) override;
    void calBBox() override;

    // Takes "x", "y", "dx" and "dy" as written; false for any other name.
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // Lays the text content children out from the pen (the text's current
    // position, on the baseline), or from its own position moved left by
    // `anchorShift`, and returns where the text goes on.
    QPointF layoutFrom(const QPointF& pen, float anchorShift);
    // A tspan with a position of its own starts a new chunk of the text,
    // which the text's anchor places apart from what came before.
    bool startsChunk() const { return !xText.empty() || !yText.empty(); }
    // Where its chunk starts when it starts one, the pen being where the
    // text has got to.
    float chunkStart(const QPointF& pen) const;
    // The right end of the widest line of its runs.
    float rightExtent() const;
    // Takes its outline and box again from its runs (after the text moved
    // their glyphs).
    void takeRunOutlines();
    // Moves the tspan's own position (not its shifts) by (dx, dy).
    void movePosition(float dx, float dy);
    // The tspan's own position is written moved by `by` (its text is
    // written in another placement); the position it keeps is unchanged.
    void shiftWrittenPosition(const QPointF& by) { writtenShift = by; }
    // The box of the only text content child, (0, 0, 0, 0) otherwise.
    CSVGRectF GetTextBox(const std::wstring& text, float x, float y);

    // A tspan inside this one is read as a run of the text of its own,
    // after this one, that takes this one's styles where it gives none
    // (a tspan lays out only the runs it holds itself). This one's
    // "textLength" goes (logged): it would spread only its first part.
    // A decoration this one names is no style of the inner run: the run
    // keeps it among the decorations drawn around it, in this one's paint
    // (see outerDecorations). A `continuing` run carries on this one's
    // characters and takes its decoration as its own.
    void passStylesTo(CSVGElementTspan* inner, bool continuing = false);

    // The decorations the tspans around a run named, outermost first: the
    // lines ("underline overline") and the paint they are drawn in (empty
    // for the text's). The import keeps them in the attribute named by
    // kOuterDecorations ("lines@paint|lines@paint"); the saved file writes
    // a tspan naming each around the run.
    static const wchar_t* const kOuterDecorations;
    struct OuterDecoration {
        std::wstring lines;
        std::wstring paint;
    };
    std::vector<OuterDecoration> outerDecorations();
    // A tspan that held only tspans and has no place of its own: the runs
    // it held keep what it gave them, it draws nothing itself.
    bool onlyHeldTspans();
    // The run that carries on this tspan's characters after a tspan it held:
    // a new tspan at the end of the text with this one's styles and no
    // position.
    CSVGElementTspan* continuation();

    // ---- Reading a file: what the readers of SVG text share ----
    // `e` when it is a tspan straight inside a text, else null.
    static CSVGElementTspan* ofText(CSVGElement* e);
    // Where the characters read next inside `e` go: `e`, or, when `e` is a
    // tspan of a text that held a tspan before them, its continuation.
    static CSVGElement* holderOfCharacters(CSVGElement* e);
    // Whether blanks read inside `e` are characters: in a tspan of a text,
    // and in a text after a tspan (the text collapses them after reading).
    static bool readsBlanks(CSVGElement* e);
    // A tspan `inner` read inside `e`: when `e` is a tspan of a text, it is
    // put in the text after `e` and takes `e`'s styles (call with `inner`'s
    // attributes read), and `e` is returned; null when `inner` goes into `e`.
    static CSVGElementTspan* lift(CSVGElement* e, CSVGElement* inner);

    // Where the file put other elements beside the tspan's characters in
    // the element holding them: before (a tspan it held came before this
    // run of them) and after (one followed them). White space is trimmed
    // by it (see CSVGElementText::collapseWhiteSpace).
    void noteElementBefore() { elementBefore = true; }
    void noteElementAfter() { elementAfter = true; }
    bool hasElementBefore() const { return elementBefore; }
    bool hasElementAfter() const { return elementAfter; }

    float getX() const { return x; }
    float getY() const { return y; }
    float getDx() const { return dx; }
    float getDy() const { return dy; }
    std::wstring getXText() const { return xText; }
    std::wstring getYText() const { return yText; }
    std::wstring getDxText() const { return dxText; }
    std::wstring getDyText() const { return dyText; }

private:
    // How far "baseline-shift" (attribute or style text) raises the
    // tspan's runs: "super" 0.4 em, "sub" 0.2 em down, a length, "em" or a
    // percentage of the font size.
    qreal baselineShift();
    // The "baseline-shift" it gives (attribute, else style text), and how
    // far a given one raises its runs.
    std::wstring shiftText();
    // `above` stands for the parent of a tspan not yet in the tree.
    qreal shiftOf(const std::wstring& value, CSVGElement* above = nullptr);
    // The font size the file gives while it is read (before the style is
    // worked out): the own "font-size" (attribute or style text), a
    // relative one ("%", "em") taken of the parent's, else the parent's;
    // 16 where none is given.
    qreal specifiedFontSize(CSVGElement* above);

    // Whether a blank of it is as wide in its text: it gives no font or
    // spacing of its own.
    bool spacesLikeItsText();

    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    std::wstring xText;
    std::wstring yText;
    std::wstring dxText;
    std::wstring dyText;
    std::set<std::wstring> m_own;
    bool m_fromTref = false;
    QPointF writtenShift;
    bool elementBefore = false;
    bool elementAfter = false;
};
