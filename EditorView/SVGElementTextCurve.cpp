// Curved text: the glyphs of each run are moved one by one onto a circular
// arc whose length is the text's width, and turned to follow it.

#include "SVGElementText.h"

#include "SVGElementTextContent.h"
#include "SVGGlobal.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;

float clampCurvature(float value)
{
    return std::max(-100.0f, std::min(100.0f, value));
}

}  // namespace

void CSVGElementText::setCurvature(float value)
{
    curvature = clampCurvature(value);
    if (m_children.empty()) {
        pathHasChange();
        return;
    }
    baseAngle = global.atof_3(getAttribute(L"text-curve-angle"));
    clearCurveGuideData();
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() == SVGNode::TextContent)
            applyCurvatureToContent(static_cast<CSVGElementTextContent*>(child), curvature, baseAngle, false);
    resetMatrixToCurve();
}

void CSVGElementText::syncCurveParamsFromAttr()
{
    curvature = clampCurvature(global.atof_3(getAttribute(L"text-curvature")));
    baseAngle = global.atof_3(getAttribute(L"text-curve-angle"));
}

void CSVGElementText::setBaseAngle(float degrees)
{
    baseAngle = degrees;
    setFloatAttribute(L"text-curve-angle", degrees, true);
    pathHasChange();
}

void CSVGElementText::applyCurvatureToContent(CSVGElementTextContent* content, float value, float baseAngleDegrees,
                                              bool)
{
    if (!content)
        return;
    auto clearCurve = [&]() {
        content->curvedPaths.clear();
        content->m_curvedPath = QPainterPath();
        content->resetCurveGuide();
        clearCurveGuideData();
    };

    const double c = static_cast<double>(clampCurvature(value));
    if (std::fabs(c) < 0.000001) {
        clearCurve();
        return;
    }
    const double total = std::fabs(c) / 100.0 * 2.0 * kPi;
    if (total < 0.000001) {
        clearCurve();
        return;
    }
    for (const QChar ch : content->charValueData) {
        if (ch == QChar(0x0A)) {
            clearCurve();
            return;
        }
    }
    const double s = c > 0 ? 1.0 : -1.0;
    const double phi = static_cast<double>(baseAngleDegrees) * kPi / 180.0;

    struct Glyph {
        int index;
        double originX;
        double width;
        QPainterPath outline;
        QRectF box;
    };
    std::vector<Glyph> glyphs;
    for (auto it = content->charValueData.constBegin(); it != content->charValueData.constEnd(); ++it) {
        const int i = it.key();
        if (!content->basePaths.contains(i) || !content->baseBoundingRects.contains(i)
            || !content->glyphOrigins.contains(i))
            continue;
        const QPainterPath outline = content->basePaths.value(i);
        if (outline.isEmpty())
            continue;
        glyphs.push_back({i, content->glyphOrigins.value(i).x(),
                          std::fabs(static_cast<double>(content->baseBoundingRects.value(i).width)), outline,
                          outline.boundingRect()});
    }
    if (glyphs.empty()) {
        clearCurve();
        return;
    }
    double minX = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    for (const Glyph& g : glyphs) {
        minX = std::min(minX, g.originX);
        maxX = std::max(maxX, g.originX + g.width);
        top = std::min(top, g.box.y());
        bottom = std::max(bottom, g.box.y() + g.box.height());
    }
    const double L = maxX - minX;
    if (L < 0.000001) {
        clearCurve();
        return;
    }
    const double R = L / total;
    const double mx = (minX + maxX) / 2;
    const double ay = c > 0 ? bottom : top;
    const QPointF C(mx - R * std::sin(phi), ay + s * R * std::cos(phi));
    const double theta0 = phi - total / 2;
    const double theta1 = phi + total / 2;

    QMap<int, QPainterPath> result;
    for (auto it = content->basePaths.constBegin(); it != content->basePaths.constEnd(); ++it)
        if (it.value().isEmpty())
            result.insert(it.key(), it.value());

    for (const Glyph& g : glyphs) {
        const double t = std::max(0.0, std::min(1.0, (g.originX - minX + g.width / 2) / L));
        const double theta = phi + (t - 0.5) * total;
        const QPointF P(C.x() + R * std::sin(theta), C.y() - s * R * std::cos(theta));
        double a = std::atan2(s * std::sin(theta), std::cos(theta)) * 180.0 / kPi;
        QPointF n = P - C;
        const double len = std::hypot(n.x(), n.y());
        n /= (len > 1e-8 ? len : 1.0);
        const double alpha = a * kPi / 180.0;
        const QPointF up(s * std::sin(alpha), -s * std::cos(alpha));
        if (up.x() * n.x() + up.y() * n.y() < 0)
            a += 180.0;
        while (a > 180.0)
            a -= 360.0;
        while (a < -180.0)
            a += 360.0;
        const double anchorX = g.originX + g.width / 2;
        const double yRef = c > 0 ? g.box.y() + g.box.height() : g.box.y();
        QTransform T;
        T.translate(P.x(), P.y());
        T.rotate(a);
        T.translate(-anchorX, -yRef);
        result.insert(g.index, T.map(g.outline));
    }

    content->curvedPaths = result;
    QPainterPath curved;
    for (const QPainterPath& p : result)
        curved.addPath(p);
    content->m_curvedPath = curved;

    content->guideValid = true;
    content->guideCenter = C;
    content->guideRadius = R;
    content->guideThetaStart = theta0;
    content->guideThetaEnd = theta1;
    content->guideBendDir = s;
    setCurveGuideData(C, R, theta0, theta1, s);
}

