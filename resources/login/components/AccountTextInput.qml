import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// An account text field by kind: 0 plain text, 1 phone number (with the
// area-code picker at its left), 2 password (hidden, with a show/hide
// toggle), 3 verification code (with the send link and its countdown at its
// right). A red border marks an error.
Rectangle {
    id: root

    property int kind: 0
    property string placeholderKey: ""
    property alias text: field.text
    property bool error: false
    property bool revealed: false
    readonly property alias countdown: sendLink
    readonly property alias picker: areaCode
    readonly property alias input: field
    signal sendClicked()
    signal edited()

    implicitWidth: 370
    implicitHeight: 44
    radius: 22
    color: "#FFFFFF"
    border.width: 1
    border.color: error ? "#FF4737" : field.activeFocus ? "#30CCD8" : "#EAEAEA"

    function clear() {
        field.text = ""
    }

    CComboBox {
        id: areaCode
        visible: root.kind === 1
        x: 8
        height: parent.height
    }

    TextField {
        id: field
        anchors.verticalCenter: parent.verticalCenter
        x: root.kind === 1 ? areaCode.x + areaCode.width : 16
        width: root.width - x - (root.kind === 2 ? 44 : root.kind === 3 ? sendLink.width + 24 : 16)
        background: Item {}
        font.pixelSize: 14
        placeholderText: root.placeholderKey !== "" ? I18n.tr(root.placeholderKey) : ""
        echoMode: root.kind === 2 && !root.revealed ? TextInput.Password : TextInput.Normal
        selectByMouse: true
        onTextEdited: root.edited()
    }

    Text {
        objectName: "revealToggle"
        visible: root.kind === 2
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 16
        text: root.revealed ? "\u25C9" : "\u25CE"
        font.pixelSize: 16
        color: "#5B5F70"
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: root.revealed = !root.revealed
        }
    }

    TimeroutBtn {
        id: sendLink
        visible: root.kind === 3
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 16
        height: parent.height
        onClicked: root.sendClicked()
    }
}
