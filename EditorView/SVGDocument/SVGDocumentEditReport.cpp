// The toolbar property report: what the selection allows and which values
// it has, sent to the design window, the text toolbar and the layer panel.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "Common.h"
#include "SVGGlobal.h"

#include <QPainterPath>
#include <QRectF>
#include <QStringList>

#include <cmath>

using namespace svgedit;

namespace {

using Report = QHash<QString, QVariant>;

QString attr(CSVGElement* e, const wchar_t* name)
{
    return QString::fromStdWString(e->getAttribute(name));
}

bool countsAsVisible(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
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
const wchar_t* const kTextKeys[] = {L"font-size",     L"letter-spacing", L"leading",
                                    L"text-anchor",   L"text-curvature", L"font-family",
                                    L"font-name",     L"font-style",     L"json-font-id"};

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

// Cut types, pen and brush colours and foil styles of the leaves.
struct LeafLists
{
    QStringList cType, penColor, brushColor, ftStyle;

    void collect(const QList<CSVGElement*>& leaves, bool oneElement)
    {
        for (CSVGElement* leaf : leaves) {
            if (!leaf)
                continue;
            const QString ctype = attr(leaf, L"ctype");
            if (!ctype.isEmpty() && !cType.contains(ctype))
                cType.append(ctype);
            const QString stroke = attr(leaf, L"stroke").toUpper();
            if (!penColor.contains(stroke))
                penColor.append(stroke);
            QString fill = attr(leaf, L"fill");
            if (oneElement && leaf->IsShape() && !global.GetColorByWord(fill.toStdWString()).empty())
                fill = static_cast<CSVGElementShape*>(leaf)->GetBrush().color().name();
            fill = fill.toUpper();
            if (!brushColor.contains(fill))
                brushColor.append(fill);
            const QString style = attr(leaf, L"ft-style");
            if (!style.isEmpty() && !ftStyle.contains(style)) {
                ftStyle.append(style);
                continue;
            }
            const float width = leaf->getFloatAttribute(L"stroke-width");
            const QHash<QString, STRUCT_BRUSH_DATA> brushes = Common::Instance()->getBZYBrushData();
            for (auto it = brushes.cbegin(); it != brushes.cend(); ++it)
                if (it->thickness == width && !ftStyle.contains(it->brushCode))
                    ftStyle.append(it->brushCode);
        }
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

    const bool canUndo = m_undoManager && m_undoManager->canUndo();
    const bool canRedo = m_undoManager && m_undoManager->canRedo();
    const bool copied = !copiedElements().isEmpty();
    auto commonTail = [&]() {
        report.insert(QStringLiteral("undo"), canUndo);
        report.insert(QStringLiteral("redo"), canRedo);
        report.insert(QStringLiteral("paste"), copied);
    };
    auto plainFlags = [](QMap<int, QString>& map) { setTextToolbarFlags(map, true, false, false); };

    QVector<CSVGElement*> selected;
    for (CSVGElement* e : m_selection)
        if (e && e->IsShape())
            selected.append(e);

    if (m_selection.isEmpty()) {
        resetWorkerDistort();
        QMap<int, QString> map;
        plainFlags(map);
        emit sig_textToolbarChange(map, false);
        for (const char* key : {"offest", "editText", "hasSVGFont", "bShowWeld", "pos", "rotate", "font", "size",
                                "group", "ungroup", "arrange", "layer_align", "mirror", "cut", "copy", "copyPaste",
                                "delete", "opt"})
            report.insert(QLatin1String(key), false);
        report.insert(QStringLiteral("pos_x"), 0);
        report.insert(QStringLiteral("pos_y"), 0);
        report.insert(QStringLiteral("angle"), 0);
        report.insert(QStringLiteral("size_lock"), true);
        report.insert(QStringLiteral("select_all"), shownChildren > 0);
        report.insert(QStringLiteral("select_state"), true);
        report.insert(QStringLiteral("layer_editor"), copied);
        report.insert(QStringLiteral("cType"), QStringList());
        commonTail();
    } else if (m_selection.size() == 1 && m_selection.first() && m_selection.first()->getEditState()) {
        CSVGElement* e = m_selection.first();
        report.insert(QStringLiteral("bSingle"), true);
        for (const char* key : {"offest", "editText", "bShowWeld"})
            report.insert(QLatin1String(key), false);
        report.insert(QStringLiteral("hasSVGFont"), IsContainsSVGFontForSelect());
        report.insert(QStringLiteral("stroke_opacity"), e->getFloatAttribute(L"stroke-opacity"));
        report.insert(QStringLiteral("fill_opacity"), e->getFloatAttribute(L"fill-opacity"));
        QMap<int, QString> map;
        plainFlags(map);
        emit sig_textToolbarChange(map, false);
        for (const char* key : {"pos", "rotate", "font", "size", "size_lock", "group", "ungroup", "arrange",
                                "layer_align", "mirror", "cut", "copy", "copyPaste", "delete", "layer_editor",
                                "opt"})
            report.insert(QLatin1String(key), false);
        report.insert(QStringLiteral("pos_x"), 0);
        report.insert(QStringLiteral("pos_y"), 0);
        report.insert(QStringLiteral("angle"), 0);
        report.insert(QStringLiteral("select_all"), shownChildren > 0);
        report.insert(QStringLiteral("select_state"), true);
        report.insert(QStringLiteral("cType"), QStringList());
        commonTail();
    } else if (m_selection.size() == 1) {
        CSVGElementShape* e = shape(m_selection.first());
        if (e) {
            const unsigned short type = e->getNodeType();
            const bool shown = !isHidden(e);
            const bool isText = type == SVGNode::Text;
            report.insert(QStringLiteral("bSingle"), type != SVGNode::G && type != SVGNode::Distort);
            report.insert(QStringLiteral("offest"), true);

            QMap<int, QString> map;
            if (isText) {
                map = global.stdmapToQMap(e->getMapAttrValue());
                map.insert(-100, verticalScale(e));
                const QString curvature = attr(e, L"text-curvature");
                map.insert(global.getIndexByAttrName(L"text-curvature"),
                           curvature.isEmpty() ? QStringLiteral("0") : curvature);
                const bool multi = isMultiLineText(e);
                setTextToolbarFlags(map, !multi, !multi, hasTextCurvature(e));
            } else {
                plainFlags(map);
            }
            emit sig_textToolbarChange(map, isText && shown);

            const QList<CSVGElement*> leaves = e->GetAllChildElementByAttach();
            report.insert(QStringLiteral("editText"), isText && shown);
            report.insert(QStringLiteral("hasSVGFont"), IsContainsSVGFontForSelect());
            report.insert(QStringLiteral("bShowWeld"),
                          leaves.size() >= 2 || (isText && e->getNodeValue().size() >= 2));
            report.insert(QStringLiteral("stroke_opacity"), e->getFloatAttribute(L"stroke-opacity"));
            report.insert(QStringLiteral("fill_opacity"), e->getFloatAttribute(L"fill-opacity"));
            if (shown) {
                const QPointF pos = e->getShapePos();
                report.insert(QStringLiteral("pos_x"), pos.x());
                report.insert(QStringLiteral("pos_y"), pos.y());
            } else {
                report.insert(QStringLiteral("pos_x"), 0);
                report.insert(QStringLiteral("pos_y"), 0);
            }
            for (const char* key : {"pos", "rotate", "mirror", "layer_align", "opt"})
                report.insert(QLatin1String(key), shown);
            report.insert(QStringLiteral("angle"), e->getRotate());
            if (isText) {
                report.insert(QStringLiteral("font"), true);
                report.insert(QStringLiteral("font_family"), attr(e, L"font-family"));
                report.insert(QStringLiteral("font_name"), attr(e, L"font-name"));
                report.insert(QStringLiteral("font_style"), attr(e, L"font-style"));
                report.insert(QStringLiteral("font_id"), attr(e, L"json-font-id"));
            }
            const QRectF r = e->getRect();
            const LINE_TYPE lineType = e->getLineType();
            if (type == SVGNode::Line) {
                writeLineSize(report, r, lineType);
                report.insert(QStringLiteral("size"), true);
                report.insert(QStringLiteral("size_lock"), true);
            } else if (lineType != 0) {
                writeLineSize(report, r, lineType);
                report.insert(QStringLiteral("size"), shown);
                report.insert(QStringLiteral("size_lock"), true);
            } else {
                report.insert(QStringLiteral("sizeWH"), r);
                report.insert(QStringLiteral("size"), shown);
                report.insert(QStringLiteral("sizeW"), true);
                report.insert(QStringLiteral("sizeH"), true);
                report.insert(QStringLiteral("size_lock"), m_focusPointInfo && m_focusPointInfo->GetSizeLock());
            }
            commonTail();
            auto layerKeys = [&](const std::wstring& id, const char* a, const char* b) {
                const bool found = !id.empty() && m_root->getElementById(id);
                report.insert(QLatin1String(a), found);
                report.insert(QLatin1String(b), found);
            };
            layerKeys(GetLayerUp(e), "up", "top");
            layerKeys(GetLayerDown(e), "down", "bottom");
            report.insert(QStringLiteral("group"), false);
            report.insert(QStringLiteral("ungroup"), type == SVGNode::G);
            report.insert(QStringLiteral("arrange"), true);
            report.insert(QStringLiteral("select_all"), shownChildren > 0);
            report.insert(QStringLiteral("select_state"), shownChildren != 1);
            for (const char* key : {"cut", "copy", "copyPaste", "delete", "layer_editor"})
                report.insert(QLatin1String(key), true);

            LeafLists lists;
            lists.collect(leaves, true);
            report.insert(QStringLiteral("cType"), lists.cType);
            report.insert(QStringLiteral("brush_color"), lists.brushColor);
            report.insert(QStringLiteral("pen_color"), lists.penColor);
            report.insert(QStringLiteral("ft_style"), lists.ftStyle);
            report.insert(QStringLiteral("pen_group_id"), attr(e, L"pen-group-id"));
            report.insert(QStringLiteral("pen_color_id"), attr(e, L"pen-color-id"));

            if (IsParentHasMerge(e))
                clearColours(report);
            bool flattened = false;
            for (CSVGElement* p = e; p && p->IsShape(); p = p->getParentNode()) {
                if (isFlattenGroup(p)) {
                    flattened = true;
                    break;
                }
            }
            if (flattened) {
                report.insert(QStringLiteral("cType"), QStringList{QStringLiteral("_ct_pc")});
                clearColours(report);
            } else if (IsChildHasFlatElement(e) || IsChildHasImageElement(e)) {
                clearColours(report);
            }
        } else {
            QMap<int, QString> map;
            plainFlags(map);
            emit sig_textToolbarChange(map, false);
        }
    } else {
        // Several elements: the text map first.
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
        emit sig_textToolbarChange(map, allTexts);

        report.insert(QStringLiteral("offest"), true);
        report.insert(QStringLiteral("editText"), false);
        report.insert(QStringLiteral("hasSVGFont"), IsContainsSVGFontForSelect());
        report.insert(QStringLiteral("bShowWeld"), true);
        if (CSVGElementShape* box = shape(m_focusPointInfo)) {
            // The bounding rectangle of the united outlines is that of the
            // outlines put side by side.
            QPainterPath united;
            for (CSVGElement* e : selected)
                for (CSVGElement* leaf : e->GetAllChildElement())
                    if (CSVGElementShape* ls = shape(leaf); ls && countsAsVisible(leaf))
                        united.addPath(ls->GetPainterPath());
            const QRectF b = united.boundingRect();
            report.insert(QStringLiteral("pos_x"), static_cast<double>(std::trunc(b.x())));
            report.insert(QStringLiteral("pos_y"), static_cast<double>(std::trunc(b.y())));
            report.insert(QStringLiteral("angle"), box->getRotate());
            report.insert(QStringLiteral("sizeWH"), box->getRect());
            for (const char* key : {"pos", "rotate", "size", "sizeW", "sizeH", "mirror"})
                report.insert(QLatin1String(key), true);
            report.insert(QStringLiteral("size_lock"), box->GetSizeLock());
        } else {
            report.insert(QStringLiteral("pos_x"), 0);
            report.insert(QStringLiteral("pos_y"), 0);
            report.insert(QStringLiteral("angle"), 0);
            for (const char* key : {"pos", "rotate", "size"})
                report.insert(QLatin1String(key), false);
        }
        commonTail();
        for (const char* key : {"up", "top", "down", "bottom", "ungroup", "arrange"})
            report.insert(QLatin1String(key), false);
        report.insert(QStringLiteral("group"), true);
        for (const char* key : {"left_align", "hor_line_align", "right_align", "top_align", "ver_line_align",
                                "bottom_align", "center_align", "layer_align", "cut", "copy", "copyPaste", "delete",
                                "layer_editor", "opt"})
            report.insert(QLatin1String(key), true);
        const bool distribute = m_selection.size() >= 3;
        report.insert(QStringLiteral("hor_distribution"), distribute);
        report.insert(QStringLiteral("ver_distribution"), distribute);

        QList<CSVGElement*> leaves;
        for (CSVGElement* e : selected)
            leaves += e->GetAllChildElementByAttach();
        LeafLists lists;
        lists.collect(leaves, false);
        bool flattenLeaf = false;
        for (CSVGElement* leaf : leaves)
            flattenLeaf = flattenLeaf || isFlattenGroup(leaf);
        report.insert(QStringLiteral("cType"), lists.cType);
        if (flattenLeaf) {
            clearColours(report);
            report.insert(QStringLiteral("ft_style"), QStringList());
        } else {
            report.insert(QStringLiteral("brush_color"), lists.brushColor);
            report.insert(QStringLiteral("pen_color"), lists.penColor);
            report.insert(QStringLiteral("select_all"), shownChildren > 0);
            report.insert(QStringLiteral("ft_style"), lists.ftStyle);
        }
        report.insert(QStringLiteral("select_state"), shownChildren != m_selection.size());
        for (CSVGElement* e : selected) {
            if (IsChildHasImageElement(e)) {
                clearColours(report);
                break;
            }
        }
    }

    report.insert(QStringLiteral("slice"), CanSlice());
    for (const Report& extra : {CanMerge(), CanAttach(), CanFlat(), CanDistort()})
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            report.insert(it.key(), it.value());
    emit sig_toolBarChange(report);
}
