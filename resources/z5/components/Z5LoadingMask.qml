import QtQuick 2.15

// The window-wide busy mask: takes every press, move and wheel event and
// shows the busy picture, one frame every 28 ms.
Rectangle {
    id: mask
    color: "transparent"
    z: 30000
    visible: false

    function show() { visible = true }
    function hide() { visible = false }

    onVisibleChanged: spinner.currentFrame = 0

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: 96
        height: 88
        radius: 16
        color: "#CC000000"
        Column {
            anchors.centerIn: parent
            spacing: 8
            AnimatedImage {
                id: spinner
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                source: "qrc:/default/loading/loading.gif"
                playing: false
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("上传中...")
                font.pixelSize: 12
                color: "#FFFFFF"
            }
        }
    }

    Timer {
        interval: 28
        repeat: true
        running: mask.visible && spinner.frameCount > 1
        onTriggered: spinner.currentFrame = (spinner.currentFrame + 1) % spinner.frameCount
    }
}
