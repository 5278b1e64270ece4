#include "CanvasRuler.h"

#include "CanvasItem.h"
#include "NumberText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QChar kMinus(0x2212);

}  // namespace

QString CanvasRuler::numberText(double value) const
{
    const qint64 n = qint64(std::round(value));
    const QString digits =
        NumberText::number(double(n < 0 ? -n : n), 0, m_language.isEmpty() ? QLocale() : QLocale(m_language));
    return n < 0 ? kMinus + digits : digits;
}

CanvasRuler::CanvasRuler(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    m_font.setPixelSize(9);
    m_font.setStyleStrategy(QFont::PreferAntialias);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    setFlag(ItemHasContents, true);
    setFillColor(m_bgColor);
    setAntialiasing(false);
}

double CanvasRuler::length() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

double CanvasRuler::thickness() const
{
    return m_orientation == Qt::Horizontal ? height() : width();
}

CanvasRuler::Steps CanvasRuler::stepsFor(double pxPerMm, int unitMode)
{
    Steps steps;
    if (unitMode != 1) {
        steps.minor = pxPerMm < 4 ? 2 : 1;
        steps.labelled = 10;
        return steps;
    }
    const double q = pxPerMm * 25.4;
    steps.labelled = 1;
    if (q >= 40)
        steps.minor = 1.0 / 8;
    else if (q >= 16)
        steps.minor = 1.0 / 4;
    else if (q >= 8)
        steps.minor = 1.0 / 2;
    else {
        steps.minor = 1;
        steps.labelled = q < 4 ? 2 : 1;
    }
    return steps;
}

QVector<CanvasRuler::Tick> CanvasRuler::ticks() const
{
    QVector<Tick> result;
    const double len = length();
    if (len <= 0 || thickness() <= 0 || m_pxPerMm <= 0)
        return result;
    const double unit = m_unitMode == 1 ? 25.4 : 1;
    const double q = m_pxPerMm * unit;
    const Steps steps = stepsFor(m_pxPerMm, m_unitMode);
    const double lo = -m_offset / m_pxPerMm / unit;
    const double hi = lo + len / m_pxPerMm / unit;
    const QFontMetricsF metrics(m_font);
    const QString widest =
        numberText(-double(std::max<qint64>(1, qint64(std::ceil(std::max(std::abs(lo), std::abs(hi)))))));
    const double widestWidth = std::max(metrics.horizontalAdvance(widest), metrics.boundingRect(widest).width());
    const bool crowded = q * steps.labelled < widestWidth + 4;
    const qint64 first = qint64(std::floor(lo / steps.minor)) - 1;
    const qint64 last = qint64(std::ceil(hi / steps.minor)) + 1;
    const double tolerance = steps.minor * 0.001;
    for (qint64 i = first; i <= last; ++i) {
        const double v = double(i) * steps.minor;
        const double s = v * unit * m_pxPerMm + m_offset;
        if (s < -1 || s > len + 1)
            continue;
        Tick tick;
        tick.position = s;
        const double rest = std::fmod(std::abs(v), steps.labelled);
        if (rest < tolerance || std::abs(rest - steps.labelled) < tolerance) {
            const qint64 k = qint64(std::round(v / steps.labelled));
            if (!(k % 2 != 0 && crowded)) {
                tick.major = true;
                tick.label = numberText(v);
            }
        }
        result.append(tick);
    }
    return result;
}

QPair<double, double> CanvasRuler::safeAreaBand() const
{
    if (!(m_fixedRangeMin < m_fixedRangeMax))
        return {0, 0};
    const double a = std::min(positionOf(m_fixedRangeMin), positionOf(m_fixedRangeMax));
    const double b = std::max(positionOf(m_fixedRangeMin), positionOf(m_fixedRangeMax));
    const double from = std::max(0.0, a);
    const double to = std::min(length(), b);
    return to > from ? qMakePair(from, to) : qMakePair(0.0, 0.0);
}

QPair<double, double> CanvasRuler::selectionBand() const
{
    if (!m_highlightVisible || m_highlightSize <= 0 || !(m_fixedRangeMin < m_fixedRangeMax))
        return {0, 0};
    const double safeFrom = std::min(positionOf(m_fixedRangeMin), positionOf(m_fixedRangeMax));
    const double safeTo = std::max(positionOf(m_fixedRangeMin), positionOf(m_fixedRangeMax));
    const double from = std::max(safeFrom, positionOf(m_highlightPos));
    const double to = std::min(safeTo, positionOf(m_highlightPos + m_highlightSize));
    return to > from ? qMakePair(from, to) : qMakePair(0.0, 0.0);
}

