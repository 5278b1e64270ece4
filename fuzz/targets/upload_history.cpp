// The upload wizard's local history database (UploadDBManager): rows of any
// content written and listed again, and a database file of any content
// opened at start-up.
//
// The first byte: bit 0 the rest is the database file, else rows: texts
// separated by NUL, seven fields a row (id, file key, name, number,
// thumbnail, time, user id).
//
// Rows written read back the same (texts SQLite keeps unchanged, see
// fuzz::sqliteKeepsText), newest first, counted once per id. A database file
// that the history cannot use is refused at opening: once it is open, a row
// can be written and read back.

#include "FuzzSupport.h"

#include "UploadDBManager.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace {

bool sameRow(const SourceImageInfo& a, const SourceImageInfo& b)
{
    return a.id == b.id && a.materialFileKey == b.materialFileKey && a.name == b.name && a.materialNo == b.materialNo
           && a.thumbnailFileUrl == b.thumbnailFileUrl && a.updateTime == b.updateTime && a.userId == b.userId;
}

QString describe(const SourceImageInfo& row)
{
    return QStringList{row.id,         row.materialFileKey,        row.name, row.materialNo, row.thumbnailFileUrl,
                       row.updateTime, QString::number(row.userId)}
        .join(QLatin1Char('|'));
}

bool keptUnchanged(const SourceImageInfo& row)
{
    for (const QString& text :
         {row.id, row.materialFileKey, row.name, row.materialNo, row.thumbnailFileUrl, row.updateTime})
        if (!fuzz::sqliteKeepsText(text))
            return false;
    return true;
}

QList<SourceImageInfo> rowsOf(const QByteArray& bytes)
{
    const QList<QByteArray> fields = bytes.split('\0');
    QList<SourceImageInfo> rows;
    for (int at = 0; at + 7 <= fields.size() && rows.size() < 20; at += 7) {
        SourceImageInfo row;
        row.id = QString::fromUtf8(fields.at(at));
        row.materialFileKey = QString::fromUtf8(fields.at(at + 1));
        row.name = QString::fromUtf8(fields.at(at + 2));
        row.materialNo = QString::fromUtf8(fields.at(at + 3));
        row.thumbnailFileUrl = QString::fromUtf8(fields.at(at + 4));
        row.updateTime = QString::fromUtf8(fields.at(at + 5));
        row.userId = fields.at(at + 6).toInt();
        rows.append(row);
    }
    return rows;
}

// Writes the rows and lists them again; in a new database also page by
// page, in order.
void writeAndRead(UploadDBManager* db, const QList<SourceImageInfo>& rows, bool fresh)
{
    const int before = db->queryTotalCount();
    QMap<QString, SourceImageInfo> written;
    for (const SourceImageInfo& row : rows) {
        fuzz::check(db->insertImage(row), "a row cannot be written", describe(row));
        written.insert(row.id, row);
    }
    const QList<SourceImageInfo> listed = db->queryImageList(1, 1000000);
    fuzz::check(db->queryTotalCount() == listed.size(), "the count differs from the list");
    fuzz::check(listed.size() >= written.size() && listed.size() <= before + written.size(),
                "the list holds other rows than were written");
    if (fresh) {
        QStringList pages;
        for (int page = 1; page <= (listed.size() + 2) / 3; ++page)
            for (const SourceImageInfo& row : db->queryImageList(page, 3))
                pages << row.id;
        QStringList all;
        for (int i = 0; i < listed.size(); ++i) {
            all << listed.at(i).id;
            if (i > 0 && keptUnchanged(listed.at(i - 1)) && keptUnchanged(listed.at(i)))
                fuzz::check(listed.at(i - 1).updateTime.toUtf8() >= listed.at(i).updateTime.toUtf8(),
                            "the list is not newest first");
        }
        fuzz::check(pages == all, "the pages differ from the whole list");
    }
    for (const SourceImageInfo& row : qAsConst(written)) {
        if (!keptUnchanged(row))
            continue;
        bool found = false;
        for (const SourceImageInfo& read : listed)
            found = found || sameRow(read, row);
        fuzz::check(found, "a written row reads back otherwise", describe(row));
    }
}

}  // namespace

namespace {

// The database file and what SQLite keeps beside it, so that no input meets
// the journal of another.
void removeDatabaseFiles()
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(UploadDBManager::filePath() + QLatin1String(suffix));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    UploadDBManager* db = UploadDBManager::instance();
    db->close();
    removeDatabaseFiles();
    fuzz::InputReader reader(data, size);
    const uint8_t mode = reader.byte();
    const QByteArray rest = reader.rest();
    if (mode & 1) {
        QDir().mkpath(UploadDBManager::folderPath());
        QFile file(UploadDBManager::filePath());
        fuzz::check(file.open(QIODevice::WriteOnly) && file.write(rest) == rest.size(),
                    "the database file cannot be written");
        file.close();
        db->init();
        if (db->isOpen()) {
            SourceImageInfo row;
            row.id = QStringLiteral("fuzz-row");
            row.name = QStringLiteral("a picture");
            row.updateTime = QStringLiteral("2026-12-29 12:00:00");
            row.userId = 7;
            writeAndRead(db, {row}, false);
        }
    } else {
        db->init();
        fuzz::check(db->isOpen(), "a new database does not open");
        writeAndRead(db, rowsOf(rest), true);
    }
    db->close();
    removeDatabaseFiles();
    fuzz::settle();
    return 0;
}
