import QtQuick 2.15
import Canvas 1.0

// The canvas workspace of an editor page: the paper of the page's document
// in a Flickable, shown scaled by the paper's zoom about its top-left corner
// (the paper itself stays in unzoomed paper pixels). While the paper's
// autoFit holds, the zoom fits the paper into the visible area.
Rectangle {
    id: workspace
    property QtObject theme
    readonly property alias paper: paper
    readonly property int margin: 40

    color: theme.bgWorkspace
    clip: true

    function fit() {
        if (!paper.autoFit || paper.paperW <= 0 || paper.paperH <= 0 || width <= 0 || height <= 0)
            return
        var z = Math.min((width - 2 * margin) / paper.paperW, (height - 2 * margin) / paper.paperH)
        if (z > 0)
            paper.zoom = z
    }
    onWidthChanged: fit()
    onHeightChanged: fit()

    Flickable {
        id: view
        objectName: "canvasFlickable"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        contentWidth: Math.max(width, paper.paperW * paper.zoom + 2 * workspace.margin)
        contentHeight: Math.max(height, paper.paperH * paper.zoom + 2 * workspace.margin)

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
        }
    }
}
