import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Canvas 1.0

// The canvas workspace of an editor page: the rulers along the top and left
// edges, and the paper of the page's document in a Flickable beside them,
// shown scaled by the paper's zoom about its top-left corner (the paper
// itself stays in unzoomed paper pixels). While the paper's autoFit holds,
// the zoom fits the paper into the visible area.
//
// The rulers count from the paper's top-left corner, follow its zoom, its
// unit and its place in the view, band the safe area and highlight the
// selection's extent. Picture files dropped on the view go into the user's
// picture library and onto the paper at the drop point. A right click on the
// selection opens the editing menu, whose entries run the page's editing
// actions; one on the blank paper opens it only when something can be pasted.
Rectangle {
    id: workspace
    property QtObject theme
    readonly property alias paper: paper
    readonly property int margin: 40
    readonly property int rulerSize: theme && theme.rulerSize !== undefined ? theme.rulerSize : 20
    // The editor's language ("" before the editor's language helper is
    // there: the program's); the rulers write their numbers in its digits.
    readonly property string language: typeof Z5I18n !== "undefined" && Z5I18n ? Z5I18n.locale : ""
    // The editing actions of the page (its CanvasActionController).
    property var actions: parent && parent.canvasActionController !== undefined ? parent.canvasActionController : null

    color: theme.bgWorkspace
    clip: true

    function fit() {
        if (!paper.autoFit || paper.paperW <= 0 || paper.paperH <= 0 || view.width <= 0 || view.height <= 0)
            return
        var z = Math.min((view.width - 2 * margin) / paper.paperW, (view.height - 2 * margin) / paper.paperH)
        if (z > 0)
            paper.zoom = z
    }

    function callWindow(name, a, b) {
        var w = workspace.Window.window
        if (w && typeof w[name] === "function")
            w[name](a, b)
    }

    // The selection's extent on the paper in millimetres (null without a
    // selection); it follows the selected item's geometry.
    readonly property var selectionMm: {
        var item = paper.selectedItem
        var frame = paper.outerSelectionRect
        if (!item || paper.pxPerMm <= 0)
            return null
        var geometry = [item.x, item.y, item.width, item.height, item.rotation, frame]
        var r = paper.outerSelectionVisualRect()
        if (geometry && (r.width <= 0 || r.height <= 0))
            r = boundsOf(item)
        if (r.width <= 0 || r.height <= 0)
            return null
        return Qt.rect(r.x / paper.pxPerMm, r.y / paper.pxPerMm, r.width / paper.pxPerMm, r.height / paper.pxPerMm)
    }
    // An item's box on the paper, turned by its rotation about its centre.
    function boundsOf(item) {
        var a = item.rotation * Math.PI / 180
        var c = Math.abs(Math.cos(a)), s = Math.abs(Math.sin(a))
        var w = item.width * c + item.height * s
        var h = item.width * s + item.height * c
        var p = paper.mapFromItem(item, item.width / 2, item.height / 2)
        return Qt.rect(p.x - w / 2, p.y - h / 2, w, h)
    }

    CanvasRuler {
        id: topRuler
        objectName: "horizontalRuler"
        orientation: Qt.Horizontal
        x: view.x
        y: 0
        width: view.width
        height: workspace.rulerSize
        pxPerMm: paper.pxPerMm * paper.zoom
        unitMode: paper.unitMode
        language: workspace.language
        offset: paper.x - view.contentX
        fixedRangeMin: paper.bleedLeftMm
        fixedRangeMax: paper.bleedLeftMm + paper.safeWmm
        highlightVisible: workspace.selectionMm !== null
        highlightPos: workspace.selectionMm ? workspace.selectionMm.x : 0
        highlightSize: workspace.selectionMm ? workspace.selectionMm.width : 0
    }

    CanvasRuler {
        id: leftRuler
        objectName: "verticalRuler"
        orientation: Qt.Vertical
        x: 0
        y: view.y
        width: workspace.rulerSize
        height: view.height
        pxPerMm: paper.pxPerMm * paper.zoom
        unitMode: paper.unitMode
        language: workspace.language
        offset: paper.y - view.contentY
        fixedRangeMin: paper.bleedTopMm
        fixedRangeMax: paper.bleedTopMm + paper.safeHmm
        highlightVisible: workspace.selectionMm !== null
        highlightPos: workspace.selectionMm ? workspace.selectionMm.y : 0
        highlightSize: workspace.selectionMm ? workspace.selectionMm.height : 0
    }

    // The corner where the rulers meet.
    Rectangle {
        width: workspace.rulerSize
        height: workspace.rulerSize
        color: topRuler.bgColor
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: "#ECEEF1"
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "#ECEEF1"
        }
    }

    Flickable {
        id: view
        objectName: "canvasFlickable"
        anchors.fill: parent
        anchors.leftMargin: workspace.rulerSize
        anchors.topMargin: workspace.rulerSize
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        contentWidth: Math.max(width, paper.paperW * paper.zoom + 2 * workspace.margin)
        contentHeight: Math.max(height, paper.paperH * paper.zoom + 2 * workspace.margin)
        onWidthChanged: workspace.fit()
        onHeightChanged: workspace.fit()

        // A right click beside the items (where the paper leaves the press)
        // asks the paper for the blank paper's menu on release.
        MouseArea {
            objectName: "canvasBlankArea"
            width: view.contentWidth
            height: view.contentHeight
            acceptedButtons: Qt.RightButton
            onReleased: paper.handleReleaseAt(mouse.x, mouse.y, Qt.RightButton)
        }

        CanvasPaper {
            id: paper
            objectName: "canvasPaper"
            transformOrigin: Item.TopLeft
            scale: zoom
            x: Math.max(workspace.margin, (view.contentWidth - paperW * zoom) / 2)
            y: Math.max(workspace.margin, (view.contentHeight - paperH * zoom) / 2)
            autoFit: true
            onAutoFitChanged: workspace.fit()
            onPaperSizeChanged: workspace.fit()
            Component.onCompleted: workspace.fit()
            // The blank paper's menu (nothing selected) only offers pasting:
            // without something to paste it does not open.
            onContextMenuRequested: {
                if (hasSelectedItem || contextMenu.can(CanvasActionController.Paste))
                    contextMenu.openAt(screenX, screenY)
            }
            // A double click on a text (or on the chosen text of a group)
            // opens it for typing again.
            onTextEditRequested: {
                if (item && typeof item.beginTextEdit === "function")
                    item.beginTextEdit()
            }
            // Pictures from outside: the window's loading mask covers the
            // import, and a picture that could not be imported is told,
            // with the reason when the picture was refused.
            onExternalImageImportStarted: workspace.callWindow("showLoading")
            onExternalImageImportFinished: workspace.callWindow("hideLoading")
            onImageImportFailed: workspace.callWindow("showToast", refusal !== "" ? refusal : qsTr("图片导入失败"),
                                                      "error")
            // Pictures inside an opened file or a placed drawing that were
            // refused (not pictures, too large, damaged) are told once.
            onPicturesRefused: workspace.callWindow("showToast", text, "error")
        }
    }

    // The unit chosen in the settings reaches every open canvas at once; a
    // canvas made later reads it from the configuration.
    Connections {
        target: typeof Z5Settings !== "undefined" ? Z5Settings : null
        ignoreUnknownSignals: true
        function onUnitModeChanged() { paper.unitMode = Z5Settings.unitMode }
    }

    DropArea {
        id: dropArea
        objectName: "canvasDropArea"
        anchors.fill: view
        onEntered: {
            if (drag.hasUrls)
                drag.accept(Qt.CopyAction)
            else
                drag.accepted = false
        }
        onDropped: {
            if (!drop.hasUrls)
                return
            var p = paper.mapFromItem(dropArea, drop.x, drop.y)
            var files = []
            for (var i = 0; i < drop.urls.length; ++i)
                files.push(drop.urls[i].toString())
            if (paper.importExternalImages(files, Qt.point(p.x, p.y)))
                drop.accept(Qt.CopyAction)
        }
    }

    // The editing menu of a right click on the paper. Paste puts the
    // clipboard's content at the click.
    Menu {
        id: contextMenu
        objectName: "canvasContextMenu"
        property point pastePoint: Qt.point(0, 0)
        readonly property int revision: workspace.actions ? workspace.actions.actionStateRevision : 0

        // The menu opens beside the pointer (to its right and below, else
        // to its left or above), never under it: the release of the right
        // click must not choose an entry.
        function openAt(sceneX, sceneY) {
            var p = paper.mapFromItem(null, sceneX, sceneY)
            pastePoint = Qt.point(p.x, p.y)
            var w = workspace.mapFromItem(null, sceneX, sceneY)
            var px = w.x + 1
            if (px + implicitWidth > workspace.width && w.x - implicitWidth - 1 >= 0)
                px = w.x - implicitWidth - 1
            var py = w.y + 1
            if (py + implicitHeight > workspace.height && w.y - implicitHeight - 1 >= 0)
                py = w.y - implicitHeight - 1
            popup(workspace, px, py)
        }
        function can(action) {
            return revision >= 0 && workspace.actions !== null && workspace.actions.canExecute(action)
        }
        function run(action, extra) {
            if (workspace.actions)
                workspace.actions.execute(action, extra)
        }

        MenuItem {
            objectName: "canvasMenuCopy"
            text: qsTr("复制")
            enabled: contextMenu.can(CanvasActionController.Copy)
            onTriggered: contextMenu.run(CanvasActionController.Copy)
        }
        MenuItem {
            objectName: "canvasMenuCut"
            text: qsTr("剪切")
            enabled: contextMenu.can(CanvasActionController.Cut)
            onTriggered: contextMenu.run(CanvasActionController.Cut)
        }
        MenuItem {
            objectName: "canvasMenuPaste"
            text: qsTr("粘贴")
            enabled: contextMenu.can(CanvasActionController.Paste)
            onTriggered: contextMenu.run(CanvasActionController.Paste, contextMenu.pastePoint)
        }
        MenuItem {
            objectName: "canvasMenuDelete"
            text: qsTr("删除")
            enabled: contextMenu.can(CanvasActionController.DeleteSelection)
            onTriggered: contextMenu.run(CanvasActionController.DeleteSelection)
        }
        MenuSeparator {}
        MenuItem {
            objectName: "canvasMenuGroup"
            text: qsTr("组合")
            enabled: contextMenu.can(CanvasActionController.Group)
            onTriggered: contextMenu.run(CanvasActionController.Group, "Ctrl+G")
        }
        MenuItem {
            objectName: "canvasMenuUngroup"
            text: qsTr("取消组合")
            enabled: contextMenu.can(CanvasActionController.Ungroup)
            onTriggered: contextMenu.run(CanvasActionController.Ungroup, "Ctrl+Shift+G")
        }
    }
}
