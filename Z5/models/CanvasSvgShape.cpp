#include "CanvasSvgShape.h"

#include "DorvikLog.h"
#include "PathRounder.h"
#include "SvgPathParser.h"
#include "imgloader.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

bool visible(const QColor& colour)
{
    return colour.isValid() && colour.alpha() > 0;
}

}  // namespace

CanvasSvgShape::CanvasSvgShape(QQuickItem* parent) : CanvasItem(parent) {}

QString CanvasSvgShape::itemType() const
{
    return QStringLiteral("CanvasSvgShape");
}

QSizeF CanvasSvgShape::minSize() const
{
    return QSizeF(20, 20);
}

void CanvasSvgShape::onCreated()
{
    m_pathDirty = true;
    invalidate();
}

// --- Loading. ---

bool CanvasSvgShape::loadSvgFile(const QString& filePath)
{
    qCDebug(lcDorvik) << "[SVG] loadSvgFile enter: filePath=" << filePath;
    QString path = filePath;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path, QUrl::TolerantMode).toLocalFile();
    qCDebug(lcDorvik) << "[SVG] loadSvgFile resolved path=" << path;
    m_svgPath = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDorvik) << "[SVG] Cannot open file:" << path;
        return false;
    }
    const QByteArray header = file.read(16);
    file.close();
    qCDebug(lcDorvik) << "[SVG] file header bytes:" << header.toHex();
    struct Signature {
        QByteArray bytes;
        const char* warning;
    };
    static const Signature pictures[] = {
        {QByteArray("\x89PNG\r\n\x1a\n", 8), "[SVG] File is actually a PNG image, not SVG:"},
        {QByteArray("\xFF\xD8\xFF", 3), "[SVG] File is actually a JPEG image, not SVG:"},
        {QByteArray("BM"), "[SVG] File is actually a BMP image, not SVG:"},
        {QByteArray("GIF8"), "[SVG] File is actually a GIF image, not SVG:"},
    };
    for (const Signature& picture : pictures) {
        if (header.startsWith(picture.bytes)) {
            qCWarning(lcDorvik).noquote() << picture.warning << path;
            return false;
        }
    }
    const SvgFileParser::ParseResult result = SvgFileParser::parseFile(path);
    if (!result.ok) {
        qCWarning(lcDorvik) << "[SVG] CanvasSvgShape: failed to parse SVG" << path << result.error;
        return false;
    }
    applyParseResult(result, paperPxPerMm());
    std::fprintf(stderr, "[SVG] loaded %d elements from %s viewBox=[%.1f,%.1f %.1fx%.1f] id=%s data-name=%s\n",
                 int(result.elements.size()), path.toUtf8().constData(), result.viewBox.x(), result.viewBox.y(),
                 result.viewBox.width(), result.viewBox.height(), m_svgElementId.toUtf8().constData(),
                 m_svgDataName.toUtf8().constData());
    qCDebug(lcDorvik) << "[SVG] loadSvgFile done, invalidated. item size=" << width() << "x" << height();
    return true;
}

bool CanvasSvgShape::loadSvgData(const QString& svgData)
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(svgData);
    if (!result.ok) {
        qCWarning(lcDorvik) << "CanvasSvgShape: failed to parse SVG data" << result.error;
        return false;
    }
    applyParseResult(result, paperPxPerMm());
    return true;
}

void CanvasSvgShape::applyParseResult(const SvgFileParser::ParseResult& result, double pxPerMm)
{
    m_sourceElements = result.elements;
    QRectF bounds = SvgFileParser::mergedPath(m_sourceElements).boundingRect();
    double pad = 0;
    for (const SvgElement& e : m_sourceElements) {
        if (e.isImage && e.imageRect.width() > 0 && e.imageRect.height() > 0)
            bounds = bounds.united(e.imageRect);
        if (e.hasPatternImage && e.patternRect.width() > 0 && e.patternRect.height() > 0)
            bounds = bounds.united(e.patternRect);
        if (visible(e.stroke) && e.strokeWidth > 0)
            pad = std::max(pad, e.strokeWidth / 2);
    }
    if (bounds.width() > 0 && bounds.height() > 0)
        m_sourceRect = pad > 0 ? bounds.adjusted(-pad, -pad, pad, pad) : bounds;
    else
        m_sourceRect = result.viewBox;

    QString id = result.svgId;
    QString dataName = result.svgDataName;
    for (const SvgElement& e : m_sourceElements) {
        if (id.isEmpty() && !e.id.isEmpty())
            id = e.id;
        if (dataName.isEmpty() && !e.dataName.isEmpty())
            dataName = e.dataName;
    }
    setSvgElementId(id);
    setSvgDataName(dataName);
    updateIsShapeSvg();

    const double w = m_sourceRect.width();
    const double h = m_sourceRect.height();
    if (w > 0 && h > 0 && pxPerMm > 0) {
        const double k = std::min(40 * pxPerMm / w, 40 * pxPerMm / h);
        setIw(w * k);
        setIh(h * k);
    }
    m_fillColorSet = false;
    m_borderColorSet = false;
    m_borderWidthSet = false;
    syncAppearanceFromElements();
    m_pathDirty = true;
    invalidate();
}

