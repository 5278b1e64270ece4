import QtQuick 2.15

// A one-line label that shows its whole text in a tool tip while the mouse
// rests on it and the text is cut short.
Text {
    id: prompt

    property bool isElided: truncated

    signal clicked()
    signal entered()
    signal exited()

    textFormat: Text.PlainText
    font.pixelSize: 12
    color: "black"
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: prompt.isElided
        cursorShape: Qt.PointingHandCursor
        onClicked: prompt.clicked()
        onEntered: prompt.entered()
        onExited: prompt.exited()
    }

    JxToolTip {
        id: tip
        text: prompt.text
        delay: 500
        visible: prompt.isElided && area.containsMouse
        x: area.mouseX
        y: area.mouseY + 20
    }
}
