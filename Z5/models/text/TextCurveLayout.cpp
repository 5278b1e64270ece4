#include "TextCurveLayout.h"

#include "TextLayoutEngine.h"
#include "TextLayoutInternal.h"

#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace TextCurveLayout {

namespace {
constexpr double kThreshold = 0.01;
constexpr double kFullSweep = 6.283185307179586;
constexpr double kTiny = 1e-6;
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kRadPerDeg = 0.017453292519943295;
}  // namespace

QVector<Piece> pieces(const QTextLayout& layout, const QString& paragraph, const QFont& font)
{
    QVector<Piece> result;
    if (layout.lineCount() < 1)
        return result;
    const QTextLine line = layout.lineAt(0);
    if (!line.isValid() || line.textLength() <= 0)
        return result;
    const double baseline = line.y() + line.ascent();
    const int start = line.textStart();
    const int end = std::min(start + line.textLength(), paragraph.size());
    for (int i = start; i < end;) {
        int units = 1;
        const uint cp = TextLayoutInternal::codePointAt(paragraph, i, &units);
        if (cp == 0x000A || cp == 0x000D)
            break;
        const int j = i + units;
        if (!TextLayoutEngine::isEmojiCodePoint(cp)) {
            const double xStart = line.cursorToX(i);
            const double xEnd = line.cursorToX(j);
            QPainterPath outline;
            outline.addText(QPointF(xStart, baseline), font, paragraph.mid(i, units));
            if (!outline.isEmpty()) {
                double advance = std::max(0.0, xEnd - xStart);
                if (advance == 0.0)
                    advance = outline.boundingRect().width();
                result.append(Piece{outline, xStart, baseline, advance});
            }
        }
        i = j;
    }
    return result;
}

double sweepFor(double curveValue)
{
    if (std::abs(curveValue) <= kThreshold)
        return 0.0;
    const double t = std::abs(curveValue) / 100.0;
    return t > 1.0 ? kFullSweep : t * kFullSweep;
}

bool arcFor(const QVector<Piece>& list, double c, Arc* arc)
{
    if (list.isEmpty() || std::abs(c) <= kThreshold)
        return false;
    const double sweep = sweepFor(c);
    if (sweep < kTiny)
        return false;
    double minX = list.first().x;
    double maxRight = list.first().x + list.first().advance;
    double minTop = 1e100;
    double maxBottom = -1e100;
    for (const Piece& piece : list) {
        minX = std::min(minX, piece.x);
        maxRight = std::max(maxRight, piece.x + piece.advance);
        const QRectF r = piece.outline.boundingRect();
        minTop = std::min(minTop, r.top());
        maxBottom = std::max(maxBottom, r.top() + r.height());
    }
    const double W = maxRight - minX;
    if (W < kTiny)
        return false;
    const double R = W / sweep;
    const double s = c > 0 ? 1.0 : -1.0;
    const double B = c > 0 ? maxBottom : minTop;
    const QPointF centre((minX + maxRight) / 2.0, B + s * R);

    Arc out;
    out.sweep = sweep;
    out.radius = R;
    out.centre = centre;
    out.width = W;
    for (const Piece& piece : list) {
        const double u = std::clamp((piece.x - minX + piece.advance / 2.0) / W, 0.0, 1.0);
        const double theta = (u - 0.5) * sweep;
        const QPointF P(centre.x() + R * std::sin(theta), centre.y() - s * R * std::cos(theta));
        double a = std::atan2(s * std::sin(theta), std::cos(theta)) * kDegPerRad;
        QPointF n = P - centre;
        double length = std::hypot(n.x(), n.y());
        if (length < 1e-8)
            length = 1.0;
        n /= length;
        const double d = -s;
        const double ar = a * kRadPerDeg;
        const double ox = -d * std::sin(ar);
        const double oy = d * std::cos(ar);
        if (ox * n.x() + oy * n.y() < 0)
            a += 180.0;
        while (a > 180.0)
            a -= 360.0;
        while (a < -180.0)
            a += 360.0;
        const QRectF r = piece.outline.boundingRect();
        const QPointF anchor(piece.x + piece.advance / 2.0, c > 0 ? r.top() + r.height() : r.top());
        out.placements.append(Placement{P, a, anchor});
    }
    *arc = out;
    return true;
}

QPainterPath buildCurvedOutline(const QTextLayout& layout, const QString& paragraph, const QFont& font,
                                double curveValue)
{
    QPainterPath curved;
    curved.setFillRule(Qt::WindingFill);
    const QVector<Piece> list = pieces(layout, paragraph, font);
    Arc arc;
    if (!arcFor(list, curveValue, &arc))
        return curved;
    for (int i = 0; i < list.size(); ++i) {
        const Placement& place = arc.placements.at(i);
        QTransform transform;
        transform.translate(place.point.x(), place.point.y());
        transform.rotate(place.angle, Qt::ZAxis);
        transform.translate(-place.anchor.x(), -place.anchor.y());
        TextLayoutInternal::mergeOutline(&curved, transform.map(list.at(i).outline), true);
    }
    return curved;
}

}  // namespace TextCurveLayout