void CanvasSvgShape::setPathData(const QString& d)
{
    SvgElement element;
    element.path = SvgPathParser::parse(d);
    element.fill = m_fillColor;
    m_sourceElements = {element};
    m_sourceRect = element.path.boundingRect();
    updateIsShapeSvg();
    m_pathDirty = true;
    invalidate();
}

void CanvasSvgShape::setSourceElements(const QList<SvgElement>& elements)
{
    m_sourceElements = elements;
    if (m_sourceRect.width() == 0 && m_sourceRect.height() == 0 && !elements.isEmpty())
        m_sourceRect = SvgFileParser::mergedPath(elements).boundingRect();
    updateIsShapeSvg();
    syncAppearanceFromElements();
    m_pathDirty = true;
    invalidate();
}

void CanvasSvgShape::setSourceRect(const QRectF& rect)
{
    m_sourceRect = rect;
    m_pathDirty = true;
    invalidate();
}

void CanvasSvgShape::updateIsShapeSvg()
{
    bool shape = true;
    for (const SvgElement& e : m_sourceElements) {
        if (e.isImage || e.hasPatternImage || !e.image.isNull()) {
            shape = false;
            break;
        }
    }
    if (shape == m_isShapeSvg)
        return;
    m_isShapeSvg = shape;
    emit isShapeSvgChanged();
}

void CanvasSvgShape::syncAppearanceFromElements()
{
    if (!m_fillColorSet) {
        for (const SvgElement& e : m_sourceElements) {
            if (!visible(e.fill))
                continue;
            if (e.fill != m_fillColor) {
                m_fillColor = e.fill;
                emit fillColorChanged();
            }
            break;
        }
    }
    if (m_borderColorSet && m_borderWidthSet)
        return;
    for (const SvgElement& e : m_sourceElements) {
        if (!e.stroke.isValid())
            continue;
        if (!m_borderColorSet && e.stroke != m_borderColor) {
            m_borderColor = e.stroke;
            emit borderColorChanged();
        }
        if (!m_borderWidthSet && e.strokeWidth > 0 && differs(e.strokeWidth, m_borderWidth)) {
            m_borderWidth = e.strokeWidth;
            emit borderWidthChanged();
        }
        break;
    }
}

QColor CanvasSvgShape::displayFillColor() const
{
    if (m_fillColorSet)
        return m_fillColor;
    for (const SvgElement& e : m_sourceElements) {
        if (visible(e.fill))
            return e.fill;
    }
    return m_fillColor.isValid() ? m_fillColor : QColor(Qt::white);
}

// --- Setters. ---

void CanvasSvgShape::setSvgPath(const QString& path)
{
    if (m_svgPath == path)
        return;
    m_svgPath = path;
    loadSvgFile(path);
    emit svgPathChanged();
}

void CanvasSvgShape::setSvgElementId(const QString& id)
{
    if (m_svgElementId == id)
        return;
    m_svgElementId = id;
    emit svgElementIdChanged();
}

void CanvasSvgShape::setSvgDataName(const QString& name)
{
    if (m_svgDataName == name)
        return;
    m_svgDataName = name;
    emit svgDataNameChanged();
}

void CanvasSvgShape::setRoundness(int roundness)
{
    roundness = std::clamp(roundness, 0, 100);
    if (m_roundness == roundness)
        return;
    m_roundness = roundness;
    m_pathDirty = true;
    invalidate();
    emit roundnessChanged();
}

void CanvasSvgShape::setFillColor(const QColor& color)
{
    if (m_fillColor == color)
        return;
    m_fillColor = color;
    m_fillColorSet = true;
    invalidate();
    emit fillColorChanged();
}

void CanvasSvgShape::setUseImageFill(bool on)
{
    if (m_useImageFill == on)
        return;
    m_useImageFill = on;
    invalidate();
    emit fillModeChanged();
}

void CanvasSvgShape::setBorderColor(const QColor& color)
{
    if (m_borderColor == color)
        return;
    m_borderColor = color;
    m_borderColorSet = true;
    invalidate();
    emit borderColorChanged();
}

void CanvasSvgShape::setBorderWidth(double width)
{
    if (!differs(m_borderWidth, width))
        return;
    m_borderWidth = width;
    m_borderWidthSet = true;
    invalidate();
    emit borderWidthChanged();
}

