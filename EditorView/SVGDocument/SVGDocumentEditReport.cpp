// The toolbar property report: what the selection allows and which values
// it has, sent to the design window, the text toolbar and the layer panel.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "Common.h"
#include "SVGGlobal.h"

#include <QPainterPath>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <unordered_set>

using namespace svgedit;

namespace {

using Report = QHash<QString, QVariant>;

QString attr(CSVGElement* e, const wchar_t* name)
{
    return QString::fromStdWString(e->getAttribute(name));
}

bool countsAsVisible(CSVGElement* e)
{
    static const int visibility = global.getIndexByAttrName(L"visibility");
    const std::wstring& v = e->attributeAt(visibility);
    return v.empty() || v == L"visible";
}

bool isFlattenGroup(CSVGElement* e)
{
    return e && e->getNodeType() == SVGNode::Merge && e->getMergeType() == MERGE_FLATTEN;
}

// The text's vertical scale once its own rotation is taken out.
QString verticalScale(CSVGElementShape* t)
{
    const QTransform total = t->getTotalQTransform() * rotationAbout(t->getCenter(), -t->getRotate());
    return QString::number(total.m22(), 'g', 6);
}

// The attribute keys of the text toolbar compared between several texts.
const wchar_t* const kTextKeys[] = {L"font-size",   L"letter-spacing", L"leading",    L"text-anchor", L"text-curvature",
                                    L"font-family", L"font-name",      L"font-style", L"json-font-id"};

void writeLineSize(Report& report, const QRectF& r, LINE_TYPE t)
{
    if (t == 2) {
        report.insert(QStringLiteral("sizeWH"), QRectF(0, 0, std::trunc(r.width()), 0));
        report.insert(QStringLiteral("sizeW"), true);
        report.insert(QStringLiteral("sizeH"), false);
    } else if (t == 1) {
        report.insert(QStringLiteral("sizeWH"), QRectF(0, 0, 0, std::trunc(r.height())));
        report.insert(QStringLiteral("sizeW"), false);
        report.insert(QStringLiteral("sizeH"), true);
    } else {
        report.insert(QStringLiteral("sizeWH"), r);
        report.insert(QStringLiteral("sizeW"), true);
        report.insert(QStringLiteral("sizeH"), true);
    }
}

// A list of distinct texts in the order they first came, with a set beside
// it: a selection of ten thousand leaves has as many fill colours.
struct DistinctTexts {
    QStringList list;
    QSet<QString> seen;

    bool contains(const QString& text) const { return seen.contains(text); }
    void add(const QString& text)
    {
        if (!seen.contains(text)) {
            seen.insert(text);
            list.append(text);
        }
    }
};

// The attribute values met so far, as the element holds them: a value met
// again needs no text of its own.
struct ValuesMet {
    std::unordered_set<std::wstring> seen;
    bool first(const std::wstring& value) { return seen.insert(value).second; }
};

// Cut types, pen and brush colours and foil styles of the leaves.
struct LeafLists {
    QStringList cType, penColor, brushColor, ftStyle;

    void collect(const QList<CSVGElement*>& leaves, bool oneElement)
    {
        static const int ctypeAt = global.getIndexByAttrName(L"ctype");
        static const int strokeAt = global.getIndexByAttrName(L"stroke");
        static const int fillAt = global.getIndexByAttrName(L"fill");
        static const int styleAt = global.getIndexByAttrName(L"ft-style");
        static const int widthAt = global.getIndexByAttrName(L"stroke-width");
        DistinctTexts types, pens, brushes, styles;
        ValuesMet typesMet, pensMet, fillsMet;
        // The foil brushes are read once; the styles of a stroke width are
        // all listed the first time the width comes (the list only grows).
        QHash<QString, STRUCT_BRUSH_DATA> foils;
        bool foilsRead = false;
        QSet<float> widthsListed;
        for (CSVGElement* leaf : leaves) {
            if (!leaf)
                continue;
            const std::wstring& ctype = leaf->attributeAt(ctypeAt);
            if (!ctype.empty() && typesMet.first(ctype))
                types.add(QString::fromStdWString(ctype));
            const std::wstring& stroke = leaf->attributeAt(strokeAt);
            if (pensMet.first(stroke))
                pens.add(QString::fromStdWString(stroke).toUpper());
            const std::wstring& fillValue = leaf->attributeAt(fillAt);
            // A colour word is shown as the colour it names, for one element
            // its own brush's: such a fill is looked at leaf by leaf.
            const bool word = oneElement && leaf->IsShape() && !global.GetColorByWord(fillValue).empty();
            if (word)
                brushes.add(static_cast<CSVGElementShape*>(leaf)->GetBrush().color().name().toUpper());
            else if (fillsMet.first(fillValue))
                brushes.add(QString::fromStdWString(fillValue).toUpper());
            const std::wstring& styleText = leaf->attributeAt(styleAt);
            if (!styleText.empty()) {
                const QString style = QString::fromStdWString(styleText);
                if (!styles.contains(style)) {
                    styles.add(style);
                    continue;
                }
            }
            const float width = leaf->getFloatAttributeAt(widthAt);
            if (widthsListed.contains(width))
                continue;
            widthsListed.insert(width);
            if (!foilsRead) {
                foils = Common::Instance()->getBZYBrushData();
                foilsRead = true;
            }
            for (auto it = foils.cbegin(); it != foils.cend(); ++it)
                if (it->thickness == width)
                    styles.add(it->brushCode);
        }
        cType = types.list;
        penColor = pens.list;
        brushColor = brushes.list;
        ftStyle = styles.list;
    }
};

void clearColours(Report& report)
{
    report.insert(QStringLiteral("opt"), false);
    report.insert(QStringLiteral("brush_color"), QStringList());
    report.insert(QStringLiteral("pen_color"), QStringList());
}

}  // namespace

