#include "CanvasImage.h"

#include "CanvasImageCache.h"
#include "DorvikLog.h"
#include "EnumValue.h"
#include "PhotoHandle.h"
#include "SvgFileParser.h"
#include "imgloader.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QPointer>
#include <QSGImageNode>
#include <QtConcurrent/QtConcurrentRun>

#include <opencv2/core/mat.hpp>

#include <algorithm>
#include <cmath>

namespace {

CanvasImage::Decoder& decoderSlot()
{
    static CanvasImage::Decoder decoder;
    return decoder;
}

CanvasImage::Decoder currentDecoder()
{
    CanvasImage::Decoder decoder = decoderSlot();
    if (!decoder)
        decoder = [](const QString& path) { return ImgLoader::load(path, 0); };
    return decoder;
}

// The file a source URL names: a local-file URL's path, a "file:" text read
// again as a URL, or the text itself as a plain path.
QString pathFromSource(const QUrl& source)
{
    if (source.isLocalFile())
        return source.toLocalFile();
    const QString text = source.toString();
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(text, QUrl::TolerantMode).toLocalFile();
    return text;
}

}  // namespace

void CanvasImage::setDecoder(Decoder decoder)
{
    decoderSlot() = std::move(decoder);
}

CanvasImage::CanvasImage(QQuickItem* parent) : CanvasItem(parent)
{
    m_outlinePreviewTimer.setSingleShot(true);
    m_outlinePreviewTimer.setInterval(16);
    connect(&m_outlinePreviewTimer, &QTimer::timeout, this, &CanvasImage::applyOutlineWidthPreview);
}

CanvasImage::~CanvasImage() = default;

QString CanvasImage::itemType() const
{
    return QStringLiteral("CanvasImage");
}

QString CanvasImage::createPlacementKind() const
{
    if (m_sourceKind == ElementSource)
        return QStringLiteral("CanvasImageElement");
    if (m_sourceKind == UploadSource)
        return QStringLiteral("CanvasImageUpload");
    return CanvasItem::createPlacementKind();
}

double CanvasImage::selectionPad() const
{
    return m_outlineWidth <= 0 ? 0 : m_outlineWidth + 1;
}

QRectF CanvasImage::visualBounds() const
{
    const double p = selectionPad();
    if (p <= 0)
        return QRectF(0, 0, width(), height());
    return QRectF(-p, -p, width() + 2 * p, height() + 2 * p);
}

QSizeF CanvasImage::minSize() const
{
    return QSizeF(10, 10);
}

// --- Caches. ---

void CanvasImage::dropStrokeItemCache()
{
    m_itemStrokePath = QPainterPath();
    m_itemStrokeCacheWidth = -1;
    m_itemStrokeCacheHeight = -1;
    m_itemStrokeCacheFillMode = -1;
    m_itemStrokeCacheDirty = true;
}

void CanvasImage::dropImageOnlyCache()
{
    m_imageOnlyCacheValid = false;
    m_imageOnlyCache = QImage();
    m_imageOnlyCacheWidth = -1;
    m_imageOnlyCacheHeight = -1;
}

void CanvasImage::clearStrokePath()
{
    m_strokePath = QPainterPath();
    m_strokeSourceRect = QRectF();
    m_strokePathDirty = true;
}

void CanvasImage::resetPicture()
{
    m_image = QImage();
    clearStrokePath();
    dropStrokeItemCache();
    dropImageOnlyCache();
}

// --- Loading. ---

void CanvasImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    QPointer<CanvasImage> self(this);
    loadImage();
    if (self)
        emit sourceChanged();
}

void CanvasImage::applyImageCacheKey(const QString& key)
{
    m_imageCacheKey = key;
    loadImage();
}

