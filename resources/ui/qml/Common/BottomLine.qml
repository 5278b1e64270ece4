import QtQuick 2.15
import QtQuick.Window 2.15

// A line one pixel high along the bottom of its parent. A view drawn in
// software at a scale that is no whole number (1.04 at 100 dpi) shows its
// scene only up to its last whole device row, so a line at its last logical
// pixel could fall past it and not show: the line keeps to the last device
// row the view always shows, and to its last logical pixel at a whole scale.
Rectangle {
    readonly property real ratio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    x: 0
    y: parent ? Math.min(parent.height - 1, (Math.floor(parent.height * ratio) - 1) / ratio) : 0
    width: parent ? parent.width : 0
    height: 1
}
