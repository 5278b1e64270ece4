import QtQuick 2.15

// One style tile: its preview picture, a gradient frame when selected and,
// in the strip, the icon of its type.
Item {
    id: tile

    property var style: ({})
    property bool selected: false
    property bool showTypeIcon: true

    signal clicked()

    width: 60
    height: 60

    Rectangle {
        anchors.fill: parent
        radius: 8
        visible: tile.selected
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#70FFBC" }
            GradientStop { position: 1.0; color: "#2CD2DB" }
        }
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: tile.selected ? 2 : 0
        radius: 8
        clip: true
        color: "#F4F5F7"
        Image {
            id: picture
            anchors.fill: parent
            source: tile.style.previewUrl || ""
            asynchronous: true
            cache: true
            fillMode: Image.PreserveAspectCrop
        }
    }
    Image {
        visible: tile.showTypeIcon
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        width: 18
        height: 18
        source: {
            var type = Number(tile.style.type)
            if (type === 0)
                return "qrc:/images/AI/imgStyle_cut.png"
            if (type === 1)
                return "qrc:/images/AI/imgStyle_pen.png"
            return "qrc:/images/AI/imgStyle_printThenCut.png"
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.clicked()
    }
}
