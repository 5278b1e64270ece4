import QtQuick 2.15
import QtQuick.Controls 2.15

// The text-curve pop-up of the canvas tool bar: a curvature from -100 to 100
// typed, stepped with "+" / "-" or dragged, previewed as it changes (drags at
// most every 100 ms), then applied or cancelled. The tool bar sets the
// values while "suppressApply" is true, so they are not sent back.
Item {
    id: root

    property int curveValue: 0
    property int originalValue: 0
    property bool suppressApply: false
    property bool skipRestoreOnClose: false
    property bool m_preView: true
    property string i18n: ""

    signal applyCurvature(int curvature, bool preView)
    signal hide()
    // A button of the pop-up was clicked (the tool bar reports it).
    signal buttonClicked(string name, string title)

    readonly property int shadowMargin: 8
    // A slider change waiting for the 100 ms throttle.
    property bool pendingSend: false

    width: 332 + 2 * shadowMargin
    height: 156 + 2 * shadowMargin

    function send() {
        applyCurvature(curveValue, m_preView)
    }

    function clamp(value) {
        return Math.max(-100, Math.min(100, value))
    }

    function report(name, title) {
        buttonClicked(name, title)
    }

    onCurveValueChanged: {
        if (parseInt(valueField.text) !== curveValue)
            valueField.text = curveValue
        if (suppressApply)
            return
        if (slider.pressed) {
            if (throttle.running) {
                pendingSend = true
            } else {
                send()
                throttle.start()
            }
            return
        }
        send()
    }

    Component.onDestruction: {
        if (!skipRestoreOnClose && curveValue !== originalValue)
            applyCurvature(originalValue, m_preView)
    }

    Timer {
        id: throttle
        interval: 100
        repeat: true
        onTriggered: {
            if (root.pendingSend) {
                root.pendingSend = false
                root.send()
            }
            if (!slider.pressed)
                stop()
        }
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        anchors.margins: root.shadowMargin
        radius: 12
        color: "#FFFFFF"
        border.color: "#DEE0E0"
        border.width: 1

        Text {
            id: title
            x: 16
            y: 16
            text: qsTranslate("TextCurvePopup", "cut_curveValue")
            font.pixelSize: 14
            color: "#191A1A"
        }

        TextField {
            id: valueField
            objectName: "curveValueField"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: title.verticalCenter
            width: 56
            height: 28
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: 14
            text: "0"
            validator: RegularExpressionValidator { regularExpression: /-?[0-9]*/ }
            onTextEdited: {
                var typed = parseInt(text)
                if (isNaN(typed))
                    return
                var clamped = root.clamp(typed)
                root.curveValue = clamped
                if (clamped !== typed)
                    text = clamped
            }
            Keys.onPressed: {
                if (event.text === "+" || event.text === "-") {
                    var stepped = root.clamp(root.curveValue + (event.text === "+" ? 1 : -1))
                    root.curveValue = stepped
                    event.accepted = true
                }
            }
        }

        Row {
            id: sliderRow
            x: 16
            y: 60
            spacing: 12

            Rectangle {
                objectName: "concaveIcon"
                width: 24
                height: 24
                radius: 12
                color: root.curveValue < 0 ? "#30CCD8" : "#EDEFF3"
                Text { anchors.centerIn: parent; text: "\u25E1"; color: root.curveValue < 0 ? "white" : "#191A1A" }
            }

            Slider {
                id: slider
                objectName: "curveSlider"
                width: 220
                height: 24
                from: -100
                to: 100
                stepSize: 1
                value: root.curveValue
                onMoved: root.curveValue = Math.round(value)
                onPressedChanged: {
                    if (pressed)
                        return
                    throttle.stop()
                    root.pendingSend = false
                    if (!root.suppressApply)
                        root.send()
                }
            }

            Rectangle {
                objectName: "bulgeIcon"
                width: 24
                height: 24
                radius: 12
                color: root.curveValue > 0 ? "#30CCD8" : "#EDEFF3"
                Text { anchors.centerIn: parent; text: "\u25E0"; color: root.curveValue > 0 ? "white" : "#191A1A" }
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Button {
                id: cancelButton
                objectName: "cancelButton"
                width: 142
                height: 36
                text: qsTranslate("TextCurvePopup", "cut_Cancel")
                enabled: root.curveValue !== root.originalValue
                onClicked: {
                    root.skipRestoreOnClose = true
                    root.applyCurvature(root.originalValue, root.m_preView)
                    root.hide()
                    root.report("text_curve_off", "文字曲线关闭")
                }
            }

            Button {
                id: applyButton
                objectName: "applyButton"
                width: 142
                height: 36
                text: qsTranslate("TextCurvePopup", "cut_Apply")
                onClicked: {
                    root.m_preView = false
                    root.skipRestoreOnClose = true
                    root.applyCurvature(root.curveValue, false)
                    root.hide()
                    root.report("text_curve_confirmed", "文字曲线确定")
                }
            }
        }
    }
}
