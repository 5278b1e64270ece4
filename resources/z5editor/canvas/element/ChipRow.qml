import QtQuick 2.15

// A horizontally scrolling row of category chips. A level-one chip is
// max(24, label width) wide, a level-two chip max(40, label width + 24),
// both at most 180. The selected chip is scrolled into the middle; while
// the pointer is over a row that overflows, arrows at its ends scroll it by
// 120 px.
Item {
    id: row
    property QtObject theme
    property var model: []
    property string currentId: ""
    property int level: 1
    signal chipClicked(string id)

    height: 32

    function centreCurrent() {
        for (var i = 0; i < model.length; ++i) {
            if (String(model[i].id) === currentId) {
                chips.positionViewAtIndex(i, ListView.Center)
                return
            }
        }
    }
    function scrollBy(dx) {
        var maxX = Math.max(0, chips.contentWidth - chips.width)
        chips.contentX = Math.max(0, Math.min(maxX, chips.contentX + dx))
    }
    onCurrentIdChanged: Qt.callLater(centreCurrent)
    onModelChanged: Qt.callLater(centreCurrent)

    ListView {
        id: chips
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: row.model
        delegate: Rectangle {
            id: chip
            objectName: "chip_" + modelData.id
            readonly property bool selected: String(modelData.id) === row.currentId
            height: row.height - 4
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            width: Math.min(180, row.level === 1 ? Math.max(24, label.implicitWidth)
                                                 : Math.max(40, label.implicitWidth + 24))
            radius: row.level === 1 ? 0 : height / 2
            color: row.level === 1 ? "transparent" : (selected ? row.theme.accentDark : row.theme.bgHover)
            Text {
                id: label
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 180)
                elide: Text.ElideRight
                text: modelData.name || ""
                font.pixelSize: row.level === 1 ? 14 : 12
                font.bold: row.level === 1 && chip.selected
                color: chip.selected ? row.theme.textPrimary : row.theme.textSecondary
            }
            Rectangle {
                visible: row.level === 1 && chip.selected
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 16
                height: 2
                color: row.theme.accent
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: row.chipClicked(String(modelData.id))
            }
        }
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Repeater {
        model: [-1, 1]
        delegate: Rectangle {
            objectName: modelData < 0 ? "chipsLeft" : "chipsRight"
            visible: hover.containsMouse && chips.contentWidth > chips.width
            anchors.verticalCenter: parent.verticalCenter
            x: modelData < 0 ? 0 : row.width - width
            width: 16
            height: row.height
            color: row.theme.bgPanel
            Text {
                anchors.centerIn: parent
                text: modelData < 0 ? "\u2039" : "\u203A"
                color: row.theme.textSecondary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: row.scrollBy(modelData * 120)
            }
        }
    }
}