void CanvasSvgShape::setDashSegment(double length)
{
    if (!differs(m_dashSegment, length))
        return;
    m_dashSegment = length;
    invalidate();
    emit dashChanged();
}

void CanvasSvgShape::setDashGap(double length)
{
    if (!differs(m_dashGap, length))
        return;
    m_dashGap = length;
    invalidate();
    emit dashChanged();
}

void CanvasSvgShape::setDashed(bool on)
{
    if (m_dashed == on)
        return;
    m_dashed = on;
    invalidate();
    emit dashChanged();
}

void CanvasSvgShape::setFillImage(const QUrl& url)
{
    if (m_fillImage == url)
        return;
    m_fillImage = url;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        m_fillImageData = ImgLoader::load(path, 0);
    } else {
        m_fillImageData = QImage();
        m_fillImage = QUrl();
    }
    invalidate();
    emit fillImageChanged();
}

void CanvasSvgShape::setFillImageData(const QImage& image)
{
    m_fillImageData = image;
    invalidate();
}

// --- Geometry and painting. ---

void CanvasSvgShape::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    CanvasItem::geometryChanged(newGeometry, oldGeometry);
    if (differs(newGeometry.width(), oldGeometry.width()) || differs(newGeometry.height(), oldGeometry.height())) {
        m_pathDirty = true;
        if (!isDragging())
            invalidate();
    }
}

QTransform CanvasSvgShape::svgTransform() const
{
    QRectF source = m_sourceRect;
    if (!(source.width() > 0 && source.height() > 0))
        source = SvgFileParser::mergedPath(m_sourceElements).boundingRect();
    if (!(source.width() > 0 && source.height() > 0) || !(width() > 0 && height() > 0))
        return QTransform();
    QTransform t;
    t.scale(width() / source.width(), height() / source.height());
    t.translate(-source.x(), -source.y());
    return t;
}

QPainterPath CanvasSvgShape::roundedIfAsked(const QPainterPath& path) const
{
    if (m_roundness >= 1 && m_roundness <= 100)
        return PathRounder::roundCorners(path, m_roundness);
    return path;
}

void CanvasSvgShape::rebuildPath()
{
    m_path = QPainterPath();
    m_pathDirty = false;
    if (m_sourceElements.isEmpty()) {
        qCDebug(lcDorvik) << "[SVG]"
                          << "CanvasSvgShape::rebuildPath - no source elements!";
        return;
    }
    const QTransform t = svgTransform();
    for (const SvgElement& e : m_sourceElements)
        m_path.addPath(roundedIfAsked(t.map(e.path)));
}

QPainterPath CanvasSvgShape::outlinePath()
{
    if (m_pathDirty)
        rebuildPath();
    return m_path;
}

void CanvasSvgShape::paint(QPainter* p)
{
    if (m_pathDirty)
        rebuildPath();
    if (m_sourceElements.isEmpty()) {
        qCDebug(lcDorvik) << "[SVG]"
                          << "CanvasSvgShape::paint - no source elements!";
        return;
    }
    p->setRenderHint(QPainter::Antialiasing, true);
    const QTransform t = svgTransform();
    const double sx = t.m11();
    const bool pictureFill = m_isShapeSvg && m_useImageFill && !m_fillImageData.isNull();
    if (pictureFill && !m_path.isEmpty()) {
        p->save();
        p->setClipPath(m_path);
        p->drawImage(QRectF(0, 0, width(), height()), m_fillImageData);
        p->restore();
    }
    for (const SvgElement& e : m_sourceElements) {
        const QPainterPath outline = roundedIfAsked(t.map(e.path));
        if (outline.isEmpty())
            continue;
        if (e.isImage && !e.image.isNull()) {
            p->drawImage(t.mapRect(e.imageRect), e.image);
            continue;
        }
        if (!pictureFill) {
            if (e.hasPatternImage && !e.patternImage.isNull()) {
                p->save();
                p->setClipPath(outline, Qt::IntersectClip);
                p->drawImage(t.mapRect(e.patternRect), e.patternImage);
                p->restore();
            } else {
                const QColor fill = m_isShapeSvg && m_fillColorSet ? m_fillColor : e.fill;
                if (visible(fill))
                    p->fillPath(outline, fill);
            }
        }
        const QColor stroke = m_isShapeSvg && m_borderColorSet ? m_borderColor : e.stroke;
        const double strokeWidth = m_isShapeSvg && m_borderWidthSet ? m_borderWidth : e.strokeWidth * sx;
        if (stroke.isValid() && strokeWidth > 0) {
            QPen pen(stroke, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            if (m_dashed && m_isShapeSvg)
                pen.setDashPattern({m_dashSegment, m_dashGap});
            p->strokePath(outline, pen);
        }
    }
}
