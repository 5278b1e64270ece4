import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"
import "."

// All styles: one tab per group, a three-column grid of its styles; a
// press selects the style and goes back.
Rectangle {
    id: page

    property var styleGroups: []
    property var selectedStyleId: 0
    property var stackView: null

    signal styleChosen(var styleId)

    color: "#FFFFFF"

    function groupOfSelection() {
        for (var g = 0; g < styleGroups.length; ++g) {
            var styles = styleGroups[g].styleList || []
            for (var i = 0; i < styles.length; ++i) {
                if (Number(styles[i].id) === Number(selectedStyleId))
                    return g
            }
        }
        return 0
    }

    Item {
        id: header
        width: parent.width
        height: 44
        Text {
            objectName: "aiStylesBack"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "‹"
            font.pixelSize: 24
            color: "#1D2129"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: if (page.stackView) page.stackView.pop()
            }
        }
        Text {
            anchors.centerIn: parent
            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_All_Styles"))
            font.pixelSize: 16
            font.bold: true
            color: "#1D2129"
        }
    }

    TabBar {
        id: tabs
        objectName: "aiStyleTabs"
        anchors.top: header.bottom
        width: parent.width
        currentIndex: page.groupOfSelection()
        Repeater {
            model: page.styleGroups
            TabButton {
                text: AIText.typeTitle(Number(modelData.type))
                font.pixelSize: 13
            }
        }
    }

    Item {
        anchors.top: tabs.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        Repeater {
            model: page.styleGroups
            GridView {
                anchors.fill: parent
                anchors.leftMargin: 12
                visible: index === tabs.currentIndex
                clip: true
                cellWidth: Math.floor((page.width - 24) / 3)
                cellHeight: 112
                model: modelData.styleList
                delegate: Column {
                    width: GridView.view.cellWidth
                    spacing: 4
                    AIImageStyleItem {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 72
                        height: 72
                        style: modelData
                        showTypeIcon: false
                        selected: Number(modelData.id) === Number(page.selectedStyleId)
                        onClicked: {
                            page.styleChosen(modelData.id)
                            if (page.stackView)
                                page.stackView.pop()
                        }
                    }
                    Text {
                        width: parent.width - 8
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.name || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: 12
                        color: "#4E5969"
                    }
                }
            }
        }
    }
}
