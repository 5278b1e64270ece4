import QtQuick 2.15
import QtQuick.Controls 2.15
import "../canvas/font"

// The text properties of the page, shown while the paper's lead selected
// item is a text: its font, which opens the font pop-up. A picked font is
// applied to the lead text through the pop-up's picker; once it is applied
// the same render family and name go to the other selected texts.
Rectangle {
    id: panel
    property QtObject theme
    property var paper: null
    signal toastRequested(string message, string type)

    property var leadText: null
    readonly property alias fontPopup: fontPopup
    readonly property alias styleBlock: styleBlock

    function refresh() {
        leadText = paper && typeof paper.firstSelectedText === "function" ? paper.firstSelectedText() : null
    }

    visible: leadText !== null
    height: column.implicitHeight + 24
    radius: theme.radiusMd
    color: theme.bgPanel
    border.color: theme.border

    Connections {
        target: panel.paper
        ignoreUnknownSignals: true
        function onSelectionChanged() { panel.refresh() }
        function onSelectedItemChanged() { panel.refresh() }
        function onItemRemoved() { panel.refresh() }
    }
    Component.onCompleted: refresh()
    onPaperChanged: refresh()

    Column {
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
            width: parent.width
            height: fontButton.height

            Button {
                id: fontButton
                objectName: "fontButton"
                width: parent.width
                text: panel.leadText ? (panel.leadText.fontDisplayName || panel.leadText.fontFamily || qsTr("字体"))
                                     : qsTr("字体")
                onClicked: fontPopup.opened ? fontPopup.close() : fontPopup.open()
            }
        }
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
