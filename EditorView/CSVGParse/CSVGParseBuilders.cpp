// The node builders of the parse worker: one element of the document per
// project node (shape -> path, image -> image, text -> text, group -> g,
// merge or distort), placed in document coordinates through the transform
// and rotation handed down by the enclosing groups. They run on the worker
// thread on elements no other thread sees yet; nothing is reported and every
// missing field has a fallback.

#include "CSVGParse.h"

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementDistort.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGCutStyle.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"

#include <QtMath>

#include <cmath>

namespace {

std::wstring w(const QString& s)
{
    return s.toStdWString();
}

void set(CSVGElement* e, const wchar_t* name, const std::wstring& value)
{
    e->setAttribute(name, value, true);
}

void set(CSVGElement* e, const wchar_t* name, const QString& value)
{
    e->setAttribute(name, value.toStdWString(), true);
}

// The cut-type code of a node cut type; empty for EmptyCut and values
// outside the table (the callers decide the fallback).
std::wstring cutCode(NodeCutType type)
{
    switch (type) {
    case NodeCutType::Base: return L"_ct_jc";
    case NodeCutType::Ripple: return L"_ct_bw";
    case NodeCutType::Hole: return L"_ct_ck";
    case NodeCutType::Pen: return L"_ct_hb";
    case NodeCutType::Ambossing: return L"_ct_yw";
    case NodeCutType::Sunken: return L"_ct_ax";
    case NodeCutType::Sculpture: return L"_ct_dk";
    case NodeCutType::PrintThenCut: return L"_ct_pc";
    case NodeCutType::FoilTransfer:
    case NodeCutType::FoilTransferMid:
    case NodeCutType::FoilTransferMin: return L"_ct_bzy";
    case NodeCutType::Guide: return L"_ct_yd";
    case NodeCutType::Scoring: return L"_ct_yw";
    default: return std::wstring();
    }
}

// The dash pattern that goes with a cut type, empty for none.
std::wstring dashPattern(NodeCutType type)
{
    switch (type) {
    case NodeCutType::Hole: return L"10 5";
    case NodeCutType::Ambossing:
    case NodeCutType::Scoring: return L"20 10";
    default: return std::wstring();
    }
}

// "stroke-dasharray" (for the dashed kinds) then "ctype"; with `fallback`
// an unknown cut type gives the base cut, without it nothing.
std::wstring applyCutType(CSVGElement* e, NodeCutType type, bool fallback)
{
    std::wstring code = cutCode(type);
    if (code.empty()) {
        if (!fallback)
            return code;
        code = L"_ct_jc";
    } else {
        const std::wstring dash = dashPattern(type);
        if (!dash.empty())
            set(e, L"stroke-dasharray", dash);
    }
    set(e, L"ctype", code);
    return code;
}

void applyPreCutType(CSVGElement* e, NodeCutType type)
{
    const std::wstring code = cutCode(type);
    if (!code.empty())
        set(e, L"pre-ctype", code);
}

bool isFoil(NodeCutType type)
{
    return type == NodeCutType::FoilTransfer || type == NodeCutType::FoilTransferMid
           || type == NodeCutType::FoilTransferMin;
}

// Stroke width of a foil kind: its width in document units (28.35 per
// centimetre) divided by 10.
float foilStrokeWidth(NodeCutType type)
{
    double width = 28.35;
    if (type == NodeCutType::FoilTransfer)
        width = static_cast<double>(1.3f) * 28.35;
    else if (type == NodeCutType::FoilTransferMin)
        width = static_cast<double>(0.65f) * 28.35;
    return static_cast<float>(width / 10);
}

QString withHash(const QString& color)
{
    return color.contains(QLatin1Char('#')) ? color : QStringLiteral("#") + color;
}

// A material colour given as it is ("#" put in front when missing, no
// keyword test), shown opaque.
void applyMaterialColour(CSVGElement* e, const QString& color)
{
    set(e, L"fill", withHash(color));
    set(e, L"fill-opacity", L"1");
}

int asNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// The pen step: stroke, opacities, width, pen ids and the pen colour's name
// from the pen brush table. Nothing without a pen colour.
void applyPen(CSVGElement* e, const PenInfo_JSON& pen)
{
    if (pen.color.isEmpty())
        return;
    set(e, L"stroke", withHash(pen.color));
    set(e, L"stroke-opacity", L"1");
    e->setFloatAttribute(L"stroke-width", pen.stroke == 0 ? 1.0f : static_cast<float>(pen.stroke), true);
    set(e, L"fill-opacity", L"0");
    if (!pen.groupId.isEmpty())
        set(e, L"pen-group-id", pen.groupId);
    if (!pen.penId.isEmpty())
        set(e, L"pen-color-id", pen.penId);
    const int groupId = asNumber(pen.groupId);
    const int penId = asNumber(pen.penId);
    for (const STRUCT_BRUSH_DATA& brush : Common::Instance()->getBrushData()) {
        if (brush.brushId != groupId)
            continue;
        for (const STRUCT_BRUSH_COLOR_DATA& color : brush.colorList) {
            if (color.colorId == penId) {
                set(e, L"color-name", color.colorLocalName);
                break;
            }
        }
        break;
    }
}

// The foil step, for the three foil kinds: stroke width of the kind, stroke,
// opacities, "ft-style" and the colour's name from the foil brush table (or
// the foil's own name).
void applyFoil(CSVGElement* e, NodeCutType type, const FoilTransferInfo_JSON& foil)
{
    if (!isFoil(type))
        return;
    e->setFloatAttribute(L"stroke-width", foilStrokeWidth(type), true);
    set(e, L"stroke", withHash(foil.color));
    set(e, L"stroke-opacity", L"1");
    set(e, L"fill-opacity", L"0");
    set(e, L"ft-style", foil.type);
    const STRUCT_BRUSH_DATA brush = Common::Instance()->getBZYBrushData().value(foil.type);
    for (const STRUCT_BRUSH_COLOR_DATA& color : brush.colorList) {
        if (!foil.color.isEmpty() && color.color.toUpper().contains(foil.color.toUpper())) {
            set(e, L"color-name", color.colorLocalName);
            return;
        }
    }
    set(e, L"color-name", foil.name);
}

// The print-then-cut rule, then the base / ripple rule, of shapes and texts.
void applyLeafCutRules(CSVGElement* e, const std::wstring& code, const std::wstring& preCode, const PenInfo_JSON& pen)
{
    if (code == L"_ct_pc") {
        const bool wasPen = preCode == L"_ct_hb";
        set(e, L"fill-opacity", wasPen ? L"0" : L"1");
        set(e, L"stroke-opacity", wasPen ? L"1" : L"0");
    }
    if (code == L"_ct_jc" || code == L"_ct_bw") {
        if (pen.color.isEmpty()) {
            set(e, L"fill-opacity", L"1");
            set(e, L"stroke", L"#000000");
        }
        set(e, L"stroke-opacity", L"1");
        set(e, L"stroke-width", L"1");
    }
}

// (inherited + own) modulo 360 in single precision, in [0, 360).
float turnedBy(float inherited, double angle)
{
    float r = std::fmod(static_cast<float>(static_cast<double>(inherited) + angle), 360.0f);
    if (r < 0)
        r += 360.0f;
    return r;
}

template <typename Node>
void applyReferences(CSVGElement* e, const Node& node)
{
    e->setParentInfo(node.parentInfo);
    e->setTopicInfo(node.topicInfo);
    e->setGoodsInfo(node.goodsInfo);
}

CSVGElementShape* asShape(CSVGElement* e)
{
    return static_cast<CSVGElementShape*>(e);
}

// Attach groups: the first base or ripple leaf lends its attach style to the
// group; then the base and ripple elements below take the group's values,
// print-then-cut ones keep their own and any other takes only the fill.
void applyAttachStyle(CSVGElement* group)
{
    for (CSVGElement* leaf : group->GetAllChildElementByAttach()) {
        const std::wstring code = leaf->getAttribute(L"ctype");
        if (code != L"_ct_bw" && code != L"_ct_jc")
            continue;
        for (const auto& entry : leaf->getMapAttrValue()) {
            const std::wstring name = global.getAttrNameByIndex(entry.first);
            if (SVGCutStyle::isAttachName(name))
                group->setAttribute(name, entry.second, true);
        }
        break;
    }
    const SVGAttributeMap style = group->getMapAttrValue();
    for (CSVGElement* e : group->GetChildElements()) {
        const std::wstring code = e->getAttribute(L"ctype");
        if (code == L"_ct_pc")
            continue;
        const bool whole = code == L"_ct_bw" || code == L"_ct_jc";
        for (const auto& entry : style) {
            const std::wstring name = global.getAttrNameByIndex(entry.first);
            if (SVGCutStyle::isAttachName(name) && (whole || name == L"fill"))
                e->setAttribute(name, entry.second, true);
        }
    }
}

}  // namespace

