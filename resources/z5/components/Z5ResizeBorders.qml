import QtQuick 2.15

// Eight resize zones around the visible frame (edges 6 px, corners 12 px),
// active while the window is neither maximised nor full screen. The window
// is resized by hand so every gesture ends in Z5Chrome.endMoveResizeGesture().
Item {
    id: borders
    property var window
    property int frameInset: 0
    readonly property int edge: 6
    readonly property int corner: 12

    function chrome() {
        return typeof Z5Chrome !== "undefined" ? Z5Chrome : null
    }

    Item {
        id: frame
        anchors.fill: parent
        anchors.margins: borders.frameInset
        Repeater {
            // left, right, top, bottom
            model: [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1],
                    [1, 0, 1, 0], [0, 1, 1, 0], [1, 0, 0, 1], [0, 1, 0, 1]]
            delegate: MouseArea {
                readonly property bool atLeft: modelData[0] === 1
                readonly property bool atRight: modelData[1] === 1
                readonly property bool atTop: modelData[2] === 1
                readonly property bool atBottom: modelData[3] === 1
                readonly property bool isCorner: (atLeft || atRight) && (atTop || atBottom)
                x: atRight ? frame.width - (isCorner ? borders.corner : borders.edge) : (atLeft ? 0 : borders.corner)
                y: atBottom ? frame.height - (isCorner ? borders.corner : borders.edge) : (atTop ? 0 : borders.corner)
                width: isCorner ? borders.corner : ((atLeft || atRight) ? borders.edge : frame.width - 2 * borders.corner)
                height: isCorner ? borders.corner : ((atTop || atBottom) ? borders.edge : frame.height - 2 * borders.corner)
                property point pressGlobal
                property rect startGeometry
                property bool resizing: false
                hoverEnabled: true
                cursorShape: (atLeft && atTop) || (atRight && atBottom) ? Qt.SizeFDiagCursor
                           : (atRight && atTop) || (atLeft && atBottom) ? Qt.SizeBDiagCursor
                           : (atLeft || atRight) ? Qt.SizeHorCursor : Qt.SizeVerCursor
                onPressed: {
                    var c = borders.chrome()
                    if (c)
                        c.beginResizeGesture()
                    pressGlobal = mapToGlobal(mouse.x, mouse.y)
                    startGeometry = Qt.rect(borders.window.x, borders.window.y, borders.window.width, borders.window.height)
                    resizing = true
                }
                onPositionChanged: {
                    if (!resizing)
                        return
                    var g = mapToGlobal(mouse.x, mouse.y)
                    var dx = g.x - pressGlobal.x
                    var dy = g.y - pressGlobal.y
                    var minW = Math.max(1, borders.window.minimumWidth)
                    var minH = Math.max(1, borders.window.minimumHeight)
                    var maxW = borders.window.maximumWidth > 0 ? borders.window.maximumWidth : 1e9
                    var maxH = borders.window.maximumHeight > 0 ? borders.window.maximumHeight : 1e9
                    var x = startGeometry.x, y = startGeometry.y, w = startGeometry.width, h = startGeometry.height
                    if (atRight)
                        w = Math.max(minW, Math.min(maxW, startGeometry.width + dx))
                    if (atLeft) {
                        w = Math.max(minW, Math.min(maxW, startGeometry.width - dx))
                        x = startGeometry.x + startGeometry.width - w
                    }
                    if (atBottom)
                        h = Math.max(minH, Math.min(maxH, startGeometry.height + dy))
                    if (atTop) {
                        h = Math.max(minH, Math.min(maxH, startGeometry.height - dy))
                        y = startGeometry.y + startGeometry.height - h
                    }
                    borders.window.x = x
                    borders.window.y = y
                    borders.window.width = w
                    borders.window.height = h
                }
                function finish() {
                    if (!resizing)
                        return
                    resizing = false
                    var c = borders.chrome()
                    if (c)
                        c.endMoveResizeGesture()
                }
                onReleased: finish()
                onCanceled: finish()
            }
        }
    }
}
