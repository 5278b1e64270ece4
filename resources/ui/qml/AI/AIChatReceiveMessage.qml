import QtQuick 2.15
import "."

// An answer: the tip, the loading form while generating, or the bubble
// with one or two pictures, the regenerate link and the rating buttons.
Item {
    id: answer

    property var entry: ({})
    property real listWidth: parent ? parent.width : 0
    property bool liked: entry.isLike === true
    property bool disliked: entry.isUnLike === true

    signal regenerate(var receiveId)
    signal addToCanvas(var receiveId, var styleId, string url)
    signal preview(var data)

    readonly property var pictures: {
        var list = []
        var urls = entry.imageUrls || []
        for (var i = 0; i < urls.length; ++i) {
            if (String(urls[i]).trim() !== "")
                list.push(urls[i])
        }
        return list
    }
    readonly property int scale: entry.scale || 0
    readonly property real tileWidth: pictures.length > 1 ? 136 : 184
    readonly property real bubbleHeight: {
        if (pictures.length > 1)
            return scale === 1 ? 246 : (scale === 2 ? 136 : 180)
        return scale === 1 ? 312 : (scale === 2 ? 165 : 224)
    }
    readonly property real tileHeight: bubbleHeight - 40

    width: listWidth
    height: entry.isTipText ? tip.height + 8 : (entry.inSendding ? loading.height + 8 : bubble.height + 8)

    onEntryChanged: {
        liked = entry.isLike === true
        disliked = entry.isUnLike === true
    }

    Connections {
        target: mainWindowCpp
        function onReceiveFeedbackChanged(receiveId, isLike, isUnLike) {
            if (Number(receiveId) === Number(answer.entry.receiveId)) {
                answer.liked = isLike
                answer.disliked = isUnLike
            }
        }
    }

    Rectangle {
        id: tip
        visible: answer.entry.isTipText === true
        x: 12
        width: tipText.implicitWidth + 32
        height: 32
        radius: 16
        color: "#F4F5F7"
        Text {
            id: tipText
            anchors.centerIn: parent
            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Startcrating"))
            font.pixelSize: 14
            color: "#1D2129"
        }
    }

    Rectangle {
        id: loading
        visible: answer.entry.inSendding === true && !answer.entry.isTipText
        x: 12
        width: 192
        height: 56
        radius: 16
        color: "#F4F5F7"
        Row {
            anchors.centerIn: parent
            spacing: 8
            AnimatedImage {
                width: 24
                height: 24
                source: loading.visible ? "qrc:/images/AI/starRotation.gif" : ""
                playing: loading.visible
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Generating"))
                font.pixelSize: 14
                color: "#4E5969"
            }
        }
    }

    Rectangle {
        id: bubble
        visible: !answer.entry.isTipText && !answer.entry.inSendding
        x: 12
        width: answer.pictures.length > 1 ? 288 : 192
        height: answer.bubbleHeight
        radius: 16
        color: "#F4F5F7"

        Row {
            id: tiles
            x: 4
            y: 4
            spacing: 8
            Repeater {
                model: answer.pictures
                delegate: Rectangle {
                    id: tile
                    property int reloads: 0
                    width: answer.tileWidth
                    height: answer.tileHeight
                    radius: 12
                    clip: true
                    color: picture.status === Image.Error ? "#E9EAEE" : "#F4F5F7"

                    Image {
                        id: picture
                        anchors.fill: parent
                        source: AIText.reloadUrl(modelData, tile.reloads)
                        asynchronous: true
                        cache: true
                        fillMode: Image.PreserveAspectCrop
                    }
                    AnimatedImage {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) / 2
                        height: width
                        visible: picture.status === Image.Loading || picture.status === Image.Null
                        source: visible ? AIText.placeholder(answer.scale) : ""
                        playing: visible
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        visible: picture.status === Image.Error
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_FailToLoad"))
                            font.pixelSize: 12
                            color: "#878D99"
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Reload"))
                            font.pixelSize: 12
                            color: "#2CD2DB"
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    tile.reloads += 1
                                    mainWindowCpp.refreshMessageImage(answer.entry.receiveId, modelData)
                                }
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: picture.status === Image.Ready
                        cursorShape: Qt.PointingHandCursor
                        onClicked: answer.preview({ "receiveId": answer.entry.receiveId,
                                                    "styleId": answer.entry.styleId,
                                                    "style": answer.entry.style,
                                                    "imageUrl": modelData,
                                                    "imageScale": answer.scale,
                                                    "source": "chat" })
                    }
                    Rectangle {
                        objectName: "aiAddToCanvasButton"
                        visible: picture.status === Image.Ready
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 6
                        width: 24
                        height: 24
                        radius: 12
                        color: "#CC1D2129"
                        Text {
                            anchors.centerIn: parent
                            text: "+"
                            color: "#FFFFFF"
                            font.pixelSize: 16
                            font.bold: true
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: answer.addToCanvas(answer.entry.receiveId, answer.entry.styleId, modelData)
                        }
                    }
                }
            }
        }

        Item {
            id: actions
            anchors.top: tiles.bottom
            anchors.topMargin: 4
            x: 8
            width: parent.width - 16
            height: 28

            Text {
                id: regenerateLink
                objectName: "aiRegenerateLink"
                anchors.verticalCenter: parent.verticalCenter
                text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Regenerate"))
                font.pixelSize: 12
                color: enabled ? "#2CD2DB" : "#C9CDD4"
                enabled: !mainWindowCpp.generationInFlight
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.enabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: answer.regenerate(answer.entry.receiveId)
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Image {
                    objectName: "aiLikeButton"
                    width: 24
                    height: 24
                    source: answer.liked ? "qrc:/images/AI/aiLike_sel.png" : "qrc:/images/AI/aiLike.png"
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: mainWindowCpp.like(answer.entry.receiveId)
                    }
                }
                Image {
                    objectName: "aiUnlikeButton"
                    width: 24
                    height: 24
                    source: answer.disliked ? "qrc:/images/AI/aiUnlike_sel.png" : "qrc:/images/AI/aiUnlike.png"
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: mainWindowCpp.unlike(answer.entry.receiveId)
                    }
                }
            }
        }
    }
}
