// The text area of the in-place editor: composes text, holds the caret and
// the focus, keeps the text within 500 UTF-16 units and tells the item what
// the user typed.
import QtQuick 2.15
import QtQuick.Controls 2.15

TextArea {
    id: area

    property bool canvasEditing: false
    property bool styleGestureActive: false
    property bool boxReflowActive: false
    property int maxTextLength: 500
    property color canvasSelectionColor: "#4D30CCD8"
    property color caretColor: "transparent"
    property bool staleCompositionReleased: false
    property bool inLimitStep: false
    property string lastValidText: ""
    property int lastValidCursor: 0

    signal escapePressed()
    signal textEditedByUser(string text)
    signal compositionLayoutNeeded(string committedText, string preeditText, int cursorPosition,
                                   int selectionStart, int selectionEnd, bool composing)

    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
    padding: 0
    leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
    leftInset: 0; rightInset: 0; topInset: 0; bottomInset: 0
    textMargin: 0
    color: "#000000"
    placeholderTextColor: color
    selectedTextColor: color
    selectionColor: canvasSelectionColor
    placeholderText: qsTr("双击输入")
    readOnly: !canvasEditing
    selectByMouse: canvasEditing
    activeFocusOnPress: canvasEditing
    background: null

    function paperScale() {
        var p = area.parent
        while (p) {
            if (p.scale > 0 && p.zoom !== undefined)
                return p.scale
            p = p.parent
        }
        return 1
    }
    function hasSelection() { return selectionEnd > selectionStart }
    function effectiveComposition() {
        return preeditText.length > 0 || (inputMethodComposing && !staleCompositionReleased)
    }
    function updateCaretAppearance() {
        caretColor = (canvasEditing && !hasSelection()) ? "#30CCD8" : "transparent"
    }
    function updateWatchdog() {
        if ((preeditText.length === 0 && inputMethodComposing))
            watchdog.restart()
        else
            watchdog.stop()
    }
    function scheduleSync() {
        Qt.callLater(function() {
            if (canvasEditing && !inLimitStep && !effectiveComposition())
                enforceMaxTextLengthAndNotify()
        })
    }
    function enforceMaxTextLengthAndNotify() {
        if (inLimitStep)
            return
        inLimitStep = true
        if (length <= maxTextLength) {
            lastValidText = text
            lastValidCursor = cursorPosition
        } else if (lastValidText.length >= maxTextLength) {
            var growth = length - lastValidText.length
            if (growth >= 1 && growth <= 32) {
                text = lastValidText
                cursorPosition = Math.min(lastValidCursor, length)
            } else {
                var caret = Math.min(cursorPosition, maxTextLength)
                text = text.substring(0, maxTextLength)
                cursorPosition = caret
                lastValidText = text
                lastValidCursor = cursorPosition
            }
        } else {
            var c = Math.min(cursorPosition, maxTextLength)
            text = text.substring(0, maxTextLength)
            cursorPosition = c
            lastValidText = text
            lastValidCursor = cursorPosition
        }
        inLimitStep = false
        textEditedByUser(text)
        if (length > maxTextLength)
            Qt.callLater(enforceMaxTextLengthAndNotify)
    }
    function limitedPaste() {
        if (!canvasEditing || inLimitStep)
            return
        var room = maxTextLength - (length - (selectionEnd - selectionStart))
        if (room <= 0)
            return
        paste()
        enforceMaxTextLengthAndNotify()
    }
    function refreshCursorPosition(pos, selStart, selEnd) {
        if (!canvasEditing)
            return
        var p = (pos === undefined || pos === null || pos < 0) ? cursorPosition : pos
        var s = (selStart === undefined || selStart === null || selStart < 0) ? selectionStart : selStart
        var e = (selEnd === undefined || selEnd === null || selEnd < 0) ? selectionEnd : selEnd
        Qt.callLater(function() {
            if (s >= 0 && e > s) {
                select(Math.max(0, Math.min(s, length)), Math.max(0, Math.min(e, length)))
            } else {
                if (p > 0)
                    cursorPosition = p - 1
                else if (length > 0)
                    cursorPosition = 1
                cursorPosition = Math.min(p, length)
            }
            caretColor = "transparent"
            updateCaretAppearance()
        })
    }

    cursorDelegate: Rectangle {
        width: Math.max(1, 2 / area.paperScale())
        color: area.caretColor
        visible: !area.hasSelection()
    }

    Timer {
        id: blink
        interval: 500
        repeat: true
        running: area.visible && area.canvasEditing && !area.readOnly && !area.styleGestureActive && !area.hasSelection()
        onTriggered: area.caretColor = Qt.colorEqual(area.caretColor, "#30CCD8") ? "transparent" : "#30CCD8"
    }
    Timer {
        id: watchdog
        interval: 80
        onTriggered: {
            if (area.canvasEditing && area.preeditText.length === 0 && area.inputMethodComposing) {
                area.staleCompositionReleased = true
                area.compositionLayoutNeeded(area.text, "", area.cursorPosition, area.selectionStart,
                                             area.selectionEnd, false)
                Qt.callLater(function() {
                    if (area.canvasEditing && !area.effectiveComposition())
                        area.enforceMaxTextLengthAndNotify()
                })
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        z: 1000
        visible: !area.canvasEditing
        enabled: !area.canvasEditing
        acceptedButtons: Qt.NoButton
        hoverEnabled: false
    }

    onCanvasEditingChanged: {
        if (canvasEditing) {
            watchdog.stop()
            staleCompositionReleased = false
            updateCaretAppearance()
            lastValidText = text
            lastValidCursor = cursorPosition
            Qt.callLater(function() {
                if (!area.canvasEditing)
                    return
                area.forceActiveFocus()
                if (area.length > 0 && area.cursorPosition === 0 && !area.hasSelection())
                    area.cursorPosition = area.length
                area.lastValidText = area.text
                area.lastValidCursor = area.cursorPosition
                area.updateCaretAppearance()
            })
        } else {
            caretColor = "transparent"
            styleGestureActive = false
            Qt.callLater(function() {
                if (area.canvasEditing)
                    return
                area.deselect()
                area.focus = false
                area.caretColor = "transparent"
            })
        }
    }
    onSelectionStartChanged: updateCaretAppearance()
    onSelectionEndChanged: updateCaretAppearance()
    onStyleGestureActiveChanged: updateCaretAppearance()
    onTextChanged: if (canvasEditing && !inLimitStep) scheduleSync()
    onContentHeightChanged: if (canvasEditing && !boxReflowActive && !effectiveComposition()) scheduleSync()
    onPreeditTextChanged: {
        if (!canvasEditing || inLimitStep)
            return
        if (preeditText.length > 0)
            staleCompositionReleased = false
        updateWatchdog()
        compositionLayoutNeeded(text, preeditText, cursorPosition, selectionStart, selectionEnd,
                                effectiveComposition())
    }
    onInputMethodComposingChanged: {
        if (!canvasEditing || inLimitStep)
            return
        if (!inputMethodComposing)
            staleCompositionReleased = false
        updateWatchdog()
        compositionLayoutNeeded(text, preeditText, cursorPosition, selectionStart, selectionEnd,
                                effectiveComposition())
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Escape) {
            event.accepted = true
            area.escapePressed()
            return
        }
        if (!canvasEditing)
            return
        if (event.matches(StandardKey.Paste)) {
            event.accepted = true
            limitedPaste()
            return
        }
        if (length >= maxTextLength && !hasSelection()) {
            if (event.matches(StandardKey.Copy) || event.matches(StandardKey.Cut)
                    || event.matches(StandardKey.SelectAll))
                return
            var k = event.key
            if (k === Qt.Key_Backspace || k === Qt.Key_Delete || k === Qt.Key_Left || k === Qt.Key_Right
                    || k === Qt.Key_Up || k === Qt.Key_Down || k === Qt.Key_Home || k === Qt.Key_End
                    || k === Qt.Key_Tab)
                return
            if (event.text.length > 0 || k === Qt.Key_Return || k === Qt.Key_Enter)
                event.accepted = true
        }
    }
    Keys.onReleased: {
        if (canvasEditing && !event.isAutoRepeat
                && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space))
            scheduleSync()
    }
}