void CanvasImage::loadImage()
{
    const quint64 sequence = ++m_loadSequence;
    resetPicture();
    if (!m_imageCacheKey.isEmpty()) {
        const QImage cached = CanvasImageCache::instance().get(m_imageCacheKey);
        if (!cached.isNull()) {
            m_image = cached;
            qCDebug(lcDorvik) << "CanvasImage: cache hit key=" << m_imageCacheKey << cached.size();
            finishLoad();
            return;
        }
    }
    if (m_source.isEmpty()) {
        qCWarning(lcDorvik) << "CanvasImage: empty source URL";
        finishLoad();
        return;
    }
    const QString path = pathFromSource(m_source);
    if (path.isEmpty()) {
        qCWarning(lcDorvik) << "CanvasImage: cannot resolve path from" << m_source;
        finishLoad();
        return;
    }
    const QString key = CanvasImageCache::md5KeyFromFileName(path);
    if (!key.isEmpty()) {
        const QImage cached = CanvasImageCache::instance().get(key);
        if (!cached.isNull()) {
            m_image = cached;
            m_imageCacheKey = key;
            qCDebug(lcDorvik) << "CanvasImage: cache hit md5=" << key << cached.size();
            finishLoad();
            return;
        }
    }
    // Decoded on the thread pool; nobody waits for it. The task holds only
    // the path and its own decoder; its result comes back to the item (the
    // watcher goes with the item) and is dropped when a later load overtook
    // it.
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, sequence, path, key] {
        const QImage decoded = watcher->result();
        watcher->deleteLater();
        if (sequence != m_loadSequence)
            return;
        if (decoded.isNull()) {
            qCWarning(lcDorvik) << "CanvasImage: failed to load" << path << "->";
        } else {
            m_image = decoded;
            qCDebug(lcDorvik) << "CanvasImage: loaded" << path << decoded.size() << "depth=" << decoded.depth();
            if (!key.isEmpty()) {
                CanvasImageCache::instance().put(key, decoded);
                m_imageCacheKey = key;
            }
        }
        finishLoad();
    });
    const Decoder decoder = currentDecoder();
    watcher->setFuture(QtConcurrent::run([decoder, path] { return decoder(path); }));
}

void CanvasImage::finishLoad()
{
    QPointer<CanvasImage> self(this);
    invalidate();
    emit loadedChanged();
    if (self)
        fitItemToImage();
}

void CanvasImage::setSourceImage(const QImage& image)
{
    ++m_loadSequence;
    m_image = image;
    clearStrokePath();
    dropStrokeItemCache();
    dropImageOnlyCache();
    if (!image.isNull())
        fitItemToImage();
    invalidate();
    emit loadedChanged();
}

void CanvasImage::fitItemToImage()
{
    if (m_image.isNull() || m_sourceKind == PlainSource || (width() > 0 && height() > 0))
        return;
    const double pw = m_image.width();
    const double ph = m_image.height();
    if (pw < 1 || ph < 1)
        return;
    const double pxPerMm = paperPxPerMm();
    if (pxPerMm <= 0)
        return;
    double boxW = 40;
    double boxH = 40;
    if (m_sourceKind == UploadSource) {
        const double aspect = pw / ph;
        if (aspect < 0.95 || aspect > 1.05) {
            boxW = pw > ph ? 40 : 30;
            boxH = pw > ph ? 30 : 40;
        }
    }
    boxW *= pxPerMm;
    boxH *= pxPerMm;
    const double s = std::min(boxW / pw, boxH / ph);
    const double w = pw * s;
    const double h = ph * s;
    if (w <= 0 || h <= 0)
        return;
    setWidth(w);
    setHeight(h);
    dropStrokeItemCache();
    dropImageOnlyCache();
    invalidate();
    emit iwChanged();
    emit ihChanged();
}

void CanvasImage::onCreated()
{
    if (m_image.isNull()) {
        if (width() <= 0)
            setWidth(160);
        if (height() <= 0)
            setHeight(120);
    } else {
        fitItemToImage();
    }
    invalidate();
    emit iwChanged();
    emit ihChanged();
}

// --- Properties. ---

void CanvasImage::setFillMode(FillMode mode)
{
    if (m_fillMode == mode)
        return;
    m_fillMode = mode;
    dropStrokeItemCache();
    dropImageOnlyCache();
    invalidate();
    emit fillModeChanged();
}

void CanvasImage::setFillInt(int mode)
{
    setFillMode(enumValueOr(mode, Stretch));
}

void CanvasImage::setOutlineColor(const QColor& color)
{
    if (m_outlineColor == color)
        return;
    m_outlineColor = color;
    if (m_outlineWidth > 0)
        invalidate();
    emit outlineColorChanged();
}

