#pragma once
// Painting of outlines whose edges cross every row of pixels many times, as
// a path of thousands of random segments crossing itself does. Qt's
// antialiased fill of such an outline takes time that grows far faster
// than its edges (17 s for a canvas of one path of 5,000 segments), and a
// pen wider than a pixel is filled the same way from its outline. Here such
// a fill is sampled without antialiasing on a grid of 4 x 4 points per
// pixel and the samples are averaged, which takes time in proportion to the
// edges and the pixels; the outline of a wide pen is kept while the path
// and the pen stay the same (the canvas draws a large shape once for each
// grid cell it crosses). Any other outline is painted by Qt as before.

#include <QBrush>
#include <QPainterPath>
#include <QTransform>

class QPainter;

namespace svgdraw {

// Whether `path`, drawn through `toDevice` onto a device `deviceWidth`
// pixels wide, has so many edges crossing each row of its pixels that its
// antialiased fill is sampled here.
bool isDense(const QPainterPath& path, const QTransform& toDevice, int deviceWidth);

// painter->fillPath(path, brush), with a dense outline filled from its
// samples (on pictures: other devices are painted by Qt).
void fillPath(QPainter* painter, const QPainterPath& path, const QBrush& brush);

// painter->drawPath(path) with the painter's pen and no brush. On a dense
// outline a pen no wider than a pixel is drawn as Qt draws such pens (one
// line a pixel wide, also where the pen's width times the zoom comes out a
// hair above 1) and a wider or dashed pen fills its outline, as fillPath
// fills.
void strokePath(QPainter* painter, const QPainterPath& path);

}  // namespace svgdraw
