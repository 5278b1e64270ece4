#include "FontCache.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "FileUtil.h"
#include "JsonNumber.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QSettings>

namespace fontcache {

namespace {

const QString kIniName = QStringLiteral("fontList.ini");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString textOf(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    // A number beyond 64 bits counts as a missing one.
    if (const std::optional<qint64> number = Jxen::jsonNumberInt64(value))
        return QString::number(*number);
    return QString();
}

}  // namespace

const QVector<StyleEntry>& styleTable()
{
    static const QVector<StyleEntry> table = {
        {FONT_STYLE_REGULAR, QStringLiteral("fontRegularStyleFileKey"), QStringLiteral("fontRegular"),
         FONT_STYLE_REGULAR},
        {FONT_STYLE_MEDIUM, QStringLiteral("fontMediumStyleFileKey"), QStringLiteral("fontMedium"), FONT_STYLE_MEDIUM},
        {FONT_STYLE_BOLD, QStringLiteral("fontBoldStyleFileKey"), QStringLiteral("fontBold"), FONT_STYLE_BOLD},
        {FONT_STYLE_BLACK, QStringLiteral("fontBlackStyleFileKey"), QStringLiteral("fontBlack"), FONT_STYLE_BLACK},
        {FONT_STYLE_ITALIC, QStringLiteral("fontItalicStyleFileKey"), QStringLiteral("fontItalic"), FONT_STYLE_ITALIC},
        {QStringLiteral("Medium Italic"), QStringLiteral("fontMediumItalicStyleFileKey"),
         QStringLiteral("fontMediumItalic"), FONT_STYLE_MEDIUM_ITALIC},
        {QStringLiteral("Bold Italic"), QStringLiteral("fontBoldItalicStyleFileKey"), QStringLiteral("fontBoldItalic"),
         FONT_STYLE_BOLD_ITALIC},
        {QStringLiteral("Black Italic"), QStringLiteral("fontBlackItalicStyleFileKey"),
         QStringLiteral("fontBlackItalic"), FONT_STYLE_BLACK_ITALIC},
    };
    return table;
}

FontRecord FontRecord::fromJson(const QJsonObject& data)
{
    FontRecord record;
    record.id = textOf(data, "id");
    record.name = textOf(data, "name");
    record.updateTime = textOf(data, "updateTime");
    for (const StyleEntry& entry : styleTable())
        record.styleKeys.append(data.value(entry.replyKey).toString());
    return record;
}

QString FontRecord::chosenKey() const
{
    for (const QString& key : styleKeys)
        if (!key.isEmpty())
            return key;
    return QString();
}

QString FontRecord::chosenStyle() const
{
    const QString key = chosenKey();
    if (key.isEmpty())
        return QString();
    QString style;
    for (int i = 0; i < styleKeys.size() && i < styleTable().size(); ++i)
        if (styleKeys.at(i) == key)
            style = styleTable().at(i).styleName;
    return style;
}

FontReply parseReply(const QByteArray& reply)
{
    FontReply result;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError) {
        result.kind = FontReply::NotJson;
        result.parseError = error.errorString();
        return result;
    }
    if (!doc.isObject()) {
        result.kind = FontReply::NotObject;
        return result;
    }
    const QJsonObject envelope = doc.object();
    result.code = envelope.value(QStringLiteral("code")).toInt();
    result.msg = envelope.value(QStringLiteral("msg")).toString();
    if (!envelope.value(QStringLiteral("ok")).toBool(false)) {
        result.kind = FontReply::Refused;
        return result;
    }
    result.kind = FontReply::Ok;
    if (!envelope.value(QStringLiteral("encrypt")).toBool(false)) {
        result.data = envelope.value(QStringLiteral("data")).toObject();
        return result;
    }
    const QByteArray plain = qaes::decipherFromBase64(envelope.value(QStringLiteral("data")).toString().toUtf8(),
                                                      Key_Req.toUtf8(), IvParameter_Req.toLatin1());
    QJsonParseError dataError;
    const QJsonDocument data = QJsonDocument::fromJson(plain, &dataError);
    if (dataError.error != QJsonParseError::NoError)
        qCWarning(lcDorvik) << "JSON parse error:" << dataError.errorString();
    else if (!data.isObject())
        qCWarning(lcDorvik) << "Decoded data is not a JSON object.";
    else
        result.data = data.object();
    return result;
}

QString cacheRoot()
{
    return FileUtil::getAppdataDir() + QDir::separator() + FontDownloadStorageDir;
}

bool isSafeFontName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString fontFolder(const QString& name)
{
    if (!isSafeFontName(name))
        return QString();
    return cacheRoot() + QDir::separator() + name;
}

int compareTimes(const QString& a, const QString& b)
{
    const QDateTime ta = QLocale::c().toDateTime(a, kTimeFormat);
    const QDateTime tb = QLocale::c().toDateTime(b, kTimeFormat);
    if (!ta.isValid() || !tb.isValid())
        return ta.isValid() ? 1 : (tb.isValid() ? -1 : 0);
    return ta < tb ? -1 : (tb < ta ? 1 : 0);
}

