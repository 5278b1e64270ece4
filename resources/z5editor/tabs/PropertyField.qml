import QtQuick 2.15
import QtQuick.Controls 2.15

// One numeric value of the property panels: a short label and a field.
// Typing a value and pressing Enter (or leaving the field) sends `edited`;
// when `scrubEnabled` is set, dragging the label sideways changes the
// value continuously (`step` per pixel), bracketed by `scrubStarted` and
// `scrubFinished`.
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

    implicitWidth: 100
    implicitHeight: 28

    function format(v) { return Number(v).toFixed(decimals) }
    // The shown text follows the value unless the user is typing a new one.
    property bool typing: false
    function sync() { if (!typing) input.text = format(value) }
    function clamp(v) { return Math.max(minimum, Math.min(maximum, v)) }

    onValueChanged: sync()
    onDecimalsChanged: sync()
    Component.onCompleted: sync()

    Text {
        id: labelText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(24, implicitWidth + 6)
        text: field.label
        font.pixelSize: 12
        color: field.enabled ? field.theme.textSecondary : field.theme.textMuted
        MouseArea {
            id: scrubArea
            objectName: "scrubArea"
            anchors.fill: parent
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
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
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