// ---- Guide data and guide circle ----------------------------------------------------------

void CSVGElementText::setCurveGuideData(const QPointF& centre, double radius, double thetaStart, double thetaEnd,
                                        double bendDir, bool)
{
    guideValid = true;
    guideCenter = centre;
    guideRadius = radius;
    guideThetaStart = thetaStart;
    guideThetaEnd = thetaEnd;
    guideBendDir = bendDir;
    setCurveGuideCircle(centre, radius);
}

void CSVGElementText::clearCurveGuideData()
{
    guideValid = false;
    guideCenter = QPointF();
    guideRadius = 0.0;
    guideThetaStart = 0.0;
    guideThetaEnd = 0.0;
    guideBendDir = 1.0;
    clearCurveGuideCircle();
}

void CSVGElementText::syncCurveGuideDataFromContent(CSVGElementTextContent* content)
{
    if (!content)
        return;
    if (!content->guideValid) {
        clearCurveGuideData();
        return;
    }
    guideValid = true;
    guideCenter = content->guideCenter;
    guideRadius = content->guideRadius;
    guideThetaStart = content->guideThetaStart;
    guideThetaEnd = content->guideThetaEnd;
    guideBendDir = content->guideBendDir;
    setCurveGuideCircle(content->guideCenter, content->guideRadius);
}

void CSVGElementText::clearCurveGuideCircle()
{
    guideCircleShown = false;
    guideCircleCenter = QPointF();
    guideCircleRadius = 0.0;
    guideCirclePath = QPainterPath();
}

void CSVGElementText::setCurveGuideCircle(const QPointF& centre, double radius)
{
    clearCurveGuideCircle();
    if (radius <= 0)
        return;
    guideCircleShown = true;
    guideCircleCenter = centre;
    guideCircleRadius = radius;
    guideCirclePath.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

void CSVGElementText::setCurveGuideCirclePath(const QPainterPath& path, const QPointF& centre, double radius)
{
    clearCurveGuideCircle();
    if (path.isEmpty())
        return;
    guideCircleShown = true;
    guideCircleCenter = centre;
    guideCircleRadius = radius;
    guideCirclePath = path;
}

void CSVGElementText::updateCurveGuideCircleMat(const QTransform& t)
{
    if (guideCircleShown) {
        guideCirclePath = t.map(guideCirclePath);
        const QPointF c = t.map(guideCircleCenter);
        const QPointF e = t.map(QPointF(guideCircleCenter.x() + guideCircleRadius, guideCircleCenter.y()));
        guideCircleCenter = c;
        guideCircleRadius = QLineF(c, e).length();
    }
    if (guideValid) {
        const QPointF c = t.map(guideCenter);
        const QPointF e = t.map(QPointF(guideCenter.x() + guideRadius, guideCenter.y()));
        guideCenter = c;
        guideRadius = QLineF(c, e).length();
    }
}

void CSVGElementText::drawCurveGuideCircle(QPainter* painter, double scale) const
{
    if (!painter || !guideCircleShown || guideCirclePath.isEmpty())
        return;
    painter->save();
    const double k = std::max(scale, 0.0001);
    QPen pen(QColor(0xFF, 0x69, 0xB4));
    pen.setWidthF(std::max(0.6, 1.0 / k));
    pen.setStyle(Qt::CustomDashLine);
    pen.setDashPattern({6.0 / k, 4.0 / k});
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(guideCirclePath);
    painter->restore();
}

double CSVGElementText::curveGuideDisplayRadius() const
{
    const QMap<int, CSVGRectF> boxes = getBaseBoundingRects();
    if (boxes.isEmpty())
        return guideRadius;
    float lo = std::numeric_limits<float>::max();
    float hi = std::numeric_limits<float>::lowest();
    for (const CSVGRectF& b : boxes) {
        lo = std::min(lo, b.y);
        hi = std::max(hi, b.y + b.height);
    }
    if (lo < hi)
        return guideRadius + static_cast<double>(hi - lo) / 2;
    return guideRadius;
}
