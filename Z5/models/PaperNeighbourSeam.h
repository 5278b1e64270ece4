#pragma once
// TEMPORARY MINIMAL STAND-IN for the parts of the canvas that the paper uses
// and that are not built yet: the group item and its pure rules (group graph,
// group frame geometry, group selection rules, group document operations) and
// the text item. Every call of the paper into those classes goes through this
// one seam, under the names the owning classes will have, so that the paper
// can be moved onto them call by call when they land and this file deleted.
//
// What it does meanwhile: no item is a group or a text (asGroup() and
// asText() answer null; group and text operations refuse or do nothing), and
// the pure selection rules and frame geometry answer as they do for a canvas
// without groups. Nothing here is the built behaviour of groups or texts.

#include "CanvasItem.h"
#include "CanvasSelection.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVariant>

#include <functional>

class CanvasGroup; // the group item (not built yet)
class CanvasText;  // the text item (not built yet)
class CanvasPaper;
class QQuickItem;

namespace PaperSeam {

using Lookup = std::function<CanvasItem*(int)>;

// An unrotated rectangle in paper coordinates turned by `rotation` degrees
// (clockwise) about its centre.
struct OrientedFrame {
    QRectF rect;
    double rotation = 0;

    bool isValid() const { return rect.width() > 0 && rect.height() > 0; }
    // Top-left, top-right, bottom-right, bottom-left of the unrotated rectangle.
    QList<QPointF> corners() const;
    QRectF aabb() const;
    QPointF mapToPaper(const QPointF& p) const;
    QPointF mapFromPaper(const QPointF& p) const;
    bool containsPaperPoint(const QPointF& p) const;
    QRectF bottomRotateIconRect(double size, double gap) const;
    QPointF topCenterPaper() const;
};

// --- The group item. ---
CanvasGroup* asGroup(QObject* object);
CanvasItem* asItem(CanvasGroup* group);
QList<int> childIds(const CanvasGroup* group);
OrientedFrame orientedFrame(const CanvasGroup* group);
void setOrientedFrame(CanvasGroup* group, const QRectF& rect, double rotation);
void setGroupRotationDeg(CanvasGroup* group, double rotation);
void invalidateBounds(CanvasGroup* group);
bool boundsStale(const CanvasGroup* group);
QRectF cachedPaperBounds(const CanvasGroup* group);
void cachePaperBounds(CanvasGroup* group, const QRectF& rect);
void syncOrientedFrameBoundsFromMembers(CanvasGroup* group, QQuickItem* paper);

// --- Group graph. ---
bool attachChild(CanvasGroup* group, CanvasItem* item, const Lookup& lookup);
bool detachChild(CanvasGroup* group, CanvasItem* item);
bool replaceChildren(CanvasGroup* group, const QList<CanvasItem*>& items, const Lookup& lookup);
// True when the group bookkeeping of the items is consistent.
bool graphConsistent(const QList<CanvasItem*>& items, const Lookup& lookup);

// --- Group frame geometry. ---
QList<CanvasItem*> flattenGroupMembers(CanvasGroup* group, const Lookup& lookup);
// The smallest frame at `angle` that holds the corners of every item's
// selection rectangle mapped to the paper.
OrientedFrame orientedFrameForItems(const QList<CanvasItem*>& items, QQuickItem* paper, double angle);
QRectF unionItemsInPaper(const QList<CanvasItem*>& items, QQuickItem* paper);
OrientedFrame groupSelectionFrame(CanvasGroup* group, QQuickItem* paper, const Lookup& lookup);
void syncSelectionFrameKeepAngle(CanvasGroup* group, QQuickItem* paper, const Lookup& lookup);
void resetSelectionFrameFromMembers(CanvasGroup* group, QQuickItem* paper, const Lookup& lookup);

// --- Group selection rules. ---
CanvasSelection::Kind inferSelectionKind(int count, bool isGroup, int parentGroupId);
bool shouldHighlightOnly(CanvasSelection::Kind kind, CanvasItem* item, CanvasItem* primary, bool selected);
bool canGroupSelection(const QList<CanvasItem*>& selection);
bool canUngroupSelection(CanvasItem* primary, CanvasSelection::Kind kind, CanvasGroup* contextGroup);
bool shouldDrillIntoGroupMember(int kind, CanvasItem* primary, CanvasGroup* contextGroup, CanvasItem* item);
// 0 nothing, 1 select the item alone, 2 select its parent group, 3 toggle.
int resolveItemClick(CanvasSelection::Kind kind, CanvasItem* item, bool shift, bool control, bool drill,
                     bool itemIsSelectedPrimary);
// 0 nothing, 1 select the member, 2 edit the member's text, 3 edit the text.
int resolveDoubleClick(CanvasSelection::Kind kind, CanvasItem* item, bool isMember, bool isText,
                       bool selectedChildOfContext);
// 0 nothing, 1 or 2 select the context group and consume the press.
int resolvePriorityBlankPress(CanvasSelection::Kind kind, bool insideContextFrame, bool topmostIsContextMember,
                              bool insideContextFrameSingleChild);
int degenerateGroupActionAfterMemberRemoval(int memberCount);
QList<CanvasItem*> outerTransformTargets(CanvasSelection::Kind kind, CanvasItem* primary,
                                         const QList<CanvasItem*>& selection,
                                         const std::function<QList<CanvasItem*>(CanvasGroup*)>& flatten);
bool hasActiveOuterSelectionBox(CanvasSelection::Kind kind, bool offered, bool frameValid);

// --- Group transform session: previews of an outer gesture computed from the
// captured start state. ---
struct ItemStart {
    double x = 0, y = 0, w = 0, h = 0, rotation = 0;
    int fontSize = 0;
    double minWidth = 0, minHeight = 0;
};
struct SessionState {
    int kind = 0; // 0 none, 1 move, 2 rotate, 3 resize
    OrientedFrame startFrame;
    QPointF pivot;
    QPointF pressPoint;
    QPointF pressScenePoint;
    QList<ItemStart> items;
    int corner = 0; // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    double startRotation = 0;
};
struct PreviewItem {
    double x = 0, y = 0, w = 0, h = 0, rotation = 0;
};
struct Preview {
    bool valid = false;
    OrientedFrame frame;
    QList<PreviewItem> items;
    QPointF translation;
    double angle = 0;   // rotation: the swept angle
    double scale = 1;   // resize: the uniform scale
    QPointF anchor;     // resize: the fixed corner in the frame's unrotated coordinates
};
SessionState beginMove(const OrientedFrame& frame, const QList<ItemStart>& items, const QPointF& press);
SessionState beginRotate(const OrientedFrame& frame, const QList<ItemStart>& items, const QPointF& pivot,
                         const QPointF& press, const QPointF& pressScene);
SessionState beginResize(const OrientedFrame& frame, const QList<ItemStart>& items, int corner, const QPointF& press);
Preview previewMove(const SessionState& state, const QPointF& point);
Preview previewRotate(const SessionState& state, const QPointF& current, const QPointF& pivotScene);
Preview previewResize(const SessionState& state, const QPointF& point);
QPointF scalePaperPoint(const OrientedFrame& frame, const QPointF& point, const QPointF& anchor, double sx,
                        double sy);

// --- Group document operations. ---
void groupSelection(CanvasPaper* paper, const QVariant& extraData);
void ungroupSelection(CanvasPaper* paper, const QVariant& extraData);
bool dissolveDegenerateGroupIfNeeded(CanvasPaper* paper, CanvasGroup* group);
void reconcileGroupOrientedFrame(CanvasGroup* group, QQuickItem* paper);

// --- The text item. ---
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
