import QtQuick 2.15
import "."

// The conversation: a time line and a sent or received bubble per entry;
// it scrolls to the end after every change of the list.
ListView {
    id: list

    signal resend(var entry)
    signal regenerate(var receiveId)
    signal addToCanvas(var receiveId, var styleId, string url)
    signal preview(var data)

    objectName: "aiChatList"
    clip: true
    spacing: 8
    model: mainWindowCpp.messageList

    function scrollToEndTwice() {
        Qt.callLater(function () {
            list.positionViewAtEnd()
            Qt.callLater(list.positionViewAtEnd)
        })
    }

    onCountChanged: scrollToEndTwice()
    onModelChanged: scrollToEndTwice()
    Component.onCompleted: scrollToEndTwice()

    delegate: Column {
        width: list.width
        AIChatMessageTime {
            entry: modelData
            index: model.index
            previous: model.index > 0 ? mainWindowCpp.messageList[model.index - 1] : null
        }
        Loader {
            width: list.width
            sourceComponent: modelData.byMe ? sentComponent : receivedComponent
            property var entry: modelData
        }
    }

    Component {
        id: sentComponent
        AIChatSendMessage {
            entry: parent ? parent.entry : ({})
            listWidth: list.width
            onResend: list.resend(entry)
        }
    }
    Component {
        id: receivedComponent
        AIChatReceiveMessage {
            entry: parent ? parent.entry : ({})
            listWidth: list.width
            onRegenerate: list.regenerate(receiveId)
            onAddToCanvas: list.addToCanvas(receiveId, styleId, url)
            onPreview: list.preview(data)
        }
    }
}
