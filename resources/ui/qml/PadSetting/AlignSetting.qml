import QtQuick 2.15
import "qrc:/ui/qml/Common"

// The alignment aid of print-then-cut: how the aid frame is made, with
// "skip" (no aid frame) and "create aid frame".
Rectangle {
    id: page

    property int selectPad: 1

    signal jumpPadSeting()
    signal skipAlign()

    function report(name, title) {
        if (typeof webBridge === "undefined" || !webBridge)
            return
        webBridge.reportEvent("PCElementClick",
                                  { "page_code": "dorpc00054", "page_name": "print_cut_counter_support\u200B",
                                    "page_title": "打印后切割对位辅助" },
                                  { "element_type": "button", "element_name": name, "element_title": title })
    }

    color: "#FFFFFF"
    implicitWidth: 483
    implicitHeight: layout.implicitHeight + 25 + 16

    Column {
        id: layout
        x: 20
        y: 25
        width: page.width - 40
        spacing: 16

        Text {
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_setAlignFrame"))
            font.pixelSize: 16
            font.bold: true
            color: "#232530"
        }
        Row {
            spacing: 11
            Repeater {
                model: page.selectPad === 2
                       ? ["qrc:/images/calication/align_long_pad.png", "qrc:/images/calication/align_long.png"]
                       : ["qrc:/images/calication/align_short_pad.png", "qrc:/images/calication/align_short.png"]
                delegate: Item {
                    width: 216
                    height: 216
                    Image {
                        objectName: "stepPicture"
                        anchors.fill: parent
                        source: modelData
                        fillMode: Image.PreserveAspectFit
                    }
                    Text {
                        x: 8
                        y: 8
                        text: String(index + 1)
                        font.pixelSize: 14
                        font.bold: true
                        color: "#232530"
                    }
                }
            }
        }
        Text {
            width: parent.width
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_setAlignFrameDesc"))
            font.pixelSize: 14
            color: "#434756"
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 16
            PadButton {
                objectName: "skipButton"
                radius: 32
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_skip"))
                onClicked: {
                    // Reported first: jumpPadSeting replaces this page.
                    page.report("without_guide_frame", "不需要辅助框")
                    page.skipAlign()
                    page.jumpPadSeting()
                }
            }
            PadButton {
                objectName: "createButton"
                radius: 32
                border.width: 0
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_createAlignFrame"))
                textColor: "#FFFFFF"
                color: hover.containsMouse || hover.pressed ? "#313441" : "#191B23"
                onClicked: {
                    page.report("with_guide_frame", "创建辅助框")
                    page.jumpPadSeting()
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
            }
        }
    }
}
