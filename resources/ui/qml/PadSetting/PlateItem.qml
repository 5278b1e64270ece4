import QtQuick 2.15
import "qrc:/ui/qml/Common"

// One mat row of the mat list: picture, title, description and, for a mat
// the design cannot use, the reason beside a warning icon.
Rectangle {
    id: row

    property int plateType: -1
    property int kind: 0
    property string img: ""
    property string title: ""
    property string desc: ""
    property bool loseEfficacy: false
    property string content: ""
    property bool showPrompt: true
    property bool checked: false
    readonly property color disabledTitle: Qt.rgba(160 / 255, 163 / 255, 163 / 255, 1)

    signal choose(int type)

    function click() {
        if (enabled)
            choose(plateType)
    }

    enabled: !loseEfficacy
    implicitHeight: Math.max(64, texts.implicitHeight) + 32
    radius: 8
    color: !enabled ? "#F7F7F7" : checked ? "#F5FFFE" : mouse.containsMouse ? "#EDEFF0" : "#F7F7F7"
    border.width: checked ? 2 : 0
    border.color: "#30CCD8"

    Image {
        id: picture
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        source: row.img
        fillMode: Image.PreserveAspectFit
    }

    Column {
        id: texts
        anchors.left: picture.right
        anchors.leftMargin: 16
        anchors.right: mark.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            objectName: "rowTitle"
            width: parent.width
            text: row.title
            visible: text.length > 0
            font.pixelSize: 16
            color: row.enabled ? "#191A1A" : row.disabledTitle
            // The mat and its size stay on one line: a title wider than
            // the card is set smaller (down to 12 px) instead of wrapping.
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: I18n.tr(row.desc)
            font.pixelSize: 14
            color: row.enabled ? "#6C7070" : "#BEC2C2"
            wrapMode: Text.Wrap
        }
        // The reason wraps beside its icon within the card.
        Row {
            objectName: "reasonRow"
            width: parent.width
            spacing: 4
            visible: row.loseEfficacy && row.showPrompt
            Image {
                id: reasonIcon
                width: 16
                height: 16
                source: "qrc:/images/plateSetting/platedisable.png"
            }
            Text {
                objectName: "reasonText"
                width: parent.width - reasonIcon.width - parent.spacing
                text: I18n.tr(row.content)
                font.pixelSize: 14
                color: row.disabledTitle
                wrapMode: Text.Wrap
            }
        }
    }

    Image {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        visible: row.checked
        source: "qrc:/images/settingpage/Selected-big@2x.png"
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: row.enabled
        cursorShape: row.enabled && !row.checked ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: row.click()
    }
}
