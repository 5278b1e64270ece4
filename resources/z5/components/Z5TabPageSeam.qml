import QtQuick 2.15

// TEMPORARY MINIMAL STAND-IN until the editor tab page lands: the workspace of one canvas tab,
// with the names the window reads of a page (tabId, canvasArea, the paper
// and the action controller, both null here). The editor page with its
// paper, side panels and tool bar takes its place.
Rectangle {
    id: page
    property int tabId: 0
    property QtObject theme
    readonly property Item canvasArea: page
    property var canvasPaper: null
    property var canvasActionController: null
    color: theme ? theme.bgWorkspace : "#E8EAED"
}
