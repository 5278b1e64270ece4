#pragma once
// How the pickers place assets on the canvas paper: through the paper's
// invokable create methods (`createSvgShapeFromData`, `createImageFromData`),
// called through the meta-object, as the canvas items call their paper. So
// the pickers, and the Canvas module's registration that links them, link no
// paper: the item and text tests link that registration beside their small
// test paper, which carries the paper's class name.

#include <QByteArray>
#include <QString>

class QObject;
class CanvasItem;

namespace CanvasPaperCalls {

// Whether the object is a canvas paper (its class or a base class is named
// "CanvasPaper").
bool isCanvasPaper(const QObject* object);
// A new SVG shape item made of the SVG text; x and y of -1 ask for the
// paper's default place. Null when the paper made none or the call could not
// be made.
CanvasItem* createSvgShapeFromData(QObject* paper, const QByteArray& svgData, double x, double y);
// A new picture item made of the encoded picture, filed in the image cache
// under the key (a non-empty key already cached means the bytes are not
// read). Null when the paper made none or the call could not be made.
CanvasItem* createImageFromData(QObject* paper, const QByteArray& data, double x, double y, const QString& cacheKey);

}  // namespace CanvasPaperCalls
