import QtQuick 2.15

// The account window's rounded button; takes clicks only while active.
Rectangle {
    id: root

    property alias text: label.text
    property bool active: true
    property bool primary: true
    signal clicked()

    implicitWidth: 370
    implicitHeight: 44
    radius: height / 2
    color: !active ? "#B2B2B2" : primary ? (area.containsMouse ? "#454545" : "#171717") : "#FFFFFF"
    border.width: primary ? 0 : 1
    border.color: "#171717"

    function press() {
        if (active)
            clicked()
    }

    Text {
        id: label
        anchors.centerIn: parent
        color: root.primary ? "#FFFFFF" : "#171717"
        font.pixelSize: 16
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.press()
    }
}
