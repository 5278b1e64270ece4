import QtQuick 2.15
import QtQuick.Controls 2.15

// A slim vertical scroll bar: 6 px wide, a handle of at least 56 px, shown
// while its view moves and hidden 1000 ms after the movement ends; dragging
// it scrolls to the matching place.
ScrollBar {
    id: bar
    property bool moving: false
    property bool recentlyMoved: false

    width: 6
    padding: 0
    minimumSize: size > 0 && height > 0 ? Math.min(1, 56 / height) : 0
    policy: ScrollBar.AsNeeded
    visible: size < 1
    opacity: moving || pressed || recentlyMoved ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 150 } }

    onMovingChanged: {
        if (moving) {
            recentlyMoved = true
            hideTimer.stop()
        } else {
            hideTimer.restart()
        }
    }
    onPressedChanged: if (!pressed) hideTimer.restart()

    Timer {
        id: hideTimer
        interval: 1000
        onTriggered: bar.recentlyMoved = false
    }

    contentItem: Rectangle {
        implicitWidth: 6
        radius: 3
        color: "#C9CDD4"
    }
    background: Item {}
}
