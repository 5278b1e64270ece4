#pragma once
// The thumbnails of the upload panel: "image://uploadthumb/<percent-encoded
// local path>" (see UploadImageManager::thumbSource). A picture imported in
// this run comes from CanvasImageCache (by the MD5 of its file name), scaled
// down to fit the requested size; any other file is decoded at that size.
// Without a requested size the longer side is 512 px. Called on QML's image
// loader threads; it touches only the image cache (locked) and the image
// loader (stateless).

#include <QQuickImageProvider>

class UploadThumbImageProvider : public QQuickImageProvider {
public:
    UploadThumbImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static const int kDefaultSide = 512;
};