void CanvasImage::setFillInner(bool on)
{
    if (m_fillInner == on)
        return;
    m_fillInner = on;
    clearStrokePath();
    dropStrokeItemCache();
    if (m_outlineWidth > 0) {
        ensureStrokePath();
        invalidate();
    }
    emit fillInnerChanged();
}

void CanvasImage::setOutlineWidth(double width)
{
    const double v = std::clamp(width, 0.0, 100.0);
    if (!differs(v, m_outlineWidth))
        return;
    const double previous = m_outlineWidth;
    m_outlineWidth = v;
    if (v > 0 && (previous <= 0 || m_strokePathDirty || m_strokePath.isEmpty()))
        ensureStrokePath();
    if (!m_outlineGestureActive) {
        m_selectionDirty = true;
        invalidate();
        emit outlineWidthChanged();
        emit selectionPadChanged();
        return;
    }
    if (v > 0)
        m_gestureMaxPad = std::max(m_gestureMaxPad, v + 1);
    m_selectionDirty = true;
    update();
    emit outlineWidthChanged();
    emit selectionPadChanged();
    if (!m_outlinePreviewTimer.isActive())
        m_outlinePreviewTimer.start();
}

void CanvasImage::applyOutlineWidthPreview()
{
    if (!m_outlineGestureActive)
        return;
    m_selectionDirty = true;
    invalidate();
}

void CanvasImage::beginOutlineWidthGesture()
{
    if (m_outlineGestureActive)
        return;
    m_outlineGestureActive = true;
    m_gestureMaxPad = m_outlineWidth > 0 ? m_outlineWidth + 1 : 0;
    m_outlinePreviewTimer.stop();
    if (m_outlineWidth > 0)
        ensureStrokePath();
    ensureImageOnlyCache();
    m_selectionDirty = true;
    update();
}

void CanvasImage::endOutlineWidthGesture()
{
    if (!m_outlineGestureActive)
        return;
    m_outlineGestureActive = false;
    m_outlinePreviewTimer.stop();
    m_gestureMaxPad = 0;
    m_selectionDirty = true;
    invalidate();
    emit selectionPadChanged();
}

// --- Geometry. ---

QRectF CanvasImage::targetRectForImage(const QImage& picture) const
{
    const QRectF full(0, 0, width(), height());
    if (picture.isNull() || width() <= 0 || height() <= 0 || m_fillMode == Stretch)
        return full;
    const double sx = width() / picture.width();
    const double sy = height() / picture.height();
    const double s = m_fillMode == PreserveAspectFit ? std::min(sx, sy) : std::max(sx, sy);
    const QSizeF size(picture.width() * s, picture.height() * s);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

double CanvasImage::currentMargin() const
{
    if (m_outlineGestureActive && m_gestureMaxPad > 0)
        return m_gestureMaxPad;
    return m_outlineWidth > 0 ? m_outlineWidth + 1 : 0;
}

void CanvasImage::freezeDuringDrag()
{
    dropStrokeItemCache();
    dropImageOnlyCache();
    if (m_appliedContentPad <= 0)
        m_appliedContentPad = currentMargin();
}

void CanvasImage::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // As for every item, a move alone repaints neither the picture nor its
    // selection frame.
    if (differs(newGeometry.width(), oldGeometry.width()) || differs(newGeometry.height(), oldGeometry.height())) {
        if (isDragging()) {
            freezeDuringDrag();
            update();
        } else {
            invalidate();
        }
        if (isSelected()) {
            m_selectionDirty = true;
            update();
        }
    }
}

void CanvasImage::applyHandleDrag(double dx, double dy)
{
    CanvasItem::applyHandleDrag(dx, dy);
    if (isDragging() && m_outlineWidth > 0 && !m_contentImage.isNull()) {
        m_contentDirty = false;
        freezeDuringDrag();
    }
}

// --- Outline. ---

