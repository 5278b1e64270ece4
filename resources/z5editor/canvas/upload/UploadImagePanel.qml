import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.15
import Qt.labs.folderlistmodel 2.15
import Canvas 1.0
import "../common"

// The upload panel: an upload button and the history of uploaded pictures
// (the upload folder, newest first, two columns). Chosen pictures are
// imported one after another under the window's loading mask and placed on
// the canvas paper; a failed import shows "上传失败". A history picture is
// placed again by a click and deleted after a confirmation.
//
// The file dialog is reached through chooseFiles(startFolder, done), which a
// test may replace; done(urls, folder) takes the chosen files.
Item {
    id: panel
    property QtObject theme
    property var canvasPaper: null
    signal toastRequested(string message, string type)

    readonly property var manager: UploadImageManager
    readonly property alias history: historyModel
    readonly property alias confirmDialog: confirm
    property var pendingImports: []
    property int importsInFlight: 0
    property var chooseFiles: function(startFolder, done) {
        fileDialog.done = done
        fileDialog.folder = startFolder
        fileDialog.open()
    }

    function upload() {
        var start = manager.browseFolder()
        chooseFiles(start, function(urls, folder) { panel.importFiles(urls, folder) })
    }

    function importFiles(urls, folder) {
        if (!urls || urls.length === 0)
            return
        manager.rememberBrowseFolder(urls.length > 0 ? urls[0] : folder)
        var w = panel.Window.window
        if (w && typeof w.showLoading === "function")
            w.showLoading()
        pendingImports = Array.prototype.slice.call(urls)
        firstImport.start()
    }

    function importNext() {
        if (pendingImports.length === 0) {
            hideLoading.start()
            return
        }
        var list = pendingImports.slice()
        var url = list.shift()
        pendingImports = list
        importsInFlight += 1
        manager.importImageQueued(url)
    }

    function place(fileUrl) {
        if (canvasPaper)
            canvasPaper.createImage(fileUrl, -1, -1)
    }

    Timer {
        id: firstImport
        interval: 48
        onTriggered: panel.importNext()
    }
    Timer {
        id: hideLoading
        interval: 48
        onTriggered: {
            var w = panel.Window.window
            if (w && typeof w.hideLoading === "function")
                w.hideLoading()
        }
    }

    Connections {
        target: panel.manager
        function onImageImported(sourceUrl, storedUrl, refusal) {
            if (panel.importsInFlight <= 0)
                return
            panel.importsInFlight -= 1
            if (String(storedUrl) === "") {
                console.log("import image failed:", sourceUrl)
                // A refused picture is told why (not a picture, too large,
                // damaged).
                panel.toastRequested(refusal !== "" ? refusal : qsTr("上传失败"), "error")
            } else {
                panel.place(storedUrl)
            }
            panel.importNext()
        }
    }

    FileDialog {
        id: fileDialog
        property var done: null
        title: qsTr("上传")
        selectMultiple: false
        nameFilters: ["*.jpg *.jpeg *.png *.heic *.bmp"]
        onAccepted: {
            if (done)
                done(fileDialog.fileUrls, fileDialog.folder)
        }
    }

    Text {
        id: title
        x: 16
        y: 16
        text: qsTr("上传")
        font.pixelSize: 16
        font.bold: true
        color: panel.theme.textPrimary
    }

    Button {
        id: uploadButton
        objectName: "uploadButton"
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: qsTr("上传图片")
        onClicked: panel.upload()
    }

    FolderListModel {
        id: historyModel
        folder: panel.manager.uploadFolder
        nameFilters: ["*.jpg", "*.jpeg", "*.png", "*.heic", "*.bmp"]
        sortField: FolderListModel.Time
        showDirs: false
        showDotAndDotDot: false
        showHidden: false
    }

    Text {
        objectName: "uploadHistoryEmpty"
        anchors.top: uploadButton.bottom
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        visible: historyModel.status === FolderListModel.Ready && historyModel.count === 0
        text: qsTr("暂无数据")
        font.pixelSize: 13
        color: panel.theme.textMuted
    }

    GridView {
        id: historyGrid
        objectName: "uploadHistory"
        anchors.top: uploadButton.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        clip: true
        model: historyModel
        cellWidth: (312 - 2 * 16) / 2
        cellHeight: cellWidth
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: SlimScrollBar { moving: historyGrid.moving }

        delegate: Item {
            objectName: "uploadEntry_" + fileName
            width: historyGrid.cellWidth
            height: historyGrid.cellHeight

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: 8
                color: panel.theme.bgHover
                Image {
                    anchors.fill: parent
                    anchors.margins: 4
                    asynchronous: true
                    cache: true
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(2 * historyGrid.cellWidth, 2 * historyGrid.cellHeight)
                    source: panel.manager.thumbSource(fileUrl)
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: panel.place(fileUrl)
                    ToolTip.visible: containsMouse
                    ToolTip.delay: 400
                    ToolTip.text: panel.manager.toolTip(fileUrl)
                }
                Rectangle {
                    objectName: "uploadDelete_" + fileName
                    visible: entryArea.containsMouse || deleteArea.containsMouse
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 4
                    width: 20
                    height: 20
                    radius: 10
                    color: "#99000000"
                    Text {
                        anchors.centerIn: parent
                        text: "\u2715"
                        color: "white"
                        font.pixelSize: 10
                    }
                    MouseArea {
                        id: deleteArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            confirm.fileUrl = fileUrl
                            confirm.open()
                        }
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: confirm
        objectName: "uploadDeleteConfirm"
        property url fileUrl
        title: qsTr("删除上传记录？")
        message: qsTr("删除后记录将无法恢复，确定要删除吗？")
        confirmText: qsTr("删除")
        cancelText: qsTr("取消")
        onConfirmed: {
            if (panel.manager.removeImage(fileUrl))
                panel.toastRequested(qsTr("删除成功"), "success")
        }
    }
}
