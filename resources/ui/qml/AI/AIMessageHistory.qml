import QtQuick 2.15
import "."

// The history page: earlier pictures by day in rows of three, paged in
// when the list nears its end.
Rectangle {
    id: page

    property var stackView: null
    property var chatRoot: null
    readonly property var rows: mainWindowCpp.historyGalleryRows
    readonly property real tileSide: Math.max(64, Math.floor((width - 40) / 3))

    color: "#FFFFFF"

    function loadIfWanted() {
        if (mainWindowCpp.historyHasMore && !mainWindowCpp.historyLoadingMore)
            mainWindowCpp.loadMoreHistory()
    }

    Component.onCompleted: if (rows.length === 0) loadIfWanted()

    Item {
        id: header
        width: parent.width
        height: 44
        Text {
            objectName: "aiHistoryBack"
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
            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_History"))
            font.pixelSize: 16
            font.bold: true
            color: "#1D2129"
        }
    }

    ListView {
        id: gallery
        objectName: "aiHistoryGallery"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: page.rows.length > 0
        model: page.rows
        onContentYChanged: {
            if (contentHeight - (contentY + height) < height * 1.5)
                page.loadIfWanted()
        }
        delegate: Loader {
            width: gallery.width
            property var row: modelData
            sourceComponent: modelData.rowType === "header" ? headerRow : imageRow
        }
        footer: Column {
            width: gallery.width
            spacing: 4
            topPadding: 8
            bottomPadding: 12
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: mainWindowCpp.historyLoadingMore
                text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Loading"))
                font.pixelSize: 12
                color: "#878D99"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_record"))
                font.pixelSize: 12
                color: "#878D99"
            }
        }
    }

    Column {
        objectName: "aiHistoryEmpty"
        visible: page.rows.length === 0
        anchors.centerIn: parent
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/images/AI/aiHistory.png"
            width: 48
            height: 48
            opacity: 0.4
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_record"))
            font.pixelSize: 12
            color: "#878D99"
        }
        Rectangle {
            objectName: "aiGoCreate"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 32
            radius: 16
            color: "#2CD2DB"
            Text {
                anchors.centerIn: parent
                text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_GoCreate"))
                color: "#FFFFFF"
                font.pixelSize: 13
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: if (page.stackView) page.stackView.pop()
            }
        }
    }

    Component {
        id: headerRow
        Item {
            height: 34
            Text {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: parent.parent ? parent.parent.row.dateLabel : ""
                font.pixelSize: 12
                color: "#878D99"
            }
        }
    }

    Component {
        id: imageRow
        Row {
            x: 12
            height: page.tileSide + 8
            spacing: 8
            Repeater {
                model: parent.parent ? parent.parent.row.items : []
                delegate: Rectangle {
                    id: tile
                    property int reloads: 0
                    width: page.tileSide
                    height: page.tileSide
                    radius: 8
                    clip: true
                    color: picture.status === Image.Error ? "#E9EAEE" : "#F4F5F7"
                    Image {
                        id: picture
                        anchors.fill: parent
                        source: AIText.reloadUrl(modelData.imageUrl, tile.reloads)
                        asynchronous: true
                        cache: true
                        fillMode: Image.PreserveAspectCrop
                    }
                    AnimatedImage {
                        anchors.centerIn: parent
                        width: parent.width / 2
                        height: width
                        visible: picture.status === Image.Loading
                        source: visible ? AIText.placeholder(modelData.scale) : ""
                        playing: visible
                    }
                    Column {
                        anchors.centerIn: parent
                        visible: picture.status === Image.Error
                        spacing: 4
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_FailToLoad"))
                            font.pixelSize: 11
                            color: "#878D99"
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Reload"))
                            font.pixelSize: 11
                            color: "#2CD2DB"
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: tile.reloads += 1
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: picture.status === Image.Ready
                        cursorShape: Qt.PointingHandCursor
                        onClicked: if (page.chatRoot) page.chatRoot.showImagePreview({
                            "receiveId": modelData.receiveId, "styleId": modelData.styleId,
                            "imageUrl": modelData.imageUrl, "imageScale": modelData.scale, "source": "history" })
                    }
                    Rectangle {
                        visible: picture.status === Image.Ready
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 4
                        width: 22
                        height: 22
                        radius: 11
                        color: "#CC1D2129"
                        Text {
                            anchors.centerIn: parent
                            text: "+"
                            color: "#FFFFFF"
                            font.pixelSize: 14
                            font.bold: true
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: mainWindowCpp.addToCanvas(modelData.receiveId, modelData.styleId,
                                                                 modelData.imageUrl)
                        }
                    }
                }
            }
        }
    }
}
