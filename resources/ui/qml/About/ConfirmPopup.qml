import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// Asks whether to stop an update in progress: "cut_Exit" confirms, Continue
// and the close icon keep it going. Not modal; a press outside closes it.
Popup {
    id: popup

    signal confirmed()
    signal continued()

    width: 560
    height: 202
    modal: false
    closePolicy: Popup.CloseOnPressOutside
    padding: 30
    background: Rectangle {
        radius: 24
        color: "#FFFFFF"
        border.color: "#1A000000"
    }

    Column {
        anchors.fill: parent
        spacing: 24
        Item {
            width: parent.width
            height: 48
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Version_Update"))
                font.pixelSize: 20
                font.bold: true
                color: "#171717"
            }
            Text {
                objectName: "confirmClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                text: "\u00D7"
                font.pixelSize: 22
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        popup.close()
                        popup.continued()
                    }
                }
            }
        }
        Text {
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_aboutdorvik_upgrading_quit_confirm"))
            font.pixelSize: 16
            color: "#3D3D3D"
        }
        Row {
            anchors.right: parent.right
            spacing: 16
            Button {
                objectName: "confirmExit"
                height: 40
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Exit"))
                onClicked: {
                    popup.close()
                    popup.confirmed()
                }
            }
            Rectangle {
                objectName: "confirmContinue"
                height: 40
                width: goOn.implicitWidth + 40
                radius: 20
                color: continueArea.containsMouse || continueArea.pressed ? "#454545" : "#171717"
                Text {
                    id: goOn
                    anchors.centerIn: parent
                    text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_aboutdorvik_upgrading_continue"))
                    color: "#FFFFFF"
                    font.pixelSize: 16
                }
                MouseArea {
                    id: continueArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        popup.close()
                        popup.continued()
                    }
                }
            }
        }
    }
}
