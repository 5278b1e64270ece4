// The in-place editor of a canvas text: fills the text item, mirrors with its
// flip and forwards the editor's interface to the item.
import QtQuick 2.15

Item {
    id: root
    anchors.fill: parent

    property bool flipH: false
    property bool flipV: false
    property alias text: area.text
    property alias textDocument: area.textDocument
    property alias font: area.font
    property alias color: area.color
    property alias selectedTextColor: area.selectedTextColor
    property alias placeholderTextColor: area.placeholderTextColor
    property alias cursorPosition: area.cursorPosition
    property alias selectionStart: area.selectionStart
    property alias selectionEnd: area.selectionEnd
    property alias length: area.length
    property alias horizontalAlignment: area.horizontalAlignment
    property alias placeholderText: area.placeholderText
    property alias canvasEditing: area.canvasEditing
    property alias styleGestureActive: area.styleGestureActive
    property alias boxReflowActive: area.boxReflowActive
    property alias selectionColor: area.canvasSelectionColor
    readonly property bool editorHasActiveFocus: area.activeFocus
    property int verticalTextAlignment: 0

    signal escapePressed()
    signal textEditedByUser(string text)
    signal compositionLayoutNeeded(string committedText, string preeditText, int cursorPosition,
                                   int selectionStart, int selectionEnd, bool composing)
    signal editorFocusChanged()

    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: root.flipH ? -1 : 1
        yScale: root.flipV ? -1 : 1
    }

    function select(start, end) { area.select(start, end) }
    function deselect() { area.deselect() }
    function selectAllText() { area.selectAll() }
    function forceEditorFocus() { area.forceActiveFocus() }
    function clearEditorFocus() { area.deselect(); area.focus = false }
    function enforceMaxTextLengthAndNotify() { area.enforceMaxTextLengthAndNotify() }
    function refreshCursorPosition(pos, selStart, selEnd) { area.refreshCursorPosition(pos, selStart, selEnd) }

    CanvasTextArea {
        id: area
        objectName: "canvasTextArea"
        anchors.fill: parent
        anchors.leftMargin: 7
        anchors.topMargin: 6
        anchors.rightMargin: 7
        anchors.bottomMargin: 6
        verticalAlignment: root.verticalTextAlignment === 2 ? TextEdit.AlignVCenter
                         : root.verticalTextAlignment === 1 ? TextEdit.AlignBottom : TextEdit.AlignTop
        onEscapePressed: root.escapePressed()
        onTextEditedByUser: root.textEditedByUser(text)
        onCompositionLayoutNeeded: root.compositionLayoutNeeded(committedText, preeditText, cursorPosition,
                                                                selectionStart, selectionEnd, composing)
        onActiveFocusChanged: root.editorFocusChanged()
    }
}
