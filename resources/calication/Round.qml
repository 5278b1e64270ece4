import QtQuick 2.15

// A round icon button.
Rectangle {
    id: round

    property alias source: picture.source
    property color bgColor: "#D8D8D8"
    property int diameter: 28
    property real imageRatio: 0.8

    signal clicked()

    width: diameter
    height: diameter
    radius: diameter / 2
    color: bgColor
    clip: true

    Image {
        id: picture
        anchors.centerIn: parent
        width: round.diameter * round.imageRatio
        height: width
        fillMode: Image.PreserveAspectFit
        smooth: true
        cache: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: round.clicked()
    }
}
