import QtQuick 2.15
import "../Common"
import "."

// The chat's header: its title and the history button.
Rectangle {
    id: bar

    signal historyClicked()

    height: 44
    color: "#FFFFFF"

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_AICreation"))
        font.pixelSize: 16
        font.bold: true
        color: "#1D2129"
    }

    RoundIconButton {
        objectName: "aiHistoryButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/images/AI/aiHistory.png"
        onClicked: bar.historyClicked()
    }
}
