import QtQuick 2.15

// One category tab of the font pop-up: its name, bold and underlined while
// current, in the accent colour while it lists the font being shown.
Item {
    id: tab
    property string text: ""
    property bool current: false
    property bool highlighted: false
    property real maxWidth: 60
    signal clicked()

    width: Math.min(maxWidth, label.implicitWidth + 12)
    height: 28

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tab.width - 4)
        elide: Text.ElideRight
        text: tab.text
        font.pixelSize: 13
        font.bold: tab.current
        color: tab.highlighted ? "#30CCD8" : (tab.current ? "#1F2329" : "#646A73")
    }
    Rectangle {
        visible: tab.current
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 16
        height: 2
        color: "#30CCD8"
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tab.clicked()
    }
}
