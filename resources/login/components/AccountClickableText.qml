import QtQuick 2.15

// A text link.
Text {
    id: root
    signal clicked()
    color: "#30CCD8"
    font.pixelSize: 14
    font.underline: area.containsMouse

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
