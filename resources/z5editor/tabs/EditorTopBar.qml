import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0

// The top tool bar of an editor page: the file menu and the save, undo,
// redo and make buttons. Each writes a log line; undo and redo also run on
// the page's paper through its action controller, and are enabled while it
// has a step to take back or again.
Rectangle {
    id: bar
    property QtObject theme
    property var actions: null
    color: theme.bgPanel

    function act(name) {
        console.log("[Z5] " + name)
    }
    function can(action) {
        return actions !== null && actions.actionStateRevision >= 0 && actions.canExecute(action)
    }
    function run(name, action) {
        act(name)
        if (can(action))
            actions.execute(action)
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: bar.theme.divider
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        ToolButton {
            id: fileButton
            objectName: "fileMenuButton"
            text: qsTr("文件")
            onClicked: fileMenu.open()
            Menu {
                id: fileMenu
                objectName: "fileMenu"
                y: fileButton.height
                MenuItem { text: qsTr("新建"); onTriggered: bar.act("new") }
                MenuItem { text: qsTr("打开"); onTriggered: bar.act("open") }
                MenuItem { text: qsTr("保存"); onTriggered: bar.act("save") }
                MenuItem { text: qsTr("关闭"); onTriggered: bar.act("close") }
            }
        }
        ToolButton { objectName: "saveButton"; text: qsTr("保存"); onClicked: bar.act("save") }
        ToolButton {
            objectName: "undoButton"
            text: qsTr("撤销")
            enabled: bar.can(CanvasActionController.Undo)
            onClicked: bar.run("undo", CanvasActionController.Undo)
        }
        ToolButton {
            objectName: "redoButton"
            text: qsTr("重做")
            enabled: bar.can(CanvasActionController.Redo)
            onClicked: bar.run("redo", CanvasActionController.Redo)
        }
    }

    Button {
        objectName: "makeButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("制作")
        onClicked: bar.act("make")
    }
}
