import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"
import "."

// The AI chat panel: a white area with a 1 px right border and a stack of
// pages whose first page is the chat.
Rectangle {
    id: root

    property string i18n: typeof aiChatI18n !== "undefined" ? aiChatI18n : ""

    color: "#FFFFFF"
    onI18nChanged: I18n.loadLocale(i18n)
    Component.onCompleted: {
        AIText.bridge = typeof webBridge !== "undefined" ? webBridge : null
        I18n.loadLocale(i18n)
    }

    // Opens the preview of a picture; missing values count as 0 or "".
    function showImagePreview(previewData) {
        var d = previewData || {}
        mainWindowCpp.showImagePreview(d.receiveId || 0, d.styleId || 0, d.style || 0, d.imageUrl || "",
                                       d.imageScale || 0, d.source || "")
    }

    StackView {
        id: stack
        objectName: "aiChatStackView"
        anchors.fill: parent
        anchors.rightMargin: 1
        clip: true
        initialItem: AIChatMain {
            stackView: stack
            chatRoot: root
        }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: "#ECEEF1"
    }
}
