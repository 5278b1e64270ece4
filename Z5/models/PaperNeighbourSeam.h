#pragma once
// TEMPORARY MINIMAL STAND-IN for the text item of the canvas, which is not
// built yet: every call of the canvas document into CanvasText goes through
// this seam, under the names the text item will have, so the document can be
// moved onto it call by call when it lands and this file deleted.
//
// What it does meanwhile: no item is a text (asText() answers null, newText()
// makes none) and every text operation does nothing. Nothing here is the
// built behaviour of texts.

#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>

class CanvasItem;
class CanvasText; // the text item (not built yet)
class QQuickItem;

namespace PaperSeam {

CanvasText* asText(QObject* object);
// Null until the text item exists.
CanvasItem* newText(QQuickItem* parent);
void finishEdit(CanvasText* text);
void beginTextEdit(CanvasText* text);
void prepareAfterRestore(CanvasText* text);
void setText(CanvasText* text, const QString& value);
int fontSize(const CanvasText* text);
void beginGroupScalePreview(CanvasText* text);
void updateGroupScalePreview(CanvasText* text, double scale, double width);
void endGroupScalePreview(CanvasText* text);
void applyUniformGroupScaleCentered(CanvasText* text, double scale, const QPointF& centre, double rotation);
// Connects the text's committed edits and outline changes to the handlers.
void connectTextSignals(CanvasText* text, QObject* receiver,
                        const std::function<void(const QString&, const QString&)>& onEditCommitted,
                        const std::function<void()>& onOutlineChanged);

} // namespace PaperSeam
