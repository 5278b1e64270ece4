import QtQuick 2.15
import "qrc:/ui/qml/Common"

// A half-transparent layer over the window that takes all mouse input, with
// a 116 x 120 box holding a turning mark and "cut_Loading".
Rectangle {
    id: root
    color: "#80000000"
    radius: 16
    visible: false

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: 116
        height: 120
        radius: 12
        color: "#FFFFFF"

        Rectangle {
            id: mark
            width: 32
            height: 32
            radius: 16
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            color: "transparent"
            border.width: 4
            border.color: "#30CCD8"
            Rectangle {
                width: 10
                height: 10
                radius: 5
                color: "#171717"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            RotationAnimation on rotation {
                running: root.visible
                from: 0
                to: 360
                duration: 800
                loops: Animation.Infinite
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: mark.bottom
            anchors.topMargin: 16
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Loading"))
            font.pixelSize: 14
            color: "#3D3D3D"
        }
    }
}
