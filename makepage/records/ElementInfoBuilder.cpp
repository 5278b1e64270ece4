#include "ElementInfoBuilder.h"

#include "CutTypes.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"

namespace {

bool isAttachContainer(const STRUCT_ELEMENT_DATA& e)
{
    return e.nodeType == ElementNode::Group || e.nodeType == ElementNode::Distort
           || (e.nodeType == ElementNode::Merge && e.mergeType == ElementNode::MergeAttach);
}

bool isMergeContainer(const STRUCT_ELEMENT_DATA& e)
{
    return e.nodeType == ElementNode::Group || e.nodeType == ElementNode::Distort
           || (e.nodeType == ElementNode::Merge
               && (e.mergeType == ElementNode::MergeAttach || e.mergeType == ElementNode::MergeFlatten));
}

bool isAnyContainer(const STRUCT_ELEMENT_DATA& e)
{
    return e.nodeType == ElementNode::Group || e.nodeType == ElementNode::Merge || e.nodeType == ElementNode::Distort;
}

bool isFlattenGroup(const STRUCT_ELEMENT_DATA& e)
{
    return e.nodeType == ElementNode::Merge && e.mergeType == ElementNode::MergeFlatten;
}

bool isAttachGroup(const STRUCT_ELEMENT_DATA& e)
{
    return e.nodeType == ElementNode::Merge && e.mergeType == ElementNode::MergeAttach;
}

bool isHidden(const STRUCT_ELEMENT_DATA& e)
{
    const QString visibility = e.attrs.value(QStringLiteral("visibility"));
    return visibility == QLatin1String("hidden") || visibility == QLatin1String("none");
}

// Guide lines and hidden parts of a flattened group are left out.
bool skippedInFlatten(const STRUCT_ELEMENT_DATA& e)
{
    return e.attrs.value(QStringLiteral("ctype")) == CutType::Guide || isHidden(e);
}

enum class PartKind {
    Plain,         // a plain top-level element
    AttachPart,    // a part of an attach group
    FlattenPart,   // a part of a flattened top-level element
    InnerFlatten,  // a part of a flattened group inside an attach group
};

PATH_INFO partRecord(const STRUCT_ELEMENT_DATA& p, PartKind kind)
{
    PATH_INFO r;
    const QString ctype = p.attrs.value(QStringLiteral("ctype"));
    const QString preCtype = p.attrs.value(QStringLiteral("pre-ctype"));
    r.ctype = ctype;
    if (kind == PartKind::FlattenPart || kind == PartKind::InnerFlatten)
        r.preCtype = preCtype;

    QPen pen = p.pen;
    if (ctype == CutType::Pen || ctype == CutType::Foil) {
        // unchanged
    } else if (ctype == CutType::Guide) {
        pen = QPen();
        pen.setColor(QColor(QStringLiteral("#0078D6")));
    } else if (ctype == CutType::PrintCut) {
        if (!(kind == PartKind::FlattenPart && preCtype == CutType::Pen))
            pen.setWidthF(0);
    } else {
        // hole, embossing, scoring, sunken and every other code
        pen.setColor(QColor(QStringLiteral("#000000")));
    }
    r.pen = pen;
    r.brush = p.brush;

    if (ctype == CutType::Base || ctype == CutType::Ripple)
        r.pen.setColor(MatGeometry::closeToBlack(r.brush.color()) ? QColor(Qt::white) : QColor(Qt::black));

    r.path = p.path;
    r.elementData = p;
    if (p.nodeType == ElementNode::Image) {
        r.image = p.image;
        if (kind == PartKind::Plain)
            r.brush.setColor(Qt::black);
    }
    const QString transform = p.attrs.value(QStringLiteral("transform"));
    if (!transform.isEmpty()) {
        CSVGMatrix matrix;
        matrix.setText(transform.toStdWString());
        r.transform = global.SVGMatrixToQTransform(matrix);
    }
    return r;
}

}  // namespace

QList<STRUCT_ELEMENT_DATA> getAllElementDataByAttach(const STRUCT_ELEMENT_DATA& element)
{
    if (!isAttachContainer(element))
        return {element};
    QList<STRUCT_ELEMENT_DATA> parts;
    for (const STRUCT_ELEMENT_DATA& child : element.children) {
        if (isAttachContainer(child))
            parts += getAllElementDataByAttach(child);
        else
            parts.append(child);
    }
    return parts;
}

