#include "TextOutlinePainter.h"

#include "GlyphDistanceFieldCache.h"
#include "TextLayoutEngine.h"
#include "TextLayoutInternal.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double outlineMargin(double outlineWidth)
{
    return std::max(outlineWidth + 1.0, std::max(outlineWidth, 0.0) * 1.08);
}

bool hasFill(const QColor& color)
{
    return color.isValid() && color.alpha() > 0;
}

void paintWithSubpaths(QPainter* painter, const QPainterPath& path, const QVector<QPainterPath>& subpaths,
                       const TextOutlinePainter::PaintOptions& options)
{
    if (!painter || path.isEmpty() || options.outlineWidth <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, options.antialias);
    painter->setRenderHint(QPainter::TextAntialiasing, options.antialias);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, options.antialias);
    painter->setPen(
        QPen(QBrush(options.outlineColor), 2.0 * options.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    for (const QPainterPath& subpath : subpaths)
        painter->drawPath(subpath);
    if (hasFill(options.fillColor)) {
        painter->setPen(QPen(QBrush(options.fillColor), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(QBrush(options.fillColor));
        painter->drawPath(path);
    } else {
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(Qt::black));
        painter->drawPath(path);
        painter->restore();
    }
}

void paintUnderlines(QPainter* painter, const TextOutlinePainter::LayoutInput& input,
                     const TextOutlinePainter::PaintOptions& options)
{
    if (!painter || !hasFill(options.fillColor) || !options.underline)
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(options.fillColor));
    for (const QRectF& bar : TextOutlinePainter::underlineBars(input))
        painter->fillRect(bar, options.fillColor);
}

// One image of an area (the path's grown bounds when area is null).
bool renderArea(const QPainterPath& path, const QVector<QPainterPath>& subpaths,
                const TextOutlinePainter::PaintOptions& options, const QRectF* tileArea, int maxDimension,
                const TextOutlinePainter::LayoutInput* input, QImage* outImage, QRectF* outRect)
{
    if (!outImage || !outRect) {
        if (outImage)
            *outImage = QImage();
        if (outRect)
            *outRect = QRectF();
        return false;
    }
    if (options.outlineWidth <= 0 || path.isEmpty()) {
        *outImage = QImage();
        *outRect = QRectF();
        return false;
    }
    QRectF area;
    if (tileArea) {
        area = *tileArea;
    } else {
        const double m = outlineMargin(options.outlineWidth);
        area = path.boundingRect().adjusted(-m, -m, m, m);
    }
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    double s = std::max(options.scale, 1.0);
    int w = int(std::ceil(area.width() * s));
    int h = int(std::ceil(area.height() * s));
    if (maxDimension >= 1 && (w > maxDimension || h > maxDimension)) {
        const double f = double(maxDimension) / double(std::max(w, h));
        w = std::max(int(std::ceil(w * f)), 1);
        h = std::max(int(std::ceil(h * f)), 1);
        s *= f;
    }
    if (w < 1 || h < 1)
        return false;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-area.x() * s, -area.y() * s);
        painter.scale(s, s);
        paintWithSubpaths(&painter, path, subpaths, options);
        if (input)
            paintUnderlines(&painter, *input, options);
    }
    *outImage = image;
    *outRect = area;
    return true;
}

// Row-major tiles of side t over an area, the last row and column cut.
QVector<QRectF> tileGrid(const QRectF& area, double t)
{
    QVector<QRectF> tiles;
    for (double y = area.top(); y < area.bottom(); y += t) {
        for (double x = area.left(); x < area.right(); x += t)
            tiles.append(QRectF(x, y, std::min(t, area.right() - x), std::min(t, area.bottom() - y)));
    }
    return tiles;
}

