import QtQuick 2.15
import QtQuick.Controls 2.15

// The distortion pop-up of the canvas tool bar: nine distortion styles and
// a strength of 0 to 100. Picking, typing, stepping ("+" / "-") and slider
// releases preview the distortion; the restore button removes it; the tool
// bar makes the last preview final when the pop-up closes.
Item {
    id: root

    property int curveValue: 0
    property int originalValue: 0
    property int originalNumber: -1
    property int selectedNumber: -1
    property bool m_bPreview: false
    property bool m_bDistort: false
    property bool m_bApply: false
    property string i18n: ""

    signal applyDistortionParam(var distortData)
    signal restoreDistortionParam()
    signal hide()
    // A button of the pop-up was clicked (the tool bar reports it).
    signal buttonClicked(string name, string title)

    readonly property int shadowMargin: 8

    width: 320 + 2 * shadowMargin
    height: 500 + 2 * shadowMargin
    focus: true

    function defaultStrength(style) {
        return style === 1 || style === 2 ? 30 : 40
    }

    function send(type, value, preview) {
        applyDistortionParam({ "distortType": type, "distortValue": value, "bDdistort": m_bDistort,
                               "bApply": false, "bPreView": preview })
    }

    function report(name, title) {
        buttonClicked(name, title)
    }

    function pick(style) {
        if (selectedNumber === style) {
            selectedNumber = -1
            curveValue = 0
            m_bPreview = false
            send(-1, 0, false)
            return
        }
        selectedNumber = style
        curveValue = defaultStrength(style)
        m_bPreview = true
        send(style, curveValue, true)
    }

    function step(delta) {
        m_bPreview = true
        if (selectedNumber === -1)
            return
        var next = Math.max(0, Math.min(100, curveValue + delta))
        if (next === curveValue)
            return
        curveValue = next
        send(selectedNumber, curveValue, m_bPreview)
    }

    Keys.onPressed: {
        if (event.text === "+" || event.text === "-") {
            step(event.text === "+" ? 1 : -1)
            event.accepted = true
        }
    }

    Rectangle {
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
            text: qsTranslate("ElementDistortionPopup", "cut_warp")
            font.pixelSize: 16
            color: "#191A1A"
        }

        Button {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: title.verticalCenter
            width: 24
            height: 24
            text: "\u2715"
            flat: true
            onClicked: {
                root.m_bPreview = true
                root.hide()
                root.report("warp_off", "扭曲关闭")
            }
        }

        Grid {
            id: styles
            x: 16
            y: 52
            columns: 3
            spacing: 12

            Repeater {
                model: 9
                delegate: Rectangle {
                    objectName: "style" + (index + 1)
                    width: 88
                    height: 88
                    radius: 8
                    color: "#F7F7F7"
                    border.width: 2
                    border.color: root.selectedNumber === index + 1 ? "#30CCD8" : "transparent"

                    Image {
                        anchors.centerIn: parent
                        width: 64
                        height: 64
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/images/elementDistortion/" + (index + 1) + "@2x.png"
                    }
                    Text {
                        x: 6
                        y: 4
                        text: index + 1
                        font.pixelSize: 12
                        color: "#191A1A"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.pick(index + 1)
                    }
                }
            }
        }

        Text {
            id: adjust
            x: 16
            y: styles.y + styles.height + 24
            text: qsTranslate("ElementDistortionPopup", "cut_Adjust")
            font.pixelSize: 14
            color: "#191A1A"
        }

        TextField {
            id: strengthField
            objectName: "strengthField"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: adjust.verticalCenter
            width: 56
            height: 28
            horizontalAlignment: TextInput.AlignHCenter
            text: root.curveValue
            enabled: root.selectedNumber !== -1
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            onTextEdited: {
                var typed = parseInt(text)
                if (isNaN(typed))
                    return
                var clamped = Math.max(0, Math.min(100, typed))
                if (clamped !== typed)
                    text = clamped
                if (clamped === root.curveValue)
                    return
                root.curveValue = clamped
                root.m_bPreview = true
                root.send(root.selectedNumber, root.curveValue, root.m_bPreview)
            }
            Keys.onPressed: {
                if (event.text === "+" || event.text === "-") {
                    root.step(event.text === "+" ? 1 : -1)
                    event.accepted = true
                }
            }
        }

        Slider {
            id: strengthSlider
            objectName: "strengthSlider"
            x: 16
            y: adjust.y + 36
            width: parent.width - 32
            from: 0
            to: 100
            stepSize: 1
            value: root.curveValue
            enabled: root.selectedNumber !== -1
            onMoved: root.curveValue = Math.round(value)
            onPressedChanged: {
                if (pressed)
                    return
                root.m_bPreview = true
                root.send(root.selectedNumber, root.curveValue, root.m_bPreview)
            }
        }

        Button {
            id: restoreButton
            objectName: "restoreButton"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: 288
            height: 36
            text: qsTranslate("ElementDistortionPopup", "cut_unwarp")
            enabled: root.selectedNumber !== -1
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: text
            onClicked: {
                root.selectedNumber = -1
                root.curveValue = 0
                root.send(-1, 0, true)
                root.report("warp_off", "扭曲关闭")
            }
        }
    }
}
