#include "SVGElementTspan.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementTextContent.h"
#include "SVGGlobal.h"

#include <algorithm>

CSVGElementTspan::CSVGElementTspan(CSVGDocument* document)
    : CSVGElementShape(document, L"tspan", SVGNode::Tspan)
{
    m_show = true;
}

CSVGElementTspan::~CSVGElementTspan() = default;

bool CSVGElementTspan::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name == L"x")
        xText = value;
    else if (name == L"y")
        yText = value;
    else if (name == L"dx")
        dxText = value;
    else if (name == L"dy")
        dyText = value;
    else
        return false;
    if (notify)
        pathHasChange();
    return true;
}

void CSVGElementTspan::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

std::wstring CSVGElementTspan::getNodeValue()
{
    if (m_children.size() == 1 && m_children.front() && m_children.front()->getNodeType() == SVGNode::TextContent)
        return m_children.front()->getNodeValue();
    return std::wstring();
}

bool CSVGElementTspan::Toxml(std::wstring& out, int depth)
{
    if (!m_ownerDocument || !m_ownerDocument->isWritingFile())
        return CSVGElementShape::Toxml(out, depth);
    const std::wstring value = getNodeValue();
    return writeXml(out, depth, {}, &value, false);
}

void CSVGElementTspan::setNodeValue(const std::wstring& value, bool notify)
{
    deleteAllChild();
    if (!m_ownerDocument)
        return;
    CSVGElement* content = m_ownerDocument->createElement(L"textcontent");
    if (!content)
        return;
    addChild(content, false, notify);
    content->setNodeValue(value, notify);
}

void CSVGElementTspan::resetTextPath(float px, float py)
{
    ResetStyleUsed(nullptr);
    m_originalPath = QPainterPath();
    x = xText.empty() ? px : global.atof_3(xText);
    y = yText.empty() ? py : global.atof_3(yText);
    if (!dxText.empty())
        dx = global.atof_3(dxText);
    if (!dyText.empty())
        dy = global.atof_3(dyText);
    for (CSVGElement* child : m_children) {
        if (!child || child->getNodeType() != SVGNode::TextContent)
            continue;
        auto* content = static_cast<CSVGElementTextContent*>(child);
        content->resetTextPath(x + dx, y + dy);
        m_originalPath.addPath(content->GetOriginalPath());
    }
    calBBox();
}

void CSVGElementTspan::calBBox()
{
    m_bbox = svgtext::unionOfChildBoxes(m_children, {SVGNode::TextContent});
}

CSVGRectF CSVGElementTspan::GetTextBox(const std::wstring& text, float px, float py)
{
    if (m_children.size() == 1 && m_children.front() && m_children.front()->getNodeType() == SVGNode::TextContent)
        return static_cast<CSVGElementTextContent*>(m_children.front())->GetTextBox(text, px, py);
    return CSVGRectF(0, 0, 0, 0);
}
