// Dense outlines filled from 4 x 4 samples per pixel, and the outlines of
// wide pens on them kept (see SVGDensePaint.h).

#include "SVGDensePaint.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>

namespace {

// Samples per pixel along each axis.
constexpr int kSamples = 4;
// The mask of samples a band of rows is painted into at most, in bytes.
constexpr int kMaskBytes = 4 << 20;
// Qt's antialiased fill keeps the pixels its edges cross, a few hundred at
// a time: it rasterizes an outline in as many bands as it takes (a band of
// rows at a time), and in each band follows every edge that crosses it over
// all of its rows. An outline counts as dense where that comes to this many
// rows followed, some tens of milliseconds, and only with this many
// elements.
constexpr double kPixelsPerBand = 400;
constexpr double kDenseRowsFollowed = 1e6;
constexpr int kDenseElements = 64;
// Pens up to this width in pixels are thin: Qt draws them as lines one
// pixel wide. The margin takes in a width divided by the zoom and
// multiplied by it again.
constexpr double kThinWidth = 1.0 + 1e-6;
// Outlines of wide pens kept, the last used first.
constexpr size_t kKeptOutlines = 4;

// How much `t` widens a pen, as Qt's raster engine takes it: the larger of
// its scales along the two axes. `even` tells whether it scales both alike
// (a move, a zoom or a turn of the two), where Qt draws a pen of a pixel or
// less as a line.
double widening(const QTransform& t, bool* even = nullptr)
{
    bool same = true;
    double scale = 1;
    const QTransform::TransformationType type = t.type();
    if (type == QTransform::TxScale) {
        scale = std::max(std::abs(t.m11()), std::abs(t.m22()));
        same = qFuzzyCompare(std::abs(t.m11()), std::abs(t.m22()));
    } else if (type > QTransform::TxScale) {
        const double columns[2] = {t.m11() * t.m11() + t.m21() * t.m21(), t.m12() * t.m12() + t.m22() * t.m22()};
        const double rows[2] = {t.m11() * t.m11() + t.m12() * t.m12(), t.m21() * t.m21() + t.m22() * t.m22()};
        const double* pair = std::abs(columns[0] - columns[1]) > std::abs(rows[0] - rows[1]) ? columns : rows;
        scale = std::sqrt(std::max(pair[0], pair[1]));
        same = type == QTransform::TxRotate && qFuzzyCompare(pair[0], pair[1]);
    }
    if (even)
        *even = same;
    return scale;
}

// The picture the painter paints on, when it paints on one.
QImage* pictureOf(QPainter* painter)
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

// The pixels of `picture` that `path` drawn through `toDevice` can reach,
// within the painter's clip.
QRect reach(QPainter* painter, const QImage& picture, const QPainterPath& path, const QTransform& toDevice)
{
    const QRectF bounds = toDevice.mapRect(path.controlPointRect());
    if (!std::isfinite(bounds.left()) || !std::isfinite(bounds.right()) || !std::isfinite(bounds.top())
        || !std::isfinite(bounds.bottom()))
        return QRect();
    QRectF room = QRectF(picture.rect()).intersected(bounds.adjusted(-1, -1, 1, 1));
    if (painter->hasClipping())
        room = room.intersected(painter->deviceTransform().mapRect(painter->clipBoundingRect()).adjusted(-1, -1, 1, 1));
    return room.toAlignedRect().intersected(picture.rect());
}

// How many of the kSamples x kSamples samples of each of `pixels` pixels
// of a row are inside, from the kSamples rows of `mask` from `firstRow` on
// (kSamples bytes a pixel, each 0 or 255).
void countSamples(const QImage& mask, int firstRow, int pixels, uint8_t* counts)
{
    std::fill(counts, counts + pixels, uint8_t(0));
    for (int k = 0; k < kSamples; ++k) {
        const uchar* row = mask.constScanLine(firstRow + k);
        for (int x = 0; x < pixels; ++x) {
            uint32_t four;
            std::memcpy(&four, row + x * kSamples, sizeof four);
            counts[x] = uint8_t(counts[x] + __builtin_popcount(four) / 8);
        }
    }
}

// Fills `path` (mapped to the picture's pixels by `toDevice`) with `brush`
// onto what `painter` paints on, from its samples; false when the painter
// does not paint on a picture.
bool fillSampled(QPainter* painter, const QPainterPath& path, const QTransform& toDevice, const QBrush& brush)
{
    QImage* picture = pictureOf(painter);
    if (!picture)
        return false;
    const QRect room = reach(painter, *picture, path, toDevice);
    if (room.isEmpty())
        return true;
    const qreal ratio = picture->devicePixelRatioF();
    const bool solid = brush.style() == Qt::SolidPattern;
    // The premultiplied colour of each count of samples inside.
    std::array<QRgb, kSamples * kSamples + 1> shades{};
    if (solid) {
        const QRgb colour = qPremultiply(brush.color().rgba());
        constexpr int all = kSamples * kSamples;
        for (int n = 0; n <= all; ++n)
            shades[n] = qRgba((qRed(colour) * n + all / 2) / all, (qGreen(colour) * n + all / 2) / all,
                              (qBlue(colour) * n + all / 2) / all, (qAlpha(colour) * n + all / 2) / all);
    }
    const int width = room.width();
    const int bandRows = std::clamp(kMaskBytes / (width * kSamples * kSamples), 1, room.height());
    std::vector<uint8_t> counts(width);
    painter->save();
    painter->resetTransform();
    for (int top = room.top(); top <= room.bottom(); top += bandRows) {
        const int rows = std::min(bandRows, room.bottom() + 1 - top);
        QImage mask(width * kSamples, rows * kSamples, QImage::Format_Alpha8);
        QImage band(width, rows, QImage::Format_ARGB32_Premultiplied);
        if (mask.isNull() || band.isNull())
            break;
        mask.fill(0);
        const QTransform toBand = toDevice * QTransform::fromTranslate(-room.left(), -top);
        {
            QPainter samples(&mask);
            samples.setRenderHint(QPainter::Antialiasing, false);
            samples.setTransform(toBand * QTransform::fromScale(kSamples, kSamples));
            samples.fillPath(path, QColor(0, 0, 0));
        }
        if (!solid) {
            // The brush as it lies on these pixels, taken down by the
            // share of each pixel inside.
            band.fill(Qt::transparent);
            QPainter paint(&band);
            paint.setTransform(toBand);
            paint.fillRect(toBand.inverted().mapRect(QRectF(0, 0, width, rows)), brush);
        }
        for (int y = 0; y < rows; ++y) {
            countSamples(mask, y * kSamples, width, counts.data());
            auto* out = reinterpret_cast<QRgb*>(band.scanLine(y));
            if (solid) {
                for (int x = 0; x < width; ++x)
                    out[x] = shades[counts[x]];
            } else {
                constexpr int all = kSamples * kSamples;
                for (int x = 0; x < width; ++x) {
                    const QRgb p = out[x];
                    const int n = counts[x];
                    out[x] = qRgba((qRed(p) * n + all / 2) / all, (qGreen(p) * n + all / 2) / all,
                                   (qBlue(p) * n + all / 2) / all, (qAlpha(p) * n + all / 2) / all);
                }
            }
        }
        band.setDevicePixelRatio(ratio);
        painter->drawImage(QPointF(room.left() / ratio, top / ratio), band);
    }
    painter->restore();
    return true;
}

// The outline of `pen` along `path`, kept with what it was made from.
struct KeptOutline {
    QPainterPath path;
    QPen pen;
    QTransform space;
    QPainterPath outline;
};

// The outline of `pen` along `path` in `space`: the path's own space for a
// pen that scales under a transform scaling unevenly, else the pixels' (the
// transform to them without its move, which the caller adds: the cells of
// the canvas share the outline), with the width of a pen that scales widened
// as the transform widens it. There the pen's dashes and curves are
// followed as finely as Qt's own stroke follows them, to half and a quarter
// of a pixel.
const QPainterPath& penOutline(const QPainterPath& path, const QPen& pen, const QTransform& space, double widenBy)
{
    // Drawing runs on the GUI thread; pictures of designs made elsewhere
    // keep outlines of their own.
    thread_local std::list<KeptOutline> kept;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->pen == pen && it->space == space && it->path == path) {
            kept.splice(kept.begin(), kept, it);
            return kept.front().outline;
        }
    }
    QPen widened = pen;
    if (!pen.isCosmetic() && !space.isIdentity())
        widened.setWidthF(pen.widthF() * widenBy);
    QPainterPathStroker stroker(widened);
    if (space.isIdentity())
        stroker.setCurveThreshold(0.25 / std::max(widenBy, 1e-6));
    KeptOutline entry{path, pen, space, stroker.createStroke(space.isIdentity() ? path : space.map(path))};
    kept.push_front(std::move(entry));
    if (kept.size() > kKeptOutlines)
        kept.pop_back();
    return kept.front().outline;
}

}  // namespace

