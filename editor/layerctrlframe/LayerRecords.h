#pragma once
// Small questions the layer panel asks of element records. All comparisons
// are exact and case-sensitive; a missing attribute reads as empty.

#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementData.h"

#include <QVector>

namespace layerrecords {

inline QString attr(const STRUCT_ELEMENT_DATA& record, const char* name)
{
    return record.attrs.value(QLatin1String(name));
}

// Hidden on the canvas: "visibility" exactly "hidden" or "none".
inline bool hidden(const STRUCT_ELEMENT_DATA& record)
{
    const QString v = attr(record, "visibility");
    return v == QLatin1String("hidden") || v == QLatin1String("none");
}

inline bool isMerge(const STRUCT_ELEMENT_DATA& record, int type)
{
    return record.nodeType == SVGNode::Merge && record.mergeType == type;
}

// A text without text: no row on either page.
inline bool isEmptyText(const STRUCT_ELEMENT_DATA& record)
{
    return record.nodeType == SVGNode::Text && record.text.isEmpty();
}

// The colour group of a record: its fill upper-cased, "none" as white.
inline QString colourKey(const STRUCT_ELEMENT_DATA& record)
{
    QString fill = attr(record, "fill");
    if (fill == QLatin1String("none"))
        fill = QStringLiteral("#FFFFFF");
    return fill.toUpper();
}

// Groups, distortion groups and the boolean and attach merges list their
// members below their own row.
inline bool listsMembers(const STRUCT_ELEMENT_DATA& record)
{
    return record.nodeType == SVGNode::G || record.nodeType == SVGNode::Distort
           || (record.nodeType == SVGNode::Merge && record.mergeType >= MERGE_UNIFY
               && record.mergeType <= MERGE_ATTACH);
}

// Rows of these records show a fixed icon rather than a drawn picture.
inline bool showsKindIcon(const STRUCT_ELEMENT_DATA& record)
{
    return record.nodeType == SVGNode::G || record.nodeType == SVGNode::Distort || isMerge(record, MERGE_ATTACH)
           || isMerge(record, MERGE_FLATTEN);
}

// The record's id, read in place.
inline QStringView idView(const STRUCT_ELEMENT_DATA& record)
{
    return record.attrs.view(QLatin1String("id"));
}

// The places (child indices, outermost first) of the first record with
// `id` below `record`, depth first; empty when there is none.
inline QVector<int> placeBelow(const STRUCT_ELEMENT_DATA& record, const QString& id)
{
    for (int i = 0; i < record.children.size(); ++i) {
        const STRUCT_ELEMENT_DATA& child = record.children.at(i);
        if (idView(child) == id)
            return {i};
        QVector<int> below = placeBelow(child, id);
        if (!below.isEmpty()) {
            below.prepend(i);
            return below;
        }
    }
    return {};
}

// Puts `with` at `place` below `record` (see placeBelow).
inline void replaceAt(STRUCT_ELEMENT_DATA& record, const QVector<int>& place, const STRUCT_ELEMENT_DATA& with)
{
    STRUCT_ELEMENT_DATA* at = &record;
    for (int i : place)
        at = &at->children[i];
    *at = with;
}

// Whether two records draw the same picture (everything a picture is made
// from, children included).
inline bool samePicture(const STRUCT_ELEMENT_DATA& a, const STRUCT_ELEMENT_DATA& b)
{
    if (a.nodeType != b.nodeType || a.mergeType != b.mergeType || a.lineType != b.lineType || a.svgFont != b.svgFont
        || a.scale != b.scale || a.rotate != b.rotate || a.text != b.text || a.children.size() != b.children.size()
        || a.attrs != b.attrs || a.pen != b.pen || a.brush != b.brush || a.path != b.path)
        return false;
    if (a.image.cacheKey() != b.image.cacheKey() && a.image != b.image)
        return false;
    for (int i = 0; i < a.children.size(); ++i)
        if (!samePicture(a.children.at(i), b.children.at(i)))
            return false;
    return true;
}

}  // namespace layerrecords
