import QtQuick 2.15
import "../canvas/common"

// The left navigation bar: one entry per navigation record (icon of the
// "leftSideBar" group named by its key, and its label). It shows the page's
// selection and reports clicks; it never changes its selection itself.
Rectangle {
    id: bar
    property QtObject theme
    property var model: []
    property int currentIndex: -1
    signal itemClicked(int index, string key)

    color: theme.bgPanel

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: bar.theme.divider
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Repeater {
            model: bar.model
            delegate: Rectangle {
                id: entry
                objectName: "navEntry_" + modelData.key
                readonly property bool selected: index === bar.currentIndex
                width: bar.width - 16
                height: Math.max(bar.theme.leftBarItemMinHeight, label.height + 36)
                radius: bar.theme.radiusMd
                color: selected ? bar.theme.accentDark : (hover.containsMouse ? bar.theme.bgHover : "transparent")

                Image {
                    id: icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    width: 24
                    height: 24
                    sourceSize: Qt.size(48, 48)
                    source: "qrc:/qml/icons/leftSideBar/" + modelData.key + ".svg"
                }
                WrapLabel {
                    id: label
                    objectName: "navLabel"
                    anchors.top: icon.bottom
                    anchors.topMargin: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    maxWidth: parent.width - 4
                    horizontalAlignment: Text.AlignHCenter
                    // Whole words on lines of even length: a word too wide
                    // for the bar shrinks (down to 9 px) before it would
                    // be broken.
                    minimumPixelSize: 9
                    plainText: modelData.label
                    pixelSize: 12
                    color: entry.selected ? bar.theme.textPrimary : bar.theme.textSecondary
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: bar.itemClicked(index, modelData.key)
                }
            }
        }
    }
}