CSVGElement* CSVGParse::parseShapeJsonObject(ShapeNode_JSON* node, QTransform transform, CSVGElement* parent,
                                             float rotation)
{
    DocumentLink::Lease doc(m_link);
    if (!node || !doc)
        return nullptr;
    CSVGElement* e = doc->createElement(L"path");
    CSVGElementShape* shape = asShape(e);
    set(e, L"id", doc->GenerateId(e->getTagName()));
    set(e, L"name", node->name);

    // Fill: a keyword stays as it is, six hex digits get "#".
    if (node->materialColor.isEmpty()) {
        set(e, L"fill-opacity", L"1");
        set(e, L"fill", L"#FFFFFF");
    } else {
        const QString& color = node->materialColor;
        const bool keyword = !global.GetColorByWord(w(color)).empty();
        set(e, L"fill", color.contains(QLatin1Char('#')) || keyword ? color : QStringLiteral("#") + color);
        set(e, L"fill-opacity", L"1");
    }
    applyPen(e, node->penInfo);
    applyFoil(e, node->cutType, node->foilTransferInfo);
    if (!node->fillPaint.isEmpty())
        set(e, kProjectPaintAttribute, node->fillPaint);
    if (!node->id.isEmpty())
        set(e, L"layer-id", node->id);

    const std::wstring code = applyCutType(e, node->cutType, true);
    applyPreCutType(e, node->preCutType);
    applyLeafCutRules(e, code, cutCode(node->preCutType), node->penInfo);
    set(e, L"visibility", node->visable ? L"visible" : L"hidden");
    const QPointF c = transform.map(QPointF(node->centerX, node->centerY));
    shape->setCenter(c);
    shape->setRotate(turnedBy(rotation, node->angle));
    if (!node->aiStyleInfo.isEmpty())
        set(e, L"aiStyleInfo", node->aiStyleInfo);
    applyReferences(e, *node);

    // The outline carries the node's own rotation; its line type comes from
    // the unrotated bounds.
    QPainterPath p = transform.map(global.StringToPath(w(node->path)));
    if (p.elementCount() > 0) {
        if (node->angle != 0)
            p = ProjectJson::rotationAbout(c, node->angle).map(p);
        set(e, L"d", global.pathToString(p));
    }
    const bool closed = isCloseedPath(p);
    if (node->angle != 0)
        p = ProjectJson::rotationAbout(c, -node->angle).map(p);
    const QRectF r = p.boundingRect();
    if (r.width() < 1 && r.height() > 1)
        shape->setLineType(1);
    else if (r.height() < 1 && r.width() > 1)
        shape->setLineType(2);
    else if (!closed)
        shape->setLineType(3);

    shape->resetPath();
    doc->updateParentElementRect(e, true, nullptr);
    if (parent)
        parent->addChild(e, true, true);
    return e;
}

