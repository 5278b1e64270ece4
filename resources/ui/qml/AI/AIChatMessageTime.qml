import QtQuick 2.15

// The time line above an entry: shown for the entry at index 1 and for an
// entry more than 5 minutes from the one before it.
Item {
    id: line

    property var entry: ({})
    property var previous: null
    property int index: 0

    readonly property bool shown: {
        if (!entry || !entry.timestamp)
            return false
        var time = new Date(entry.timestamp)
        if (isNaN(time.getTime()))
            return false
        if (index === 1)
            return true
        if (index < 1 || !previous || !previous.timestamp)
            return false
        var before = new Date(previous.timestamp)
        return isNaN(before.getTime()) || Math.abs(time.getTime() - before.getTime()) > 5 * 60 * 1000
    }

    width: parent ? parent.width : 0
    height: shown ? 28 : 0
    visible: shown

    Text {
        anchors.centerIn: parent
        text: line.shown ? Qt.formatDateTime(new Date(line.entry.timestamp), "yyyy-MM-dd, HH:mm:ss") : ""
        font.pixelSize: 11
        color: "#878D99"
    }
}
