#include "MakePieProgressBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

bool differs(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

const QColor kBase(QStringLiteral("#DEE3E7"));
const QColor kData(QStringLiteral("#0078D6"));
const QColor kWhite(QStringLiteral("#FFFFFF"));

QPen flatPen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}  // namespace

PieProgressBar::PieProgressBar(QWidget* parent, BarStyle style) : QWidget(parent), m_barStyle(style) {}

void PieProgressBar::setStartAngle(double angle)
{
    if (differs(angle, m_startAngle)) {
        m_startAngle = angle;
        update();
    }
}

void PieProgressBar::setOutlinePenWidth(double width)
{
    if (differs(width, m_outlinePenWidth)) {
        m_outlinePenWidth = width;
        update();
    }
}

void PieProgressBar::setDataPenWidth(double width)
{
    if (differs(width, m_dataPenWidth)) {
        m_dataPenWidth = width;
        update();
    }
}

void PieProgressBar::setDecimals(int decimals)
{
    if (decimals < 0 || decimals == m_decimals)
        return;
    m_decimals = decimals;
    update();
}

void PieProgressBar::setBarStyle(BarStyle style)
{
    if (style == m_barStyle)
        return;
    m_barStyle = style;
    update();
}

void PieProgressBar::clampValue()
{
    m_value = qBound(m_minimum, m_value, m_maximum);
}

void PieProgressBar::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    if (m_maximum < m_minimum)
        std::swap(m_minimum, m_maximum);
    clampValue();
    update();
}

void PieProgressBar::setMinimum(int minimum)
{
    m_minimum = minimum;
    if (m_maximum < m_minimum)
        std::swap(m_minimum, m_maximum);
    clampValue();
    update();
}

void PieProgressBar::setMaximum(int maximum)
{
    m_maximum = maximum;
    if (m_maximum < m_minimum)
        std::swap(m_minimum, m_maximum);
    clampValue();
    update();
}

void PieProgressBar::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = qBound(m_minimum, value, m_maximum);
    update();
}

double PieProgressBar::sweepDegrees() const
{
    if (m_maximum == m_minimum)
        return 0.0;
    return 360.0 * (m_value - m_minimum) / double(m_maximum - m_minimum);
}

QString PieProgressBar::percentText() const
{
    const double percent = m_maximum == m_minimum ? 0.0 : (m_value - m_minimum) / double(m_maximum - m_minimum) * 100.0;
    return QString::number(percent, 'f', m_decimals) + QLatin1Char('%');
}

void PieProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double left = (width() - 1) / 2 - 75;
    const double top = (height() - 1) / 2 - 75;
    const QRectF outer(left, top, 150, 150);
    painter.fillRect(outer, kWhite);
    const double side = m_barStyle == Outline ? 150 - m_outlinePenWidth : 135;
    const double shrink = (150 - side) / 2;
    const QRectF inner = outer.adjusted(shrink, shrink, -shrink, -shrink);
    drawBase(painter, outer, inner);
    if (m_value != m_minimum)
        drawValue(painter, outer, inner);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#242421")));
    painter.drawText(outer, Qt::AlignCenter, percentText());
}