int roundHalfAway(double v)
{
    return int(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

}  // namespace

QRectF TextOutlinePainter::outlineBounds(const QPainterPath& path, double outlineWidth)
{
    if (path.isEmpty())
        return QRectF(0, 0, 0, 0);
    const double w = std::max(outlineWidth, 0.0);
    const QRectF r = path.boundingRect();
    return QRectF(r.x() - w, r.y() - w, r.width() + 2 * w, r.height() + 2 * w);
}

QPainterPath TextOutlinePainter::buildGlyphPath(const LayoutInput& input)
{
    if (input.text.isEmpty() || input.layoutWidth <= 0)
        return QPainterPath();
    TextLayoutEngine::LayoutRequest request;
    request.text = input.text;
    request.font = input.font;
    request.layoutWidth = input.layoutWidth;
    request.layoutHeight = input.layoutHeight;
    request.lineSpacing = input.lineSpacing;
    request.alignment = input.alignment;
    request.wrapMode = input.wrapMode;
    request.resolveOverlaps = input.resolveOverlaps;
    request.embolden = input.embolden;
    return TextLayoutEngine::layout(request).path;
}

QVector<QPainterPath> TextOutlinePainter::splitSubpaths(const QPainterPath& path)
{
    QVector<QPainterPath> result;
    QPainterPath current;
    bool open = false;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (open && !current.isEmpty()) {
                result.append(current);
                current = QPainterPath();
            }
            current.moveTo(e.x, e.y);
            open = true;
            break;
        case QPainterPath::LineToElement: current.lineTo(e.x, e.y); break;
        case QPainterPath::CurveToElement:
            if (i + 2 < count) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                current.cubicTo(QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(end.x, end.y));
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement: break;
        }
    }
    if (!current.isEmpty())
        result.append(current);
    return result;
}

void TextOutlinePainter::paint(QPainter* painter, const QPainterPath& path, const PaintOptions& options)
{
    if (!painter || path.isEmpty() || options.outlineWidth <= 0)
        return;
    paintWithSubpaths(painter, path, splitSubpaths(path), options);
}

void TextOutlinePainter::paint(QPainter* painter, const LayoutInput& input, const PaintOptions& options)
{
    if (!painter)
        return;
    paint(painter, buildGlyphPath(input), options);
    paintUnderlines(painter, input, options);
}

bool TextOutlinePainter::renderToImage(const QPainterPath& path, const PaintOptions& options, QImage* outImage,
                                       QRectF* outRect, int maxDimension, const LayoutInput* input)
{
    const QVector<QPainterPath> subpaths =
        (outImage && outRect && options.outlineWidth > 0) ? splitSubpaths(path) : QVector<QPainterPath>();
    return renderArea(path, subpaths, options, nullptr, maxDimension, input, outImage, outRect);
}

bool TextOutlinePainter::renderToImage(const LayoutInput& input, const PaintOptions& options, QImage* outImage,
                                       QRectF* outRect, int maxDimension)
{
    return renderToImage(buildGlyphPath(input), options, outImage, outRect, maxDimension,
                         options.underline ? &input : nullptr);
}

bool TextOutlinePainter::renderToTiles(const QPainterPath& path, const PaintOptions& options,
                                       QVector<RasterTile>* tiles, int maxTilePixels, const LayoutInput* input)
{
    if (!tiles)
        return false;
    tiles->clear();
    if (path.isEmpty() || options.outlineWidth <= 0)
        return false;
    const double m = outlineMargin(options.outlineWidth);
    const QRectF area = path.boundingRect().adjusted(-m, -m, m, m);
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    const QVector<QPainterPath> subpaths = splitSubpaths(path);
    const int P = maxTilePixels > 64 ? maxTilePixels : 64;
    const double t = P / std::max(options.scale, 1.0);
    for (const QRectF& tile : tileGrid(area, t)) {
        RasterTile raster;
        if (!renderArea(path, subpaths, options, &tile, 0, input, &raster.image, &raster.rect)) {
            tiles->clear();
            return false;
        }
        tiles->append(raster);
    }
    return !tiles->isEmpty();
}

