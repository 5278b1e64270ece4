import QtQuick 2.15
import QtQml.Models 2.15
import Canvas 1.0

// The canvas key shortcuts of the main window: each runs its editing action
// on the action controller of the current page when the controller allows it
// now. Without a controller (no tab selected) none is active; the arrow keys
// also stand aside while a text field has the focus, so they move its cursor.
Item {
    id: shortcuts
    property var controller: null
    property bool textFieldFocused: false

    readonly property var bindings: [
        { keys: ["Delete", "Backspace"], action: CanvasActionController.DeleteSelection },
        { keys: ["Ctrl+Z"], action: CanvasActionController.Undo },
        { keys: ["Ctrl+Y", "Ctrl+Shift+Z"], action: CanvasActionController.Redo },
        { keys: ["Escape"], action: CanvasActionController.Cancel },
        { keys: ["Ctrl+A"], action: CanvasActionController.SelectAll },
        { keys: ["Ctrl+C"], action: CanvasActionController.Copy },
        { keys: ["Ctrl+V"], action: CanvasActionController.Paste },
        { keys: ["Ctrl+X"], action: CanvasActionController.Cut },
        { keys: ["Ctrl+Shift+]"], action: CanvasActionController.BringToFront },
        { keys: ["Ctrl+Shift+["], action: CanvasActionController.SendToBack },
        { keys: ["Ctrl+]"], action: CanvasActionController.BringForward },
        { keys: ["Ctrl+["], action: CanvasActionController.SendBackward },
        { keys: ["Ctrl+G"], action: CanvasActionController.Group },
        { keys: ["Ctrl+Shift+G"], action: CanvasActionController.Ungroup },
        { keys: ["Left"], action: CanvasActionController.MoveLeft, arrow: true },
        { keys: ["Up"], action: CanvasActionController.MoveUp, arrow: true },
        { keys: ["Right"], action: CanvasActionController.MoveRight, arrow: true },
        { keys: ["Down"], action: CanvasActionController.MoveDown, arrow: true },
        { keys: ["Shift+Left"], action: CanvasActionController.ShiftMoveLeft, arrow: true },
        { keys: ["Shift+Up"], action: CanvasActionController.ShiftMoveUp, arrow: true },
        { keys: ["Shift+Right"], action: CanvasActionController.ShiftMoveRight, arrow: true },
        { keys: ["Shift+Down"], action: CanvasActionController.ShiftMoveDown, arrow: true }
    ]

    function run(action) {
        if (!controller || !controller.canExecute(action))
            return false
        return controller.execute(action)
    }

    Instantiator {
        model: shortcuts.bindings
        delegate: Shortcut {
            sequences: modelData.keys
            context: Qt.WindowShortcut
            enabled: shortcuts.enabled && shortcuts.controller !== null
                     && !(modelData.arrow === true && shortcuts.textFieldFocused)
            onActivated: shortcuts.run(modelData.action)
        }
    }
}