namespace svgdraw {

bool isDense(const QPainterPath& path, const QTransform& toDevice, int deviceWidth)
{
    const int count = path.elementCount();
    if (count < kDenseElements)
        return false;
    // The pixels the edges cross (their length across and down), the edges
    // and their heights squared: an edge crosses a band of rows in the
    // share of bands its height takes, and is followed over its height.
    double length = 0;
    double heights = 0;
    QPointF last = toDevice.map(QPointF(path.elementAt(0)));
    double top = last.y(), bottom = last.y(), left = last.x(), right = last.x();
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        const QPointF p = toDevice.map(QPointF(e.x, e.y));
        if (!e.isMoveTo()) {
            const double down = std::abs(p.y() - last.y());
            length += std::abs(p.x() - last.x()) + down;
            heights += down * down;
        }
        last = p;
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    const double height = std::max(1.0, bottom - top);
    // Only the part of a row the device holds is kept.
    const double shown = deviceWidth > 0 && right - left > deviceWidth ? deviceWidth / (right - left) : 1.0;
    const double bands = length * shown / kPixelsPerBand;
    const double followed = bands * (count + heights / height);
    return std::isfinite(followed) && followed >= kDenseRowsFollowed;
}

void fillPath(QPainter* painter, const QPainterPath& path, const QBrush& brush)
{
    if (!painter)
        return;
    QImage* picture = pictureOf(painter);
    if (!picture || brush.style() == Qt::NoBrush || !painter->testRenderHint(QPainter::Antialiasing)
        || !isDense(path, painter->deviceTransform(), picture->width())
        || !fillSampled(painter, path, painter->deviceTransform(), brush))
        painter->fillPath(path, brush);
}

void strokePath(QPainter* painter, const QPainterPath& path)
{
    if (!painter)
        return;
    const QPen pen = painter->pen();
    QImage* picture = pictureOf(painter);
    const QTransform toDevice = painter->deviceTransform();
    if (!picture || pen.style() == Qt::NoPen || !painter->testRenderHint(QPainter::Antialiasing)
        || !isDense(path, toDevice, picture->width())) {
        painter->drawPath(path);
        return;
    }
    // Width 0 is a cosmetic pen of one pixel. Qt draws a pen of a pixel or
    // less as a line when it is cosmetic or the transform scales evenly.
    bool even = true;
    const double scale = widening(toDevice, &even);
    const double width = pen.widthF() <= 0 ? 1.0 : pen.isCosmetic() ? pen.widthF() : pen.widthF() * scale;
    if (width <= kThinWidth && (pen.isCosmetic() || even)) {
        // Qt draws such a pen as a line a pixel wide: within its own bound
        // of one pixel, also where the width times the zoom is a hair above.
        QPen thin = pen;
        if (width > 1.0)
            thin.setWidthF(pen.isCosmetic() ? 1.0 : pen.widthF() * (1.0 - 1e-9) / width);
        painter->setPen(thin);
        painter->drawPath(path);
        painter->setPen(pen);
        return;
    }
    const bool inPixels = pen.isCosmetic() || even;
    const QTransform turn(toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0);
    const QPainterPath& outline = penOutline(path, pen, inPixels ? turn : QTransform(), scale);
    const QTransform place = inPixels ? QTransform::fromTranslate(toDevice.dx(), toDevice.dy()) : toDevice;
    if (!fillSampled(painter, outline, place, pen.brush()))
        painter->drawPath(path);
}

}  // namespace svgdraw
