import QtQuick 2.15

// A rounded text button of the mat-setting pages.
Rectangle {
    id: button

    property string text: ""
    property color textColor: "#191A1A"
    property color disabledColor: color
    property int sidePadding: 28

    signal clicked()

    function click() {
        if (button.enabled)
            button.clicked()
    }

    implicitWidth: label.implicitWidth + 2 * sidePadding
    implicitHeight: 36
    radius: 18
    color: "#FFFFFF"
    border.color: "#DADDDD"
    border.width: 1
    opacity: 1

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: button.textColor
        font.pixelSize: 14
    }

    MouseArea {
        anchors.fill: parent
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: button.click()
    }
}
