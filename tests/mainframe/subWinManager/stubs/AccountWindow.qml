import QtQuick 2.15
import QtQuick.Window 2.15

// Test account window: remembers the page it was asked to jump to.
Window {
    width: 400
    height: 300
    visible: false
    property int lastPage: -1

    Connections {
        target: SubBridge
        function onJumpPage(page, flag) { lastPage = page }
    }
}