CSVGElement* CSVGParse::parseImageJsonObject(ImageNode_JSON* node, QTransform transform, CSVGElement* parent,
                                             float rotation)
{
    DocumentLink::Lease doc(m_link);
    if (!node || !doc)
        return nullptr;
    CSVGElement* e = doc->createElement(L"image");
    auto* image = static_cast<CSVGElementImage*>(e);
    // Built pictures are never traced into layers.
    image->setLayerQueried(true);
    set(e, L"id", doc->GenerateId(e->getTagName()));
    set(e, L"layer-id", e->getAttributeId());
    set(e, L"name", node->name);
    set(e, L"href", node->srcImage);
    e->setFloatAttribute(L"width", node->srcWidth, true);
    e->setFloatAttribute(L"height", node->srcHeight, true);
    set(e, L"ctype", L"_ct_pc");
    set(e, L"visibility", node->visable ? L"visible" : L"hidden");
    const QPointF c = transform.map(QPointF(node->centerX, node->centerY));
    image->setCenter(c);
    image->setRotate(turnedBy(rotation, node->angle));

    QPainterPath p = transform.map(global.StringToPath(w(node->path)));
    if (node->angle != 0)
        p = ProjectJson::rotationAbout(c, node->angle).map(p);
    set(e, L"d", global.pathToString(p));
    // The picture keeps its own matrix; the groups' transform is not in it.
    const CSVGMatrix m(static_cast<float>(node->m11), static_cast<float>(node->m12), static_cast<float>(node->m21),
                       static_cast<float>(node->m22), static_cast<float>(node->dx), static_cast<float>(node->dy));
    set(e, L"transform", m.getText());
    image->setTotalQTransform(global.SVGMatrixToQTransform(m));

    image->resetPath();
    doc->updateParentElementRect(e, true, nullptr);
    if (!node->aiStyleInfo.isEmpty())
        set(e, L"aiStyleInfo", node->aiStyleInfo);
    e->setGoodsInfo(node->goodsInfo);
    e->setParentInfo(node->parentInfo);
    e->setTopicInfo(node->topicInfo);
    if (parent)
        parent->addChild(e, true, true);
    return e;
}

