#pragma once
// The common design of the QML editor's asset file services (fonts, shapes,
// element pictures): a catalogue file key becomes content. Each ensure is
// answered by one ready or one failed signal of the member class:
//   1. an empty key fails at once;
//   2. (fonts) a key delivered before is answered from memory;
//   3. a cache file of more than 64 bytes is deciphered and, when its
//      content is accepted, delivered; otherwise it is logged as corrupt,
//      deleted and the asset downloaded again;
//   4. a key whose download runs already adds nothing (that download's
//      signal answers);
//   5. the download goes to object storage first (on the global pool), then,
//      when that brings no payload of the member's kind, to the support API
//      (GET getHostNoSSL() + "/support/file/downLoad" with the query item
//      "fileKey" and the account token, on the pool, for at most the setting
//      "assets/supportDownloadTimeoutMs" of config.ini [60000 ms]);
//   6. an accepted payload is kept enciphered in the member's cache folder
//      and delivered.
// Cache files are the Base64 text of the payload enciphered with AES-128-CBC
// and PKCS7 padding under the font cache pair (Key_Font / IvParameter_Font
// of the shared constants: one deployment setting that the widget editor's
// font library uses as well).
//
// Failures carry one of two translated user texts: the network text when
// the support API's HTTP client reported an error, the load text otherwise;
// the reason goes to the log only ("dorvik.z5assets", lines beginning with
// the class name in brackets). Payload heads are logged, never whole
// payloads. Everything but the two downloads runs on the service's thread.

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

// What one support-API download gave: the payload (only when it passed the
// member's payload test), else the reason and whether the HTTP client
// reported an error.
struct SupportDownloadResult {
    QByteArray data;
    QString error;
    bool networkError = false;
};

// The differences between the members of the family.
struct AssetKind {
    const char* className;          // "FontFileService": the log tag
    const char* kindFolder;         // "font"
    const char* cacheFolder;        // "Z5_downloadFonts"
    const char* runtimeFolder;      // "Z5_runtimeShapes" (cleared with the cache), or nullptr
    const char* defaultExtension;   // ".ttf"
    bool extensionWhenNoDot;        // shapes and elements: a name without "." gets the extension
    int minimumBytes;               // 64 for fonts, 16 otherwise
    const char* requestId;          // "HTTP_REQUEST_Z5_FONT_FILE_DOWNLOAD"
    const char* kindWord;           // "font", "svg", "image" (log lines)
    const char* notKindReason;      // "download failed: not a font file"
    const char* jsonNotKindReason;  // "json response is not a font"
    const char* decryptFailed;      // "decrypt font cache failed"
    enum PlainRetry { NoPlainRetry, Latin1Retry, Utf8Retry } plainRetry;
    int headBytes;  // bytes of an invalid payload logged
    bool headInHex;
    bool (*kindCheck)(const QByteArray& bytes);
};

namespace assetfiles {

// The member's cache folder, "<app data>/<kind>/<cache folder>", created.
QString cacheFolderPath(const AssetKind& kind);
// The cache file of a file key: its last path segment ("/" and "\" become
// "_"); an empty, "." or ".." segment gives the MD5 of the key plus the
// default extension; shapes and elements add the extension to a name
// without ".".
QString localPathForFileKey(const AssetKind& kind, const QString& fileKey);
// Whether the first byte that is not a tab, line feed, carriage return or
// space is "{".
bool looksLikeJsonObject(const QByteArray& bytes);
// The member's minimum size, not a JSON object, and its kind check.
bool isValidPayload(const AssetKind& kind, const QByteArray& bytes);
// The reason a JSON reply gives: "invalid json response", its "msg",
// "server code=%1", or the member's "json response is not ...".
QString jsonErrorMessage(const AssetKind& kind, const QByteArray& reply);
// The payload in the "data" text of {"ok": true, "data": "..."}: its
// Base64, or (fonts: Latin-1, shapes: UTF-8) the text itself.
QByteArray tryDecodeApiDataField(const AssetKind& kind, const QByteArray& reply);
// The support-API download (blocks its thread; for pool threads).
SupportDownloadResult downloadViaSupportApiResult(const AssetKind& kind, const QString& fileKey);
// The plain payload of a cache file, or empty (with the reason in error).
QByteArray decipherCacheFile(const AssetKind& kind, const QString& path, QString* error);
// Writes the cache file; false with "write encrypted cache failed".
bool encipherCacheFile(const QByteArray& payload, const QString& path, QString* error);
// Removes every entry of the folder but hidden ones; the folder stays.
// Links are removed, never followed.
void clearDirectoryContents(const QString& folder);
// The time the support API is given, in milliseconds.
int supportDownloadTimeoutMs();
// Empties the member's cache folder and its runtime folder.
void clearLocalCaches(const AssetKind& kind);

}  // namespace assetfiles

