#pragma once
// Helpers shared by the font tests: the cache root, stored copies of a test
// font and server replies in the envelope of the application server.

#include "TestSupport.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "FileUtil.h"
#include "FontCache.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace fonttest {

inline QByteArray testFontBytes()
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void clearCache()
{
    FileUtil::deleteDir(fontcache::cacheRoot());
    FileUtil::createDir(fontcache::cacheRoot());
}

// A cache folder named name holding "fontList.ini" with id and time and,
// per style, an enciphered copy of bytes named "<style>_1".
inline QString storeCopy(const QString& name, const QString& id, const QString& time, const QStringList& styles = {},
                         const QByteArray& bytes = QByteArray())
{
    const QString folder = fontcache::cacheRoot() + QDir::separator() + name;
    FileUtil::createDir(folder);
    fontcache::FontRecord record;
    record.id = id;
    record.name = name;
    record.updateTime = time;
    for (int i = 0; i < 8; ++i)
        record.styleKeys.append(QString());
    fontcache::writeFontListIni(folder, record);
    for (const QString& style : styles)
        FileUtil::writeToFile(folder + QDir::separator() + style + QStringLiteral("_1"),
                              fontcache::encipherFontFile(bytes));
    return folder;
}

// The server's font record.
inline QJsonObject fontRecord(const QString& id, const QString& name, const QString& time,
                              const QMap<QString, QString>& keys)
{
    QJsonObject data{{"id", id}, {"name", name}, {"updateTime", time}, {"fontFileKey", "unused"}};
    for (auto it = keys.begin(); it != keys.end(); ++it)
        data.insert(it.key(), it.value());
    return data;
}

inline QByteArray envelope(const QJsonObject& data, bool encrypt = false)
{
    QJsonObject reply{{"ok", true}, {"code", 0}, {"msg", "success"}, {"encrypt", encrypt}};
    if (encrypt) {
        const QByteArray plain = QJsonDocument(data).toJson(QJsonDocument::Compact);
        reply.insert("data",
                     QString::fromLatin1(qaes::encipherToBase64(plain, Key_Req.toUtf8(), IvParameter_Req.toLatin1())));
    } else {
        reply.insert("data", data);
    }
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

inline QString iniValue(const QString& folder, const QString& key)
{
    return QSettings(folder + QDir::separator() + QStringLiteral("fontList.ini"), QSettings::IniFormat)
        .value(key)
        .toString();
}

}  // namespace fonttest
