import QtQuick 2.15
import QtQuick.Controls 2.15

// A square title-bar button with an icon, a hover background and a tooltip.
AbstractButton {
    id: button
    property url iconSource
    property int iconSize: 16
    property string tipText: ""
    property bool selected: false
    property color hoverColor: "#E1E4E8"
    implicitWidth: 36
    implicitHeight: 36
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: 6
        color: button.selected ? "#FFFFFF" : (button.hovered ? button.hoverColor : "transparent")
    }
    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: button.iconSize
            height: button.iconSize
            source: button.iconSource
            sourceSize: Qt.size(button.iconSize * 2, button.iconSize * 2)
            smooth: true
        }
    }
    ToolTip.visible: tipText !== "" && hovered
    ToolTip.delay: 400
    ToolTip.timeout: 5000
    ToolTip.text: tipText
}