bool CSVGDocument::IsChildHasFlatElement(CSVGElement* element)
{
    if (!element)
        return false;
    if (isFlattenGroup(element))
        return true;
    for (unsigned int i = 0; i < element->getChildCount(); ++i)
        if (IsChildHasFlatElement(element->getChild(i)))
            return true;
    return false;
}

namespace {

// The text tool bar's flags when no text is to be edited.
void plainTextFlags(QMap<int, QString>& map)
{
    setTextToolbarFlags(map, true, false, false);
}

// The text tool bar's map of one text: its attributes, its vertical scale
// and curvature, and the flags (its curve editable only when curvable).
void textMap(CSVGElementShape* e, QMap<int, QString>& map, bool curvable)
{
    map = global.stdmapToQMap(e->getMapAttrValue());
    map.insert(-100, verticalScale(e));
    const QString curvature = attr(e, L"text-curvature");
    map.insert(global.getIndexByAttrName(L"text-curvature"), curvature.isEmpty() ? QStringLiteral("0") : curvature);
    const bool multi = isMultiLineText(e);
    setTextToolbarFlags(map, !multi, curvable && !multi, hasTextCurvature(e));
}

// The tool bar report of UpdatePropertyInfo for each kind of selection: none,
// one element being edited, one element, several. What every kind reports
// of the edit history is read once, before the kind's step runs.
class SelectionReport {
public:
    SelectionReport(CSVGDocument* doc, Report& report, int shownChildren)
        : m_doc(doc),
          m_report(report),
          m_shownChildren(shownChildren),
          m_canUndo(doc->undoManager() && doc->undoManager()->canUndo()),
          m_canRedo(doc->undoManager() && doc->undoManager()->canRedo()),
          m_copied(!doc->copiedElements().isEmpty())
    {}

    void none();
    void inEdit(CSVGElement* e);
    void single(CSVGElementShape* e);
    void several(const QVector<CSVGElement*>& selection);

private:
    void editHistory();

