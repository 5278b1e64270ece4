import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Canvas 1.0
import "../canvas/font"

// The text properties of the page, shown while the selection holds a
// text: its font (which opens the font pop-up), size, bold, italic,
// underline, letter spacing and colour. A single text is edited directly;
// several selected items take each change on all their texts at once
// through the paper. A picked font is applied to the lead text through the
// pop-up's picker; once it is applied the same render family and name go
// to the other selected texts. The colour pop-up shares the page's colour
// history, or this panel's own one when it is given none.
Rectangle {
    id: panel
    property QtObject theme
    property var paper: null
    property var colorHistory: null
    property string colorHistoryScopeId: "app"
    signal toastRequested(string message, string type)

    property var leadText: null
    readonly property alias fontPopup: fontPopup
    readonly property alias styleBlock: styleBlock
    readonly property alias colorPopup: colorPopup
    readonly property var history: colorHistory ? colorHistory : ownHistory.item

    function refresh() {
        leadText = paper && typeof paper.firstSelectedText === "function" ? paper.firstSelectedText() : null
    }

    // One style value on the selection's texts.
    function applyStyle(prop, value) {
        if (!paper || !leadText)
            return
        if (paper.selectionKind === 2) {
            paper.applyTextStyleToSelection(prop, value)
            return
        }
        leadText.beginStyleGesture()
        leadText[prop] = value
        leadText.endStyleGesture()
    }

    visible: leadText !== null
    implicitWidth: column.implicitWidth + 24
    height: column.implicitHeight + 24
    radius: theme.radiusMd
    color: theme.bgPanel
    border.color: theme.border

    Loader {
        id: ownHistory
        active: !panel.colorHistory
        sourceComponent: Component {
            ColorHistoryManager { scopeId: panel.colorHistoryScopeId }
        }
    }

    Connections {
        target: panel.paper
        ignoreUnknownSignals: true
        function onSelectionChanged() { panel.refresh() }
        function onSelectedItemChanged() { panel.refresh() }
        function onItemRemoved() { panel.refresh() }
    }
    Component.onCompleted: refresh()
    onPaperChanged: refresh()

    // Presses on the panel's background stay off the paper beneath it.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Text {
            text: qsTr("文字")
            font.pixelSize: 14
            font.bold: true
            color: panel.theme.textPrimary
        }

        Item {
            id: styleBlock
            objectName: "textStyleBlock"
            Layout.fillWidth: true
            implicitWidth: fontButton.implicitWidth
            implicitHeight: fontButton.implicitHeight
            Layout.minimumWidth: implicitWidth

            // A long font name wraps on the button, never cut.
            WrapButton {
                id: fontButton
                objectName: "fontButton"
                width: parent.width
                text: panel.leadText ? (panel.leadText.fontDisplayName || panel.leadText.fontFamily || qsTr("字体"))
                                     : qsTr("字体")
                onClicked: fontPopup.opened ? fontPopup.close() : fontPopup.open()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            PropertyField {
                objectName: "textFontSize"
                Layout.fillWidth: true
                theme: panel.theme
                label: qsTr("字号")
                subject: panel.leadText
                decimals: 0
                minimum: 6
                maximum: 240
                value: panel.leadText ? panel.leadText.fontSize : 0
                onEdited: panel.applyStyle("fontSize", Math.round(value))
            }
            Button {
                objectName: "textBold"
                implicitWidth: 30
                highlighted: panel.leadText ? panel.leadText.bold : false
                text: "B"
                font.bold: true
                ToolTip.visible: hovered
                ToolTip.text: qsTr("加粗")
                onClicked: panel.applyStyle("bold", !highlighted)
            }
            Button {
                objectName: "textItalic"
                implicitWidth: 30
                highlighted: panel.leadText ? panel.leadText.italic : false
                text: "I"
                font.italic: true
                ToolTip.visible: hovered
                ToolTip.text: qsTr("倾斜")
                onClicked: panel.applyStyle("italic", !highlighted)
            }
            Button {
                objectName: "textUnderline"
                implicitWidth: 30
                highlighted: panel.leadText ? panel.leadText.underline : false
                text: "U"
                font.underline: true
                ToolTip.visible: hovered
                ToolTip.text: qsTr("下划线")
                onClicked: panel.applyStyle("underline", !highlighted)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            PropertyField {
                objectName: "textLetterSpacing"
                Layout.fillWidth: true
                theme: panel.theme
                label: qsTr("间距")
                subject: panel.leadText
                decimals: 2
                minimum: -1
                maximum: 2
                value: panel.leadText ? panel.leadText.letterSpacing : 0
                onEdited: panel.applyStyle("letterSpacing", value)
            }
            Rectangle {
                id: colorButton
                objectName: "textColorButton"
                implicitWidth: 28
                implicitHeight: 28
                radius: 4
                color: panel.leadText ? panel.leadText.color : "transparent"
                border.color: panel.theme.border
                ToolTip.visible: colorMouse.containsMouse
                ToolTip.text: qsTr("颜色")
                MouseArea {
                    id: colorMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: colorPopup.opened ? colorPopup.close() : colorPopup.open()
                }
            }
        }
    }

    ColorPickerPopup {
        id: colorPopup
        objectName: "textColorPopup"
        theme: panel.theme
        history: panel.history
        x: -width - 8
        y: 0
        margins: 8
        onColorPicked: panel.applyStyle("color", color)
    }

    FontPickerPopup {
        id: fontPopup
        objectName: "fontPickerPopup"
        propertyPanel: panel
        styleBlock: styleBlock
        selectedFamily: panel.leadText ? (panel.leadText.fontDisplayName || "") : ""
        onFontPicked: {
            if (panel.leadText)
                viewModel.applyFont(panel.leadText, family, fontFile)
        }
        onToastRequested: panel.toastRequested(message, type)
    }

    Connections {
        target: fontPopup.viewModel
        function onApplySucceeded(renderFamily, displayName) {
            if (panel.paper && typeof panel.paper.applyFontToSelection === "function")
                panel.paper.applyFontToSelection(renderFamily, displayName)
        }
    }
}
