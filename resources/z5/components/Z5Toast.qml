import QtQuick 2.15
import QtQuick.Controls 2.15

// A short message over the window: 3 s, at 8 % of the anchor's height,
// centred on the anchor (less the right panel while an editor page shows)
// and always 8 px inside the window.
Popup {
    id: toast
    property Item anchorItem: null
    property bool editorPageShown: false
    property string type: "error"
    property string message: ""
    readonly property int rightPanelInset: 260 - 2 * 12
    readonly property int windowMargin: 8

    parent: Overlay.overlay
    z: 20000
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    height: 48
    width: row.implicitWidth + 32

    function show(text, kind) {
        if (kind !== undefined && kind !== null && kind !== "")
            type = kind
        message = text
        reposition()
        open()
        hideTimer.restart()
    }

    function reposition() {
        var host = parent
        if (!host)
            return
        var ax = 0, ay = 0, aw = host.width, ah = host.height
        if (anchorItem) {
            var p = anchorItem.mapToItem(host, 0, 0)
            ax = p.x
            ay = p.y
            aw = anchorItem.width
            ah = anchorItem.height
        }
        if (editorPageShown)
            aw = aw - rightPanelInset
        var nx = ax + (aw - width) / 2
        var ny = ay + ah * 0.08
        nx = Math.max(windowMargin, Math.min(nx, host.width - width - windowMargin))
        ny = Math.max(windowMargin, Math.min(ny, host.height - height - windowMargin))
        x = Math.round(nx)
        y = Math.round(ny)
    }

    onWidthChanged: reposition()
    onHeightChanged: reposition()
    Connections {
        target: toast.parent
        function onWidthChanged() { toast.reposition() }
        function onHeightChanged() { toast.reposition() }
    }
    Connections {
        target: toast.anchorItem
        ignoreUnknownSignals: true
        function onWidthChanged() { toast.reposition() }
        function onHeightChanged() { toast.reposition() }
        function onXChanged() { toast.reposition() }
        function onYChanged() { toast.reposition() }
    }
    onAnchorItemChanged: reposition()
    onEditorPageShownChanged: reposition()

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: toast.close()
    }

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 } }

    background: Item {
        Rectangle {
            // The shadow: 8 px down, soft edge.
            x: 2
            y: 8
            width: parent.width - 4
            height: parent.height
            radius: 10
            color: "#14000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "#FFFFFF"
            border.width: 1
            border.color: "#E0E2E7"
        }
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Image {
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                source: toast.type === "success" ? "qrc:/qml/icons/toast_success.svg" : "qrc:/qml/icons/toast_error.svg"
                sourceSize: Qt.size(40, 40)
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: toast.message
                font.pixelSize: 14
                color: "#1F2329"
                elide: Text.ElideRight
                maximumLineCount: 1
                width: Math.min(implicitWidth, Math.max(0, (toast.parent ? toast.parent.width : 400) - 2 * toast.windowMargin - 32 - 28))
            }
        }
    }
}
