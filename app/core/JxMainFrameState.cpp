// The frame's two state files under "recently used": the main window's last
// normal size (two big-endian int32) and the last page address (one
// QDataStream string). Both use QDataStream's default settings, no header.
// A size file that is short or holds a size that is not positive or does not
// fit on the screens counts as absent; the size is written by the main
// window through a QSaveFile.

#include "JxMainFrame.h"

#include "AppConstants.h"
#include "FileUtil.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace {

const QString kLastPreUrlSeralizeDir = QStringLiteral("recently used") + QDir::separator() + QStringLiteral("pre_url");
const QString kLastPreUrlSeralizeFileName = QStringLiteral("last_used_pre_url_seralize.dat");

QString folderOf(const QString& relative)
{
    return FileUtil::getAppdataDir() + QDir::separator() + relative;
}

}  // namespace

void JxMainFrame::_deseralizeLastUsedWindowSize(int& width, int& height)
{
    const QString folder = folderOf(LastUsedWindowSizeSeralizeDir);
    if (!FileUtil::isDirExist(folder))
        return;
    QFile file(folder + QDir::separator() + LastUsedWindowSizeSeralizeFileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    qint32 w = 0;
    qint32 h = 0;
    stream >> w >> h;
    file.close();
    if (stream.status() != QDataStream::Ok || w <= 0 || h <= 0) {
        qCWarning(lcDorvik) << "window size file ignored: short or not a size";
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize screens = screen->virtualSize();
        if (w > screens.width() || h > screens.height()) {
            qCWarning(lcDorvik) << "window size file ignored: larger than the screens" << w << h;
            return;
        }
    }
    width = w;
    height = h;
}

void JxMainFrame::_seralizeLastUsedWindowSize()
{
    if (m_mainWindow)
        JxMainWindow::saveWindowSize(m_mainWindow->normalSize());
}

void JxMainFrame::_deseralizeLastPreUrl(QString& url)
{
    const QString folder = folderOf(kLastPreUrlSeralizeDir);
    if (!FileUtil::isDirExist(folder))
        return;
    QFile file(folder + QDir::separator() + kLastPreUrlSeralizeFileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    stream >> url;
    file.close();
}

void JxMainFrame::_seralizeLastPreUrl(QString url)
{
    const QString folder = folderOf(kLastPreUrlSeralizeDir);
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QFile file(folder + QDir::separator() + kLastPreUrlSeralizeFileName);
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly))
        return;
    QDataStream stream(&file);
    stream << url;
    file.close();
}
