import QtQuick 2.15
import Canvas 1.0
import "../common"
import "../element"

// The shape panel: the basic shapes, then the shape catalogue (loaded on the first visit, again
// only through its reload), its categories as chips, and a grid of the
// current category's shapes. A clicked shape is downloaded and placed on
// the canvas paper; a failed download shows an error toast.
Item {
    id: panel
    property QtObject theme
    property bool active: false
    property var canvasPaper: null
    property Item toastAnchor: null
    readonly property alias viewModel: picker
    signal toastRequested(string message, string type)

    function ensureLoaded() {
        if (picker.state === "ready" || picker.state === "empty" || picker.state === "loading")
            return
        picker.load()
    }
    onActiveChanged: if (active) ensureLoaded()
    Component.onCompleted: if (active) ensureLoaded()

    ShapePickerViewModel {
        id: picker
        onDownloadSucceeded: {
            if (panel.canvasPaper && fileKey !== "")
                picker.placeOnCanvas(panel.canvasPaper, fileKey)
        }
        onDownloadFailed: panel.toastRequested(error, "error")
    }

    Text {
        id: title
        x: 16
        y: 16
        text: qsTr("形状")
        font.pixelSize: 16
        font.bold: true
        color: panel.theme.textPrimary
    }

    BasicShapeRow {
        id: basicShapes
        objectName: "basicShapes"
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
        theme: panel.theme
        canvasPaper: panel.canvasPaper
    }

    ChipRow {
        id: categories
        anchors.top: basicShapes.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        visible: picker.state === "ready" && picker.categories.length > 1
        height: visible ? 32 : 0
        theme: panel.theme
        level: 2
        model: picker.categories
        currentId: picker.currentCategoryId
        onChipClicked: picker.currentCategoryId = id
    }

    AssetList {
        objectName: "shapeList"
        anchors.top: categories.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        theme: panel.theme
        listState: picker.state
        errorMessage: picker.errorMessage
        records: { picker.shapes; return picker.shapesByCategory(picker.currentCategoryId) }
        downloadingIds: picker.downloadingIds
        onReloadRequested: picker.reload()
        onCardClicked: picker.onShapeClick(id)
    }
}