    CSVGDocument* m_doc;
    Report& m_report;
    int m_shownChildren;
    bool m_canUndo;
    bool m_canRedo;
    bool m_copied;
};

void SelectionReport::editHistory()
{
    m_report.insert(QStringLiteral("undo"), m_canUndo);
    m_report.insert(QStringLiteral("redo"), m_canRedo);
    m_report.insert(QStringLiteral("paste"), m_copied);
}

void SelectionReport::none()
{
    m_doc->resetWorkerDistort();
    QMap<int, QString> map;
    plainTextFlags(map);
    emit m_doc->sig_textToolbarChange(map, false);
    for (const char* key : {"offest", "editText", "hasSVGFont", "bShowWeld", "pos", "rotate", "font", "size", "group",
                            "ungroup", "arrange", "layer_align", "mirror", "cut", "copy", "copyPaste", "delete", "opt"})
        m_report.insert(QLatin1String(key), false);
    m_report.insert(QStringLiteral("pos_x"), 0);
    m_report.insert(QStringLiteral("pos_y"), 0);
    m_report.insert(QStringLiteral("angle"), 0);
    m_report.insert(QStringLiteral("size_lock"), true);
    m_report.insert(QStringLiteral("select_all"), m_shownChildren > 0);
    m_report.insert(QStringLiteral("select_state"), true);
    m_report.insert(QStringLiteral("layer_editor"), m_copied);
    m_report.insert(QStringLiteral("cType"), QStringList());
    editHistory();
}

void SelectionReport::inEdit(CSVGElement* e)
{
    m_report.insert(QStringLiteral("bSingle"), true);
    for (const char* key : {"offest", "editText", "bShowWeld"})
        m_report.insert(QLatin1String(key), false);
    m_report.insert(QStringLiteral("hasSVGFont"), m_doc->IsContainsSVGFontForSelect());
    m_report.insert(QStringLiteral("stroke_opacity"), e->getFloatAttribute(L"stroke-opacity"));
    m_report.insert(QStringLiteral("fill_opacity"), e->getFloatAttribute(L"fill-opacity"));
    // A text being typed shows its font, size, spacing and anchor on the text
    // tool bar, which sets them while the typing goes on (its curve waits
    // for the typing to end).
    CSVGElementShape* text = e->getNodeType() == SVGNode::Text ? shape(e) : nullptr;
    QMap<int, QString> map;
    if (text)
        textMap(text, map, false);
    else
        plainTextFlags(map);
    emit m_doc->sig_textToolbarChange(map, text && !isHidden(e));
    for (const char* key : {"pos", "rotate", "font", "size", "size_lock", "group", "ungroup", "arrange", "layer_align",
                            "mirror", "cut", "copy", "copyPaste", "delete", "layer_editor", "opt"})
        m_report.insert(QLatin1String(key), false);
    m_report.insert(QStringLiteral("pos_x"), 0);
    m_report.insert(QStringLiteral("pos_y"), 0);
    m_report.insert(QStringLiteral("angle"), 0);
    m_report.insert(QStringLiteral("select_all"), m_shownChildren > 0);
    m_report.insert(QStringLiteral("select_state"), true);
    m_report.insert(QStringLiteral("cType"), QStringList());
    editHistory();
}

void SelectionReport::single(CSVGElementShape* e)
{
    if (!e) {
        QMap<int, QString> map;
        plainTextFlags(map);
        emit m_doc->sig_textToolbarChange(map, false);
        return;
    }
    const unsigned short type = e->getNodeType();
    const bool shown = !isHidden(e);
    const bool isText = type == SVGNode::Text;
    m_report.insert(QStringLiteral("bSingle"), type != SVGNode::G && type != SVGNode::Distort);
    m_report.insert(QStringLiteral("offest"), true);

    QMap<int, QString> map;
    if (isText)
        textMap(e, map, true);
    else
        plainTextFlags(map);
    emit m_doc->sig_textToolbarChange(map, isText && shown);

    const QList<CSVGElement*> leaves = e->GetAllChildElementByAttach();
    m_report.insert(QStringLiteral("editText"), isText && shown);
    m_report.insert(QStringLiteral("hasSVGFont"), m_doc->IsContainsSVGFontForSelect());
    m_report.insert(QStringLiteral("bShowWeld"), leaves.size() >= 2 || (isText && e->getNodeValue().size() >= 2));
    m_report.insert(QStringLiteral("stroke_opacity"), e->getFloatAttribute(L"stroke-opacity"));
    m_report.insert(QStringLiteral("fill_opacity"), e->getFloatAttribute(L"fill-opacity"));
    if (shown) {
        // Not truncated: the position fields show two decimals, as the size
        // fields do, and a typed position reads back as typed.
        const QPointF pos = e->getShapeCorner();
        m_report.insert(QStringLiteral("pos_x"), pos.x());
        m_report.insert(QStringLiteral("pos_y"), pos.y());
    } else {
        m_report.insert(QStringLiteral("pos_x"), 0);
        m_report.insert(QStringLiteral("pos_y"), 0);
    }
    for (const char* key : {"pos", "rotate", "mirror", "layer_align", "opt"})
        m_report.insert(QLatin1String(key), shown);
    m_report.insert(QStringLiteral("angle"), e->getRotate());
    if (isText) {
        m_report.insert(QStringLiteral("font"), true);
        m_report.insert(QStringLiteral("font_family"), attr(e, L"font-family"));
        m_report.insert(QStringLiteral("font_name"), attr(e, L"font-name"));
        m_report.insert(QStringLiteral("font_style"), attr(e, L"font-style"));
        m_report.insert(QStringLiteral("font_id"), attr(e, L"json-font-id"));
    }
    const QRectF r = e->getRect();
    const LINE_TYPE lineType = e->getLineType();
    if (type == SVGNode::Line) {
        writeLineSize(m_report, r, lineType);
        m_report.insert(QStringLiteral("size"), true);
        m_report.insert(QStringLiteral("size_lock"), true);
    } else if (lineType != 0) {
        writeLineSize(m_report, r, lineType);
        m_report.insert(QStringLiteral("size"), shown);
        m_report.insert(QStringLiteral("size_lock"), true);
    } else {
        m_report.insert(QStringLiteral("sizeWH"), r);
        m_report.insert(QStringLiteral("size"), shown);
        m_report.insert(QStringLiteral("sizeW"), true);
        m_report.insert(QStringLiteral("sizeH"), true);
        CSVGElement* box = m_doc->focusBox();
        m_report.insert(QStringLiteral("size_lock"), box && box->GetSizeLock());
    }
    editHistory();
    auto layerKeys = [&](const std::wstring& id, const char* a, const char* b) {
        const bool found = !id.empty() && m_doc->GetRootSVGElement()->getElementById(id);
        m_report.insert(QLatin1String(a), found);
        m_report.insert(QLatin1String(b), found);
    };
    layerKeys(m_doc->GetLayerUp(e), "up", "top");
    layerKeys(m_doc->GetLayerDown(e), "down", "bottom");
    m_report.insert(QStringLiteral("group"), false);
    m_report.insert(QStringLiteral("ungroup"), type == SVGNode::G);
    m_report.insert(QStringLiteral("arrange"), true);
    m_report.insert(QStringLiteral("select_all"), m_shownChildren > 0);
    m_report.insert(QStringLiteral("select_state"), m_shownChildren != 1);
    for (const char* key : {"cut", "copy", "copyPaste", "delete", "layer_editor"})
        m_report.insert(QLatin1String(key), true);

    LeafLists lists;
    lists.collect(leaves, true);
    m_report.insert(QStringLiteral("cType"), lists.cType);
    m_report.insert(QStringLiteral("brush_color"), lists.brushColor);
    m_report.insert(QStringLiteral("pen_color"), lists.penColor);
    m_report.insert(QStringLiteral("ft_style"), lists.ftStyle);
    m_report.insert(QStringLiteral("pen_group_id"), attr(e, L"pen-group-id"));
    m_report.insert(QStringLiteral("pen_color_id"), attr(e, L"pen-color-id"));

    if (m_doc->IsParentHasMerge(e))
        clearColours(m_report);
    bool flattened = false;
    for (CSVGElement* p = e; p && p->IsShape(); p = p->getParentNode()) {
        if (isFlattenGroup(p)) {
            flattened = true;
            break;
        }
    }
    if (flattened) {
        m_report.insert(QStringLiteral("cType"), QStringList{QStringLiteral("_ct_pc")});
        clearColours(m_report);
    } else if (m_doc->IsChildHasFlatElement(e) || m_doc->IsChildHasImageElement(e)) {
        clearColours(m_report);
    }
}

void SelectionReport::several(const QVector<CSVGElement*>& selection)
{
    QVector<CSVGElement*> selected;
    for (CSVGElement* e : selection)
        if (e && e->IsShape())
            selected.append(e);

    // The text map first.
    QMap<int, QString> map;
    bool allTexts = true;
    bool noMultiLine = true;
    bool curved = false;
    bool firstText = true;
    for (CSVGElement* e : selected) {
        if (e->getNodeType() != SVGNode::Text) {
            allTexts = false;
            break;
        }
        CSVGElementShape* t = shape(e);
        auto merge = [&](int key, const QString& value) {
            if (firstText)
                map.insert(key, value);
            else if (map.value(key) != value)
                map.insert(key, QStringLiteral("-"));
        };
        merge(-100, verticalScale(t));
        for (const wchar_t* name : kTextKeys)
            merge(global.getIndexByAttrName(name), QString::fromStdWString(e->getAttribute(name)));
        firstText = false;
        noMultiLine = noMultiLine && !isMultiLineText(e);
        curved = curved || hasTextCurvature(e);
    }
    if (!allTexts)
        map.clear();
    setTextToolbarFlags(map, noMultiLine, false, curved);
    emit m_doc->sig_textToolbarChange(map, allTexts);

    m_report.insert(QStringLiteral("offest"), true);
    m_report.insert(QStringLiteral("editText"), false);
    m_report.insert(QStringLiteral("hasSVGFont"), m_doc->IsContainsSVGFontForSelect());
    m_report.insert(QStringLiteral("bShowWeld"), true);
    if (CSVGElementShape* box = shape(m_doc->focusBox())) {
        // The bounding rectangle of the united outlines is that of the
        // outlines put side by side.
        QPainterPath united;
        for (CSVGElement* e : selected)
            for (CSVGElement* leaf : e->GetAllChildElement())
                if (CSVGElementShape* ls = shape(leaf); ls && countsAsVisible(leaf))
                    united.addPath(ls->GetPainterPath());
        const QRectF b = united.boundingRect();
        m_report.insert(QStringLiteral("pos_x"), b.x());
        m_report.insert(QStringLiteral("pos_y"), b.y());
        m_report.insert(QStringLiteral("angle"), box->getRotate());
        m_report.insert(QStringLiteral("sizeWH"), box->getRect());
        for (const char* key : {"pos", "rotate", "size", "sizeW", "sizeH", "mirror"})
            m_report.insert(QLatin1String(key), true);
        m_report.insert(QStringLiteral("size_lock"), box->GetSizeLock());
    } else {
        m_report.insert(QStringLiteral("pos_x"), 0);
        m_report.insert(QStringLiteral("pos_y"), 0);
        m_report.insert(QStringLiteral("angle"), 0);
        for (const char* key : {"pos", "rotate", "size"})
            m_report.insert(QLatin1String(key), false);
    }
    editHistory();
    for (const char* key : {"up", "top", "down", "bottom", "ungroup", "arrange"})
        m_report.insert(QLatin1String(key), false);
    m_report.insert(QStringLiteral("group"), true);
    for (const char* key :
         {"left_align", "hor_line_align", "right_align", "top_align", "ver_line_align", "bottom_align", "center_align",
          "layer_align", "cut", "copy", "copyPaste", "delete", "layer_editor", "opt"})
        m_report.insert(QLatin1String(key), true);
    const bool distribute = selection.size() >= 3;
    m_report.insert(QStringLiteral("hor_distribution"), distribute);
    m_report.insert(QStringLiteral("ver_distribution"), distribute);

    QList<CSVGElement*> leaves;
    for (CSVGElement* e : selected)
        leaves += e->GetAllChildElementByAttach();
    LeafLists lists;
    lists.collect(leaves, false);
    bool flattenLeaf = false;
    for (CSVGElement* leaf : leaves)
        flattenLeaf = flattenLeaf || isFlattenGroup(leaf);
    m_report.insert(QStringLiteral("cType"), lists.cType);
    if (flattenLeaf) {
        clearColours(m_report);
        m_report.insert(QStringLiteral("ft_style"), QStringList());
    } else {
        m_report.insert(QStringLiteral("brush_color"), lists.brushColor);
        m_report.insert(QStringLiteral("pen_color"), lists.penColor);
        m_report.insert(QStringLiteral("select_all"), m_shownChildren > 0);
        m_report.insert(QStringLiteral("ft_style"), lists.ftStyle);
    }
    m_report.insert(QStringLiteral("select_state"), m_shownChildren != selection.size());
    for (CSVGElement* e : selected) {
        if (m_doc->IsChildHasImageElement(e)) {
            clearColours(m_report);
            break;
        }
    }
}

}  // namespace

