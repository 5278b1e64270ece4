import QtQuick 2.15

// A numbered picture card with its description below.
Item {
    id: card

    property string stepNumber
    property string description
    property alias source: picture.source
    property int itemMargin: 41
    property int imgWidth: 178
    property int imgHeight: 178

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        spacing: 12

        Item {
            width: card.imgWidth + 2 * card.itemMargin
            height: card.imgHeight

            Rectangle {
                id: box
                x: card.itemMargin
                width: card.imgWidth
                height: card.imgHeight
                radius: 12
                color: "#EDEFF0"
                border.width: 1
                border.color: "#DEE0E0"

                Image {
                    id: picture
                    anchors.fill: parent
                    anchors.margins: 2
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    antialiasing: true
                }

                Rectangle {
                    x: 8
                    y: 8
                    width: 24
                    height: 24
                    radius: 12
                    color: "white"
                    border.width: 2
                    border.color: "#191A1A"

                    Text {
                        anchors.centerIn: parent
                        text: card.stepNumber
                        font.bold: true
                        font.pixelSize: 14
                        color: "#191A1A"
                    }
                }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 220)
            height: Math.max(implicitHeight, 60)
            text: card.description
            font.pixelSize: 14
            color: "#464747"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
