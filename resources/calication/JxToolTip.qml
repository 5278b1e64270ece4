import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A black tool tip with white wrapped text, centred above its parent.
T.ToolTip {
    id: tip

    x: parent ? (parent.width - width) / 2 : 0
    y: -height - 3
    padding: 8
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    font.pixelSize: 12
    font.weight: Font.DemiBold

    contentItem: Text {
        text: tip.text
        font: tip.font
        color: "white"
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        color: "black"
        radius: 8
        border.width: 0
    }
}
