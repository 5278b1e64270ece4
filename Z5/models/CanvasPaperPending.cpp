// Members of the paper's QML surface that wait for the text item: the text
// style of the selection. Each answers as a paper without texts and changes
// nothing.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

bool CanvasPaper::isPureTextMultiSelection() const { return false; }
CanvasItem* CanvasPaper::firstSelectedText() const { return nullptr; }
void CanvasPaper::applyTextStyleToSelection(const QString&, const QVariant&) {}
void CanvasPaper::applyFontToSelection(const QString&, const QString&) {}
