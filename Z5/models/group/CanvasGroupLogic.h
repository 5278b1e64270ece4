#pragma once
// The rules that make groups behave as units: which selections can be
// grouped or ungrouped, what a click, a double click or a press on empty
// paper does when groups are involved, which items an outer move, rotate or
// resize acts on, which parts of the outer selection box show, and what
// becomes of a group that lost members. Pure functions of their arguments:
// the document gathers the facts, asks, and carries out the outcome. A null
// pointer never fails; it only makes the conditions that need it false.

#include "CanvasSelection.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>

class CanvasGroup;
class CanvasItem;

class CanvasGroupLogic {
public:
    CanvasGroupLogic() = delete;

    // The outcomes, as the integers the document acts on.
    enum class ItemClickAction { None = 0, SelectItem = 1, SelectParentGroup = 2, ToggleSelection = 3 };
    enum class DoubleClickAction { None = 0, SelectMember = 1, EditMemberText = 2, EditText = 3 };
    enum class BlankPressAction { None = 0, SelectGroupFromBlank = 1, SelectGroupInFrame = 2 };
    enum class DegenerateGroupAction { None = 0, DeleteGroup = 1, Ungroup = 2 };

    struct ItemClickInput {
        CanvasSelection::Kind kind = CanvasSelection::None;
        CanvasItem* selectedItem = nullptr;
        CanvasGroup* contextGroup = nullptr;
        QList<CanvasItem*> selection;
        CanvasItem* item = nullptr;
        bool shiftHeld = false;
        // Control (Command on macOS).
        bool controlHeld = false;
        // shouldDrillIntoGroupMember(kind, selectedItem, contextGroup, item).
        bool drillIntoMember = false;
        bool itemInSelection = false;
    };
    struct DoubleClickInput {
        CanvasSelection::Kind kind = CanvasSelection::None;
        CanvasItem* selectedItem = nullptr;
        CanvasGroup* contextGroup = nullptr;
        QList<CanvasItem*> selection;
        CanvasItem* item = nullptr;
        bool inGroup = false;
        // itemType() is "CanvasText".
        bool isText = false;
        // SingleChild, the item is in the context group and selected.
        bool isActiveMember = false;
    };
    struct BlankPressInput {
        QPointF point;
        CanvasSelection::Kind kind = CanvasSelection::None;
        QRectF contextRect;
        QRectF selectedGroupBounds;
        bool insideContextFrame = false;
        bool insideSelectedGroup = false;
        bool hitsContextMember = false;
        bool hitsSelectedGroupMember = false;
        bool insideContextFrameAsChild = false;
    };

    // Two or more items, none null, locked or in a group.
    static bool canGroupSelection(const QList<CanvasItem*>& items);
    static bool canUngroupSelection(const CanvasItem* selectedItem, CanvasSelection::Kind kind,
                                    const CanvasGroup* contextGroup);
    static QList<int> ungroupSelectionTargetIds(CanvasSelection::Kind kind, const QList<int>& ids);
    static DegenerateGroupAction degenerateGroupActionAfterMemberRemoval(int memberCount);
    // Member ids by z, ties by position in the reference list.
    static QList<int> childIdsSortedByZ(const QList<CanvasItem*>& members, const QList<CanvasItem*>& reference);
    // The list place of the topmost of the items (0 when none is listed).
    static int groupInsertIndex(const QList<CanvasItem*>& items, const QList<CanvasItem*>& reference);

    static CanvasSelection::Kind inferSelectionKind(int selectedCount, bool selectedIsGroup, int selectedParentGroupId);
    // Does a click on this member select the member rather than its group?
    static bool shouldDrillIntoGroupMember(CanvasSelection::Kind kind, const CanvasItem* selectedItem,
                                           const CanvasGroup* contextGroup, const CanvasItem* clicked);
    static ItemClickAction resolveItemClick(const ItemClickInput& input);
    static DoubleClickAction resolveDoubleClick(const DoubleClickInput& input);
    static BlankPressAction resolvePriorityBlankPress(const BlankPressInput& input);
    static bool shouldHighlightOnly(CanvasSelection::Kind kind, const CanvasItem* item, const CanvasItem* selectedItem,
                                    bool inSelection);

    using MembersOf = std::function<QList<CanvasItem*>(CanvasGroup*)>;
    static QList<CanvasItem*> outerTransformTargets(CanvasSelection::Kind kind, CanvasItem* selectedItem,
                                                    const QList<CanvasItem*>& selection, const MembersOf& membersOf);
    static bool hasActiveOuterSelectionBox(CanvasSelection::Kind kind, bool outerBoxAllowed, bool frameHasArea);
    static bool usesContextRectOnly(CanvasSelection::Kind kind);
    static bool blankPressBeforeOuterBox(CanvasSelection::Kind kind);
    // outerHandle 9 is the interior of the outer box.
    static bool shouldUseOuterMoveCursor(bool outerMoveActive, int outerHandle);
    static bool shouldClearSelectionOnOuterRelease(CanvasSelection::Kind kind, bool changedByDrag, bool pressTookGroup);
    static bool shouldShowOuterRotateHandle(CanvasSelection::Kind kind);
};
