// Placement of the main window and its drag strip, and the work done when
// the window closes (pending canvas save, language switch, saved size).

#include "jxmainwindow.h"

#include "AppConstants.h"
#include "FileUtil.h"
#include "JxWindowHost.h"
#include "JxWindowPages.h"

#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QWindow>

void JxMainWindow::centerWidget(int a, int b)
{
    int x = 0;
    int y = 0;
    if (QWidget* parent = parentWidget()) {
        x = a / 2 + (parent->width() - width()) / 2;
        y = b / 2 + (parent->height() - height()) / 2;
    } else {
        QScreen* screen = windowHandle() ? windowHandle()->screen() : nullptr;
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        x = a / 2 + area.x() + (area.width() - width()) / 2;
        y = b / 2 + area.y() + (area.height() - height()) / 2;
    }
    move(x, y);
}

void JxMainWindow::setDraggable(int x, int y, int w, int h)
{
    if (m_draggableWidget)
        m_draggableWidget->setGeometry(x, y, width() - w, h);
}

QString JxMainWindow::windowSizeFilePath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + LastUsedWindowSizeSeralizeDir + QDir::separator()
           + LastUsedWindowSizeSeralizeFileName;
}

bool JxMainWindow::saveWindowSize(const QSize& size)
{
    const QString folder =
        FileUtil::getAppdataDir() + QDir::separator() + LastUsedWindowSizeSeralizeDir + QDir::separator();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QSaveFile file(windowSizeFilePath());
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream << qint32(size.width()) << qint32(size.height());
    if (stream.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return FileUtil::commitSaveFile(file);
}

void JxMainWindow::closeWindow()
{
    JxWindowHost* host = JxWindowHost::instance();
    JxWindowHost::call(host->flushCanvasSaveHook);
    JxWindowHost::call(host->saveLanguageForRestartHook);
    // A window never shown has no normal size yet; the last saved one stays.
    if (m_normalSize.isValid() && !m_normalSize.isEmpty())
        saveWindowSize(m_normalSize);
}

void JxMainWindow::releaseWebViews()
{
    m_mainPageView = nullptr;
    if (m_pages)
        m_pages->closeAll();
}