bool TextOutlinePainter::renderDistanceFieldTiles(const QPainterPath& path, const LayoutInput* input, double spread,
                                                  double scale, QVector<DistanceFieldTile>* tiles, int maxTilePixels)
{
    if (!tiles)
        return false;
    tiles->clear();
    if (spread <= 0 || path.isEmpty())
        return false;
    QPainterPath full = path;
    if (input && !input->text.isEmpty()) {
        QPainterPath bars;
        for (const QRectF& bar : underlineBars(*input))
            bars.addRect(bar);
        full.addPath(bars);
    }
    const double s = std::max(scale, 1.0);
    const double pad = std::min(spread * s + 2.0, 254.0) / s;
    const QRectF area = full.boundingRect().adjusted(-pad, -pad, pad, pad);
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    const int P = maxTilePixels > 64 ? maxTilePixels : 64;
    const double t = P / s;
    const double halo = pad + 1.0 / s;
    std::vector<float> grid;
    for (const QRectF& tile : tileGrid(area, t)) {
        const QRectF render = tile.adjusted(-halo, -halo, halo, halo) & area;
        const int cw = std::max(int(std::ceil(render.width() * s)), 1);
        const int ch = std::max(int(std::ceil(render.height() * s)), 1);
        QImage coverage(cw, ch, QImage::Format_Grayscale8);
        if (coverage.isNull())
            continue;
        coverage.fill(0);
        {
            QPainter painter(&coverage);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.translate(-render.x() * s, -render.y() * s);
            painter.scale(s, s);
            painter.fillPath(full, QBrush(Qt::white));
        }
        try {
            grid.resize(size_t(cw) * size_t(ch));
        } catch (const std::bad_alloc&) {
            continue;
        }
        for (int y = 0; y < ch; ++y) {
            const uchar* src = coverage.constScanLine(y);
            float* row = grid.data() + size_t(y) * size_t(cw);
            for (int x = 0; x < cw; ++x)
                row[x] = src[x] >= 128 ? 0.0f : 1e12f;
        }
        GlyphDistanceFieldCache::distanceTransform2D(grid.data(), cw, ch);
        const int ow = std::max(int(std::ceil(tile.width() * s)), 1);
        const int oh = std::max(int(std::ceil(tile.height() * s)), 1);
        QImage out(ow, oh, QImage::Format_RGBA8888);
        if (out.isNull())
            continue;
        const int ox = roundHalfAway((tile.x() - render.x()) * s);
        const int oy = roundHalfAway((tile.y() - render.y()) * s);
        for (int r = 0; r < oh; ++r) {
            const int sy = std::clamp(oy + r, 0, ch - 1);
            const uchar* cov = coverage.constScanLine(sy);
            const float* row = grid.data() + size_t(sy) * size_t(cw);
            uchar* dst = out.scanLine(r);
            for (int c = 0; c < ow; ++c) {
                const int sx = std::clamp(ox + c, 0, cw - 1);
                float d = std::sqrt(row[sx]) - 0.5f;
                if (d < 0)
                    d = 0;
                const float rounded = std::floor(d + 0.5f);
                dst[4 * c] = uchar(std::min(rounded, 255.0f));
                dst[4 * c + 1] = 0;
                dst[4 * c + 2] = cov[sx];
                dst[4 * c + 3] = 255;
            }
        }
        tiles->append(DistanceFieldTile{out, tile});
    }
    return !tiles->isEmpty();
}

QVector<QRectF> TextOutlinePainter::underlineBars(const LayoutInput& input)
{
    QVector<QRectF> bars;
    QFont font = input.font;
    font.setUnderline(false);
    QTextLayout layout;
    TextLayoutInternal::setLayoutText(layout, input.text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(input.wrapMode & 0xF));
    if (input.alignment & 0x2)
        option.setAlignment(Qt::AlignRight);
    else if (input.alignment & 0x4)
        option.setAlignment(Qt::AlignHCenter);
    else
        option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0.0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max(1.0, input.layoutWidth));
        line.setPosition(QPointF(0.0, y));
        y += line.height() * (input.lineSpacing + 1.0);
    }
    layout.endLayout();
    const QFontMetricsF metrics(font);
    const double offset = metrics.underlinePos();
    const double thickness = std::max(metrics.lineWidth(), 1.0);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF rect = line.naturalTextRect();
        if (rect.width() > 0)
            bars.append(QRectF(rect.x(), line.y() + line.ascent() + offset, rect.width(), thickness));
    }
    return bars;
}
