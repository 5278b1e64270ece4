import QtQuick 2.15
import QtQuick.Controls 2.15

// One box of the popup layer: title, close icon, message and a row of
// buttons; a button resolves the box with its role.
Rectangle {
    id: box

    property string title: ""
    property string message: ""
    property string source: ""
    property var buttons: []

    signal resolved(string role)
    signal closed()

    function resolve(role) { resolved(role) }

    implicitWidth: 538
    implicitHeight: content.implicitHeight + 40
    width: implicitWidth
    height: implicitHeight
    radius: 12
    color: "white"
    scale: 0.9
    opacity: 0

    Behavior on scale { NumberAnimation { duration: 120 } }
    Behavior on opacity { NumberAnimation { duration: 120 } }
    Component.onCompleted: {
        scale = 1
        opacity = 1
    }

    Column {
        id: content
        x: 20
        y: 20
        width: box.width - 40
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, 28)

            Text {
                id: titleText
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: box.title
                font.pixelSize: 16
                font.bold: true
                color: "#232530"
            }

            Image {
                objectName: "closeIcon"
                width: 28
                height: 28
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/settingpage/close_black.png"

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: box.closed()
                }
            }
        }

        Text {
            width: parent.width
            text: box.message
            font.pixelSize: 14
            color: "#5B5F70"
            wrapMode: Text.Wrap
        }

        Item {
            width: parent.width
            height: 10
        }

        Row {
            anchors.right: parent.right
            spacing: 12

            Repeater {
                model: box.buttons

                Button {
                    id: button
                    property bool primary: modelData.role === "ok"
                    text: modelData.text
                    horizontalPadding: 15
                    implicitWidth: Math.max(88, contentItem.implicitWidth + leftPadding + rightPadding)
                    onClicked: box.resolve(modelData.role)

                    contentItem: Text {
                        text: button.text
                        font.pixelSize: 14
                        color: button.primary ? "#FFFFFF" : "#191B23"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    background: Rectangle {
                        radius: 32
                        color: button.primary ? (button.hovered || button.pressed ? "#313441" : "#191B23")
                                              : "transparent"
                        border.width: button.primary ? 0 : 1
                        border.color: "#DEE0E0"
                    }
                }
            }
        }
    }
}
