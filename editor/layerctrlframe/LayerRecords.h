#pragma once
// Small questions the layer panel asks of element records. All comparisons
// are exact and case-sensitive; a missing attribute reads as empty.

#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementData.h"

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

}  // namespace layerrecords
