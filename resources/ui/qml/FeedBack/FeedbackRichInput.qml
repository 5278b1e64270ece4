import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// The description of the feedback (at most 1000 characters, with a counter)
// and, when pictures are allowed, up to three thumbnails and an add button.
Rectangle {
    id: input

    property int maxLength: 1000
    property bool picturesAllowed: true
    property var pictures: []
    readonly property alias text: area.text
    readonly property alias textArea: area
    signal addClicked(int remaining)

    height: picturesAllowed ? 164 : 108
    radius: 12
    color: "#FFFFFF"
    border.color: "#EAEAEA"

    function clear() {
        area.text = ""
        pictures = []
    }
    function addPictures(items) {
        var next = pictures.slice()
        for (var i = 0; i < items.length && next.length < 3; ++i) {
            if (items[i].path === undefined || items[i].path === "")
                continue
            next.push(items[i])
        }
        pictures = next
    }
    function removePicture(index) {
        var next = pictures.slice()
        next.splice(index, 1)
        pictures = next
    }
    function picturePaths() {
        if (!picturesAllowed)
            return []
        var out = []
        for (var i = 0; i < pictures.length; ++i)
            out.push(pictures[i].path)
        return out
    }

    onPicturesAllowedChanged: {
        if (!picturesAllowed)
            pictures = []
    }

    TextArea {
        id: area
        objectName: "feedbackText"
        x: 12
        y: 8
        width: parent.width - 24
        height: input.picturesAllowed ? 80 : 72
        wrapMode: TextArea.Wrap
        placeholderText: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_feedbackHint1"))
        background: Item {}
        onTextChanged: {
            if (text.length > input.maxLength) {
                var cursor = Math.min(cursorPosition, input.maxLength)
                text = text.substring(0, input.maxLength)
                cursorPosition = cursor
            }
        }
    }
    Text {
        objectName: "feedbackCounter"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: area.text.length + "/" + input.maxLength
        font.pixelSize: 12
        color: area.text.length >= input.maxLength ? "#FF4737" : "#A0A3A3"
    }
    Row {
        visible: input.picturesAllowed
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 12
        Repeater {
            model: input.pictures
            delegate: FeedbackImageThumb {
                source: modelData.url
                onRemoveClicked: input.removePicture(index)
            }
        }
        Rectangle {
            objectName: "feedbackAddPicture"
            visible: input.pictures.length < 3
            width: 56
            height: 56
            radius: 8
            color: "#F4F5F7"
            Text {
                anchors.centerIn: parent
                text: "+"
                font.pixelSize: 24
                color: "#A0A3A3"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: input.addClicked(3 - input.pictures.length)
            }
        }
    }
}