void CanvasImage::ensureStrokePath()
{
    if (!m_strokePathDirty && !m_strokePath.isEmpty())
        return;
    m_strokePath = QPainterPath();
    m_strokeSourceRect = QRectF();
    m_strokePathDirty = false;
    if (m_image.isNull())
        return;
    const QImage::Format format = m_image.format();
    const QImage picture = (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                            || format == QImage::Format_ARGB32_Premultiplied)
                               ? m_image
                               : m_image.convertToFormat(QImage::Format_ARGB32);
    cv::Mat matrix;
    if (!picture.isNull()) {
        const cv::Mat wrapped(picture.height(), picture.width(), CV_8UC4, const_cast<uchar*>(picture.constBits()),
                              size_t(picture.bytesPerLine()));
        matrix = wrapped.clone();
    }
    if (matrix.empty()) {
        qCWarning(lcDorvik) << "CanvasImage: QImage→Mat failed for stroke path";
        return;
    }
    const std::string svg = OCTTree::getImageSVG(matrix, true);
    if (svg.empty()) {
        qCWarning(lcDorvik) << "CanvasImage: getImageSVG returned empty";
        return;
    }
    const SvgFileParser::ParseResult parsed = SvgFileParser::parseData(QString::fromStdString(svg));
    if (!parsed.ok) {
        qCWarning(lcDorvik) << "CanvasImage: failed to parse stroke SVG" << parsed.error;
        return;
    }
    QPainterPath path = SvgFileParser::mergedPath(parsed.elements);
    if (path.isEmpty()) {
        qCWarning(lcDorvik) << "CanvasImage: stroke SVG has empty path";
        return;
    }
    path.setFillRule(Qt::OddEvenFill);
    QRectF source = parsed.viewBox;
    if (source.width() <= 0 || source.height() <= 0)
        source = path.boundingRect();
    if (source.width() > 0 && source.height() > 0) {
        m_strokePath = path;
        m_strokeSourceRect = source;
    }
}

void CanvasImage::ensureStrokePathItemCache()
{
    if (!m_itemStrokeCacheDirty && !m_itemStrokePath.isEmpty() && !differs(width(), m_itemStrokeCacheWidth)
        && !differs(height(), m_itemStrokeCacheHeight) && m_itemStrokeCacheFillMode == m_fillMode)
        return;
    m_itemStrokePath = QPainterPath();
    m_itemStrokeCacheWidth = width();
    m_itemStrokeCacheHeight = height();
    m_itemStrokeCacheFillMode = m_fillMode;
    m_itemStrokeCacheDirty = false;
    const QRectF source = m_strokeSourceRect;
    if (m_strokePath.isEmpty() || !(source.width() > 0 && source.height() > 0))
        return;
    const QRectF t = targetRectForImage(m_image);
    if (!(t.width() > 0 && t.height() > 0))
        return;
    QTransform map;
    map.translate(t.x(), t.y());
    map.scale(t.width() / source.width(), t.height() / source.height());
    map.translate(-source.x(), -source.y());
    m_itemStrokePath = map.map(m_strokePath);
}

QPainterPath CanvasImage::strokePathInItemSpace()
{
    ensureStrokePathItemCache();
    return m_itemStrokePath;
}

void CanvasImage::paintOutlinePath(QPainter* painter, bool fast)
{
    if (m_outlineWidth <= 0)
        return;
    ensureStrokePathItemCache();
    if (m_itemStrokePath.isEmpty())
        return;
    if (m_fillInner) {
        // Each contour filled on its own, so the holes of the shape are filled too.
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_outlineColor);
        QPainterPath contour;
        auto drawContour = [&] {
            if (!contour.isEmpty())
                painter->drawPath(contour);
            contour = QPainterPath();
            contour.setFillRule(Qt::WindingFill);
        };
        drawContour();
        const int count = m_itemStrokePath.elementCount();
        for (int i = 0; i < count; ++i) {
            const QPainterPath::Element e = m_itemStrokePath.elementAt(i);
            if (e.type == QPainterPath::MoveToElement) {
                drawContour();
                contour.moveTo(e.x, e.y);
            } else if (e.type == QPainterPath::LineToElement) {
                contour.lineTo(e.x, e.y);
            } else if (e.type == QPainterPath::CurveToElement && i + 2 < count) {
                const QPainterPath::Element c2 = m_itemStrokePath.elementAt(i + 1);
                const QPainterPath::Element end = m_itemStrokePath.elementAt(i + 2);
                contour.cubicTo(QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(end.x, end.y));
                i += 2;
            }
        }
        drawContour();
    }
    QPen pen(QBrush(m_outlineColor), 2 * m_outlineWidth, Qt::SolidLine, fast ? Qt::FlatCap : Qt::RoundCap,
             fast ? Qt::BevelJoin : Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_itemStrokePath);
}