QList<STRUCT_ELEMENT_DATA> getAllElementData(const STRUCT_ELEMENT_DATA& element)
{
    if (!isMergeContainer(element))
        return {element};
    QList<STRUCT_ELEMENT_DATA> parts;
    for (const STRUCT_ELEMENT_DATA& child : element.children) {
        if (child.children.isEmpty())
            parts.append(child);
        else
            parts += getAllElementData(child);
    }
    return parts;
}

QList<STRUCT_ELEMENT_DATA> getAllElementDataByMerge(const STRUCT_ELEMENT_DATA& element)
{
    if (!isAnyContainer(element))
        return {element};
    QList<STRUCT_ELEMENT_DATA> parts;
    for (const STRUCT_ELEMENT_DATA& child : element.children) {
        if (isAnyContainer(child))
            parts += getAllElementDataByMerge(child);
        else
            parts.append(child);
    }
    return parts;
}

namespace {
void collectCutTypes(const QList<STRUCT_ELEMENT_DATA>& elements, QStringList& out)
{
    for (const STRUCT_ELEMENT_DATA& e : elements) {
        if (isMergeContainer(e)) {
            collectCutTypes(e.children, out);
            continue;
        }
        const QString ctype = e.attrs.value(QStringLiteral("ctype"));
        if (!out.contains(ctype))
            out.append(ctype);
    }
}
}  // namespace

QStringList getCTypeByElementDatas(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    QStringList out;
    collectCutTypes(elements, out);
    return out;
}

bool hasPCType(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    return getCTypeByElementDatas(elements).contains(CutType::PrintCut);
}

ELEMENT_INFO initElementInfo(const STRUCT_ELEMENT_DATA& element, int index)
{
    QPainterPath outline;
    QList<PATH_INFO> parts;

    if (isFlattenGroup(element)) {
        for (const STRUCT_ELEMENT_DATA& p : getAllElementData(element)) {
            if (skippedInFlatten(p))
                continue;
            outline.addPath(p.path);
            parts.append(partRecord(p, PartKind::FlattenPart));
        }
    } else if (isAttachGroup(element)) {
        for (const STRUCT_ELEMENT_DATA& p : getAllElementDataByAttach(element)) {
            if (isFlattenGroup(p)) {
                PATH_INFO group;
                group.ctype = CutType::PrintCut;
                group.elementData = p;
                for (const STRUCT_ELEMENT_DATA& q : getAllElementData(p)) {
                    if (skippedInFlatten(q))
                        continue;
                    outline.addPath(q.path);
                    group.path.addPath(q.path);
                    group.children.append(partRecord(q, PartKind::InnerFlatten));
                }
                parts.append(group);
                continue;
            }
            if (skippedInFlatten(p))
                continue;
            outline.addPath(p.path);
            parts.append(partRecord(p, PartKind::AttachPart));
        }
    } else {
        outline = element.path;
        PATH_INFO r = partRecord(element, PartKind::Plain);
        r.path = outline;
        if (isHidden(element))
            r.visible = false;
        parts.append(r);
    }

    ELEMENT_INFO info;
    info.id = element.attrs.value(QStringLiteral("id"));
    info.index = index;
    info.pathInfos = parts;
    info.path = outline;
    MatGeometry::setCorners(info, MatGeometry::selectableRect(outline.boundingRect()));
    info.isSelected = false;
    info.isVisible = true;
    info.angle = 0.0f;
    info.elementData = element;
    return info;
}

void turnUpright(ELEMENT_INFO& info)
{
    const STRUCT_ELEMENT_DATA& source = info.elementData;
    if (source.rotate == 0.0f)
        return;
    // The children of a flattened part are turned with it so that they stay
    // on the outline.
    const QTransform t = MatGeometry::rotationAbout(source.center, -source.rotate);
    info.path = t.map(info.path);
    for (PATH_INFO& part : info.pathInfos) {
        part.path = t.map(part.path);
        part.transform = part.transform * t;
        for (PATH_INFO& child : part.children) {
            child.path = t.map(child.path);
            child.transform = child.transform * t;
        }
    }
    MatGeometry::setCorners(info, MatGeometry::selectableRect(info.path.boundingRect()));
}
