#include "jxupdatewindow.h"

#include "JxDraggableWidget.h"
#include "DorvikLog.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>

void ShadowMask::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey(140, 140, 140);
    const int w = width();
    const int h = height();
    painter.fillRect(QRect(0, 0, w, kFrame), grey);
    painter.fillRect(QRect(0, h - kFrame, w, kFrame), grey);
    painter.fillRect(QRect(0, kFrame, kFrame, h - 2 * kFrame), grey);
    painter.fillRect(QRect(w - kFrame, kFrame, kFrame, h - 2 * kFrame), grey);
}

JxUpdateWindow::JxUpdateWindow(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background:#FFFFFF;border-radius: 24px;"));
    setMinimumSize(640, 506);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMouseTracking(true);
}

JxUpdateWindow::~JxUpdateWindow()
{
    qCDebug(lcDorvik) << "====delete JxUpdateWindow====";
}

void JxUpdateWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(0, 0, width(), height()), 15, 15, Qt::AbsoluteSize);
}

void JxUpdateWindow::placeStrip()
{
    if (!m_dragStrip)
        return;
    m_dragStrip->setGeometry(m_dragRect.x(), m_dragRect.y(), width() - m_dragRect.width(), m_dragRect.height());
}

void JxUpdateWindow::setDraggable(int x, int y, int w, int h)
{
    m_dragRect = QRect(x, y, w, h);
    placeStrip();
}

void JxUpdateWindow::_createWidget()
{
    m_dragStrip = new JxDraggableWidget(this);
    m_dragStrip->setGeometry(0, 0, 500, 420);
    m_dragStrip->raise();
}

void JxUpdateWindow::_resize()
{
    placeStrip();
}

void JxUpdateWindow::resizeEvent(QResizeEvent* event)
{
    placeStrip();
    QWidget::resizeEvent(event);
}

void JxUpdateWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void JxUpdateWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::OtherFocusReason);
        m_pressPoint = event->localPos().toPoint();
        m_pressed = true;
        m_originAtPress = frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void JxUpdateWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed) {
        const QPoint now = event->localPos().toPoint() + pos() - m_originAtPress;
        move(m_originAtPress + (now - m_pressPoint));
    }
    QWidget::mouseMoveEvent(event);
}

void JxUpdateWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        clearFocus();
    }
    QWidget::mouseReleaseEvent(event);
}

void JxUpdateWindow::minimizeWindow()
{
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    setWindowFlags(windowFlags() & ~(Qt::Tool & ~Qt::Window));
    showMinimized();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    hide();
    show();
}

void JxUpdateWindow::restoreWindow()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void JxUpdateWindow::showShadowMask()
{
    if (!m_shadowMask) {
        m_shadowMask = new ShadowMask(this);
        m_shadowMask->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        m_shadowMask->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_shadowMask->setAttribute(Qt::WA_TranslucentBackground);
    }
    m_shadowMask->setGeometry(geometry());
    m_shadowMask->show();
}

void JxUpdateWindow::hideShadowMask()
{
    if (m_shadowMask)
        m_shadowMask->hide();
}
