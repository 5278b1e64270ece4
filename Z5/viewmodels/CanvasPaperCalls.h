#pragma once
// SEAM until the canvas paper library is on the main line: the pickers place
// downloaded assets on the paper through these calls, under the paper's own
// names, invoked through the meta-object (`CanvasPaper::createSvgShapeFromData`
// and `CanvasPaper::createImageFromData`, both Q_INVOKABLE on the paper). When
// the paper library can be linked, the callers use qobject_cast<CanvasPaper*>
// and call it directly, and this file goes.

#include <QByteArray>
#include <QString>

class QObject;
class CanvasItem;

namespace CanvasPaperCalls {

// Whether the object is a canvas paper (its class or a base class is named
// "CanvasPaper").
bool isCanvasPaper(const QObject* object);
// A new SVG shape item made of the SVG text; x and y of -1 ask for the
// paper's default place. Null when the call could not be made.
CanvasItem* createSvgShapeFromData(QObject* paper, const QByteArray& svgData, double x, double y);
// A new picture item made of the encoded picture, filed in the image cache
// under the key (a non-empty key already cached means the bytes are not
// read). Null when the call could not be made.
CanvasItem* createImageFromData(QObject* paper, const QByteArray& data, double x, double y, const QString& cacheKey);

}  // namespace CanvasPaperCalls
