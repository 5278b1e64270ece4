import QtQuick 2.15

// The page's own toast, for a page shown outside the main window: 3 s,
// centred on its anchor at 8 % of the anchor's height.
Rectangle {
    id: toast
    objectName: "editorToast"
    property Item anchorItem: null
    property QtObject theme
    property string type: "error"
    property string message: ""

    function show(text, kind) {
        if (kind !== undefined && kind !== null && kind !== "")
            type = kind
        message = text
        visible = true
        hideTimer.restart()
    }

    visible: false
    z: 20000
    parent: anchorItem
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height * 0.08 : 0
    width: label.implicitWidth + 32
    height: 48
    radius: 8
    color: "white"
    border.color: "#E0E2E7"

    Text {
        id: label
        anchors.centerIn: parent
        text: (toast.type === "success" ? "\u2714 " : "\u26A0 ") + toast.message
        font.pixelSize: 14
        color: "#1F2329"
        elide: Text.ElideRight
    }

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: toast.visible = false
    }
}
