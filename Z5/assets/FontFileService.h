#pragma once
// The font member of the asset file services (AssetFileService.h): a file
// key becomes a font family registered in the application font database.
// Payloads are one font file (TrueType, OpenType, "true", Type 1 in sfnt,
// WOFF, WOFF2: at least 64 bytes with the signature) or a zip archive of font
// files, of which the first ".ttf", ".otf" or ".ttc" (sorted paths, the
// extension in any case) whose signature matches and that registers is
// used; an archive is extracted into "zip_<uuid>/out" of the cache folder
// (entries that would leave it, or an archive over the extraction budget,
// fail with "unzip failed"), and that folder stays while its font is in use.
// Only bytes carrying a font signature reach the font database.
//
// A key delivered before is answered from memory (its display name, or the
// one stored for its family); the cache, "<app data>/font/Z5_downloadFonts",
// serves across runs and is never cleared; a cache file that cannot be
// written is logged and the font delivered all the same.

#include "AssetFileService.h"

#include <QHash>

extern const AssetKind kFontFileKind;

class FontFileService : public AssetFileService, public AssetFileStatics<kFontFileKind> {
    Q_OBJECT
public:
    explicit FontFileService(QObject* parent = nullptr);

    void ensureFont(const QString& fileKey, const QString& displayName);
    QString cachedFamily(const QString& fileKey) const;
    QString displayNameForFamily(const QString& family) const;

    static QString downloadFontsDir();
    static QByteArray decodeEncryptedFontFile(const QString& path, QString* error = nullptr);
    static bool encodeAndSaveFontCache(const QByteArray& payload, const QString& path, QString* error = nullptr);
    // The support-API download with its result in the out-parameters.
    static QByteArray downloadViaSupportApi(const QString& fileKey, QString* error = nullptr,
                                            bool* networkError = nullptr);

    // Payload tests.
    static bool looksLikeFont(const QByteArray& bytes);
    static bool looksLikeZip(const QByteArray& bytes);
    static bool isValidFontPayload(const QByteArray& bytes);

    // Registration: the family, or empty with the reason in error.
    QString registerPayload(const QByteArray& bytes, QString* error = nullptr) const;
    QString registerFontData(const QByteArray& bytes, QString* error = nullptr) const;
    QString registerFromZip(const QByteArray& bytes, QString* error = nullptr) const;
    QString registerFontFile(const QString& path, QString* error = nullptr) const;

signals:
    void fontReady(QString fileKey, QString renderFamily, QString displayName);
    void fontFailed(QString fileKey, QString error);

protected:
    bool answerFromMemory(const QString& fileKey, const QString& displayName) override;
    bool answerFromCache(const QString& fileKey, const QString& displayName, const QByteArray& plain,
                         const QString& path, QString* reason) override;
    void processDownloadedPayload(const QString& fileKey, const QString& displayName,
                                  const QByteArray& payload) override;
    void emitFailed(const QString& fileKey, const QString& userText) override;
    QString failureText(bool networkError) const override;

private:
    // Stores the family and its display name, and says it is ready.
    void deliver(const QString& fileKey, const QString& family, const QString& displayName);

    QHash<QString, QString> m_familyByFileKey;
    QHash<QString, QString> m_displayNameByFamily;
};
