import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Canvas 1.0
import "../canvas/common"

// One numeric value of the property panels: a short label and a field.
// The field shows the value the way the editor's language writes numbers
// (its decimal sign and digits) and reads what is typed in that form or in
// the C form ("40.5"). Pressing Enter, or leaving the field, on a number
// sends `edited` with it clamped to the field's range; a text that is no
// number is refused. Either way the field then shows the value again, as
// it does whenever the value changes or `drop()` is called (a new
// selection), so it always shows what the item holds. When `scrubEnabled`
// is set, dragging the label sideways changes the value continuously
// (`step` per pixel), bracketed by `scrubStarted` and `scrubFinished`.
//
// The field is never narrower than its value; the label takes the rest of
// the width, 6 pixels away from the field (on its right in a right-to-left
// language), and wraps when it does not fit. The least width the field
// needs (its widest label word, the gap and the value) is its implicit and
// minimum width in a layout.
Item {
    id: field
    property QtObject theme
    property string label
    property real value: 0
    property int decimals: 1
    property real step: 1
    property real minimum: -1e9
    property real maximum: 1e9
    property bool scrubEnabled: false
    readonly property bool scrubbing: scrubArea.pressed && scrubEnabled
    readonly property alias input: input

    signal edited(real value)
    signal scrubStarted()
    signal scrubMoved(real value)
    signal scrubFinished()

    readonly property int gap: 6
    // The value at its widest: what it shows, and three digits at least.
    readonly property real fieldMinimumWidth: Math.ceil(Math.max(valueMetrics.advanceWidth, digitsMetrics.advanceWidth))
                                              + input.leftPadding + input.rightPadding + 2
    implicitWidth: labelText.wordWidth + gap + fieldMinimumWidth
    implicitHeight: Math.max(28, labelText.height)
    Layout.minimumWidth: implicitWidth

    TextMetrics {
        id: valueMetrics
        font: input.font
        text: input.text
    }
    TextMetrics {
        id: digitsMetrics
        font: input.font
        text: "000"
    }

    // The editor's language ("" before the editor's language helper is
    // there: the program's).
    readonly property string language: typeof Z5I18n !== "undefined" && Z5I18n ? Z5I18n.locale : ""
    function format(v) { return NumberFieldText.format(v, decimals, language) }
    // The shown text follows the value unless the user is typing a new one.
    property bool typing: false
    function sync() { if (!typing) input.text = format(value) }
    function clamp(v) { return Math.max(minimum, Math.min(maximum, v)) }
    // Forgets what is being typed and shows the value.
    function drop() {
        typing = false
        sync()
    }
    // Takes what was typed: a number goes out clamped, anything else is
    // refused; then the field shows the value (the item may have kept
    // another one than the number sent).
    function commit() {
        if (!typing)
            return
        typing = false
        var v = NumberFieldText.read(input.text, language)
        if (v !== undefined && Math.abs(clamp(v) - value) > 1e-9)
            edited(clamp(v))
        sync()
    }

    // What the value belongs to (the selection): when it changes, what was
    // typed for the one before is dropped.
    property var subject: null
    onSubjectChanged: drop()

    // The item changed under the field: it shows the item.
    onValueChanged: drop()
    onDecimalsChanged: sync()
    onLanguageChanged: sync()
    Component.onCompleted: sync()

    WrapLabel {
        id: labelText
        objectName: "fieldLabel"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        maxWidth: field.width - field.gap - field.fieldMinimumWidth
        plainText: field.label
        pixelSize: 12
        color: field.enabled ? field.theme.textSecondary : field.theme.textMuted
        MouseArea {
            id: scrubArea
            objectName: "scrubArea"
            anchors.fill: parent
            // The gap to the field belongs to the label.
            anchors.rightMargin: -field.gap
            enabled: field.scrubEnabled && field.enabled
            cursorShape: enabled ? Qt.SizeHorCursor : Qt.ArrowCursor
            property real startX: 0
            property real startValue: 0
            onPressed: {
                startX = mouse.x
                startValue = field.value
                field.scrubStarted()
            }
            onPositionChanged: {
                if (pressed)
                    field.scrubMoved(field.clamp(startValue + (mouse.x - startX) * field.step))
            }
            onReleased: field.scrubFinished()
            onCanceled: field.scrubFinished()
        }
    }

    TextField {
        id: input
        objectName: "input"
        anchors.left: labelText.right
        anchors.leftMargin: field.gap
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 28
        font.pixelSize: 12
        selectByMouse: true
        leftPadding: 6
        rightPadding: 6
        topPadding: 2
        bottomPadding: 2
        // Everything may be typed; what is no number is refused on Enter.
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
        }
        onTextEdited: field.typing = true
        onEditingFinished: field.commit()
    }
}
