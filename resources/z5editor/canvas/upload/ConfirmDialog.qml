import QtQuick 2.15
import QtQuick.Controls 2.15
import "../common/Words.js" as Words

// A confirmation box of 400 x 172: title, message, a confirming and a
// cancelling button.
Popup {
    id: dialog
    property string title: ""
    property string message: ""
    property string confirmText: ""
    property string cancelText: ""
    signal confirmed()

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: 400
    height: 172
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 24

    background: Rectangle {
        radius: 12
        color: "white"
    }

    Column {
        anchors.fill: parent
        spacing: 12
        Text {
            text: dialog.title
            font.pixelSize: 16
            font.bold: true
            color: "#1F2329"
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: Words.keepWhole(dialog.message)
            font.pixelSize: 14
            color: "#646A73"
        }
    }
    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 12
        Button {
            objectName: "confirmCancel"
            text: dialog.cancelText
            onClicked: dialog.close()
        }
        Button {
            objectName: "confirmAccept"
            text: dialog.confirmText
            onClicked: {
                dialog.close()
                dialog.confirmed()
            }
        }
    }
}
