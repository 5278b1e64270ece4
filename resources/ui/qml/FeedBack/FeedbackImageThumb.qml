import QtQuick 2.15

// A picture of the feedback: a 56 px rounded thumbnail with a remove badge.
Item {
    id: thumb

    property string source: ""
    signal removeClicked()

    width: 56
    height: 56

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 8
        color: "#F4F5F7"
        clip: true
        Image {
            anchors.fill: parent
            source: thumb.source
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }
    Rectangle {
        objectName: "thumbRemove"
        width: 16
        height: 16
        radius: 8
        x: parent.width - 12
        y: -4
        color: "#171717"
        Text {
            anchors.centerIn: parent
            text: "\u00D7"
            color: "#FFFFFF"
            font.pixelSize: 12
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            onClicked: thumb.removeClicked()
        }
    }
}
