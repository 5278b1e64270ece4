#include "SVGElementClipPath.h"

CSVGElementClipPath::CSVGElementClipPath(CSVGDocument* document)
    : CSVGElementShape(document, L"clipPath", SVGNode::ClipPath)
{
    SetShow(true);
}

void CSVGElementClipPath::resetPath()
{
    if (m_built)
        return;
    m_built = true;
    m_originalPath = QPainterPath();
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        auto* shape = static_cast<CSVGElementShape*>(child);
        shape->resetPath();
        m_originalPath.addPath(shape->GetOriginalPath());
    }
    CSVGElementShape::resetPath();
}
