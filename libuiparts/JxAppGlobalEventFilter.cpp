#include "JxAppGlobalEventFilter.h"

#include "JxGlobalToolTip.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <QWindow>

JxAppGlobalEventFilter::JxAppGlobalEventFilter(QObject* parent) : QObject(parent) {}

JxGlobalToolTip* JxAppGlobalEventFilter::toolTipWindow() const
{
    return m_toolTip.data();
}

bool JxAppGlobalEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!event)
        return false;
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::ApplicationDeactivate:
        if (m_toolTip && m_toolTip->isVisible())
            m_toolTip->hide();
        return false;
    case QEvent::Show:
        // Another window opens over the control: the tip goes.
        if (m_toolTip && m_toolTip->isVisible() && watched->isWindowType()
            && watched != static_cast<QObject*>(m_toolTip->windowHandle()))
            m_toolTip->hide();
        return false;
    case QEvent::ContextMenu: return qobject_cast<QLineEdit*>(watched) != nullptr;
    case QEvent::ToolTip: {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* help = dynamic_cast<QHelpEvent*>(event);
        if (!widget || !help)
            return true;
        const QString text = widget->toolTip();
        if (text.isEmpty()) {
            if (m_toolTip && m_toolTip->isVisible())
                m_toolTip->hide();
            return true;
        }
        showToolTipText(widget, help->globalPos(), text);
        return true;
    }
    default: return false;
    }
}

void JxAppGlobalEventFilter::showToolTipText(QWidget* widget, const QPoint& globalPos, const QString& text)
{
    if (!m_toolTip)
        m_toolTip = new JxGlobalToolTip(widget);
    if (m_toolTip->isVisible() && m_toolTip->getContentText() == text)
        return;
    m_toolTip->setContentText(text);
    QRect rect(globalPos, m_toolTip->size());
    adjustRectInScreen(rect);
    m_toolTip->move(rect.topLeft());
    if (!m_toolTip->isVisible())
        m_toolTip->show();
}

QRect JxAppGlobalEventFilter::getAvailableScreenRect() const
{
    QRect area;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen)
            area = area.united(screen->availableGeometry());
    }
    return area;
}

void JxAppGlobalEventFilter::adjustRectInScreen(QRect& rect) const
{
    adjustRectInArea(rect, getAvailableScreenRect());
}

void JxAppGlobalEventFilter::adjustRectInArea(QRect& rect, const QRect& area)
{
    // Overflow is measured against the area's right and bottom edges, so the
    // rule also holds on screens whose area does not start at (0, 0).
    const int px = rect.left();
    const int py = rect.top();
    const int areaRight = area.x() + area.width();
    const int areaBottom = area.y() + area.height();
    int x = qMax(px, area.x());
    if (px + rect.width() > areaRight)
        x -= px + rect.width() - areaRight;
    int y = qMax(py, area.y());
    if (py + rect.height() > areaBottom)
        y -= py + rect.height() - areaBottom;
    rect.setLeft(x);
    rect.setTop(y);
}
