// The zip extractor (FileUtil::decompressZipFile) that font archives of the
// QML editor's asset library go through, from the server or from their cache
// file: the input is the archive.
//
// Whatever the archive holds, nothing is written outside the target folder
// (no file, no folder, no link; the working folder, an empty one of its own,
// stays empty), no link is made inside it, and what is written fits the
// extractor's budget and what the archive's bytes unpack to once.

#include "FuzzSupport.h"

#include "FileUtil.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Every entry under the folder, links included, not followed.
QStringList everything(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

// The bytes this process has written so far (the kernel's count, of every
// write to any file); -1 where it is not known.
qint64 bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    // Deflate packs about a thousand to one: a small archive still writes
    // up to a few megabytes.
    if (size > 8 * 1024)
        return 0;
    static QTemporaryDir root;
    // A name Qt resolves against the working folder would land there.
    static QTemporaryDir working;
    static const bool inWorking = QDir::setCurrent(working.path());
    fuzz::check(inWorking, "the working folder cannot be entered");
    const QString work = root.filePath(QStringLiteral("work"));
    const QString archive = root.filePath(QStringLiteral("archive.zip"));
    const QString target = work + QStringLiteral("/deep/out");
    QDir(work).removeRecursively();
    QDir().mkpath(target);
    fuzz::check(FileUtil::writeToFile(archive, QByteArray(reinterpret_cast<const char*>(data), int(size))),
                "the archive cannot be written");

    const qint64 before = bytesWritten();
    FileUtil::decompressZipFile(archive, target);
    const qint64 after = bytesWritten();

    qint64 written = 0;
    const QString inside = QFileInfo(target).canonicalFilePath() + QLatin1Char('/');
    for (const QString& path : everything(work)) {
        const QFileInfo info(path);
        if (path == work + QStringLiteral("/deep") || path == target)
            continue;
        fuzz::check(path.startsWith(target + QLatin1Char('/')), "an archive wrote outside its folder", path);
        fuzz::check(!info.isSymLink(), "an archive made a link", path);
        fuzz::check(info.canonicalFilePath().startsWith(inside), "an archive's entry resolves outside its folder",
                    path);
        if (info.isFile())
            written += info.size();
    }
    fuzz::check(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    == QStringList({QStringLiteral("archive.zip"), QStringLiteral("work")}),
                "an archive wrote beside its folder");
    fuzz::check(
        QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty(),
        "an archive wrote into the working folder");
    fuzz::check(written <= 512LL * 1024 * 1024, "an archive wrote more than its budget");
    // Each byte of the archive belongs to one entry at most, which deflate
    // unpacks to 1,032 bytes at most: no entry is written twice (over
    // itself or elsewhere). Besides the entries only log lines are written.
    if (before >= 0 && after >= 0)
        fuzz::check(after - before <= 1032 * qint64(size) + 64 * 1024, "an archive wrote more than its bytes hold",
                    QString::number(after - before));
    QDir(work).removeRecursively();
    fuzz::settle();
    return 0;
}
