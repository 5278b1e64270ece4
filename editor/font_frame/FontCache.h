#pragma once
// The downloaded-font cache and the font record of the application server.
//
// Layout: the cache root is "font" / "downloadFonts" of the application data
// folder; one folder per font directly below it, named by the font's name as
// the server gives it, holding "fontList.ini" (INI, no group, text values:
// the eight style file keys "fontRegular" ... "fontBlackItalic", "fontId",
// "fontName", "fontUpdateTime") and the font's files, each kept enciphered as
// Base64 text of AES-128-CBC/PKCS7 under the font cache pair (Key_Font,
// IvParameter_Font): "<style>_1" for an ordinary font, "<style>_2" for an SVG
// font.
//
// Choices of this layer:
// - A font name becomes a folder name only when it is safe: not empty, not
//   "." or "..", and free of "/", "\" and control characters (NUL among them). Every operation here refuses
//   an unsafe name (nothing is created, written or removed), so no file is
//   ever written outside the cache and the cache root itself never becomes a
//   font's folder.
// - Times are compared as "yyyy-MM-dd hh:mm:ss"; a time that does not parse
//   counts as earlier than every time that parses, and two times that do not
//   parse count as equal.
// - Deciphered reply data is never logged.
//
// All functions are free of shared state and run on any thread.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace fontcache {

// One row of the style table, in the table's (search) order.
struct StyleEntry {
    QString styleName;   // name given to the stored file ("Medium Italic")
    QString replyKey;    // key of the server's font record
    QString iniKey;      // key of "fontList.ini"
    QString lookupName;  // compound name without a space ("MediumItalic")
};
const QVector<StyleEntry>& styleTable();

// The font record of the server ("data" of the reply), every value as text.
struct FontRecord {
    QString id;
    QString name;
    QString updateTime;
    QStringList styleKeys;  // eight file keys in style table order

    static FontRecord fromJson(const QJsonObject& data);
    // The first non-empty file key in table order and its style name; both
    // empty when every key is empty. When two styles share the chosen key,
    // the later style's name wins.
    QString chosenKey() const;
    QString chosenStyle() const;
};

// What a reply of "/font/app/queryFileByFontId" amounts to.
struct FontReply {
    enum Kind { NotJson, NotObject, Refused, Ok };
    Kind kind = NotJson;
    QString parseError;  // NotJson: the parser's text
    int code = 0;        // the envelope's "code"
    QString msg;         // the envelope's "msg"
    QJsonObject data;    // Ok: the record (deciphered when "encrypt" is set)
};
// Reads the reply envelope. Enciphered "data" is Base64 of AES-128-CBC/PKCS7
// under the common pair (Key_Req, IvParameter_Req); data that cannot be
// deciphered or read as an object logs a warning ("JSON parse error:" or
// "Decoded data is not a JSON object.") and gives an empty record.
FontReply parseReply(const QByteArray& reply);

// "<app data>/font/downloadFonts".
QString cacheRoot();
bool isSafeFontName(const QString& name);
// cacheRoot() + separator + name; empty for an unsafe name.
QString fontFolder(const QString& name);

// -1 / 0 / 1 as a is earlier than, equal to or later than b (rule above).
int compareTimes(const QString& a, const QString& b);

// True when the font must be downloaded: its folder (cache root / fontName)
// then exists. False when the copy found by the "fontId" of its
// "fontList.ini" (the first such folder in listing order) is current
// (fontPath = its folder's canonical path), when the cache root cannot be
// created (fontPath untouched) or when fontName is unsafe. An outdated copy
// is removed first.
bool checkUpdateInfo(const QString& fontId, const QString& fontName, const QString& updateTime, QString& fontPath);

// The same cache check with its three outcomes told apart, for callers that
// report a folder that cannot be made. Current: fontPath = the found copy's
// folder. Download: the font's folder exists now (fontPath untouched).
// Failed: the cache root or the font's folder cannot be created, or the
// name is unsafe (nothing deleted, fontPath untouched). Here a cached time
// that is missing or does not parse is outdated, a server time that does not
// parse keeps a found copy.
enum class CacheCheck { Current, Download, Failed };
CacheCheck checkCache(const QString& fontId, const QString& fontName, const QString& updateTime, QString& fontPath);

// Removes a font's folder with its contents, but only a folder strictly
// inside the cache root (never the root itself, never an empty path, never
// through a symbolic link that leads elsewhere). True when it was removed.
bool removeFontFolder(const QString& folder);

// Writes folder/"fontList.ini" with all eleven keys of the record.
bool writeFontListIni(const QString& folder, const FontRecord& record);
// The "fontId" of folder/"fontList.ini" (empty when missing).
QString storedFontId(const QString& folder);

// The sub-folders (absolute paths) or plain files of a folder, in listing order.
QStringList subFolders(const QString& folder);
QStringList plainFiles(const QString& folder);
// Canonical paths of every file below the folder, at any depth, except those
// whose base name is "fontList".
QStringList fontFilePaths(const QString& folder);

// The enciphered form of a font file and back (empty on failure).
QByteArray encipherFontFile(const QByteArray& plain);
QByteArray decipherFontFile(const QByteArray& stored, bool* ok = nullptr);

}  // namespace fontcache
