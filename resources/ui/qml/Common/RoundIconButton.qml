import QtQuick 2.15

// A round button showing one picture.
Rectangle {
    id: button

    property url source
    property alias hovered: mouse.containsMouse

    signal clicked()

    width: 24
    height: 24
    radius: width / 2
    color: mouse.containsMouse ? "#F2F2F2" : "transparent"

    Image {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        source: button.source
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
