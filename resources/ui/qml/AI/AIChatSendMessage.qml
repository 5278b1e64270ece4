import QtQuick 2.15
import "."

// The user's prompt: a right-aligned bubble; a failed send shows a failure
// icon beside it, whose press resends the whole entry.
Item {
    id: sent

    property var entry: ({})
    property real listWidth: parent ? parent.width : 0

    signal resend(var entry)

    width: listWidth
    height: bubble.height + 8

    Image {
        id: failIcon
        objectName: "aiSendFailIcon"
        width: 18
        height: 18
        anchors.right: bubble.left
        anchors.rightMargin: 6
        anchors.verticalCenter: bubble.verticalCenter
        source: "qrc:/images/AI/aiSendFail.png"
        visible: sent.entry.sendIsSuccess === false
        enabled: !mainWindowCpp.generationInFlight
        opacity: enabled ? 1 : 0.4
        MouseArea {
            anchors.fill: parent
            enabled: parent.enabled
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                failIcon.visible = false
                sent.resend(sent.entry)
            }
        }
    }

    Rectangle {
        id: bubble
        anchors.right: parent.right
        anchors.rightMargin: 12
        width: Math.min(prompt.implicitWidth + 24, sent.listWidth * 0.88)
        height: prompt.implicitHeight + 20
        radius: 16
        color: "#F1FBFB"

        Text {
            id: prompt
            anchors.fill: parent
            anchors.margins: 10
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            text: sent.entry.sendMessage || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: "#1D2129"
        }
    }

    AIChatSendFail {
        anchors.top: bubble.bottom
        anchors.right: bubble.right
    }
}
