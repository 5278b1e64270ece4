import QtQuick 2.15
import "."

// A "Send failed" / "Retry" strip; it stays hidden (the failure icon
// beside the bubble offers the resend).
Row {
    signal retryClicked()

    visible: false
    spacing: 4

    Text {
        text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_SendFailed"))
        font.pixelSize: 12
        color: "#F04438"
    }
    Text {
        text: AIText.tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Retry"))
        font.pixelSize: 12
        color: "#2CD2DB"
        MouseArea {
            anchors.fill: parent
            onClicked: parent.parent.retryClicked()
        }
    }
}
