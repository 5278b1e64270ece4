import QtQuick 2.15

// One row of the user-centre menu: an icon, a text and an optional
// right-hand text or mark; highlighted while the pointer is over it.
Rectangle {
    id: row

    property string icon: ""
    property string text: ""
    property string rightText: ""
    property bool rightMark: false
    property bool dimmed: false
    signal clicked()

    width: parent ? parent.width : 280
    height: 44
    color: area.containsMouse ? "#F4F5F7" : "transparent"
    opacity: dimmed ? 0.3 : 1.0

    Text {
        id: glyph
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        text: row.icon
        font.pixelSize: 16
        color: "#5B5F70"
    }
    Text {
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        font.pixelSize: 14
        color: "#171717"
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Rectangle {
            visible: row.rightMark
            width: 8
            height: 8
            radius: 4
            color: "#F33939"
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            visible: row.rightText !== ""
            text: row.rightText
            font.pixelSize: 12
            color: "#30CCD8"
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
