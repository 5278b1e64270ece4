import QtQuick 2.15
import QtQuick.Controls 2.15

// The colour pop-up of the property panels: a palette of common colours
// and the recently used ones of the colour history. The history is read
// again before every opening (another tab may have written it); the picked
// colour is sent with `colorPicked` and becomes the most recent one.
Popup {
    id: popup
    property QtObject theme
    property var history: null
    readonly property var swatches: [
        "#000000", "#ffffff", "#e85d5d", "#f5a623", "#f8e71c", "#7ed321",
        "#30ccd8", "#4a90e2", "#9013fe", "#bd10e0", "#8b572a", "#9b9b9b"
    ]
    signal colorPicked(color color)

    function pick(c) {
        popup.colorPicked(c)
        if (history)
            history.addColor(c)
        close()
    }

    width: 220
    padding: 10
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    onAboutToShow: {
        if (history)
            history.reload()
    }

    background: Rectangle {
        radius: popup.theme.radiusMd
        color: popup.theme.bgPanel
        border.color: popup.theme.border
    }

    contentItem: Column {
        spacing: 8

        Text {
            text: qsTr("颜色")
            font.pixelSize: 12
            color: popup.theme.textSecondary
        }
        Grid {
            columns: 6
            spacing: 6
            Repeater {
                model: popup.swatches
                delegate: Rectangle {
                    objectName: "paletteColor_" + index
                    width: 26
                    height: 26
                    radius: 4
                    color: modelData
                    border.color: popup.theme.border
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: popup.pick(parent.color)
                    }
                }
            }
        }

        Text {
            text: qsTr("最近使用")
            font.pixelSize: 12
            color: popup.theme.textSecondary
            visible: recent.count > 0
        }
        Grid {
            columns: 9
            spacing: 4
            Repeater {
                id: recent
                model: popup.history ? popup.history.colors.slice(0, popup.history.maxCount) : []
                delegate: Rectangle {
                    objectName: "recentColor_" + index
                    width: 18
                    height: 18
                    radius: 3
                    color: modelData
                    border.color: popup.theme.border
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: popup.pick(parent.color)
                    }
                }
            }
        }
    }
}
