// TEMPORARY MINIMAL STAND-IN: see PaperNeighbourSeam.h.
#include "PaperNeighbourSeam.h"

namespace PaperSeam {

CanvasText* asText(QObject*) { return nullptr; }
CanvasItem* newText(QQuickItem*) { return nullptr; }
void finishEdit(CanvasText*) {}
void beginTextEdit(CanvasText*) {}
void prepareAfterRestore(CanvasText*) {}
void setText(CanvasText*, const QString&) {}
int fontSize(const CanvasText*) { return 0; }
void beginGroupScalePreview(CanvasText*) {}
void updateGroupScalePreview(CanvasText*, double, double) {}
void endGroupScalePreview(CanvasText*) {}
void applyUniformGroupScaleCentered(CanvasText*, double, const QPointF&, double) {}
void connectTextSignals(CanvasText*, QObject*, const std::function<void(const QString&, const QString&)>&,
                        const std::function<void()>&)
{
}

} // namespace PaperSeam
