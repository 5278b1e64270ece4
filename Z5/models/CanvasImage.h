#pragma once
// A raster picture on the canvas: a user's upload or a picture element of
// the asset library, with an optional outline around its opaque shape.
//
// Pictures come from the process-wide CanvasImageCache by key, by the
// content key in an upload cache file name (both at once, within the call),
// or else are decoded from the file on the global thread pool and put in the
// cache; nobody waits for the decode: the picture arrives later (loadedChanged)
// and an item deleted or given another source meanwhile drops the late
// result. Picture files go through ImgLoader, which refuses files whose
// declared size is above its cap ("CanvasImage: failed to load").
//
// New items are sized to their picture: elements into a 40 x 40 mm box,
// uploads into 40 x 30 mm (wider), 30 x 40 mm (taller) or 40 x 40 mm (nearly
// square), at the paper's pixels per millimetre; an item that already has a
// size keeps it.
//
// The outline is traced from the alpha channel (OCTTree::getImageSVG), read
// back through SvgFileParser and stretched onto the drawn picture; it is
// stroked `outlineWidth` beyond the shape (0 to 100 paper units) and, with
// `fillInner`, every contour is filled in the outline colour. The content
// texture grows by a margin of outlineWidth + 1 around the item (so do the
// hit area, handles and frame: visualBounds). While the item is dragged the
// texture is frozen and stretched; while the width slider is held
// (begin/endOutlineWidthGesture) previews are cheap, at most one per 16 ms,
// and the margin only grows until the gesture ends.

#include "CanvasItem.h"

#include <QPainterPath>
#include <QTimer>
#include <QUrl>

#include <functional>

class CanvasImage : public CanvasItem {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(int fill READ fillInt WRITE setFillInt NOTIFY fillModeChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY outlineColorChanged)
    Q_PROPERTY(double outlineWidth READ outlineWidth WRITE setOutlineWidth NOTIFY outlineWidthChanged)
    Q_PROPERTY(bool fillInner READ fillInner WRITE setFillInner NOTIFY fillInnerChanged)

public:
    enum FillMode { Stretch = 0, PreserveAspectFit = 1, PreserveAspectCrop = 2 };
    Q_ENUM(FillMode)
    // How the document created the item: 0 plain, 1 upload, 2 element.
    enum SourceKind { PlainSource = 0, UploadSource = 1, ElementSource = 2 };

    // Decodes a picture file; runs on the global thread pool.
    using Decoder = std::function<QImage(const QString& path)>;
    // The process-wide decoder (ImgLoader::load without a size limit when
    // none is set); an empty function restores that default.
    static void setDecoder(Decoder decoder);

    explicit CanvasImage(QQuickItem* parent = nullptr);
    ~CanvasImage() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QString imageCacheKey() const { return m_imageCacheKey; }
    // Shows the picture stored under the key (loads again even when the key
    // is the same).
    void applyImageCacheKey(const QString& key);
    void setSourceImage(const QImage& image);
    const QImage& image() const { return m_image; }
    bool isLoaded() const { return !m_image.isNull(); }
    int sourceKind() const { return m_sourceKind; }
    void setSourceKind(int kind) { m_sourceKind = kind; }

    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);
    int fillInt() const { return m_fillMode; }
    void setFillInt(int mode);
    QColor outlineColor() const { return m_outlineColor; }
    void setOutlineColor(const QColor& color);
    double outlineWidth() const { return m_outlineWidth; }
    // Limited to 0 ... 100.
    void setOutlineWidth(double width);
    bool fillInner() const { return m_fillInner; }
    void setFillInner(bool on);

    Q_INVOKABLE void beginOutlineWidthGesture();
    Q_INVOKABLE void endOutlineWidthGesture();
    bool outlineGestureActive() const { return m_outlineGestureActive; }

    // Initial size from the picture (see above); nothing for a sized item.
    void fitItemToImage();
    // Where the picture is drawn in item coordinates.
    QRectF targetRectForImage(const QImage& image) const;
    // The traced outline in item coordinates.
    QPainterPath strokePathInItemSpace();
    // The traced outline in the traced SVG's coordinates, and the rectangle
    // of those coordinates that covers the whole picture.
    QPainterPath strokePath() const { return m_strokePath; }
    QRectF strokeSourceRect() const { return m_strokeSourceRect; }
    // The margin around the item the content texture includes.
    double appliedContentPad() const { return m_appliedContentPad; }

    double selectionPad() const override;
    QString itemType() const override;
    QString createPlacementKind() const override;
    QRectF visualBounds() const override;
    void onCreated() override;
    void paint(QPainter* painter) override;
    QSizeF minSize() const override;
    void invalidateContentNode() override;
    void renderContent() override;
    void applyHandleDrag(double dx, double dy) override;

signals:
    void sourceChanged();
    void fillModeChanged();
    void loadedChanged();
    void outlineColorChanged();
    void outlineWidthChanged();
    void fillInnerChanged();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // False when the item was deleted while it waited for the decoder.
    void loadImage();
    void finishLoad();
    void resetPicture();
    void ensureStrokePath();
    void ensureStrokePathItemCache();
    void ensureImageOnlyCache();
    void dropStrokeItemCache();
    void dropImageOnlyCache();
    void clearStrokePath();
    void paintOutlinePath(QPainter* painter, bool fast);
    double currentMargin() const;
    void freezeDuringDrag();
    void applyOutlineWidthPreview();

    QUrl m_source;
    QString m_imageCacheKey;
    int m_sourceKind = PlainSource;
    FillMode m_fillMode = Stretch;
    QImage m_image;
    QColor m_outlineColor = QColor(48, 204, 216);
    double m_outlineWidth = 0;
    bool m_fillInner = true;
    QPainterPath m_strokePath;
    QRectF m_strokeSourceRect;
    bool m_strokePathDirty = true;
    double m_appliedContentPad = 0;
    QTimer m_outlinePreviewTimer;
    bool m_outlineGestureActive = false;
    double m_gestureMaxPad = 0;
    QPainterPath m_itemStrokePath;
    double m_itemStrokeCacheWidth = -1;
    double m_itemStrokeCacheHeight = -1;
    int m_itemStrokeCacheFillMode = -1;
    bool m_itemStrokeCacheDirty = true;
    QImage m_imageOnlyCache;
    int m_imageOnlyCacheWidth = -1;
    int m_imageOnlyCacheHeight = -1;
    bool m_imageOnlyCacheValid = false;
    // Counts loads, so a load that a later one overtook drops its result.
    quint64 m_loadSequence = 0;
};
