#include "ColorPickerParts.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cstdlib>

// ---- ColorSVCanvas ------------------------------------------------------------------------------

ColorSVCanvas::ColorSVCanvas(QWidget* parent) : QWidget(parent)
{
    installEventFilter(this);
}

bool ColorSVCanvas::areaEmpty() const
{
    return width() - 2 * m_margin <= 0 || height() - 2 * m_margin <= 0;
}

QRect ColorSVCanvas::availabilityRect() const
{
    return QRect(m_margin, m_margin, width() - 2 * m_margin, height() - 2 * m_margin);
}

QPoint ColorSVCanvas::valueFromPos(const QPoint& pos) const
{
    if (areaEmpty())
        return QPoint(0, 0);
    const int w = width() - 2 * m_margin;
    const int h = height() - 2 * m_margin;
    const int saturation = ((pos.x() - m_margin) * m_saturationMax) / w;
    const int value = std::abs(((pos.y() - m_margin) * m_valueMax) / h - m_valueMax);
    return QPoint(saturation, value);
}

QPoint ColorSVCanvas::posFromValue(const QPoint& sv) const
{
    const int w = width() - 2 * m_margin;
    const int h = height() - 2 * m_margin;
    const int x = m_margin + (w * sv.x()) / m_saturationMax;
    const int y = m_margin + (h * std::abs(sv.y() - m_valueMax)) / m_valueMax;
    return QPoint(x, y);
}

QColor ColorSVCanvas::color() const
{
    // A marker not placed yet, or left outside a shrunken area, reads as
    // the nearest colour of the square.
    const QPoint sv = valueFromPos(m_marker);
    return QColor::fromHsv(m_hue, qBound(0, sv.x(), 255), qBound(0, sv.y(), 255), 255);
}

bool ColorSVCanvas::setHue(int hue, bool update)
{
    if (hue < 0 || hue > 359)
        return false;
    m_hue = hue;
    this->update();
    emit sig_colorChanged(color(), update);
    return true;
}

bool ColorSVCanvas::setSaturationValue(QPoint sv)
{
    if (sv.x() < 0 || sv.x() > 255 || sv.y() < 0 || sv.y() > 255 || areaEmpty())
        return false;
    m_marker = posFromValue(sv);
    update();
    emit sig_colorChanged(color(), true);
    return true;
}

bool ColorSVCanvas::setSaturationValue(int saturation, int value)
{
    return setSaturationValue(QPoint(saturation, value));
}

bool ColorSVCanvas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && !areaEmpty()) {
        const QRect area = availabilityRect();
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
            if (area.contains(pos)) {
                m_marker = pos;
                update();
            }
            break;
        }
        case QEvent::MouseMove: {
            const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
            if (area.contains(pos)) {
                m_marker = pos;
                update();
                emit sig_colorChanged(color(), false);
            }
            break;
        }
        case QEvent::MouseButtonRelease: emit sig_colorChanged(color(), true); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ColorSVCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area(QPoint(m_margin, m_margin), QPoint(width() - 1 - m_margin, height() - 1 - m_margin));
    if (area.isValid()) {
        QLinearGradient saturation(area.topLeft(), QPoint(area.right(), area.top()));
        saturation.setColorAt(0, Qt::white);
        saturation.setColorAt(1, QColor::fromHsv(m_hue, m_saturationMax, m_valueMax));
        painter.fillRect(area, saturation);
        QLinearGradient value(area.topLeft(), QPoint(area.left(), area.bottom()));
        value.setColorAt(0, QColor(0, 0, 0, 0));
        value.setColorAt(1, QColor(0, 0, 0, 255));
        painter.fillRect(area, value);
    }
    if (m_marker.x() >= 0) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(m_marker.x() - m_markerRadius, m_marker.y() - m_markerRadius, 2 * m_markerRadius,
                                  2 * m_markerRadius));
    }
}

void ColorSVCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_marker == QPoint(-1, -1))
        setSaturationValue(255, 255);
}

// ---- ColorSlider --------------------------------------------------------------------------------

ColorSlider::ColorSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

int ColorSlider::valueAt(const QPoint& pos) const
{
    if (pos.x() < 0 || pos.x() > width() || pos.y() < 0 || pos.y() > height() || width() <= 0)
        return -1;
    return static_cast<int>(static_cast<double>(maximum()) * pos.x() / width());
}

