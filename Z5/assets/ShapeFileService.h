#pragma once
// The shape member of the asset file services (AssetFileService.h): a file
// key becomes the bytes of a shape's SVG document. A payload is at least 16
// bytes, not a JSON object, and after its leading blanks begins with
// "<?xml" or "<svg" or holds "<svg" within its first 256 bytes (ASCII case
// ignored); SVG text put as it is into a support reply's "data" is accepted
// too. The cache, "<app data>/shape/Z5_downloadShapes", serves within one
// run: the editor empties it and "Z5_runtimeShapes" when it starts
// (clearLocalCaches). A payload whose cache file cannot be written is not
// delivered.

#include "AssetFileService.h"

extern const AssetKind kShapeFileKind;

class ShapeFileService : public PayloadFileService, public AssetFileStatics<kShapeFileKind> {
    Q_OBJECT
public:
    explicit ShapeFileService(QObject* parent = nullptr);

    void ensureShape(const QString& fileKey, const QString& displayName);
    static void clearLocalCaches();
    static QString downloadShapesDir();
    static bool isValidShapePayload(const QByteArray& bytes);
    static bool looksLikeSvg(const QByteArray& bytes);

signals:
    void shapeReady(QString fileKey, QByteArray svgData, QString displayName);
    void shapeFailed(QString fileKey, QString error);

protected:
    void emitReady(const QString& fileKey, const QByteArray& payload, const QString& displayName) override;
    void emitFailed(const QString& fileKey, const QString& userText) override;
    QString failureText(bool networkError) const override;
};