void PieProgressBar::drawBase(QPainter& painter, const QRectF& outer, const QRectF& inner)
{
    painter.save();
    switch (m_barStyle) {
    case Ring: {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(inner);
        painter.setPen(QPen(kBase, 10));
        painter.setBrush(kWhite);
        painter.drawPath(path);
        break;
    }
    case Pie:
        painter.setPen(flatPen(kWhite, m_outlinePenWidth));
        painter.setBrush(kBase);
        painter.drawEllipse(outer);
        break;
    case Outline: {
        const double half = m_outlinePenWidth / 2;
        painter.setPen(flatPen(kWhite, m_outlinePenWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(outer.adjusted(half, half, -half, -half));
        break;
    }
    }
    painter.restore();
}

void PieProgressBar::drawValue(QPainter& painter, const QRectF& outer, const QRectF& inner)
{
    const double sweep = sweepDegrees();
    const int start = int(m_startAngle * 16);
    const int span = int(-sweep * 16);
    painter.save();
    if (m_barStyle == Ring) {
        QPen pen(kData, 10);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(inner, start, span);
    } else if (m_barStyle == Outline) {
        painter.setPen(kData);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(outer, start, span);
    } else {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.moveTo(outer.center());
        path.arcTo(outer, m_startAngle, -sweep);
        if (m_barStyle == Pie) {
            path.lineTo(outer.center());
            painter.setPen(flatPen(kData, m_dataPenWidth));
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(kData);
        painter.drawPath(path);
    }
    painter.restore();
}

// ---- MakePieProgressBar ----

MakePieProgressBar::MakePieProgressBar(QWidget* parent, PieProgressBar::BarStyle style)
    : QWidget(parent), m_barStyle(style)
{
    initWin();
}

void MakePieProgressBar::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 20);
    m_bar = new PieProgressBar(this, m_barStyle);
    layout->addWidget(m_bar, 2);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row, 1);

    m_completedButton = new QPushButton(tr("cut_Completed"), this);
    m_completedButton->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_completedButton->setFixedWidth(320);
    m_completedButton->hide();
    m_unloadButton = new QPushButton(tr("cut_Unload"), this);
    m_unloadButton->setStyleSheet(
        QStringLiteral("font-size: 14px;background:none;color:#0078D6;border:1px solid "
                       "#0078D6;border-radius:20px;height:40px;"));
    m_unloadButton->setFixedWidth(120);
    m_unloadButton->hide();
    m_stopButton = new QPushButton(tr("cut_Stop"), this);
    m_stopButton->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_stopButton->setFixedWidth(120);

    row->addStretch();
    row->addWidget(m_completedButton);
    row->addWidget(m_unloadButton);
    row->addWidget(m_stopButton);
    row->addStretch();

    connect(m_completedButton, &QPushButton::clicked, this, &MakePieProgressBar::sig_okClicked);
    connect(m_unloadButton, &QPushButton::clicked, this, &MakePieProgressBar::sig_unload);
    connect(m_stopButton, &QPushButton::clicked, this, &MakePieProgressBar::toggleRunning);
}

void MakePieProgressBar::toggleRunning()
{
    const bool wasRunning = m_running;
    m_running = !m_running;
    m_stopButton->setText(wasRunning ? tr("cut_Start") : tr("cut_Stop"));
    m_unloadButton->setVisible(!m_running);
    emit sig_stop(m_running);
}

void MakePieProgressBar::setStartAngle(double angle)
{
    if (m_bar)
        m_bar->setStartAngle(angle);
}

void MakePieProgressBar::setOutlinePenWidth(double width)
{
    if (m_bar)
        m_bar->setOutlinePenWidth(width);
}

void MakePieProgressBar::setDataPenWidth(double width)
{
    if (m_bar)
        m_bar->setDataPenWidth(width);
}

void MakePieProgressBar::setDecimals(int decimals)
{
    if (m_bar)
        m_bar->setDecimals(decimals);
}

void MakePieProgressBar::setBarStyle(PieProgressBar::BarStyle style)
{
    if (m_bar)
        m_bar->setBarStyle(style);
}

void MakePieProgressBar::setRange(int minimum, int maximum)
{
    if (m_bar)
        m_bar->setRange(minimum, maximum);
}

void MakePieProgressBar::setMinimum(int minimum)
{
    if (m_bar)
        m_bar->setMinimum(minimum);
}

void MakePieProgressBar::setMaximum(int maximum)
{
    if (m_bar)
        m_bar->setMaximum(maximum);
}

void MakePieProgressBar::setValue(int value)
{
    if (m_bar)
        m_bar->setValue(value);
}

int MakePieProgressBar::getValue() const
{
    return m_bar ? m_bar->getValue() : 0;
}

int MakePieProgressBar::getMaxValue() const
{
    return m_bar ? m_bar->getMaxValue() : 0;
}

void MakePieProgressBar::setTipContent(const QString& text)
{
    if (!m_tipLabel)
        return;
    m_tipLabel->setText(text);
    m_tipLabel->show();
}

void MakePieProgressBar::setCutState(bool finished)
{
    if (m_tipLabel) {
        m_tipLabel->clear();
        m_tipLabel->hide();
    }
    m_stopButton->setVisible(!finished);
    m_unloadButton->setVisible(!finished);
    m_completedButton->setVisible(finished);
}

void MakePieProgressBar::resetWin()
{
    m_completedButton->hide();
    m_stopButton->setText(tr("cut_Stop"));
    m_stopButton->show();
    m_running = true;
    m_unloadButton->hide();
}