void ColorSlider::mousePressEvent(QMouseEvent* event)
{
    const int value = valueAt(event->pos());
    if (value >= 0)
        setValue(value);
    QSlider::mousePressEvent(event);
}

void ColorSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int value = valueAt(event->pos());
        if (value >= 0) {
            setValue(value);
            emit sig_valueChanged(this->value(), false);
        }
    }
    QSlider::mouseMoveEvent(event);
}

void ColorSlider::mouseReleaseEvent(QMouseEvent* event)
{
    emit sig_valueChanged(value(), true);
    QSlider::mouseReleaseEvent(event);
}

// ---- ColorHueBar --------------------------------------------------------------------------------

ColorHueBar::ColorHueBar(QWidget* parent, int) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    m_slider = new ColorSlider(Qt::Horizontal, this);
    m_slider->setRange(0, 359);
    m_slider->setValue(0);
    m_slider->setFixedHeight(24);
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal {height: 20px;border-radius: 10px;"
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0,"
        "stop:0 hsv(0,255,255),stop:0.17 hsv(59,255,255),stop:0.33 hsv(119,255,255),stop:0.5 hsv(179,255,255),"
        "stop:0.67 hsv(239,255,255),stop:0.83 hsv(299,255,255),stop:1 hsv(359,255,255));}"
        "QSlider::handle:horizontal {background: transparent;width: 20px;margin:-2px 0;"
        "border: 2px solid white;border-radius: 12px;}"
        "QSlider::add-page:horizontal {background: transparent;}"
        "QSlider::sub-page:horizontal {background: transparent;}"));
    layout->addWidget(m_slider);
    connect(m_slider, &ColorSlider::sig_valueChanged, this, &ColorHueBar::sig_valueChanged);
}

void ColorHueBar::setValue(int value)
{
    m_slider->setValue(value);
}

int ColorHueBar::value() const
{
    return m_slider->value();
}

// ---- ColorChecker -------------------------------------------------------------------------------

ColorChecker::ColorChecker(QWidget* parent) : QWidget(parent) {}

void ColorChecker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row <= height() / m_cellSize; ++row) {
        for (int column = 0; column <= width() / m_cellSize; ++column) {
            painter.fillRect(QRect(column * m_cellSize, row * m_cellSize, m_cellSize, m_cellSize),
                             (row + column) % 2 == 0 ? QColor(Qt::darkGray) : QColor(Qt::white));
        }
    }
}

// ---- ColorAlphaBar ------------------------------------------------------------------------------

ColorAlphaBar::ColorAlphaBar(QWidget* parent) : QWidget(parent)
{
    m_checker = new ColorChecker(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(0, 255);
    m_slider->setValue(255);
    m_slider->setFixedHeight(16);
    layout->addWidget(m_slider);
    connect(m_slider, &QSlider::valueChanged, this, [this](int alpha) {
        QColor shown = m_color;
        shown.setAlpha(alpha);
        emit sig_colorChanged(shown);
    });
    setColor(Qt::red);
}

void ColorAlphaBar::setColor(const QColor& color)
{
    m_color = color;
    m_color.setAlpha(255);
    QColor clear = m_color;
    clear.setAlpha(0);
    m_slider->setStyleSheet(QStringLiteral("QSlider::groove:horizontal {height: %3px;"
                                           "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0,"
                                           "stop:0 %1,stop:1 %2);}"
                                           "QSlider::handle:horizontal {background: white;width: 4px;"
                                           "margin: -2px 0;border: 1px solid grey;border-radius: 2px;}"
                                           "QSlider::add-page:horizontal {background: transparent;}"
                                           "QSlider::sub-page:horizontal {background: transparent;}")
                                .arg(clear.name(QColor::HexArgb), m_color.name(QColor::HexRgb))
                                .arg(m_grooveHeight));
    emit sig_colorChanged(this->color());
}

QColor ColorAlphaBar::color() const
{
    QColor shown = m_color;
    shown.setAlpha(m_slider->value());
    return shown;
}

void ColorAlphaBar::setValue(int value)
{
    m_slider->setValue(value);
}

void ColorAlphaBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_checker->setGeometry(0, (height() - m_grooveHeight) / 2, width(), m_grooveHeight);
}
