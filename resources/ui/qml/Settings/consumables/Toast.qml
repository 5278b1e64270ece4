import QtQuick 2.15

// A short message over a dialog: show(text, success) shows it for 3000 ms
// unless a message is up already (that one stays and the new one is
// dropped); closed() when it goes. A message wider than the dialog wraps
// onto more lines.
Rectangle {
    id: toast

    property int durationMs: 3000
    readonly property bool showing: visible
    property alias text: label.text
    property bool success: true
    signal closed()

    visible: false
    width: Math.min(label.implicitWidth, parent ? parent.width - 96 : label.implicitWidth) + 48
    height: Math.max(40, label.paintedHeight + 20)
    radius: Math.min(20, height / 2)
    color: success ? "#E8FFFD" : "#FFECE8"
    border.color: success ? "#30CCD8" : "#F33939"

    function show(message, ok) {
        if (visible)
            return
        label.text = message
        success = ok
        visible = true
        timer.restart()
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: toast.width - 48
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 14
        color: toast.success ? "#171717" : "#F33939"
    }
    Timer {
        id: timer
        interval: toast.durationMs
        onTriggered: {
            toast.visible = false
            toast.closed()
        }
    }
}