void CanvasRuler::paint(QPainter* p)
{
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0)
        return;
    const bool horizontal = m_orientation == Qt::Horizontal;
    p->fillRect(QRectF(0, 0, w, h), m_bgColor);
    if (m_pxPerMm <= 0)
        return;
    auto fillBand = [&](const QPair<double, double>& band, const QColor& color) {
        if (band.second <= band.first)
            return;
        const double extent = band.second - band.first;
        p->fillRect(horizontal ? QRectF(band.first, 0, extent, h) : QRectF(0, band.first, w, extent), color);
    };
    fillBand(safeAreaBand(), m_fixedRangeColor);
    fillBand(selectionBand(), QColor(48, 204, 216, 102));

    p->setFont(m_font);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    p->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(m_color);
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    const double len = length();
    const double inner = thickness() - 1;
    const double majorFrom = inner - (inner - 13);
    const double minorFrom = inner - (inner - 13) / 2;
    const QFontMetricsF metrics(m_font);
    for (const Tick& tick : ticks()) {
        const double across = std::floor(tick.position) + 0.5;
        const double from = tick.major ? majorFrom : minorFrom;
        p->setPen(pen);
        if (horizontal)
            p->drawLine(QPointF(across, from), QPointF(across, inner));
        else
            p->drawLine(QPointF(from, across), QPointF(inner, across));
        if (tick.label.isEmpty())
            continue;
        const QRectF bounds = metrics.boundingRect(tick.label);
        if (horizontal) {
            const double half = bounds.width() / 2 + 1;
            if (tick.position + half < 0 || tick.position - half > len)
                continue;
            p->drawText(QRectF(tick.position - bounds.width() / 2 - 1, 1, bounds.width() + 2, 11), Qt::AlignCenter,
                        tick.label);
        } else {
            const double textWidth = std::max(metrics.horizontalAdvance(tick.label), bounds.width());
            const double half = textWidth / 2 + 1;
            if (tick.position + half < 0 || tick.position - half > len)
                continue;
            p->save();
            p->translate(std::max(metrics.height(), bounds.height()) / 2 + 1, tick.position);
            p->rotate(-90);
            p->drawText(QRectF(-textWidth / 2 - 1, -bounds.height() / 2, textWidth + 2, bounds.height()),
                        Qt::AlignCenter, tick.label);
            p->restore();
        }
    }
    QPen edge(QColor(QStringLiteral("#ECEEF1")));
    edge.setWidth(1);
    edge.setCosmetic(true);
    edge.setCapStyle(Qt::FlatCap);
    p->setPen(edge);
    if (horizontal)
        p->drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    else
        p->drawLine(QPointF(w - 0.5, 0), QPointF(w - 0.5, h));
}

void CanvasRuler::setOrientation(Qt::Orientation orientation)
{
    if (m_orientation == orientation)
        return;
    m_orientation = orientation;
    update();
    emit orientationChanged();
}

void CanvasRuler::setPxPerMm(double pxPerMm)
{
    if (!(pxPerMm > 0) || !CanvasItem::differs(m_pxPerMm, pxPerMm))
        return;
    m_pxPerMm = pxPerMm;
    update();
    emit pxPerMmChanged();
}

void CanvasRuler::setUnitMode(int mode)
{
    if (m_unitMode == mode)
        return;
    m_unitMode = mode;
    update();
    emit unitModeChanged();
}

void CanvasRuler::setLanguage(const QString& language)
{
    if (m_language == language)
        return;
    m_language = language;
    update();
    emit languageChanged();
}

void CanvasRuler::setOffset(double offset)
{
    if (!CanvasItem::differs(m_offset, offset))
        return;
    m_offset = offset;
    update();
    emit offsetChanged();
}

void CanvasRuler::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void CanvasRuler::setBgColor(const QColor& color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    setFillColor(color);
    update();
    emit bgColorChanged();
}

void CanvasRuler::setFixedRangeMin(double mm)
{
    if (!CanvasItem::differs(m_fixedRangeMin, mm))
        return;
    m_fixedRangeMin = mm;
    update();
    emit fixedRangeChanged();
}

void CanvasRuler::setFixedRangeMax(double mm)
{
    if (!CanvasItem::differs(m_fixedRangeMax, mm))
        return;
    m_fixedRangeMax = mm;
    update();
    emit fixedRangeChanged();
}

void CanvasRuler::setFixedRangeColor(const QColor& color)
{
    if (m_fixedRangeColor == color)
        return;
    m_fixedRangeColor = color;
    update();
    emit fixedRangeChanged();
}

void CanvasRuler::setHighlightPos(double mm)
{
    if (!CanvasItem::differs(m_highlightPos, mm))
        return;
    m_highlightPos = mm;
    update();
    emit highlightChanged();
}

void CanvasRuler::setHighlightSize(double mm)
{
    if (!CanvasItem::differs(m_highlightSize, mm))
        return;
    m_highlightSize = mm;
    update();
    emit highlightChanged();
}

void CanvasRuler::setHighlightVisible(bool visible)
{
    if (m_highlightVisible == visible)
        return;
    m_highlightVisible = visible;
    update();
    emit highlightChanged();
}
