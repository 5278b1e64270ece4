import QtQuick 2.15
import QtQuick.Controls 2.15
import "."

// The ratio and the picture count of the next generation.
Row {
    id: parameters

    property int scaleType: 0
    property int imageCount: 1

    spacing: 8

    ComboBox {
        id: ratio
        objectName: "aiRatioBox"
        width: 96
        height: 28
        model: [
            { "text": "1:1", "icon": "qrc:/images/AI/aiScale1_1.png" },
            { "text": "2:3", "icon": "qrc:/images/AI/aiScale2_3.png" },
            { "text": "3:2", "icon": "qrc:/images/AI/aiScale3_2.png" }
        ]
        textRole: "text"
        currentIndex: parameters.scaleType
        onActivated: mainWindowCpp.selectScaleStyle(index)
        delegate: ItemDelegate {
            width: ratio.width
            contentItem: Row {
                spacing: 6
                Image { source: modelData.icon; width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter }
                Text { text: modelData.text; font.pixelSize: 12; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        contentItem: Row {
            leftPadding: 8
            spacing: 6
            Image {
                source: ratio.model[Math.max(0, ratio.currentIndex)].icon
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: ratio.displayText
                font.pixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    ComboBox {
        id: count
        objectName: "aiCountBox"
        width: 96
        height: 28
        model: [
            "1 " + AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_images")),
            "2 " + AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_images"))
        ]
        currentIndex: parameters.imageCount >= 2 ? 1 : 0
        font.pixelSize: 12
        onActivated: mainWindowCpp.selectCount(index + 1)
    }
}