// --- Painting and rendering. ---

void CanvasImage::paint(QPainter* painter)
{
    if (m_image.isNull()) {
        QPen pen(QBrush(QColor(150, 150, 150)), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
        painter->setPen(pen);
        painter->setBrush(QColor(245, 245, 245));
        const QRectF box(0, 0, width(), height());
        painter->drawRect(box);
        QFont font = painter->font();
        font.setPointSize(10);
        painter->setFont(font);
        painter->setPen(QColor(120, 120, 120));
        painter->drawText(box, Qt::AlignCenter, QStringLiteral("No Image"));
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_outlineWidth > 0) {
        ensureStrokePath();
        paintOutlinePath(painter, false);
    }
    painter->drawImage(targetRectForImage(m_image), m_image);
}

void CanvasImage::ensureImageOnlyCache()
{
    const int w = int(width());
    const int h = int(height());
    if (w <= 0 || h <= 0 || m_image.isNull()) {
        dropImageOnlyCache();
        return;
    }
    if (m_imageOnlyCacheValid && !m_imageOnlyCache.isNull() && m_imageOnlyCacheWidth == w
        && m_imageOnlyCacheHeight == h)
        return;
    QImage cache(w, h, QImage::Format_ARGB32_Premultiplied);
    if (cache.isNull()) {
        dropImageOnlyCache();
        return;
    }
    cache.fill(Qt::transparent);
    {
        QPainter painter(&cache);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(targetRectForImage(m_image), m_image);
    }
    m_imageOnlyCache = cache;
    m_imageOnlyCacheWidth = w;
    m_imageOnlyCacheHeight = h;
    m_imageOnlyCacheValid = true;
}

void CanvasImage::renderContent()
{
    if (isDragging() && m_outlineWidth > 0 && !m_contentImage.isNull()) {
        if (m_appliedContentPad <= 0)
            m_appliedContentPad = currentMargin();
        return;
    }
    const int w = int(width());
    const int h = int(height());
    if (m_imageOnlyCacheValid && (m_imageOnlyCacheWidth != w || m_imageOnlyCacheHeight != h))
        dropImageOnlyCache();
    if (!m_itemStrokeCacheDirty
        && (differs(m_itemStrokeCacheWidth, width()) || differs(m_itemStrokeCacheHeight, height())))
        dropStrokeItemCache();
    const double m = currentMargin();
    if (m <= 0) {
        m_appliedContentPad = 0;
        CanvasItem::renderContent();
        return;
    }
    m_appliedContentPad = m;
    if (w < 1 || h < 1) {
        m_contentImage = QImage();
        return;
    }
    const int imageW = std::max(1, int(std::floor(w + 2 * m)));
    const int imageH = std::max(1, int(std::floor(h + 2 * m)));
    QImage content(imageW, imageH, QImage::Format_ARGB32_Premultiplied);
    if (content.isNull()) {
        qCWarning(lcDorvik) << "[Render] CanvasImage::renderContent - QImage allocation FAILED:" << imageW << "x"
                            << imageH;
        m_contentDirty = false;
        return;
    }
    content.setDevicePixelRatio(1);
    content.fill(Qt::transparent);
    {
        QPainter painter(&content);
        painter.translate(m, m);
        const bool fast = m_outlineGestureActive || isDragging();
        painter.setRenderHint(QPainter::Antialiasing, !fast);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !fast);
        if (!fast) {
            paint(&painter);
        } else {
            ensureStrokePath();
            ensureImageOnlyCache();
            paintOutlinePath(&painter, true);
            if (m_imageOnlyCacheValid && !m_imageOnlyCache.isNull())
                painter.drawImage(QPointF(0, 0), m_imageOnlyCache);
            else if (!m_image.isNull())
                painter.drawImage(targetRectForImage(m_image), m_image);
        }
    }
    m_contentImage = content;
}

void CanvasImage::invalidateContentNode()
{
    const double p = m_appliedContentPad;
    if (m_imageNode && p > 0)
        m_imageNode->setRect(QRectF(-p, -p, width() + 2 * p, height() + 2 * p));
}
