import QtQuick 2.15

// A rounded text button of the calibration pages, also used by the upgrade
// dialogs, the alignment page and the upper bar.
Rectangle {
    id: button

    property alias icon: iconImage
    property alias title: titleText
    property alias hovered: mouse.containsMouse
    property int minWidth: 136

    signal clicked()
    signal entered()
    signal exited()
    signal pressed()

    height: 36
    radius: 32
    width: Math.max(titleText.implicitWidth + 60, minWidth)
    color: mouse.containsMouse ? "#DEE0E0" : "#F7F7F7"

    Image {
        id: iconImage
        width: 20
        height: 20
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: false
    }

    Text {
        id: titleText
        anchors.centerIn: parent
        font.bold: true
        font.pixelSize: 14
        color: "#191A1A"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
        onEntered: button.entered()
        onExited: button.exited()
        onPressed: button.pressed()
    }
}
