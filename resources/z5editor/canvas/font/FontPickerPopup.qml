import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Canvas 1.0
import "../common"

// The font pop-up of the text properties: 300 px wide, 60 % of the window's
// height, beside the property panel at the top of the text style block. The
// first five font categories are tabs, the others sit behind a "more" tab;
// the list shows one section of font cards per category. A card click
// highlights every category that lists the family and sends fontPicked; the
// highlight follows the font being applied, else the selected family.
Popup {
    id: popup
    property Item propertyPanel: null
    property Item styleBlock: null
    property string selectedFamily: ""
    readonly property alias viewModel: picker
    property var highlightedIds: []
    property string rememberedCategoryId: ""
    signal fontPicked(string family, string fontFile)
    signal toastRequested(string message, string type)

    readonly property var primary: { picker.categories; return picker.primaryCategories(5) }
    readonly property var more: { picker.categories; return picker.moreCategories(5) }
    readonly property var sections: {
        var out = []
        var all = picker.categories
        for (var i = 0; i < all.length; ++i) {
            var fonts = picker.fontsByCategory(String(all[i].id))
            if (fonts.length > 0)
                out.push({ id: String(all[i].id), name: all[i].name, fonts: fonts })
        }
        return out
    }
    readonly property string moreLabel: {
        var hidden = []
        for (var i = 0; i < more.length; ++i) {
            if (highlightedIds.indexOf(String(more[i].id)) >= 0)
                hidden.push(more[i].name)
        }
        return hidden.length === 1 ? hidden[0] : qsTr("更多")
    }

    parent: Overlay.overlay
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: 300
    height: parent && parent.height > 0 ? parent.height * 0.6 : 600
    padding: 0

    background: Rectangle {
        radius: 8
        color: "white"
        border.color: "#E0E2E7"
    }

    function reposition() {
        var host = parent
        if (!host)
            return
        var x0 = host.width - width - 8
        if (propertyPanel) {
            var p = propertyPanel.mapToItem(host, 0, 0)
            if (p.x - width - 8 >= 8)
                x0 = p.x - width - 8
        }
        var y0 = 8
        var block = styleBlock ? styleBlock : propertyPanel
        if (block)
            y0 = block.mapToItem(host, 0, 0).y
        x = Math.round(x0)
        y = Math.round(Math.max(8, Math.min(y0, host.height - height - 8)))
    }

    function categoriesOf(family) {
        var ids = []
        var all = picker.categories
        for (var i = 0; i < all.length; ++i) {
            var fonts = picker.fontsByCategory(String(all[i].id))
            for (var j = 0; j < fonts.length; ++j) {
                if (fonts[j].family === family) {
                    ids.push(String(all[i].id))
                    break
                }
            }
        }
        return ids
    }

    // Highlights the categories of the family and makes one of them current:
    // the remembered one, else the current one, else the first.
    function highlight(family) {
        var ids = family !== "" ? categoriesOf(family) : []
        highlightedIds = ids
        if (ids.length === 0)
            return
        if (rememberedCategoryId !== "" && ids.indexOf(rememberedCategoryId) >= 0)
            picker.currentCategoryId = rememberedCategoryId
        else if (ids.indexOf(picker.currentCategoryId) < 0)
            picker.currentCategoryId = ids[0]
        scrollToCurrent()
    }

    function followFont() {
        highlight(picker.applying && picker.pendingFamily !== "" ? picker.pendingFamily : selectedFamily)
    }

    function scrollToCurrent() {
        for (var i = 0; i < sections.length; ++i) {
            if (sections[i].id === picker.currentCategoryId) {
                sectionList.positionViewAtIndex(i, ListView.Beginning)
                sectionList.contentY = Math.max(sectionList.originY, sectionList.contentY - 8)
                return
            }
        }
    }

    function selectCategory(id) {
        picker.currentCategoryId = id
        scrollToCurrent()
    }

    function pick(font, categoryId) {
        rememberedCategoryId = categoryId
        highlight(font.family)
        popup.fontPicked(font.family, font.file || "")
    }

    onAboutToShow: {
        if (!picker.hasData)
            picker.load()
        rememberedCategoryId = ""
        followFont()
    }
    onOpened: reposition()
    onSelectedFamilyChanged: followFont()

    Connections {
        target: popup.parent
        function onWidthChanged() { popup.reposition() }
        function onHeightChanged() { popup.reposition() }
    }

    FontPickerViewModel {
        id: picker
        onStateChanged: if (state === "ready") popup.followFont()
        onDataChanged: popup.followFont()
        onPendingFamilyChanged: popup.followFont()
        onApplySucceeded: popup.followFont()
        onApplyFailed: {
            console.warn("[FontPicker] apply failed:", error)
            popup.toastRequested(error, "error")
        }
    }

    StateView {
        anchors.fill: parent
        theme: QtObject {
            readonly property color accent: "#30CCD8"
            readonly property color textMuted: "#8F959E"
        }
        listState: picker.state === "idle" ? "loading" : picker.state
        errorMessage: qsTr("网络异常，请检查网络设置")
        onReloadRequested: picker.reload()
    }

    Item {
        anchors.fill: parent
        visible: picker.state === "ready"

        Row {
            id: tabs
            objectName: "fontCategoryTabs"
            x: 8
            y: 8
            height: 28
            spacing: 4
            Repeater {
                model: popup.primary
                delegate: FontCategoryTab {
                    objectName: "fontTab_" + modelData.id
                    text: modelData.name
                    current: String(modelData.id) === picker.currentCategoryId
                    highlighted: popup.highlightedIds.indexOf(String(modelData.id)) >= 0
                    maxWidth: (popup.width - 16 - 5 * 4) / 6
                    onClicked: popup.selectCategory(String(modelData.id))
                }
            }
            FontCategoryTab {
                id: moreTab
                objectName: "fontTabMore"
                visible: popup.more.length > 0
                text: popup.moreLabel
                current: popup.more.some(function(c) { return String(c.id) === picker.currentCategoryId })
                highlighted: popup.moreLabel !== qsTr("更多")
                maxWidth: (popup.width - 16 - 5 * 4) / 6
                onClicked: moreMenu.open()
                Menu {
                    id: moreMenu
                    objectName: "fontMoreMenu"
                    y: moreTab.height
                    Repeater {
                        model: popup.more
                        delegate: MenuItem {
                            objectName: "fontMore_" + modelData.id
                            text: modelData.name
                            onTriggered: popup.selectCategory(String(modelData.id))
                        }
                    }
                }
            }
        }

        ListView {
            id: sectionList
            objectName: "fontSections"
            anchors.top: tabs.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            spacing: 18
            boundsBehavior: Flickable.StopAtBounds
            model: popup.sections
            ScrollBar.vertical: SlimScrollBar { moving: sectionList.moving }

            delegate: Column {
                id: section
                readonly property string categoryId: modelData.id
                x: 8
                width: sectionList.width - 16
                spacing: 8
                Text {
                    text: modelData.name
                    font.pixelSize: 13
                    font.bold: true
                    color: "#1F2329"
                }
                Grid {
                    columns: 3
                    spacing: 8
                    Repeater {
                        model: modelData.fonts
                        delegate: Rectangle {
                            id: card
                            objectName: "fontCard_" + section.categoryId + "_" + modelData.family
                            readonly property bool applyingThis: picker.applying && picker.pendingFamily === modelData.family
                            readonly property bool selected: applyingThis || modelData.family === popup.selectedFamily
                            width: (section.width - 16) / 3
                            height: width
                            radius: 8
                            color: "#F4F5F7"
                            border.width: selected ? 2 : 0
                            border.color: "#30CCD8"
                            Image {
                                id: cover
                                anchors.fill: parent
                                anchors.margins: 6
                                asynchronous: true
                                fillMode: Image.PreserveAspectFit
                                source: modelData.coverImg || ""
                                visible: status === Image.Ready
                            }
                            Text {
                                anchors.centerIn: parent
                                width: parent.width - 8
                                visible: cover.status !== Image.Ready
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: modelData.family
                                font.pixelSize: 12
                            }
                            Spinner {
                                anchors.centerIn: parent
                                visible: card.applyingThis
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: popup.pick(modelData, section.categoryId)
                            }
                        }
                    }
                }
            }
        }
    }
}
