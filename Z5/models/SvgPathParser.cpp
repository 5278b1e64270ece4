#include "SvgPathParser.h"

#include <QStringRef>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isSeparator(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 9 && u <= 13) || u == ' ' || u == ',' || u == 0x85 || u == 0xA0)
        return true;
    return u >= 0x80 && c.isSpace();
}

bool isLetter(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return u >= 0x80 && c.isLetter();
}

bool isDigit(QChar c)
{
    return c.isDigit();
}

bool isNumberStart(QChar c)
{
    return isDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

bool isLowerCommand(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || c.isLower();
}

// Equality of two coordinates by the change rule, with an absolute
// tolerance next to zero.
bool sameCoordinate(double a, double b)
{
    if (a == 0 || b == 0)
        return std::abs(a - b) <= 1e-12;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

bool finitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Within the range of single precision, which label files keep.
bool pointInRange(const QPointF& p)
{
    constexpr double most = std::numeric_limits<float>::max();
    return finitePoint(p) && std::abs(p.x()) <= most && std::abs(p.y()) <= most;
}

}  // namespace

SvgPathParser::SvgPathParser(const QString& text) : m_text(text) {}

QPainterPath SvgPathParser::parse(const QString& text)
{
    SvgPathParser parser(text);
    return parser.parsePath();
}

void SvgPathParser::skipSep()
{
    while (m_pos < m_text.size() && isSeparator(m_text.at(m_pos)))
        ++m_pos;
}

double SvgPathParser::readNumber()
{
    // Separators, and characters that can neither start a number nor end
    // the list, are passed over.
    while (m_pos < m_text.size()) {
        const QChar c = m_text.at(m_pos);
        if (isSeparator(c) || (!isLetter(c) && !isNumberStart(c)))
            ++m_pos;
        else
            break;
    }
    if (m_pos >= m_text.size())
        return 0;
    const int start = m_pos;
    const int size = m_text.size();
    auto digits = [&] {
        while (m_pos < size && isDigit(m_text.at(m_pos)))
            ++m_pos;
    };
    if (m_text.at(m_pos) == QLatin1Char('+') || m_text.at(m_pos) == QLatin1Char('-'))
        ++m_pos;
    digits();
    if (m_pos < size && m_text.at(m_pos) == QLatin1Char('.')) {
        ++m_pos;
        digits();
    }
    if (m_pos < size && (m_text.at(m_pos) == QLatin1Char('e') || m_text.at(m_pos) == QLatin1Char('E'))) {
        ++m_pos;
        if (m_pos < size && (m_text.at(m_pos) == QLatin1Char('+') || m_text.at(m_pos) == QLatin1Char('-')))
            ++m_pos;
        digits();
    }
    if (m_pos == start)
        return 0;
    bool ok = false;
    const double value = m_text.midRef(start, m_pos - start).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

bool SvgPathParser::readFlag()
{
    skipSep();
    if (m_pos >= m_text.size())
        return false;
    return m_text.at(m_pos++) == QLatin1Char('1');
}

QPointF SvgPathParser::readPoint()
{
    const double x = readNumber();
    const double y = readNumber();
    return QPointF(x, y);
}

bool SvgPathParser::moreSets()
{
    skipSep();
    return m_pos < m_text.size() && !isLetter(m_text.at(m_pos)) && !full();
}

QPainterPath SvgPathParser::parsePath()
{
    m_path = QPainterPath();
    m_pos = 0;
    m_hasCurrent = false;
    while (m_pos < m_text.size() && !full()) {
        skipSep();
        if (m_pos >= m_text.size())
            break;
        const QChar c = m_text.at(m_pos++);
        const bool relative = isLowerCommand(c);
        const QChar lower = c.toLower();
        if (lower.unicode() < 256) {
            switch (lower.toLatin1()) {
            case 'm': cmdMoveTo(relative); break;
            case 'l': cmdLineTo(relative); break;
            case 'h': cmdHorizontal(relative); break;
            case 'v': cmdVertical(relative); break;
            case 'c': cmdCubic(relative); break;
            case 's': cmdSmoothCubic(relative); break;
            case 'q': cmdQuadratic(relative); break;
            case 't': cmdSmoothQuadratic(relative); break;
            case 'a': cmdArc(relative); break;
            case 'z': cmdClose(); break;
            default: break;
            }
        }
        m_lastCommand = c;
    }
    return m_path;
}

void SvgPathParser::cmdMoveTo(bool relative)
{
    bool first = true;
    do {
        QPointF p = readPoint();
        if (relative && (!first || m_hasCurrent))
            p += m_current;
        if (first) {
            m_path.moveTo(p);
            m_subpathStart = p;
            m_hasCurrent = true;
            first = false;
        } else {
            m_path.lineTo(p);
        }
        m_current = p;
    } while (moreSets());
}

void SvgPathParser::cmdLineTo(bool relative)
{
    do {
        QPointF p = readPoint();
        if (relative)
            p += m_current;
        m_path.lineTo(p);
        m_current = p;
    } while (moreSets());
}

void SvgPathParser::cmdHorizontal(bool relative)
{
    do {
        double x = readNumber();
        if (relative)
            x += m_current.x();
        m_path.lineTo(x, m_current.y());
        m_current.setX(x);
    } while (moreSets());
}

void SvgPathParser::cmdVertical(bool relative)
{
    do {
        double y = readNumber();
        if (relative)
            y += m_current.y();
        m_path.lineTo(m_current.x(), y);
        m_current.setY(y);
    } while (moreSets());
}

void SvgPathParser::cmdCubic(bool relative)
{
    do {
        const QPointF origin = relative ? m_current : QPointF();
        const QPointF c1 = readPoint() + origin;
        const QPointF c2 = readPoint() + origin;
        const QPointF end = readPoint() + origin;
        m_path.cubicTo(c1, c2, end);
        m_lastControl = c2;
        m_current = end;
    } while (moreSets());
}

void SvgPathParser::cmdSmoothCubic(bool relative)
{
    QChar previous = m_lastCommand;
    do {
        const QPointF origin = relative ? m_current : QPointF();
        const QPointF c2 = readPoint() + origin;
        const QPointF end = readPoint() + origin;
        const char p = previous.toLatin1();
        const bool reflect = p == 'C' || p == 'c' || p == 'S' || p == 's';
        const QPointF c1 = reflect ? 2 * m_current - m_lastControl : m_current;
        m_path.cubicTo(c1, c2, end);
        m_lastControl = c2;
        m_current = end;
        previous = QLatin1Char('S');
    } while (moreSets());
}

void SvgPathParser::cmdQuadratic(bool relative)
{
    do {
        const QPointF origin = relative ? m_current : QPointF();
        const QPointF control = readPoint() + origin;
        const QPointF end = readPoint() + origin;
        m_path.quadTo(control, end);
        m_lastControl = control;
        m_current = end;
    } while (moreSets());
}

void SvgPathParser::cmdSmoothQuadratic(bool relative)
{
    QChar previous = m_lastCommand;
    do {
        const QPointF origin = relative ? m_current : QPointF();
        const QPointF end = readPoint() + origin;
        const char p = previous.toLatin1();
        const bool reflect = p == 'Q' || p == 'q' || p == 'T' || p == 't';
        const QPointF control = reflect ? 2 * m_current - m_lastControl : m_current;
        m_path.quadTo(control, end);
        m_lastControl = control;
        m_current = end;
        previous = QLatin1Char('T');
    } while (moreSets());
}

void SvgPathParser::cmdArc(bool relative)
{
    do {
        const double rx = readNumber();
        const double ry = readNumber();
        const double rotation = readNumber();
        const bool largeArc = readFlag();
        const bool sweep = readFlag();
        QPointF end = readPoint();
        if (relative)
            end += m_current;
        arcToBezier(m_current, end, rx, ry, rotation, largeArc, sweep);
        m_current = end;
    } while (moreSets());
}

void SvgPathParser::cmdClose()
{
    m_path.closeSubpath();
    m_current = m_subpathStart;
}

void SvgPathParser::arcToBezier(const QPointF& start, const QPointF& end, double rx, double ry, double rotationDegrees,
                                bool largeArc, bool sweep)
{
    // An end point out of the number range draws nothing; values that leave
    // it on the way (radii, the centre, the sweep, curve points beyond the
    // single precision range) give a straight line to the end point, never
    // points that are not numbers.
    if (!finitePoint(start) || !finitePoint(end))
        return;
    if (!(rx > 0) || !(ry > 0) || !std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(rotationDegrees)) {
        m_path.lineTo(end);
        return;
    }
    if (sameCoordinate(start.x(), end.x()) && sameCoordinate(start.y(), end.y()))
        return;
    const double phi = rotationDegrees * 0.017453292519943295;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (start.x() - end.x()) / 2;
    const double dy = (start.y() - end.y()) / 2;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
    double k = denominator > 0 ? std::sqrt(std::max(0.0, rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1) / denominator) : 0;
    if (largeArc == sweep)
        k = -k;
    const double cx1 = k * rx * y1 / ry;
    const double cy1 = -k * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (start.x() + end.x()) / 2;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (start.y() + end.y()) / 2;

    const double ux = (x1 - cx1) / rx;
    const double uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx;
    const double vy = (-y1 - cy1) / ry;
    const double uLength = std::sqrt(ux * ux + uy * uy);
    const double vLength = std::sqrt(vx * vx + vy * vy);
    double theta1 = 0;
    if (uLength > 0) {
        theta1 = std::acos(std::clamp(ux / uLength, -1.0, 1.0));
        if (uy < 0)
            theta1 = -theta1;
    }
    double sweepAngle = 0;
    if (uLength * vLength > 0) {
        sweepAngle = std::acos(std::clamp((ux * vx + uy * vy) / (uLength * vLength), -1.0, 1.0));
        if (ux * vy - uy * vx < 0)
            sweepAngle = -sweepAngle;
    }
    if (!sweep && sweepAngle > 0)
        sweepAngle -= 6.283185307179586;
    else if (sweep && sweepAngle < 0)
        sweepAngle += 6.283185307179586;

    if (!std::isfinite(sweepAngle) || !std::isfinite(theta1) || !std::isfinite(cx) || !std::isfinite(cy)
        || !std::isfinite(rx) || !std::isfinite(ry)) {
        m_path.lineTo(end);
        return;
    }
    // At most a full turn: one to four quarter pieces.
    const int count = std::clamp(int(std::ceil(std::abs(sweepAngle) / 1.5707963267948966)), 1, 4);
    const double step = sweepAngle / count;
    const double t = std::tan(step / 2);
    const double alpha = std::sin(step) * (std::sqrt(4 + 3 * t * t) - 1) / 3;
    auto ellipse = [&](double a, double b) {
        return QPointF(cx + cosPhi * rx * a - sinPhi * ry * b, cy + sinPhi * rx * a + cosPhi * ry * b);
    };
    QPointF pieces[4][3];
    double theta = theta1;
    for (int i = 0; i < count; ++i) {
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        const double c2 = std::cos(theta + step);
        const double s2 = std::sin(theta + step);
        pieces[i][0] = ellipse(c - alpha * s, s + alpha * c);
        pieces[i][1] = ellipse(c2 + alpha * s2, s2 - alpha * c2);
        pieces[i][2] = ellipse(c2, s2);
        if (!pointInRange(pieces[i][0]) || !pointInRange(pieces[i][1]) || !pointInRange(pieces[i][2])) {
            m_path.lineTo(end);
            return;
        }
        theta += step;
    }
    for (int i = 0; i < count; ++i)
        m_path.cubicTo(pieces[i][0], pieces[i][1], pieces[i][2]);
}