namespace {

// The cache check with the rule of when a found copy is current.
template <typename IsCurrent>
CacheCheck runCheck(const QString& fontId, const QString& fontName, const QString& updateTime, QString& fontPath,
                    IsCurrent isCurrent)
{
    const QString root = cacheRoot();
    if (!FileUtil::isDirExist(root) && !FileUtil::createDir(root))
        return CacheCheck::Failed;
    if (!isSafeFontName(fontName)) {
        qCWarning(lcDorvik) << "font cache: refused an unsafe font name";
        return CacheCheck::Failed;
    }
    for (const QString& folder : subFolders(root)) {
        if (storedFontId(folder) != fontId)
            continue;
        const QString stored =
            QSettings(folder + QDir::separator() + kIniName, QSettings::IniFormat).value("fontUpdateTime").toString();
        const QString folderName = QFileInfo(folder).fileName();
        qCDebug(lcDorvik) << "font cache: stored" << stored << "server" << updateTime << folderName << fontName;
        if (isCurrent(stored, updateTime)) {
            fontPath = QDir(root).canonicalPath() + QDir::separator() + folderName;
            return CacheCheck::Current;
        }
        removeFontFolder(folder);
        break;
    }
    const QString folder = root + QDir::separator() + fontName;
    if (FileUtil::isDirExist(folder) || FileUtil::createDir(folder))
        return CacheCheck::Download;
    return CacheCheck::Failed;
}

}  // namespace

bool checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime, QString& fontPath)
{
    const auto current = [](const QString& stored, const QString& server) { return compareTimes(stored, server) >= 0; };
    return runCheck(fontId, fontName, updateTime, fontPath, current) == CacheCheck::Download;
}

CacheCheck checkCache(const QString& fontId, const QString& fontName, const QString& updateTime, QString& fontPath)
{
    const auto current = [](const QString& stored, const QString& server) {
        const QDateTime cached = QLocale::c().toDateTime(stored, kTimeFormat);
        const QDateTime latest = QLocale::c().toDateTime(server, kTimeFormat);
        if (!cached.isValid())
            return false;
        return !latest.isValid() || !(cached < latest);
    };
    return runCheck(fontId, fontName, updateTime, fontPath, current);
}

bool removeFontFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    if (!info.exists() || info.isSymLink())
        return false;
    const QString root = QDir(cacheRoot()).canonicalPath();
    const QString target = info.canonicalFilePath();
    if (root.isEmpty() || target.isEmpty() || !target.startsWith(root + QLatin1Char('/')))
        return false;
    return FileUtil::deleteDir(target);
}

bool writeFontListIni(const QString& folder, const FontRecord& record)
{
    if (folder.isEmpty())
        return false;
    // Written whole or not at all (the settings file is replaced, never
    // left empty); the user's alone as the folder makes what comes into it,
    // and made so where the file system keeps no such rule.
    const QString path = folder + QDir::separator() + kIniName;
    {
        QSettings ini(path, QSettings::IniFormat);
        for (int i = 0; i < styleTable().size(); ++i)
            ini.setValue(styleTable().at(i).iniKey, record.styleKeys.value(i));
        ini.setValue(QStringLiteral("fontId"), record.id);
        ini.setValue(QStringLiteral("fontName"), record.name);
        ini.setValue(QStringLiteral("fontUpdateTime"), record.updateTime);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    return FileUtil::keepPrivate(path);
}

QString storedFontId(const QString& folder)
{
    const QString path = folder + QDir::separator() + kIniName;
    if (!QFileInfo::exists(path))
        return QString();
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("fontId")).toString();
}

namespace {

QStringList entries(const QString& folder, QDir::Filters kind)
{
    QStringList result;
    QDirIterator it(folder, kind | QDir::NoDotAndDotDot);
    while (it.hasNext())
        result.append(it.next());
    return result;
}

}  // namespace

QStringList subFolders(const QString& folder)
{
    return entries(folder, QDir::Dirs);
}

QStringList plainFiles(const QString& folder)
{
    return entries(folder, QDir::Files);
}

QStringList fontFilePaths(const QString& folder)
{
    QStringList result;
    if (folder.isEmpty())
        return result;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // A link could loop or lead out of the font's folder.
        if (info.isSymLink())
            continue;
        if (info.isDir())
            result.append(fontFilePaths(info.canonicalFilePath()));
        else if (info.baseName() != QLatin1String("fontList"))
            result.append(info.canonicalFilePath());
    }
    return result;
}

QByteArray encipherFontFile(const QByteArray& plain)
{
    return qaes::encipherToBase64(plain, Key_Font.toLatin1(), IvParameter_Font.toLatin1());
}

QByteArray decipherFontFile(const QByteArray& stored, bool* ok)
{
    return qaes::decipherFromBase64(stored, Key_Font.toUtf8(), IvParameter_Font.toLatin1(), ok);
}

}  // namespace fontcache