CSVGElement* CSVGParse::parseTextJsonObject(TextNode_JSON* node, QTransform transform, CSVGElement* parent)
{
    DocumentLink::Lease doc(m_link);
    if (!node || !doc)
        return nullptr;
    CSVGElement* e = doc->createElement(L"text");
    auto* text = static_cast<CSVGElementText*>(e);
    set(e, L"id", doc->GenerateId(e->getTagName()));
    set(e, L"layer-id", e->getAttributeId());
    set(e, L"name", node->name.isEmpty() ? node->text : node->name);
    // A text saved under a name of its own (one it was renamed to) keeps it
    // when its characters change, as it did before it was saved.
    if (!node->name.isEmpty() && node->name != node->text)
        e->setEditNameEnable(false);
    if (node->text.trimmed().isEmpty()) {
        // Nothing to show: the element goes, and with it its id entry (its
        // number is not given out again).
        delete e;
        return nullptr;
    }

    if (node->materialColor.isEmpty()) {
        set(e, L"fill", L"#FFFFFF");
        set(e, L"fill-opacity", L"0");
    } else {
        applyMaterialColour(e, node->materialColor);
    }
    applyPen(e, node->penInfo);
    applyFoil(e, node->cutType, node->foilTransferInfo);
    e->setFloatAttribute(L"font-size", static_cast<float>(node->fontSize), true);
    if (node->fontId == QLatin1String("-1")) {
        set(e, L"font-family", L"Source Han Sans");
        set(e, L"font-name", L"思源黑体");
    } else {
        set(e, L"font-family", node->fontName);
        set(e, L"font-name", node->fontName);
    }
    if (node->curveValue != 0)
        set(e, L"text-curvature", global.itostring(node->curveValue));
    e->setFloatAttribute(L"letter-spacing", static_cast<float>(node->kerning), true);
    e->setFloatAttribute(L"leading", static_cast<float>(node->leading), true);
    e->setFloatAttribute(L"x", 0, true);
    e->setFloatAttribute(L"y", 0, true);
    set(e, L"textcontent", node->text);
    const char* style = EnumStrings<TextNodeStyle>::ToString(node->style);
    set(e, L"font-style", *style ? QString::fromUtf8(style) : QStringLiteral("Regular"));
    e->setNodeValue(w(node->text), true);

    const std::wstring code = applyCutType(e, node->cutType, true);
    applyLeafCutRules(e, code, cutCode(node->preCutType), node->penInfo);
    applyPreCutType(e, node->preCutType);
    const wchar_t* anchor = L"start";
    if (node->textAligment == TextNodeAligment::Center)
        anchor = L"middle";
    else if (node->textAligment == TextNodeAligment::Right)
        anchor = L"end";
    set(e, L"text-anchor", anchor);
    set(e, L"visibility", node->visable ? L"visible" : L"hidden");
    set(e, L"json-font-id", node->fontId);

    // The node's own matrix first, then the groups' transform.
    const CSVGMatrix own(static_cast<float>(node->m11), static_cast<float>(node->m12), static_cast<float>(node->m21),
                         static_cast<float>(node->m22), static_cast<float>(node->dx), static_cast<float>(node->dy));
    const QTransform q = global.SVGMatrixToQTransform(own) * transform;
    set(e, L"transform", global.QTransformToSVGMatrix(q).getText());
    double a = std::fmod(std::atan2(q.m12(), q.m11()) * 57.29577951308232, 360.0);
    if (a < 0)
        a += 360.0;
    text->setRotate(static_cast<float>(a));
    text->setTotalQTransform(q);
    text->resetPath(true);
    text->resetMatrix(true);
    doc->updateParentElementRect(e, true, nullptr);
    applyReferences(e, *node);
    if (parent)
        parent->addChild(e, true, true);
    return e;
}

