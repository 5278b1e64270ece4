import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0

// The right-hand property panel of an editor page: the layout of the
// current selection and, while it holds a text, the text properties, one
// above the other and scrolled when the page is too low for both. The panel
// owns the page's colour history (one scope shared by every tab) and puts
// the colour of every text added to the paper into it. It is as wide as
// the widest least width of its parts (the page gives it at least its own
// width) and lays out right to left in a right-to-left language.
Item {
    id: panel
    property QtObject theme
    property var paper: null
    property string colorHistoryScopeId: "app"
    signal toastRequested(string message, string type)

    readonly property alias layoutPanel: layoutPanel
    readonly property alias textPanel: textPanel
    readonly property alias colorHistory: history

    // (from their own conditions: a hidden parent hides its children)
    visible: layoutPanel.kind !== 0 || textPanel.leadText !== null
    // The widest least width of the parts, taken once their layouts have
    // settled: the parts get the panel's width, and a part's size hint,
    // read while its layout is still placing its children for the width
    // just given (the font button's height follows its width), would
    // change under a binding reading it.
    implicitWidth: partsWidth
    property real partsWidth: 0
    function measureParts() { partsWidth = Math.max(layoutPanel.implicitWidth, textPanel.implicitWidth) }
    Component.onCompleted: measureParts()
    height: content.implicitHeight

    ColorHistoryManager {
        id: history
        scopeId: panel.colorHistoryScopeId
    }

    Connections {
        target: panel.paper
        ignoreUnknownSignals: true
        function onItemAdded(item) {
            if (item && item.itemType === "CanvasText" && !history.contains(item.color))
                history.addColor(item.color)
        }
    }

    Column {
        id: content
        width: parent.width
        spacing: 8
        // Right to left in a right-to-left language of the editor (the
        // program keeps the application left to right), inside the panel
        // only: the panel stays where the page puts it.
        LayoutMirroring.enabled: typeof Z5I18n !== "undefined" && Z5I18n.locale !== ""
                                 && Qt.locale(Z5I18n.locale).textDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        LayoutPropertyPanel {
            id: layoutPanel
            objectName: "layoutPropertyPanel"
            onImplicitWidthChanged: Qt.callLater(panel.measureParts)
            width: parent.width
            theme: panel.theme
            paper: panel.paper
        }

        TextPropertyPanel {
            id: textPanel
            objectName: "textPropertyPanel"
            onImplicitWidthChanged: Qt.callLater(panel.measureParts)
            width: parent.width
            theme: panel.theme
            paper: panel.paper
            colorHistory: history
            onToastRequested: panel.toastRequested(message, type)
        }
    }
}
