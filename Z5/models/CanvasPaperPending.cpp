// Members of the paper's QML surface whose behaviour is not built yet: saving
// and loading, the clipboard and the text style of the selection. Each answers
// as a paper that offers none of these (nothing to paste, nothing saved) and
// changes nothing.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

void CanvasPaper::copySelectedItems() {}
void CanvasPaper::cutSelectedItems() {}
void CanvasPaper::pasteItems(const QVariant&) {}
void CanvasPaper::duplicateSelectedItems() {}
bool CanvasPaper::hasClipboardData() const { return false; }
bool CanvasPaper::isPureTextMultiSelection() const { return false; }
CanvasItem* CanvasPaper::firstSelectedText() const { return nullptr; }
void CanvasPaper::applyTextStyleToSelection(const QString&, const QVariant&) {}
void CanvasPaper::applyFontToSelection(const QString&, const QString&) {}
bool CanvasPaper::saveToFile(const QString&) { return false; }
bool CanvasPaper::loadFromFile(const QString&) { return false; }
