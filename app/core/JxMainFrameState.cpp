// The frame's two state files under "recently used": the main window's last
// normal size (two big-endian int32) and the last page address (one
// QDataStream string). Both use QDataStream's default settings, no header.

#include "JxMainFrame.h"

#include "AppConstants.h"
#include "FileUtil.h"
#include "JxMainWindow.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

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
    width = w;
    height = h;
    file.close();
}

void JxMainFrame::_seralizeLastUsedWindowSize()
{
    if (!m_mainWindow)
        return;
    const QString folder = folderOf(LastUsedWindowSizeSeralizeDir);
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QFile file(folder + QDir::separator() + LastUsedWindowSizeSeralizeFileName);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream stream(&file);
    stream << qint32(m_mainWindow->m_lastNormalWidth) << qint32(m_mainWindow->m_lastNormalHeight);
    file.close();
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
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream stream(&file);
    stream << url;
    file.close();
}
