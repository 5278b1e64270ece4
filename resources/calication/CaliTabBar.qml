import QtQuick 2.15
import QtQuick.Controls 2.15

// The material tabs: text tabs with an animated underline under the current one.
Item {
    id: bar

    property int currentIndex: 0
    property ListModel tabModel: ListModel {}

    signal tabChanged(int index)

    TabBar {
        id: tabs
        anchors.fill: parent
        spacing: 20
        currentIndex: bar.currentIndex
        background: Item {}

        Repeater {
            model: bar.tabModel

            TabButton {
                id: tab
                readonly property bool current: index === bar.currentIndex
                width: label.implicitWidth
                background: Item {}
                contentItem: Item {
                    implicitWidth: label.implicitWidth
                    implicitHeight: label.implicitHeight + 6

                    Text {
                        id: label
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: model.tabText
                        font.pixelSize: 14
                        font.bold: tab.current
                        color: tab.current ? "#232530" : "#5B5F70"
                        horizontalAlignment: Text.AlignHCenter
                    }

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: label.bottom
                        anchors.topMargin: 4
                        height: 2
                        radius: 1.5
                        color: "#30CCD8"
                        width: tab.current ? 20 : 0
                        Behavior on width {
                            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        bar.currentIndex = index
                        bar.tabChanged(index)
                    }
                }
            }
        }
    }
}
