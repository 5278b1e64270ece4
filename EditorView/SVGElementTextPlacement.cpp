// Outline assembly and placement of a text: the children lay their glyphs
// out, the text merges them (united for system fonts, separate subpaths for
// SVG fonts) and places them by its matrix and rotation.

#include "SVGElementText.h"

#include "SVGElementTextContent.h"
#include "SVGElementTspan.h"
#include "SVGGlobal.h"

namespace {

QTransform matrixAttribute(CSVGElement* e, const wchar_t* name)
{
    const std::wstring text = e->getAttribute(name);
    if (text.empty())
        return QTransform();
    CSVGMatrix m;
    m.setText(text);
    return global.SVGMatrixToQTransform(m);
}

}  // namespace

void CSVGElementText::mergeChildPaths(CSVGElementTextContent* child, bool svgFont)
{
    for (auto it = child->paths.constBegin(); it != child->paths.constEnd(); ++it) {
        if (svgFont)
            m_originalPath.addPath(it.value());
        else
            m_originalPath += it.value();
        textPaths.insert(it.key(), it.value());
    }
}

void CSVGElementText::resetPath(bool curved)
{
    const QTransform M = matrixAttribute(this, L"transform");
    ResetStyleUsed(nullptr);
    const QTransform rot = matrixAttribute(this, L"rotate-transform");

    m_originalPath = QPainterPath();
    textPaths.clear();
    QPainterPath accumulated;

    // The bent outlines are rebuilt only when asked for: without `curved`
    // the curved path, its list and the guide stay as they were.
    if (curved && curvature != 0.0f) {
        curvedPathList.clear();
        clearCurveGuideCircle();
        syncCurveParamsFromAttr();
        m_curvedPath = QPainterPath();
    }
    const bool svgFont = isSvgFont();
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        if (child->getNodeType() == SVGNode::Tspan) {
            // An imported tspan lays its runs out at its own position.
            auto* tspan = static_cast<CSVGElementTspan*>(child);
            tspan->setTotalQTransform(M);
            tspan->resetTextPath(textX, textY);
            for (CSVGElement* run : tspan->childList())
                if (run && run->getNodeType() == SVGNode::TextContent)
                    mergeChildPaths(static_cast<CSVGElementTextContent*>(run), svgFont);
            continue;
        }
        if (child->getNodeType() != SVGNode::TextContent)
            continue;
        auto* content = static_cast<CSVGElementTextContent*>(child);
        content->setTotalQTransform(M);
        content->resetTextPath(textX, textY);
        if (curved && curvature != 0.0f)
            applyCurvatureToContent(content, curvature, baseAngle, false);
        mergeChildPaths(content, svgFont);
        if (curved && curvature != 0.0f) {
            for (const QPainterPath& p : content->curvedPaths) {
                accumulated.addPath(p);
                curvedPathList.append(p);
            }
        }
    }
    if (curved && curvature != 0.0f) {
        m_curvedPath = accumulated;
        if (!rot.isIdentity() && !accumulated.isEmpty())
            updateCurveGuideCircleMat(rot);
    }
    CSVGElementShape::resetPath();
}

void CSVGElementText::updateMat(QTransform t, bool curved)
{
    m_originalPath = QPainterPath();
    textPaths.clear();
    const bool bend = curved && curvature != 0.0f;
    if (bend) {
        curvedPathList.clear();
        m_curvedPath = QPainterPath();
    }
    const bool svgFont = isSvgFont();
    QPainterPath accumulated;
    for (CSVGElementTextContent* content : GetTextContentArray()) {
        content->updateMat(t);
        syncCurveGuideDataFromContent(content);
        mergeChildPaths(content, svgFont);
        if (!bend)
            continue;
        for (const QPainterPath& p : content->curvedPaths) {
            if (svgFont)
                accumulated.addPath(p);
            else
                accumulated += p;
            curvedPathList.append(p);
        }
    }
    if (bend)
        m_curvedPath = accumulated;
}

template <typename Step>
void CSVGElementText::placeOutlines(QRectF r, Step step)
{
    QTransform M = global.SVGMatrixToQTransform(getMatrix());
    const QPointF m(M.dx(), M.dy());
    const qreal a = static_cast<qreal>(m_rotate);

    const QTransform t1 = QTransform::fromTranslate(-r.x(), -r.y());
    r = t1.mapRect(r);
    step(t1);
    if (a == 0) {
        step(M);
        return;
    }
    M *= turnAbout(m, -a);
    r = M.mapRect(r);
    step(M);
    const QPointF c = r.center();
    const QPointF turned = turnAbout(m, a).map(c);
    const QTransform t3 = QTransform::fromTranslate(turned.x() - c.x(), turned.y() - c.y());
    r = t3.mapRect(r);
    step(t3);
    step(turnAbout(r.center(), a));
}

void CSVGElementText::resetMatrix(bool curved)
{
    placeOutlines(m_originalPath.boundingRect(), [&](const QTransform& t) { updateMat(t, curved); });
}

void CSVGElementText::updateTextMat(QTransform t)
{
    for (auto it = textPaths.begin(); it != textPaths.end(); ++it)
        it.value() = t.map(it.value());
    for (QPainterPath& p : distortPathList)
        p = t.map(p);
    for (QPainterPath& p : curvedPathList)
        p = t.map(p);
    if (!m_curvedPath.isEmpty())
        m_curvedPath = t.map(m_curvedPath);
    if (guideValid || (guideCircleShown && !guideCirclePath.isEmpty()))
        updateCurveGuideCircleMat(t);
}

void CSVGElementText::updateMatForRect(QTransform t)
{
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() == SVGNode::TextContent)
            static_cast<CSVGElementTextContent*>(child)->updateMatForRect(t);
}

void CSVGElementText::resetMatrixToCurve()
{
    QPainterPath base;
    QPainterPath accumulated;
    curvedPathList.clear();
    m_curvedPath = QPainterPath();
    const bool svgFont = isSvgFont();
    for (CSVGElement* child : m_children) {
        if (!child || child->getNodeType() != SVGNode::TextContent)
            continue;
        auto* content = static_cast<CSVGElementTextContent*>(child);
        for (const QPainterPath& p : content->basePaths)
            base.addPath(p);
        syncCurveGuideDataFromContent(content);
        for (const QPainterPath& p : content->curvedPaths) {
            if (svgFont)
                accumulated.addPath(p);
            else
                accumulated += p;
            curvedPathList.append(p);
        }
    }
    m_curvedPath = accumulated;
    const QRectF r = base.isEmpty() ? m_originalPath.boundingRect() : base.boundingRect();
    placeOutlines(r, [&](const QTransform& t) { updateMatToCurve(t); });
}

void CSVGElementText::updateMatToCurve(QTransform t)
{
    for (QPainterPath& p : curvedPathList)
        p = t.map(p);
    if (!m_curvedPath.isEmpty())
        m_curvedPath = t.map(m_curvedPath);
    if (guideValid || (guideCircleShown && !guideCirclePath.isEmpty()))
        updateCurveGuideCircleMat(t);
}
