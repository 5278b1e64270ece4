// TEMPORARY MINIMAL STAND-IN. Placeholders for the members of the document's
// operations half (getParentDistortElement, isCloseedPath, undoStatckEmpty)
// that the editing core calls. Each does what its interface promises in the
// simplest way and nothing more.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElementDistort.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGGlobal.h"

#include <algorithm>
#include <cmath>

using namespace svgedit;

CSVGElement* CSVGDocument::getParentDistortElement(CSVGElement* element)
{
    if (!element)
        return nullptr;
    CSVGElement* outer = nullptr;
    for (CSVGElement* p = element->getParentNode(); p && p != m_root && p != this; p = p->getParentNode())
        if (p->getNodeType() == SVGNode::Distort)
            outer = p;
    return outer;
}

bool CSVGDocument::isCloseedPath(const QPainterPath& path)
{
    for (const QPolygonF& sub : path.toSubpathPolygons()) {
        if (sub.isEmpty() || !(sub.first() == sub.last()))
            return false;
    }
    return true;
}

bool CSVGDocument::undoStatckEmpty() const
{
    return m_undoManager && m_undoManager->count() == 0;
}

