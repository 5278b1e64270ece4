import QtQuick 2.15
import QtQuick.Controls 2.15
import "."

// The chat page: the tool bar, the conversation above the input pane, or
// the offline pane while the server cannot be reached.
Item {
    id: main

    property var stackView: null
    property var chatRoot: null
    property var pendingScrollStyleId: 0

    // The chosen style's map, handed to the web bridge whenever it changes.
    readonly property var selectedStyle: {
        var list = mainWindowCpp.imageStyleList
        for (var i = 0; i < list.length; ++i) {
            if (Number(list[i].id) === Number(mainWindowCpp.selectImgStyleId))
                return list[i]
        }
        return ({})
    }
    onSelectedStyleChanged: if (AIText.bridge) AIText.bridge.setStyleData(selectedStyle)

    StackView.onActivated: {
        if (Number(pendingScrollStyleId) > 0) {
            input.scrollToStyle(pendingScrollStyleId)
            pendingScrollStyleId = 0
        }
    }

    AIChatToolBar {
        id: toolBar
        width: parent.width
        onHistoryClicked: if (main.stackView) main.stackView.push(historyPage)
    }

    AIChatList {
        id: chatList
        visible: !mainWindowCpp.aiNetworkUnavailable
        anchors.top: toolBar.bottom
        anchors.bottom: input.top
        width: parent.width
        onResend: {
            AIText.report("re_generate", "重新生成", entry)
            mainWindowCpp.reSendMessage(entry)
        }
        onRegenerate: {
            AIText.report("re_generate", "重新生成", main.selectedStyle)
            mainWindowCpp.regenerate(receiveId)
        }
        onAddToCanvas: {
            AIText.report("photo_add", "图像添加", { "id": styleId })
            mainWindowCpp.addToCanvas(receiveId, styleId, url)
        }
        onPreview: if (main.chatRoot) main.chatRoot.showImagePreview(data)
    }

    AIChatInputPane {
        id: input
        visible: !mainWindowCpp.aiNetworkUnavailable
        anchors.bottom: parent.bottom
        width: parent.width
        styles: mainWindowCpp.imageStyleList
        selectedStyle: main.selectedStyle
        selectedStyleId: mainWindowCpp.selectImgStyleId
        scaleType: mainWindowCpp.selectedScaleType
        imageCount: mainWindowCpp.selectedImageCount
        onMoreClicked: if (main.stackView) main.stackView.push(stylePage)
    }

    Column {
        objectName: "aiOfflinePane"
        visible: mainWindowCpp.aiNetworkUnavailable
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/images/calication/networerror.png"
        }
        // The message takes the lines it needs within the panel.
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_NetworkError"))
            font.pixelSize: 14
            color: "#4E5969"
        }
        Rectangle {
            objectName: "aiReloadButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(96, reloadLabel.implicitWidth + 32)
            height: 32
            radius: 16
            color: "#2CD2DB"
            Text {
                id: reloadLabel
                anchors.centerIn: parent
                visible: !mainWindowCpp.aiNetworkRefreshing
                text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Reload"))
                color: "#FFFFFF"
                font.pixelSize: 13
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                running: mainWindowCpp.aiNetworkRefreshing
                visible: running
            }
            MouseArea {
                anchors.fill: parent
                enabled: !mainWindowCpp.aiNetworkRefreshing
                cursorShape: Qt.PointingHandCursor
                onClicked: mainWindowCpp.refreshAiChatNetworkState()
            }
        }
    }

    Component {
        id: stylePage
        AIImageStyleList {
            styleGroups: mainWindowCpp.imageStyleGroup
            selectedStyleId: mainWindowCpp.selectImgStyleId
            stackView: main.stackView
            onStyleChosen: {
                mainWindowCpp.selectImageStyle(styleId)
                main.pendingScrollStyleId = styleId
            }
        }
    }

    Component {
        id: historyPage
        AIMessageHistory {
            stackView: main.stackView
            chatRoot: main.chatRoot
        }
    }
}
