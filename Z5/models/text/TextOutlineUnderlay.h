#pragma once
// The outline of the text style with filled inner contours, as an image:
// the glyph silhouette with every enclosed counter filled (the inside of
// "o", "a", "8"), grown by the outline width, as a hard-edged mask at one to
// three times the logical resolution. Reads as a solid sticker-like band
// around the whole word instead of a stroke that also follows the inner
// contours.
//
// The mask is at most 4096 pixels on a side while the scale can stay at 1
// or more; a silhouette wider than that keeps scale 1. A mask of more than
// 64 megapixels is refused (null mask): the caller then strokes the path.
//
// Static, reentrant, no state.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class TextOutlineUnderlay {
public:
    TextOutlineUnderlay() = delete;

    struct UnderlayMask {
        QImage mask;         // Format_Alpha8, every byte 0 or 255
        QRectF rect;         // the area covered, path coordinates
        double scale = 2.0;  // mask pixels per logical pixel actually used
    };

    // Largest mask in pixels that buildMask makes.
    static constexpr qint64 kMaxMaskPixels = 64ll * 1024 * 1024;

    static UnderlayMask buildMask(const QPainterPath& path, double outlineWidth, double scale);
    // A premultiplied colour image of the mask.
    static QImage colorizeMask(const QImage& mask, const QColor& color);
    // The coloured mask with the path's fill drawn over it.
    static QImage composeUnderlayAndFill(const QImage& mask, const QRectF& rect, double scale,
                                         const QColor& outlineColor, const QPainterPath& path, const QColor& fillColor);
};
