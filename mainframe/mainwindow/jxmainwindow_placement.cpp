// Placement of the main window and its drag strip, and the work done when
// the window closes (pending canvas save, language switch, saved size and
// state).

#include "jxmainwindow.h"

#include "AppConstants.h"
#include "FileUtil.h"
#include "JxWindowHost.h"
#include "JxWindowPages.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QWindow>

#include <initializer_list>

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

namespace {

// Writes the numbers into the file of the window-size folder through a
// QSaveFile (QDataStream, big-endian int32 each).
bool writeWindowFile(const QString& path, std::initializer_list<qint32> values)
{
    const QString folder =
        FileUtil::getAppdataDir() + QDir::separator() + LastUsedWindowSizeSeralizeDir + QDir::separator();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QSaveFile file(path);
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    for (qint32 value : values)
        stream << value;
    if (stream.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return FileUtil::commitSaveFile(file);
}

}  // namespace

bool JxMainWindow::saveWindowSize(const QSize& size)
{
    return writeWindowFile(windowSizeFilePath(), {qint32(size.width()), qint32(size.height())});
}

QString JxMainWindow::windowStateFilePath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + LastUsedWindowSizeSeralizeDir + QDir::separator()
           + QStringLiteral("last_used_windowstate_seralize.dat");
}

bool JxMainWindow::saveWindowState(Qt::WindowStates state)
{
    return writeWindowFile(windowStateFilePath(), {qint32(state & (Qt::WindowMaximized | Qt::WindowFullScreen))});
}

Qt::WindowStates JxMainWindow::savedWindowState()
{
    QFile file(windowStateFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return Qt::WindowNoState;
    QDataStream stream(&file);
    qint32 state = 0;
    stream >> state;
    if (stream.status() != QDataStream::Ok)
        return Qt::WindowNoState;
    return Qt::WindowStates(state) & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void JxMainWindow::closeWindow()
{
    JxWindowHost* host = JxWindowHost::instance();
    JxWindowHost::call(host->flushCanvasSaveHook);
    JxWindowHost::call(host->saveLanguageForRestartHook);
    // The program ends as it should: the next start opens no canvas unasked.
    noteCanvasOpen(false);
    // A window never shown has no normal size yet; the last saved one stays.
    if (m_normalSize.isValid() && !m_normalSize.isEmpty()) {
        saveWindowSize(m_normalSize);
        saveWindowState(windowState());
    }
}

void JxMainWindow::releaseWebViews()
{
    m_mainPageView = nullptr;
    if (m_pages)
        m_pages->closeAll();
}