void CSVGDocument::UpdatePropertyInfo(bool layerRebuild)
{
    if (!m_root)
        return;
    const std::wstring rootId = m_root->getAttribute(L"id");
    if (layerRebuild)
        emit sig_svgRootElement(getCanvasELementData(), rootId, QList<STRUCT_ELEMENT_DATA>());

    Report report;
    // Document-wide keys.
    bool makeable = false;
    for (CSVGElement* leaf : m_root->GetAllChildElementByAttach()) {
        CSVGElementShape* s = shape(leaf);
        if (!s || leaf->getAttribute(L"ctype") == L"_ct_yd" || isHidden(leaf))
            continue;
        if (s->GetPainterPath().elementCount() >= 1) {
            makeable = true;
            break;
        }
    }
    report.insert(QStringLiteral("make"), !makeable);
    int shownChildren = 0;
    for (CSVGElement* child : m_root->childList())
        if (child && child->IsShape() && countsAsVisible(child))
            ++shownChildren;
    report.insert(QStringLiteral("save"), m_root->getChildShapeCount() >= 1);

    SelectionReport selection(this, report, shownChildren);
    if (m_selection.isEmpty())
        selection.none();
    else if (m_selection.size() == 1 && m_selection.first() && m_selection.first()->getEditState())
        selection.inEdit(m_selection.first());
    else if (m_selection.size() == 1)
        selection.single(shape(m_selection.first()));
    else
        selection.several(m_selection);

    report.insert(QStringLiteral("slice"), CanSlice());
    for (const Report& extra : {CanMerge(), CanAttach(), CanFlat(), CanDistort()})
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            report.insert(it.key(), it.value());
    emit sig_toolBarChange(report);
}
