import QtQuick 2.15
import "../Common"
import "."

// The preview window's page: the picture large, its reload on failure, a
// close button and "Add to canvas".
Rectangle {
    id: popup

    property string i18n: typeof aiChatI18n !== "undefined" ? aiChatI18n : ""
    property string imageUrl: mainWindowCpp.previewImageUrl
    property int imageScale: mainWindowCpp.previewImageScale
    property int reloads: 0

    width: 520
    height: 568
    radius: 12
    color: "#FFFFFF"

    onI18nChanged: I18n.loadLocale(i18n)
    onImageUrlChanged: reloads = 0
    Component.onCompleted: I18n.loadLocale(i18n)

    Item {
        id: viewport
        x: 20
        y: 20
        width: 480
        height: 480
        Rectangle {
            id: area
            anchors.centerIn: parent
            width: popup.imageScale === 1 ? 320 : 480
            height: popup.imageScale === 2 ? 320 : 480
            radius: 8
            clip: true
            color: picture.status === Image.Error ? "#E9EAEE" : "#F4F5F7"
            Image {
                id: picture
                objectName: "aiPreviewPicture"
                anchors.fill: parent
                source: AIText.reloadUrl(popup.imageUrl, popup.reloads)
                asynchronous: true
                cache: true
                fillMode: Image.PreserveAspectCrop
            }
            AnimatedImage {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) / 2
                height: width
                visible: picture.status === Image.Loading
                source: visible ? AIText.placeholder(popup.imageScale) : ""
                playing: visible
            }
            Column {
                anchors.centerIn: parent
                spacing: 8
                visible: picture.status === Image.Error
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_FailToLoad"))
                    font.pixelSize: 13
                    color: "#878D99"
                }
                Rectangle {
                    objectName: "aiPreviewReload"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 88
                    height: 28
                    radius: 14
                    color: "#2CD2DB"
                    Text {
                        anchors.centerIn: parent
                        text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Reload"))
                        color: "#FFFFFF"
                        font.pixelSize: 12
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: popup.reloads += 1
                    }
                }
            }
        }
    }

    RoundIconButton {
        objectName: "aiPreviewClose"
        width: 28
        height: 28
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        source: "qrc:/images/AI/aiSendFail.png"
        onClicked: mainWindowCpp.closeImagePreview()
    }

    Rectangle {
        id: addButton
        objectName: "aiPreviewAdd"
        readonly property bool ready: popup.imageUrl.trim() !== "" && picture.status === Image.Ready
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: 200
        height: 36
        radius: 18
        opacity: ready ? 1 : 0.5
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#70FFBC" }
            GradientStop { position: 1.0; color: "#2CD2DB" }
        }
        Text {
            anchors.centerIn: parent
            text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_AddToCanvas"))
            font.pixelSize: 14
            font.bold: true
            color: "#1D2129"
        }
        MouseArea {
            anchors.fill: parent
            enabled: addButton.ready
            cursorShape: Qt.PointingHandCursor
            onClicked: mainWindowCpp.addPreviewImageToCanvas()
        }
    }
}
