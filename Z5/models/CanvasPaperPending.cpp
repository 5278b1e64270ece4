// Members of the paper's QML surface whose behaviour is not built yet: the
// pointer front end, the selection chrome, rubber band, align and flip, the
// layout panel entry points, saving and loading, the clipboard and the text
// style of the selection. Each answers as a paper that offers none of these
// (no chrome, nothing to paste, nothing saved) and changes nothing.
#include "CanvasPaper.h"

bool CanvasPaper::hasSelectionChrome() const { return false; }
bool CanvasPaper::outerSelectionConsumesPaperPoint(QPointF) { return false; }
void CanvasPaper::cancelChromeInteraction() {}
void CanvasPaper::syncChrome() {}
bool CanvasPaper::outerResizing() const { return false; }
bool CanvasPaper::outerRotating() const { return false; }

void CanvasPaper::takeKeyboardFocus()
{
    forceActiveFocus(Qt::MouseFocusReason);
}

void CanvasPaper::setLayoutPropertyDragging(bool active)
{
    if (active == m_layoutPropertyDragging)
        return;
    m_layoutPropertyDragging = active;
    recomputeDragging();
}

void CanvasPaper::copySelectedItems() {}
void CanvasPaper::cutSelectedItems() {}
void CanvasPaper::pasteItems(const QVariant&) {}
void CanvasPaper::duplicateSelectedItems() {}
bool CanvasPaper::hasClipboardData() const { return false; }
bool CanvasPaper::isPureTextMultiSelection() const { return false; }
CanvasItem* CanvasPaper::firstSelectedText() const { return nullptr; }
void CanvasPaper::applyTextStyleToSelection(const QString&, const QVariant&) {}
void CanvasPaper::applyFontToSelection(const QString&, const QString&) {}
void CanvasPaper::setOuterSelectionPos(double, double) {}
void CanvasPaper::setOuterSelectionSize(double, double) {}
void CanvasPaper::setOuterSelectionRotation(double) {}
void CanvasPaper::beginOuterPropertyGesture() {}
void CanvasPaper::endOuterPropertyGesture() {}
void CanvasPaper::alignOuterSelection(const QString&) {}
void CanvasPaper::alignSelection(const QString&) {}
void CanvasPaper::flipSelection(const QString&) {}
void CanvasPaper::setAppCursor(int) {}
void CanvasPaper::clearAppCursor() {}
void CanvasPaper::beginSelectionRotateAt(double, double, double, double) {}
void CanvasPaper::updateSelectionRotateAt(double, double, double, double) {}
void CanvasPaper::endSelectionRotate() {}
bool CanvasPaper::saveToFile(const QString&) { return false; }
bool CanvasPaper::loadFromFile(const QString&) { return false; }
void CanvasPaper::startRubberBandAt(double, double) {}
void CanvasPaper::updateRubberBandAt(double, double) {}
void CanvasPaper::finishRubberBandAt(double, double) {}
void CanvasPaper::handlePressAt(double, double) {}
void CanvasPaper::handleMoveAt(double, double) {}
void CanvasPaper::handleContextMenuAt(double, double, double, double) {}
void CanvasPaper::handleReleaseAt(double, double, int) {}
int CanvasPaper::hitTestOuterHandleAt(double, double) { return None; }
int CanvasPaper::outerHandleCursorShape(int) const { return Qt::ArrowCursor; }
int CanvasPaper::cursorShapeAtView(double, double) { return Qt::ArrowCursor; }
void CanvasPaper::updateOuterCursorAtView(double, double) {}
void CanvasPaper::clearOuterHoverCursor() {}