// The static helpers every member offers under its own name.
template <const AssetKind& Kind>
class AssetFileStatics {
public:
    static QString localPathForFileKey(const QString& fileKey)
    {
        return assetfiles::localPathForFileKey(Kind, fileKey);
    }
    static bool looksLikeJsonObject(const QByteArray& bytes) { return assetfiles::looksLikeJsonObject(bytes); }
    static QString jsonErrorMessage(const QByteArray& reply) { return assetfiles::jsonErrorMessage(Kind, reply); }
    static QByteArray tryDecodeApiDataField(const QByteArray& reply)
    {
        return assetfiles::tryDecodeApiDataField(Kind, reply);
    }
    static SupportDownloadResult downloadViaSupportApiResult(const QString& fileKey)
    {
        return assetfiles::downloadViaSupportApiResult(Kind, fileKey);
    }
    static QByteArray decodeEncryptedCacheFile(const QString& path, QString* error = nullptr)
    {
        return assetfiles::decipherCacheFile(Kind, path, error);
    }
    static bool encodeAndSaveCache(const QByteArray& payload, const QString& path, QString* error = nullptr)
    {
        return assetfiles::encipherCacheFile(payload, path, error);
    }
    static void clearDirectoryContents(const QString& folder) { assetfiles::clearDirectoryContents(folder); }
    static const AssetKind& assetKind() { return Kind; }
};

class AssetFileService : public QObject {
    Q_OBJECT
public:
    const AssetKind& kind() const { return m_kind; }
    // Whether a download of the key runs.
    bool isPending(const QString& fileKey) const { return m_pendingFileKeys.contains(fileKey); }

protected:
    AssetFileService(const AssetKind& kind, QObject* parent);

    void ensure(const QString& fileKey, const QString& displayName);
    // Fonts: answers a key delivered before; true when it did.
    virtual bool answerFromMemory(const QString& fileKey, const QString& displayName);
    // Delivers a deciphered cache file; false (with a reason) when its
    // content is not accepted.
    virtual bool answerFromCache(const QString& fileKey, const QString& displayName, const QByteArray& plain,
                                 const QString& path, QString* reason) = 0;
    // Accepts a downloaded payload (it passed the payload test).
    virtual void processDownloadedPayload(const QString& fileKey, const QString& displayName,
                                          const QByteArray& payload) = 0;
    // The failed signal with the user text.
    virtual void emitFailed(const QString& fileKey, const QString& userText) = 0;
    // The user text of a failure, in the member's translation context.
    virtual QString failureText(bool networkError) const = 0;

    void fail(const QString& fileKey, const QString& reason, bool networkError);
    QString tag() const;

    QSet<QString> m_pendingFileKeys;

private:
    void startRemoteDownload(const QString& fileKey, const QString& displayName);
    void onRemoteBytes(const QString& fileKey, const QString& displayName, const QByteArray& bytes);

    const AssetKind& m_kind;
};

// The members that deliver the payload's bytes (shapes, element pictures):
// a cache file serves when its content passes the payload test; a download
// is delivered only once its cache file is written.
class PayloadFileService : public AssetFileService {
    Q_OBJECT
protected:
    using AssetFileService::AssetFileService;

    bool answerFromCache(const QString& fileKey, const QString& displayName, const QByteArray& plain,
                         const QString& path, QString* reason) override;
    void processDownloadedPayload(const QString& fileKey, const QString& displayName,
                                  const QByteArray& payload) override;
    // The ready signal.
    virtual void emitReady(const QString& fileKey, const QByteArray& payload, const QString& displayName) = 0;
};
