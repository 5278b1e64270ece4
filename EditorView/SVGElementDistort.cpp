#include "SVGElementDistort.h"

#include "CNCTool.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElementTextServices.h"
#include "SVGGlobal.h"
#include "SVGNumbers.h"

#include <map>

namespace {

CSVGElementDistort::DistortFunction g_distort = &CNCTool::distortionPath;

bool hidden(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
    return v == L"hidden" || v == L"none";
}

}  // namespace

CSVGElementDistort::CSVGElementDistort(CSVGDocument* document) : CSVGElementG(document, L"distort", SVGNode::Distort) {}

CSVGElementDistort::~CSVGElementDistort() = default;

// The element base copies the attribute map without parsing it: the kind
// and amount are read again from the copied values.
CSVGElement* CSVGElementDistort::cloneNode(bool deep)
{
    CSVGElement* copy = CSVGElementStyleable::cloneNode(deep);
    if (auto* typed = dynamic_cast<CSVGElementDistort*>(copy)) {
        typed->m_type = m_type;
        typed->m_value = m_value;
    }
    return copy;
}

void CSVGElementDistort::setDistortFunction(DistortFunction function)
{
    g_distort = function ? function : &CNCTool::distortionPath;
}

void CSVGElementDistort::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name == L"distortType")
        m_type = global.strtoi(value);
    else if (name == L"distortValue")
        m_value = svgToInt(global.atof_3(value));
    CSVGElementStyleable::setAttribute(name, value, notify);
}

QPainterPath CSVGElementDistort::bezierCurvesToPainterPath(const CNCContour& curves)
{
    QPainterPath path;
    if (curves.empty())
        return path;
    path.moveTo(curves.front().p0.x, curves.front().p0.y);
    for (const FitCurves::BezierCurve& c : curves)
        path.cubicTo(c.c1.x, c.c1.y, c.c2.x, c.c2.y, c.p3.x, c.p3.y);
    return path;
}

void CSVGElementDistort::resetDistortPath(bool)
{
    QList<CSVGElement*> leaves;
    for (CSVGElement* child : m_children)
        if (child)
            leaves += child->GetAllChildElement();
    distortLeaves(leaves, m_value, m_type, false);
}

void CSVGElementDistort::distortLeaves(const QList<CSVGElement*>& leaves, int value, int type, bool callWhenEmpty)
{
    std::vector<std::string> texts;
    std::vector<int> owners;
    for (int i = 0; i < leaves.size(); ++i) {
        CSVGElement* e = leaves[i];
        if (!e || !e->IsShape() || hidden(e))
            continue;
        auto* shape = static_cast<CSVGElementShape*>(e);
        CSVGTextServices* text = e->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGTextServices*>(e) : nullptr;
        if (text) {
            QList<QPainterPath> outlines = text->GetDistortPaths();
            if (outlines.isEmpty())
                outlines = text->GetCurvedPaths();
            if (outlines.isEmpty())
                outlines = text->GetPaths();
            for (const QPainterPath& outline : outlines) {
                texts.push_back(global.pathToString2(outline));
                owners.push_back(i);
            }
            continue;
        }
        if (e->getNodeType() == SVGNode::Merge)
            shape->resetPath();
        QPainterPath path = shape->GetPainterPath();
        if (shape->getRotate() != 0)
            path = turnAbout(path.boundingRect().center(), -shape->getRotate()).map(path);
        texts.push_back(global.pathToString2(path));
        owners.push_back(i);
    }
    if (texts.empty() && !callWhenEmpty)
        return;

    const std::vector<CNCContourList> results = g_distort(texts, static_cast<float>(value), type - 1);
    std::map<int, QList<QPainterPath>> received;
    for (size_t k = 0; k < results.size() && k < owners.size(); ++k) {
        QPainterPath path;
        for (const CNCContour& contour : results[k])
            path.addPath(bezierCurvesToPainterPath(contour));
        received[owners[k]].append(path);
    }

    for (const auto& entry : received) {
        auto* shape = static_cast<CSVGElementShape*>(leaves[entry.first]);
        CSVGTextServices* text =
            shape->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGTextServices*>(shape) : nullptr;
        if (text) {
            text->setDistortPathList(entry.second);
            const QRectF r = shape->GetDistortPath().boundingRect();
            shape->setRect(r);
            shape->setCenter(r.center());
        } else {
            QPainterPath path = entry.second.first();
            const QRectF box = path.boundingRect();
            const QPointF c = box.center();
            if (shape->getRotate() != 0)
                path = turnAbout(c, shape->getRotate()).map(path);
            shape->setDistortPath(path);
            shape->setRect(box);
            shape->setCenter(c);
        }
        if (CSVGDocument* document = shape->getOwnerDocument())
            document->updateParentElementRect(shape, true, nullptr);
    }
}

// Clears the distortion results of a subtree and recomputes the distortion
// groups inside it.
void CSVGElement::resetChildDistortPath()
{
    if (!IsShape())
        return;
    auto* shape = static_cast<CSVGElementShape*>(this);
    const unsigned short type = m_nodeType;
    const bool container = type == SVGNode::G || type == SVGNode::Svg || type == SVGNode::Symbol
                           || type == SVGNode::Distort || type == SVGNode::A
                           || (type == SVGNode::Merge && (m_mergeType == MERGE_ATTACH || m_mergeType == MERGE_FLATTEN));
    if (container) {
        for (CSVGElement* child : m_children) {
            if (!child)
                continue;
            child->resetChildDistortPath();
            if (auto* distort = dynamic_cast<CSVGElementDistort*>(child))
                distort->resetDistortPath(false);
            if (m_ownerDocument)
                m_ownerDocument->updateParentElementRect(this, true, nullptr);
        }
        return;
    }
    if (type == SVGNode::Text)
        if (auto* text = dynamic_cast<CSVGTextServices*>(this))
            text->setDistortPathList(QList<QPainterPath>());
    shape->setDistortPath(QPainterPath());
    if (m_ownerDocument)
        m_ownerDocument->updateParentElementRect(this, true, nullptr);
}
