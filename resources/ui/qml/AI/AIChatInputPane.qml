import QtQuick 2.15
import QtQuick.Controls 2.15
import "."

// The bottom pane: the style strip, the ratio and count, the prompt (at
// most 1000 characters) and the send button.
Rectangle {
    id: pane

    property var styles: []
    property var selectedStyle: ({})
    property var selectedStyleId: 0
    property int scaleType: 0
    property int imageCount: 1
    property bool pending: false
    readonly property int maxLength: 1000
    readonly property bool generating: {
        if (pending || mainWindowCpp.generationInFlight)
            return true
        var list = mainWindowCpp.messageList
        for (var i = 0; i < list.length; ++i) {
            if (list[i].inSendding)
                return true
        }
        return false
    }
    readonly property bool canSend: Number(selectedStyleId) > 0 && prompt.text.trim() !== "" && !generating

    signal moreClicked()

    function scrollToStyle(styleId) {
        for (var i = 0; i < styles.length; ++i) {
            if (Number(styles[i].id) === Number(styleId)) {
                strip.positionViewAtIndex(i, ListView.Beginning)
                return
            }
        }
    }

    function send() {
        if (!canSend)
            return
        AIText.report("generate", "生成", selectedStyle)
        pending = true
        mainWindowCpp.sendMessage(prompt.text)
        prompt.text = ""
    }

    height: column.implicitHeight + 24
    color: "#FFFFFF"

    Connections {
        target: mainWindowCpp
        function onGenerationInFlightChanged() {
            if (!mainWindowCpp.generationInFlight)
                pane.pending = false
        }
        function onMessageListChanged() {
            var list = mainWindowCpp.messageList
            for (var i = 0; i < list.length; ++i) {
                if (list[i].inSendding) {
                    pane.pending = false
                    return
                }
            }
        }
    }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        Item {
            width: parent.width
            height: 20
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Style"))
                font.pixelSize: 14
                font.bold: true
                color: "#1D2129"
            }
            Text {
                objectName: "aiMoreStyles"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_more"))
                font.pixelSize: 12
                color: "#878D99"
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: pane.moreClicked()
                }
            }
        }

        ListView {
            id: strip
            objectName: "aiStyleStrip"
            width: parent.width
            height: 60
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: pane.styles
            delegate: AIImageStyleItem {
                style: modelData
                selected: Number(modelData.id) === Number(pane.selectedStyleId)
                onClicked: mainWindowCpp.selectImageStyle(modelData.id)
            }
        }

        AIImageParameter {
            scaleType: pane.scaleType
            imageCount: pane.imageCount
        }

        Rectangle {
            width: parent.width
            height: Math.max(64, Math.min(88, prompt.implicitHeight + 24))
            radius: 8
            color: "#F4F5F7"
            ScrollView {
                anchors.fill: parent
                anchors.bottomMargin: 18
                TextArea {
                    id: prompt
                    objectName: "aiPromptField"
                    placeholderText: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Describe"))
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 13
                    background: null
                    onTextChanged: {
                        if (length > pane.maxLength) {
                            var cursor = cursorPosition
                            text = text.substring(0, pane.maxLength)
                            cursorPosition = Math.min(cursor, pane.maxLength)
                        }
                    }
                }
            }
            Text {
                objectName: "aiPromptCounter"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 6
                text: prompt.length + "/" + pane.maxLength
                font.pixelSize: 11
                color: prompt.length >= pane.maxLength ? "#F04438" : "#878D99"
            }
        }

        Rectangle {
            id: sendButton
            objectName: "aiSendButton"
            width: parent.width
            height: 40
            radius: 20
            opacity: pane.canSend ? 1 : 0.5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#70FFBC" }
                GradientStop { position: 1.0; color: "#2CD2DB" }
            }
            Text {
                anchors.centerIn: parent
                text: AIText.tr("Generate")
                font.pixelSize: 14
                font.bold: true
                color: "#1D2129"
            }
            MouseArea {
                anchors.fill: parent
                enabled: pane.canSend
                cursorShape: Qt.PointingHandCursor
                onClicked: pane.send()
            }
        }
    }
}
