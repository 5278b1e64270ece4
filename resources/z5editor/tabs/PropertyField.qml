import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../canvas/common"

// One numeric value of the property panels: a short label and a field.
// Typing a value and pressing Enter (or leaving the field) sends `edited`;
// when `scrubEnabled` is set, dragging the label sideways changes the
// value continuously (`step` per pixel), bracketed by `scrubStarted` and
// `scrubFinished`.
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

    function format(v) { return Number(v).toFixed(decimals) }
    // The shown text follows the value unless the user is typing a new one.
    property bool typing: false
    function sync() { if (!typing) input.text = format(value) }
    function clamp(v) { return Math.max(minimum, Math.min(maximum, v)) }

    onValueChanged: sync()
    onDecimalsChanged: sync()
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
        validator: DoubleValidator { bottom: field.minimum; top: field.maximum; notation: DoubleValidator.StandardNotation }
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
        }
        onTextEdited: field.typing = true
        onEditingFinished: {
            if (!field.typing)
                return
            field.typing = false
            var v = Number(text.replace(",", "."))
            if (text.length > 0 && isFinite(v) && Math.abs(field.clamp(v) - field.value) > 1e-9)
                field.edited(field.clamp(v))
            field.sync()
        }
    }
}
