import QtQuick 2.12
import QtQuick.Controls 2.12

// A rounded button of the upgrade window: dark, or outlined when light.
Button {
    id: control
    property bool light: false
    implicitWidth: Math.max(168, contentItem.implicitWidth + 32)
    implicitHeight: 40
    font.pixelSize: 16
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.light ? "#171717" : "#FFFFFF"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 20
        color: control.light ? "#FFFFFF" : (control.down ? "#4A4A4A" : (control.hovered ? "#3A3A3A" : "#171717"))
        border.width: control.light ? 2 : 0
        border.color: "#171717"
    }
}
