#include "FileUtil.h"

#include "JxPath.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

QString FileUtil::getAppdataDir()
{
    return Jxen::JxPath::getAppDataPath();
}

QString FileUtil::getTempDirLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

bool FileUtil::isDirExist(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo(path).isDir();
}

bool FileUtil::createDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    Jxen::JxPath::ensurePrivateFolder(path);
    return QFileInfo(path).isDir();
}

QString FileUtil::safeFileNamePart(const QString& text)
{
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString safe = text;
    for (QChar& c : safe) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || unsafe.contains(c))
            c = QLatin1Char('_');
    }
    return safe;
}

bool FileUtil::deleteDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    QDir dir(path);
    if (!dir.exists())
        return true;
    return dir.removeRecursively();
}

bool FileUtil::deleteFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}

bool FileUtil::keepPrivate(QFileDevice& file)
{
    if (!Jxen::JxPath::isPrivatePath(file.fileName()))
        return true;
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool FileUtil::keepPrivate(const QString& path)
{
    if (!Jxen::JxPath::isPrivatePath(path))
        return true;
    Jxen::JxPath::ensurePrivateFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly))
        return false;
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

namespace {

// Opens the file with its folders made the user's (inside the data or cache
// folder); `anywhere` makes the file the user's alone wherever it lies.
bool openOwnedFile(QFileDevice& file, QIODevice::OpenMode mode, bool anywhere)
{
    // Its folders, where they exist, become the user's too; none is made.
    const QString folder = QFileInfo(file.fileName()).absolutePath();
    if (Jxen::JxPath::isPrivatePath(folder) && QFileInfo(folder).isDir())
        Jxen::JxPath::ensurePrivateFolder(folder);
    if (!file.open(mode))
        return false;
    // The user's data is the user's alone, from the first byte on (a file
    // that is so already is left as it is: an append-only one refuses any
    // change of its rights).
    constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions kUserBits =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const bool kept = anywhere ? (file.permissions() & ~kUserBits) == kOwnerOnly || file.setPermissions(kOwnerOnly)
                               : FileUtil::keepPrivate(file);
    if (!kept) {
        if (auto* save = qobject_cast<QSaveFile*>(&file))
            save->cancelWriting();
        file.close();
        return false;
    }
    return true;
}

}  // namespace

bool FileUtil::openPrivate(QFileDevice& file, QIODevice::OpenMode mode)
{
    return openOwnedFile(file, mode, false);
}

bool FileUtil::openOwnerOnly(QFileDevice& file, QIODevice::OpenMode mode)
{
    return openOwnedFile(file, mode, true);
}

bool FileUtil::writeToFile(const QString& path, const QByteArray& data)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty())
        return false;
    if (!createDir(info.absolutePath()))
        return false;
    QSaveFile file(path);
    if (!openPrivate(file))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return commitSaveFile(file);
}

bool FileUtil::saveImage(const QImage& image, const QString& path, const char* format, int quality)
{
    QImageWriter writer;
    if (format)
        writer.setFormat(format);
    writer.setQuality(quality);
    return saveImage(image, path, writer);
}

bool FileUtil::saveImage(const QImage& image, const QString& path, QImageWriter& writer)
{
    if (image.isNull() || path.isEmpty())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (writer.format().isEmpty())
        writer.setFormat(QFileInfo(path).suffix().toLatin1());
    writer.setDevice(&buffer);
    const bool encoded = writer.write(image);
    writer.setDevice(nullptr);
    return encoded && writeToFile(path, bytes);
}

bool FileUtil::copyFile(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target))
        return false;
    bool read = false;
    const QByteArray bytes = readFile(source, &read);
    return read && writeToFile(target, bytes);
}

bool FileUtil::commitSaveFile(QSaveFile& file)
{
    if (!file.isOpen())
        return false;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

FileUtil::Appended FileUtil::appendLine(QFileDevice& file, const QByteArray& record)
{
    const qint64 before = file.size();
    QByteArray line;
    line.reserve(record.size() + 2);
    char last = '\n';
    if (before > 0 && file.isReadable() && file.seek(before - 1) && file.read(&last, 1) == 1 && last != '\n')
        line += '\n';
    line += record;
    line += '\n';
    if (file.write(line) == line.size())
        return Appended::Whole;
    if (file.size() == before || file.resize(before))
        return Appended::Refused;
    return Appended::PartLeft;
}

QByteArray FileUtil::readFile(const QString& path, bool* ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? file.readAll() : QByteArray();
}

void FileUtil::getDirFilePathList(const QString& folder, QStringList& list)
{
    if (!isDirExist(folder))
        return;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext())
        found << it.next();
    found.sort();
    list << found;
}
