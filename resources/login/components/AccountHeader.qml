import QtQuick 2.15

// The header of the account window: a back arrow, a close cross, the page's
// title and, below it, a tip.
Item {
    id: root

    property string title: ""
    property string tip: ""
    property bool backVisible: false
    signal backClicked()
    signal closeClicked()

    implicitHeight: 48 + (title !== "" ? titleText.implicitHeight + 8 : 0) + (tip !== "" ? tipText.implicitHeight + 8 : 0)

    Text {
        id: back
        objectName: "backButton"
        x: 20
        y: 16
        visible: root.backVisible
        text: "\u2190"
        font.pixelSize: 22
        color: "#171717"
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: root.backClicked()
        }
    }

    Text {
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 14
        text: "\u00D7"
        font.pixelSize: 24
        color: "#171717"
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: root.closeClicked()
        }
    }

    Text {
        id: titleText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        text: root.title
        visible: root.title !== ""
        font.pixelSize: 24
        font.bold: true
        color: "#171717"
    }

    Text {
        id: tipText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: titleText.bottom
        anchors.topMargin: 8
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.tip
        visible: root.tip !== ""
        font.pixelSize: 14
        color: "#5B5F70"
    }
}
