import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.15
import Canvas 1.0

// The top tool bar of an editor page: the file menu and the save, undo,
// redo and make buttons. Each writes a log line ("[Z5] save" and the like)
// and then does its work on the page's paper (the paper of the action
// controller) and the window's canvas tabs:
// - new opens an empty canvas in a new tab;
// - open loads a label file into this paper while it is empty and has no
//   file, else into a new tab, so no work is replaced (a file that cannot
//   be read leaves no tab behind);
// - save writes the paper to its file, asking for one the first time (the
//   paper keeps the path for the next save); save(done) tells done(true)
//   once written, done(false) when it failed or no file was chosen;
// - close closes this tab, asking first when it holds unsaved changes;
// Without actions (the window's page shown when no tab is selected) only new
// and open are offered.
// - undo and redo run through the action controller and are enabled while
//   it has a step to take back or again, also while a text is being typed
//   (as the selection's own buttons, they end the typing first);
// - make tells the user that sending a job needs the machine connection,
//   which this editor does not have.
// The outcome is shown in the window's toast.
//
// The file dialogs are reached through chooseOpenFile(done) and
// chooseSaveFile(done), which a test may replace; done(url) takes the chosen
// file, and an empty url when the dialog was cancelled.
Rectangle {
    id: bar
    objectName: "editorTopBar"
    property QtObject theme
    property var actions: null
    readonly property var paper: actions ? actions.canvas : null
    color: theme.bgPanel

    property var chooseOpenFile: function(done) {
        labelDialog.done = done
        labelDialog.selectExisting = true
        labelDialog.title = qsTr("打开")
        labelDialog.open()
    }
    property var chooseSaveFile: function(done) {
        labelDialog.done = done
        labelDialog.selectExisting = false
        labelDialog.title = qsTr("保存")
        labelDialog.open()
    }

    function act(name) {
        console.log("[Z5] " + name)
    }
    function can(action) {
        return actions !== null && actions.actionStateRevision >= 0 && actions.canExecuteFromSelectionUi(action)
    }
    function run(name, action) {
        act(name)
        if (can(action))
            actions.executeFromSelectionUi(action)
    }

    function mainWindow() {
        return bar.Window.window
    }
    function titleBar() {
        var w = mainWindow()
        return w && w.titleBar ? w.titleBar : null
    }
    function toast(message, type) {
        var w = mainWindow()
        if (w && typeof w.showToast === "function")
            w.showToast(message, type)
        else
            console.warn("[EditorTopBar] no window toast for:", message)
    }
    function localPath(url) {
        var s = String(url)
        if (s.indexOf("file://") === 0)
            s = decodeURIComponent(s.substring(7))
        return s
    }
    // A label file chosen without an extension is saved as ".json", the
    // type the open dialog lists.
    function labelFilePath(path) {
        var name = path.substring(path.lastIndexOf("/") + 1)
        return name !== "" && name.lastIndexOf(".") <= 0 ? path + ".json" : path
    }
    function fileTitle(path) {
        var name = path.substring(path.lastIndexOf("/") + 1)
        var dot = name.lastIndexOf(".")
        return dot > 0 ? name.substring(0, dot) : name
    }
    // Names the selected tab (this page's, while its bar is used) after the file.
    function nameCurrentTab(path) {
        var t = titleBar()
        if (t && t.currentTabIndex >= 0 && t.currentTabIndex < t.tabModel.count)
            t.nameTab(t.currentTabIndex, fileTitle(path))
    }
    // A new empty canvas tab, selected; false (with a message) at the limit.
    function addCanvasTab() {
        var t = titleBar()
        if (!t)
            return false
        if (!t.canAddTab) {
            toast(qsTr("最多只能打开%1个画布").arg(t.maxCanvasTabs), "error")
            return false
        }
        t.addTabClicked()
        return true
    }

    function newCanvas() {
        act("new")
        addCanvasTab()
    }

    function openLabel() {
        act("open")
        chooseOpenFile(function(url) { bar.openPath(bar.localPath(url)) })
    }
    function openPath(path) {
        if (path === "")
            return
        var target = paper
        var added = false
        if (!target || target.itemCount > 0 || target.currentFile !== "") {
            if (!addCanvasTab())
                return
            added = true
            var w = mainWindow()
            target = w.currentPage ? w.currentPage.canvasPaper : null
        }
        if (target && target.loadFromFile(path)) {
            nameCurrentTab(path)
            toast(qsTr("打开成功"), "success")
            return
        }
        // A tab opened for the file goes again with it.
        var t = titleBar()
        if (added && t)
            t.closeTab(t.currentTabIndex)
        toast(qsTr("打开失败"), "error")
    }

    function save(done) {
        act("save")
        var finish = typeof done === "function" ? done : function(saved) {}
        if (!paper) {
            finish(false)
            return
        }
        if (paper.currentFile !== "") {
            finish(savePath(paper.currentFile))
            return
        }
        chooseSaveFile(function(url) {
            var path = url ? bar.localPath(url) : ""
            finish(path !== "" && bar.savePath(bar.labelFilePath(path)))
        })
    }
    function savePath(path) {
        if (path === "" || !paper)
            return false
        if (paper.saveToFile(path)) {
            nameCurrentTab(path)
            toast(qsTr("保存成功"), "success")
            return true
        }
        toast(qsTr("保存失败"), "error")
        return false
    }

    function closeTab() {
        act("close")
        var t = titleBar()
        if (t)
            t.requestCloseTab(t.currentTabIndex)
    }

    function make() {
        act("make")
        toast(qsTr("从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接"), "error")
    }

    FileDialog {
        id: labelDialog
        property var done: null
        folder: shortcuts.documents
        defaultSuffix: "json"
        nameFilters: [qsTr("标签文件") + " (*.json)", qsTr("所有文件") + " (*)"]
        onAccepted: {
            if (done)
                done(labelDialog.fileUrl)
        }
        onRejected: {
            if (done)
                done("")
        }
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
                MenuItem { objectName: "fileMenuNew"; text: qsTr("新建"); onTriggered: bar.newCanvas() }
                MenuItem { objectName: "fileMenuOpen"; text: qsTr("打开"); onTriggered: bar.openLabel() }
                MenuItem { objectName: "fileMenuSave"; text: qsTr("保存"); enabled: bar.paper !== null; onTriggered: bar.save() }
                MenuItem { objectName: "fileMenuClose"; text: qsTr("关闭"); enabled: bar.paper !== null; onTriggered: bar.closeTab() }
            }
        }
        ToolButton { objectName: "saveButton"; text: qsTr("保存"); enabled: bar.paper !== null; onClicked: bar.save() }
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
        visible: bar.paper !== null
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("制作")
        onClicked: bar.make()
    }
}
