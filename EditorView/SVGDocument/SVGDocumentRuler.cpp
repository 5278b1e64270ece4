// Rulers, grid lines and conversions between canvas pixels and document
// units. Document positions are in points: 28.35 per centimetre, 72 per inch.

#include "SVGDocument.h"

#include "Common.h"
#include "SVGGlobal.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

// Bound on the marks of one axis, so an absurd origin or zoom cannot stall
// the painter.
constexpr int kMaxMajorSteps = 100000;

QPen rulerPen(const QColor& color)
{
    QPen pen(QBrush(color, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Major step in points and label divisor for the unit.
void unitSteps(bool inch, double& base, double& unit)
{
    base = inch ? 720.0 : 283.5;
    unit = inch ? 72.0 : 28.35;
}

void addLine(QPolygonF& polyline, const QPointF& a, const QPointF& b)
{
    polyline << a << b << a;
}

int tickEnd(int minor)
{
    if (minor == 0)
        return 0;
    return minor == 5 ? 14 : 22;
}

// Marks of the vertical ruler: like CSVGDocument::rulerMarks, but the major
// positions are single-precision and those before the origin are truncated
// toward zero at every step back.
std::vector<RulerMark> verticalRulerMarks(float origin, float step, int extent)
{
    std::vector<RulerMark> marks;
    if (!(step > 0) || !std::isfinite(origin))
        return marks;
    auto addStep = [&](int k, float p) {
        for (int i = 0; i < 10; ++i)
            marks.push_back({static_cast<double>(p) + i * static_cast<double>(step) / 10.0, k, i});
    };
    for (int k = 0; k < kMaxMajorSteps; ++k) {
        const float p = origin + static_cast<float>(k) * step;
        if (!(p < static_cast<float>(extent)))
            break;
        addStep(k, p);
    }
    float p = std::trunc(origin - step);
    for (int k = -1; k > -kMaxMajorSteps && p >= -step; --k) {
        addStep(k, p);
        p = std::trunc(p - step);
    }
    return marks;
}

// Draws one ruler along the top (horizontal) or the left edge (vertical):
// its band `length` pixels long, the labels of the major marks (turned a
// quarter on the vertical ruler) and the ticks past the ruler corner.
void drawRuler(QPainter& painter, Qt::Orientation orientation, const std::vector<RulerMark>& marks, int length,
               bool inch)
{
    const bool vertical = orientation == Qt::Vertical;
    const int width = CSVGDocument::kRulerWidth;
    const QPen pen = rulerPen(QColor(0xD4, 0xD4, 0xD4));
    painter.setPen(pen);
    painter.setBrush(QBrush(QColor(0xFA, 0xFA, 0xFA), Qt::SolidPattern));
    painter.drawRect(vertical ? QRect(0, 0, width, length) : QRect(0, 0, length, width));
    QPolygonF ticks;
    for (const RulerMark& m : marks) {
        if (m.minor == 0 && m.position >= 0) {
            const QString label = CSVGDocument::rulerLabel(m.major, inch);
            if (vertical) {
                const qreal y = m.position + 2;
                QTransform t;
                t.translate(2, y);
                t.rotate(90);
                t.translate(2, -y);
                painter.setTransform(t);
                painter.drawText(QPointF(2, y), label);
                painter.resetTransform();
            } else {
                painter.drawText(QPointF(m.position, 14), label);
            }
        }
        if (m.position >= width) {
            if (vertical)
                addLine(ticks, QPointF(width, m.position), QPointF(tickEnd(m.minor), m.position));
            else
                addLine(ticks, QPointF(m.position, width), QPointF(m.position, tickEnd(m.minor)));
        }
    }
    painter.setPen(pen);
    if (!ticks.isEmpty())
        painter.drawPolyline(ticks);
}

}  // namespace

QString CSVGDocument::rulerLabel(int major, bool inch)
{
    double base, unit;
    unitSteps(inch, base, unit);
    const float value = static_cast<float>(major) * static_cast<float>(base) / static_cast<float>(unit);
    return QString::number(static_cast<double>(value), 'g', 6);
}

bool CSVGDocument::unitIsInch() const
{
    if (m_unitProvider)
        return m_unitProvider();
    Common* common = Common::Instance();
    return common && common->getMetric();
}

std::vector<RulerMark> CSVGDocument::rulerMarks(double origin, double step, double extent)
{
    std::vector<RulerMark> marks;
    if (!(step > 0) || !std::isfinite(origin) || !std::isfinite(step))
        return marks;
    auto addStep = [&](int k, double p) {
        for (int i = 0; i < 10; ++i)
            marks.push_back({p + i * step / 10.0, k, i});
    };
    for (int k = 0; k < kMaxMajorSteps; ++k) {
        const double p = origin + k * step;
        if (!(p < extent))
            break;
        addStep(k, p);
    }
    for (int k = -1; k > -kMaxMajorSteps; --k) {
        const double p = origin + k * step;
        if (!(p >= -step))
            break;
        addStep(k, p);
    }
    return marks;
}

void CSVGDocument::DrawVerGridLine(QPainter& painter)
{
    double base, unit;
    unitSteps(unitIsInch(), base, unit);
    const CSVGPointF o = CSVGPointF(0, 0).matrixTransform(m_screenMatrix);
    const double step = base * m_scale;
    QPolygonF vertical;
    QPolygonF horizontal;
    for (const RulerMark& m : rulerMarks(o.x, step, m_viewWidth))
        if (m.position >= kRulerWidth)
            addLine(vertical, QPointF(m.position, 0), QPointF(m.position, m_viewHeight));
    for (const RulerMark& m : rulerMarks(o.y, step, m_viewHeight))
        if (m.position >= kRulerWidth)
            addLine(horizontal, QPointF(0, m.position), QPointF(m_viewWidth, m.position));
    painter.setPen(rulerPen(QColor(236, 236, 236)));
    if (!vertical.isEmpty())
        painter.drawPolyline(vertical);
    if (!horizontal.isEmpty())
        painter.drawPolyline(horizontal);
}

void CSVGDocument::DrawHorGridLine(QPainter& painter)
{
    double base, unit;
    unitSteps(unitIsInch(), base, unit);
    const CSVGPointF o = CSVGPointF(0, 0).matrixTransform(m_screenMatrix);
    QPolygonF vertical;
    for (const RulerMark& m : rulerMarks(o.x, base * m_scale, m_viewWidth))
        if (m.position >= kRulerWidth)
            addLine(vertical, QPointF(m.position, 0), QPointF(m.position, m_viewHeight));
    painter.setPen(rulerPen(QColor(236, 236, 236)));
    if (!vertical.isEmpty())
        painter.drawPolyline(vertical);
}

void CSVGDocument::DrawHorizonRuler(QPainter& painter)
{
    const bool inch = unitIsInch();
    double base, unit;
    unitSteps(inch, base, unit);
    const CSVGPointF o = CSVGPointF(0, 0).matrixTransform(m_screenMatrix);
    drawRuler(painter, Qt::Horizontal, rulerMarks(o.x, base * m_scale, m_viewWidth), m_viewWidth, inch);
}

void CSVGDocument::DrawVerticalRuler(QPainter& painter)
{
    const bool inch = unitIsInch();
    double base, unit;
    unitSteps(inch, base, unit);
    const CSVGPointF o = CSVGPointF(0, 0).matrixTransform(m_screenMatrix);
    drawRuler(painter, Qt::Vertical, verticalRulerMarks(o.y, static_cast<float>(base * m_scale), m_viewHeight),
              m_viewHeight, inch);
}

void CSVGDocument::DrawRuleCross(QPainter& painter)
{
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.setPen(rulerPen(QColor(0xD4, 0xD4, 0xD4)));
    painter.drawRect(QRect(0, 0, kRulerWidth, kRulerWidth));
}

void CSVGDocument::DrawCanvasRect(QPainter& painter)
{
    painter.setTransform(global.SVGMatrixToQTransform(m_screenMatrix));
    painter.setPen(QPen(QColor(100, 100, 100), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, m_canvasWidth, m_canvasHeight));
    painter.resetTransform();
}

QPoint CSVGDocument::GetLogicPoint(const QPoint& p) const
{
    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const CSVGPointF q = CSVGPointF(static_cast<float>(p.x()), static_cast<float>(p.y())).matrixTransform(inverse);
    return QPoint(static_cast<int>(q.x), static_cast<int>(q.y));
}

CSVGPointF CSVGDocument::ScreenToLogicalPoint(int x, int y) const
{
    CSVGMatrix m;
    if (CSVGElement* page = getElementById(L"page")) {
        m.setText(page->getAttribute(L"screenmatrix"));
        m.Inverse();
    }
    return CSVGPointF(static_cast<float>(x), static_cast<float>(y)).matrixTransform(m);
}

CSVGPointF CSVGDocument::LogicalToScreenPoint(float x, float y) const
{
    CSVGMatrix m;
    if (CSVGElement* page = getElementById(L"page"))
        m.setText(page->getAttribute(L"screenmatrix"));
    return CSVGPointF(x, y).matrixTransform(m);
}

void CSVGDocument::SetHasCanvasBack(bool on)
{
    m_redrawBackground = true;
    m_hasCanvasBack = on;
    if (!on)
        m_canvasBackColor = QColor(Qt::white);
}

void CSVGDocument::SetCanvasBackColor(const QColor& color)
{
    m_canvasBackColor = color;
    m_redrawBackground = true;
}

float CSVGDocument::GetCanvasWidth()
{
    return m_root ? global.atof_3(m_root->getAttribute(L"width")) : 0.0f;
}

float CSVGDocument::GetCanvasHeight()
{
    return m_root ? global.atof_3(m_root->getAttribute(L"height")) : 0.0f;
}

void CSVGDocument::SetCanvasWidth(float width)
{
    if (m_root)
        m_root->setAttribute(L"width", global.ftostring(width), true);
}

void CSVGDocument::SetCanvasHeight(float height)
{
    if (m_root)
        m_root->setAttribute(L"height", global.ftostring(height), true);
}
