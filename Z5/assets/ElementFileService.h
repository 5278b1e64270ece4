#pragma once
// The element member of the asset file services (AssetFileService.h): a
// file key becomes the bytes of an element's raster picture. A payload is at
// least 16 bytes, not a JSON object, and starts with a PNG, JPEG, GIF, BMP
// or WEBP signature or is a picture the image reader can read; a support
// reply's "data" must be its Base64. The cache,
// "<app data>/element/Z5_downloadElements", serves within one run: the
// editor empties it and "Z5_runtimeElements" when it starts
// (clearLocalCaches). A payload whose cache file cannot be written is not
// delivered.

#include "AssetFileService.h"

extern const AssetKind kElementFileKind;

class ElementFileService : public PayloadFileService, public AssetFileStatics<kElementFileKind> {
    Q_OBJECT
public:
    explicit ElementFileService(QObject* parent = nullptr);

    void ensureImage(const QString& fileKey, const QString& displayName);
    static void clearLocalCaches();
    static QString downloadElementsDir();
    static bool isValidImagePayload(const QByteArray& bytes);
    static bool looksLikeImage(const QByteArray& bytes);

signals:
    void imageReady(QString fileKey, QByteArray imageData, QString displayName);
    void imageFailed(QString fileKey, QString error);

protected:
    void emitReady(const QString& fileKey, const QByteArray& payload, const QString& displayName) override;
    void emitFailed(const QString& fileKey, const QString& userText) override;
    QString failureText(bool networkError) const override;
};
