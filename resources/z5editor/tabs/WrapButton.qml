import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../canvas/common"

// A push button of the property panels whose text is never elided: it wraps
// at word boundaries into as many lines as it needs (the button grows in
// height). Its implicit and minimum width in a layout is its widest word
// with the paddings.
Button {
    id: button
    property int pixelSize: 12

    implicitWidth: Math.ceil(label.wordWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(28, Math.ceil(label.height) + topPadding + bottomPadding)
    Layout.minimumWidth: implicitWidth

    contentItem: Item {
        implicitWidth: label.wordWidth
        implicitHeight: label.height
        WrapLabel {
            id: label
            objectName: "buttonLabel"
            anchors.centerIn: parent
            maxWidth: parent.width
            plainText: button.text
            pixelSize: button.pixelSize
            font.bold: button.font.bold
            font.italic: button.font.italic
            horizontalAlignment: Text.AlignHCenter
            color: button.checked || button.highlighted ? button.palette.brightText
                                                        : button.palette.buttonText
        }
    }
}
