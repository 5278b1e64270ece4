#include "JxMainWindow.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

JxMainWindow::JxMainWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Dorvik"));
}

void JxMainWindow::closeWindow()
{
    m_closing = true;
    emit sig_closing();
}

void JxMainWindow::centerWidget(int offsetX, int offsetY)
{
    QRect area;
    if (parentWidget()) {
        area = parentWidget()->geometry();
    } else {
        QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen)
            area = screen->availableGeometry();
    }
    const int x = area.x() + (area.width() - width()) / 2 + offsetX / 2;
    const int y = area.y() + (area.height() - height()) / 2 + offsetY / 2;
    move(x, y);
}

void JxMainWindow::closeWebView()
{
    ++m_closeCurrentWebViewCount;
}

void JxMainWindow::closeWebView(const QString& url)
{
    m_closedWebViews << url;
}

void JxMainWindow::onUpdateLoginStatus(const QString& avatarPath, QString nickName)
{
    m_loginStatusUpdates << QStringList{avatarPath, nickName};
}

void JxMainWindow::resetResizableWidget(const bool& resizable)
{
    m_resizableValues << resizable;
}

void JxMainWindow::initDeviceSelection()
{
    ++m_initDeviceSelectionCount;
}

void JxMainWindow::updateProjectName(const QString& name)
{
    m_projectName = name;
}

void JxMainWindow::onUpdateDeviceConnectionStatus(bool connected, const QString& name)
{
    m_connectionStatusUpdates << qMakePair(connected, name);
}

void JxMainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!isMaximized() && !isFullScreen()) {
        m_lastNormalWidth = event->size().width();
        m_lastNormalHeight = event->size().height();
    }
}

void JxMainWindow::slot_make(STRUCT_BASE_PLATE_DATA plate, QMap<int, QList<STRUCT_ELEMENT_DATA>> elementsPerMat,
                             QString text, ProjectJsonInfo project, QList<STRUCT_ELEMENT_DATA> elements)
{
    m_makeCallsForStandIn.append(QStringLiteral("%1|%2|%3|%4|%5")
                                     .arg(plate.name)
                                     .arg(elementsPerMat.size())
                                     .arg(text, project.projectName)
                                     .arg(elements.size()));
}

AIChatStyleItem JxMainWindow::getStyleItemForId(int) const
{
    return AIChatStyleItem();
}

QWidget* JxMainWindow::showWebView(int x, int y, int width, int height, const QString&, int webWidth, int webHeight,
                                   const QString& url, const QString& id, const QString& data, const QString& rx,
                                   const QString& ry, bool& created, QWidget*, bool isToast, const int& inset)
{
    created = false;
    record(QStringLiteral("showWebView:%1,%2,%3,%4,%5,%6,").arg(x).arg(y).arg(width).arg(height).arg(webWidth).arg(webHeight)
           + url + QLatin1Char(',') + id + QLatin1Char(',') + data + QLatin1Char(',') + rx + QLatin1Char(',') + ry
           + QStringLiteral(",%1,%2").arg(isToast).arg(inset));
    return nullptr;
}

void JxMainWindow::setWebView(const QString& url, int width, int height, int webWidth, int webHeight)
{
    record(QStringLiteral("setWebView:") + url
           + QStringLiteral(",%1,%2,%3,%4").arg(width).arg(height).arg(webWidth).arg(webHeight));
}

void JxMainWindow::onMakeView(const QString& value, QObject*)
{
    record(QStringLiteral("onMakeView:") + value);
}