CSVGElement* CSVGParse::parseGroupJsonObject(GroupNode_JSON* node, QTransform transform, CSVGElement* parent,
                                             float rotation)
{
    DocumentLink::Lease doc(m_link);
    if (!node || !doc || node->contents.isEmpty())
        return nullptr;
    const NodeMergeType kind = node->mergeType;
    const wchar_t* tag = L"merge";
    MERGE_TYPE mergeType = MERGE_NONE;
    const char* nameKey = QT_TR_NOOP("cut_group");
    switch (kind) {
    case NodeMergeType::Normal: tag = L"g"; break;
    case NodeMergeType::Weld:
        mergeType = MERGE_WELD;
        nameKey = QT_TR_NOOP("cut_weldResult");
        break;
    case NodeMergeType::Unite:
        mergeType = MERGE_UNIFY;
        nameKey = QT_TR_NOOP("cut_Unify");
        break;
    case NodeMergeType::Subtract:
        mergeType = MERGE_SUBTRACT;
        nameKey = QT_TR_NOOP("cut_subtract");
        break;
    case NodeMergeType::Intersect:
        mergeType = MERGE_INTERSECT;
        nameKey = QT_TR_NOOP("cut_intersect");
        break;
    case NodeMergeType::Diffrence:
        mergeType = MERGE_DIFFERENCE;
        nameKey = QT_TR_NOOP("cut_differenceSet");
        break;
    case NodeMergeType::Attach:
        mergeType = MERGE_ATTACH;
        nameKey = QT_TR_NOOP("cut_attach");
        break;
    case NodeMergeType::Flatten:
        mergeType = MERGE_FLATTEN;
        nameKey = QT_TR_NOOP("cut_Flatten");
        break;
    case NodeMergeType::Distort:
        tag = L"distort";
        nameKey = QT_TR_NOOP("cut_warp");
        break;
    default: return nullptr;
    }
    CSVGElement* e = doc->createElement(tag);
    CSVGElementShape* group = asShape(e);
    if (mergeType != MERGE_NONE)
        e->setMergeType(mergeType);
    e->setAttribute(L"name", w(node->name.isEmpty() ? tr(nameKey) : node->name), false);
    if (kind == NodeMergeType::Distort) {
        set(e, L"distortType", global.itostring(node->distortType));
        set(e, L"distortValue", global.itostring(node->distortValue));
    }
    set(e, L"id", doc->GenerateId(e->getTagName()));
    if (node->textRuns)
        set(e, kTextRunsAttribute, L"1");

    if (node->materialColor.isEmpty()) {
        if (mergeType != MERGE_NONE && mergeType != MERGE_FLATTEN)
            set(e, L"fill", L"#FFFFFF");
    } else {
        applyMaterialColour(e, node->materialColor);
    }
    applyPen(e, node->penInfo);
    applyFoil(e, node->cutType, node->foilTransferInfo);

    const std::wstring code = applyCutType(e, node->cutType, false);
    if (code == L"_ct_hb")
        set(e, L"fill-opacity", L"0");
    if (code == L"_ct_jc" || code == L"_ct_pc" || code == L"_ct_bw") {
        const bool noPen = node->penInfo.color.isEmpty();
        if (noPen) {
            set(e, L"fill-opacity", L"1");
            set(e, L"stroke", L"#000000");
        }
        set(e, L"stroke-opacity", code == L"_ct_pc" && noPen ? L"0" : L"1");
        set(e, L"stroke-width", L"1");
    }
    applyPreCutType(e, node->preCutType);
    set(e, L"visibility", node->visable ? L"visible" : L"hidden");

    const QPointF c = transform.map(QPointF(node->centerX, node->centerY));
    const QTransform childTransform =
        node->angle != 0 ? transform * ProjectJson::rotationAbout(c, node->angle) : transform;
    const float r = turnedBy(rotation, node->angle);
    e->setFloatAttribute(L"angle", r, true);
    group->setRotate(r);
    group->setCenter(c);

    for (const QSharedPointer<Node_JSON>& child : node->contents) {
        if (stopping())
            break;
        if (!child)
            continue;
        switch (child->type) {
        case NodeType::Shape: {
            auto* shapeNode = static_cast<ShapeNode_JSON*>(child.data());
            if (shapeNode->penInfo.color.isEmpty())
                shapeNode->penInfo = node->penInfo;
            parseShapeJsonObject(shapeNode, childTransform, e, r);
            break;
        }
        case NodeType::Text: parseTextJsonObject(static_cast<TextNode_JSON*>(child.data()), childTransform, e); break;
        case NodeType::Group:
            parseGroupJsonObject(static_cast<GroupNode_JSON*>(child.data()), childTransform, e, r);
            break;
        case NodeType::Image:
            parseImageJsonObject(static_cast<ImageNode_JSON*>(child.data()), childTransform, e, r);
            break;
        default: break;
        }
    }

    e->setPathHasChanged(true);
    group->resetPath();
    doc->updateParentElementRect(e, true, nullptr);
    if (kind == NodeMergeType::Distort)
        static_cast<CSVGElementDistort*>(e)->resetDistortPath(true);
    if (mergeType == MERGE_ATTACH)
        applyAttachStyle(e);
    if (parent)
        parent->addChild(e, true, true);
    return e;
}
