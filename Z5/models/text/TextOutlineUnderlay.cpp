#include "TextOutlineUnderlay.h"

#include "TextRasterInternal.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Squared distance transform of one line (lower envelope of parabolas) in
// double precision.
void transform1D(const double* f, double* d, int n, std::vector<int>& v, std::vector<double>& z)
{
    const double inf = std::numeric_limits<double>::infinity();
    v.resize(size_t(n));
    z.resize(size_t(n) + 1);
    int k = 0;
    v[0] = 0;
    z[0] = -inf;
    z[1] = inf;
    auto intersection = [&](int q, int vk) {
        return ((f[q] + double(qint64(q) * q)) - (f[vk] + double(qint64(vk) * vk))) / double(2 * q - 2 * vk);
    };
    for (int q = 1; q < n; ++q) {
        double s = intersection(q, v[size_t(k)]);
        while (s <= z[size_t(k)] && k > 0) {
            --k;
            s = intersection(q, v[size_t(k)]);
        }
        ++k;
        v[size_t(k)] = q;
        z[size_t(k)] = s;
        z[size_t(k) + 1] = inf;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[size_t(k) + 1] < q)
            ++k;
        const qint64 dq = q - v[size_t(k)];
        d[q] = f[v[size_t(k)]] + double(dq * dq);
    }
}

void fillCounters(QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    if (w <= 1 || h <= 1)
        return;
    const std::vector<unsigned char> outside = TextRasterInternal::edgeConnectedZeros(image);
    if (outside.size() != size_t(w) * size_t(h))
        return;
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (row[x] == 0 && !outside[size_t(y) * size_t(w) + size_t(x)])
                row[x] = 255;
        }
    }
}

}  // namespace

TextOutlineUnderlay::UnderlayMask TextOutlineUnderlay::buildMask(const QPainterPath& path, double outlineWidth,
                                                                 double scale)
{
    UnderlayMask result;
    if (outlineWidth <= 0 || path.isEmpty())
        return result;
    double s = std::max(std::min(scale, 3.0), 1.0);
    result.scale = s;
    const double pad = 2.0 / s + outlineWidth;
    const QRectF r = path.boundingRect();
    const double W = r.width() + 2 * pad;
    const double H = r.height() + 2 * pad;
    if (W <= 0 || H <= 0)
        return result;
    int w = std::max(int(std::ceil(W * s)), 1);
    int h = std::max(int(std::ceil(H * s)), 1);
    if (w > 4096 || h > 4096) {
        s = std::max(s * std::min(4096.0 / w, 4096.0 / h), 1.0);
        w = std::max(int(std::ceil(W * s)), 1);
        h = std::max(int(std::ceil(H * s)), 1);
        result.scale = s;
    }
    if (qint64(w) * qint64(h) > kMaxMaskPixels)
        return result;

    QImage silhouette(w, h, QImage::Format_Alpha8);
    if (silhouette.isNull())
        return result;
    silhouette.fill(0);
    {
        QPainter painter(&silhouette);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(s, s);
        painter.translate(-(r.x() - pad), -(r.y() - pad));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(Qt::black));
        painter.drawPath(path);
    }
    for (int y = 0; y < h; ++y) {
        uchar* row = silhouette.scanLine(y);
        for (int x = 0; x < w; ++x)
            row[x] = row[x] >= 128 ? 255 : 0;
    }
    if (silhouette.format() != QImage::Format_Alpha8)
        silhouette = silhouette.convertToFormat(QImage::Format_Alpha8);
    fillCounters(silhouette);

    std::vector<double> grid;
    try {
        grid.resize(size_t(w) * size_t(h));
    } catch (const std::bad_alloc&) {
        return UnderlayMask{QImage(), QRectF(), s};
    }
    for (int y = 0; y < h; ++y) {
        const uchar* row = silhouette.constScanLine(y);
        for (int x = 0; x < w; ++x)
            grid[size_t(y) * size_t(w) + size_t(x)] = row[x] != 0 ? 0.0 : 1e12;
    }
    std::vector<double> line(size_t(std::max(w, h)));
    std::vector<double> out(size_t(std::max(w, h)));
    std::vector<int> v;
    std::vector<double> z;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            line[size_t(y)] = grid[size_t(y) * size_t(w) + size_t(x)];
        transform1D(line.data(), out.data(), h, v, z);
        for (int y = 0; y < h; ++y)
            grid[size_t(y) * size_t(w) + size_t(x)] = out[size_t(y)];
    }
    for (int y = 0; y < h; ++y) {
        double* row = grid.data() + size_t(y) * size_t(w);
        std::copy(row, row + w, line.begin());
        transform1D(line.data(), out.data(), w, v, z);
        std::copy(out.begin(), out.begin() + w, row);
    }

    QImage mask(w, h, QImage::Format_Alpha8);
    if (mask.isNull())
        return UnderlayMask{QImage(), QRectF(), s};
    const double limit = (s * outlineWidth) * (s * outlineWidth);
    for (int y = 0; y < h; ++y) {
        uchar* row = mask.scanLine(y);
        const double* g = grid.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            row[x] = g[x] <= limit ? 255 : 0;
    }
    result.mask = mask;
    result.rect = QRectF(r.x() - pad, r.y() - pad, W, H);
    result.scale = s;
    return result;
}

QImage TextOutlineUnderlay::colorizeMask(const QImage& mask, const QColor& color)
{
    if (mask.isNull())
        return QImage();
    const QImage alpha = mask.format() == QImage::Format_Alpha8 ? mask : mask.convertToFormat(QImage::Format_Alpha8);
    QImage out(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return QImage();
    const uint a = uint(color.alpha());
    const uint r = uint(color.red());
    const uint g = uint(color.green());
    const uint b = uint(color.blue());
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* src = alpha.constScanLine(y);
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x) {
            const uint A = a * src[x] / 255;
            dst[x] = (A << 24) | ((A * r / 255) << 16) | ((A * g / 255) << 8) | (A * b / 255);
        }
    }
    return out;
}

QImage TextOutlineUnderlay::composeUnderlayAndFill(const QImage& mask, const QRectF& rect, double scale,
                                                   const QColor& outlineColor, const QPainterPath& path,
                                                   const QColor& fillColor)
{
    QImage image = colorizeMask(mask, outlineColor);
    if (image.isNull() || rect.width() <= 0 || rect.height() <= 0)
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(scale, scale);
    painter.translate(-rect.x(), -rect.y());
    painter.setPen(Qt::NoPen);
    if (fillColor.isValid() && fillColor.alpha() > 0) {
        painter.setBrush(QBrush(fillColor));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawPath(path);
    }
    painter.end();
    return image;
}
