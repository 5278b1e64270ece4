// The font library's outside input: the application server's font record
// reply (plain or enciphered), the font model's filter and page replies,
// and the font cache's index ("fontList.ini") and stored files.
//
// The first byte chooses: 0 a font record reply, 1 a filter reply, 2 a page
// reply, 3 a cache index of one font folder, 4 a stored font file.
//
// A cache check never hands out a path outside the cache root; a stored
// file enciphered and deciphered comes back whole; a record's id, name and
// update time given as numbers read as those numbers, or as missing (a
// number beyond 64 bits).

#include "FuzzSupport.h"

#include "FontCache.h"
#include "jxfont_model.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPair>

namespace {

void record(const QJsonObject& data)
{
    const fontcache::FontRecord read = fontcache::FontRecord::fromJson(data);
    const QPair<const char*, QString> fields[] = {
        {"id", read.id}, {"name", read.name}, {"updateTime", read.updateTime}};
    for (const auto& field : fields) {
        const QJsonValue source = data.value(QLatin1String(field.first));
        if (!source.isDouble() || field.second.isEmpty())
            continue;
        bool ok = false;
        const qint64 number = field.second.toLongLong(&ok);
        fuzz::check(ok && fuzz::standsFor(number, source), "a record's number read as another", field.second);
    }
}

void cacheIndex(const QByteArray& ini, const QString& name)
{
    if (!fontcache::isSafeFontName(name))
        return;
    const QString folder = fontcache::fontFolder(name);
    QDir().mkpath(folder);
    {
        QFile file(QDir(folder).filePath(QStringLiteral("fontList.ini")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(ini);
    }
    QString path;
    const fontcache::CacheCheck check =
        fontcache::checkCache(fontcache::storedFontId(folder), name, QStringLiteral("2024-01-01 00:00:00"), path);
    const QString root = QDir(fontcache::cacheRoot()).canonicalPath();
    if (check == fontcache::CacheCheck::Current && !path.isEmpty()) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        fuzz::check(canonical.isEmpty() || canonical.startsWith(root + QLatin1Char('/')),
                    "a cached font path outside the cache", path);
    }
    (void)fontcache::fontFilePaths(folder);
    fontcache::removeFontFolder(folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 128 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const int kind = reader.pick(5);
    switch (kind) {
    case 0: {
        const fontcache::FontReply reply = fontcache::parseReply(reader.rest());
        if (reply.kind == fontcache::FontReply::Ok)
            record(reply.data);
        break;
    }
    case 1: (void)JxFontModel::parseFilterReply(reader.rest()); break;
    case 2: (void)JxFontModel::parsePageReply(reader.rest()); break;
    case 3: {
        const QString name = QString::fromUtf8(reader.bytes(reader.pick(24) + 1));
        cacheIndex(reader.rest(), name);
        break;
    }
    default: {
        const QByteArray bytes = reader.rest();
        bool ok = false;
        (void)fontcache::decipherFontFile(bytes, &ok);
        const QByteArray back = fontcache::decipherFontFile(fontcache::encipherFontFile(bytes), &ok);
        fuzz::check(bytes.isEmpty() || (ok && back == bytes), "a stored font file deciphers otherwise");
        break;
    }
    }
    fuzz::settle();
    return 0;
}
