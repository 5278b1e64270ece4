import QtQuick 2.15
import QtQuick.Controls 2.15

// The basic shapes at the top of the shape panel: rectangle, rounded
// rectangle, ellipse, triangle and line. A click adds the shape to the
// canvas paper at its default place.
Item {
    id: row
    property QtObject theme
    property var canvasPaper: null
    implicitHeight: title.height + 8 + 48

    // The paper's shape types, in the order shown.
    readonly property var shapes: [
        { type: 0, name: qsTr("矩形") },
        { type: 1, name: qsTr("圆角矩形") },
        { type: 2, name: qsTr("椭圆") },
        { type: 3, name: qsTr("三角形") },
        { type: 4, name: qsTr("直线") }
    ]

    Text {
        id: title
        x: 16
        text: qsTr("基础形状")
        font.pixelSize: 13
        color: row.theme.textSecondary
    }

    Row {
        anchors.top: title.bottom
        anchors.topMargin: 8
        x: 16
        spacing: 8
        Repeater {
            model: row.shapes
            delegate: Rectangle {
                id: button
                objectName: "basicShape_" + modelData.type
                width: 48
                height: 48
                radius: row.theme.radiusSm
                color: hover.hovered ? row.theme.bgHover : "transparent"
                border.color: row.theme.border
                border.width: 1
                ToolTip.visible: hover.hovered
                ToolTip.text: modelData.name

                HoverHandler { id: hover }
                TapHandler {
                    onTapped: {
                        if (row.canvasPaper)
                            row.canvasPaper.createShape(modelData.type, -1, -1)
                    }
                }
                Canvas {
                    anchors.fill: parent
                    anchors.margins: 12
                    onPaint: {
                        var c = getContext("2d")
                        var w = width, h = height
                        c.reset()
                        c.fillStyle = "#0078D7"
                        c.strokeStyle = "#1F2329"
                        c.lineWidth = 1.5
                        c.beginPath()
                        switch (modelData.type) {
                        case 0: c.rect(0.75, 0.75, w - 1.5, h - 1.5); break
                        case 1: c.roundedRect(0.75, 0.75, w - 1.5, h - 1.5, w / 4, h / 4); break
                        case 2: c.ellipse(0.75, 0.75, w - 1.5, h - 1.5); break
                        case 3: c.moveTo(w / 2, 0.75); c.lineTo(w - 0.75, h - 0.75); c.lineTo(0.75, h - 0.75); c.closePath(); break
                        default: c.moveTo(0.75, h - 0.75); c.lineTo(w - 0.75, 0.75); break
                        }
                        if (modelData.type !== 4)
                            c.fill()
                        c.stroke()
                    }
                }
            }
        }
    }
}
