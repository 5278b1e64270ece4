import QtQuick 2.15
import QtQuick.Controls 2.15
import Canvas 1.0
import "../common"

// The element panel: a search field, and either the category view (a row
// of level-one chips, a row of level-two chips when the selected category
// has children, one list per opened category of which the browse category's
// shows) or the search results. A clicked element is downloaded and placed
// on the canvas paper; a failed download shows an error toast.
Item {
    id: panel
    property QtObject theme
    property bool active: false
    property var canvasPaper: null
    property Item toastAnchor: null
    readonly property alias viewModel: picker
    readonly property alias searchField: search
    readonly property string browseCategoryId: picker.currentLevel2Id !== "" ? picker.currentLevel2Id
                                                                           : picker.currentLevel1Id
    signal toastRequested(string message, string type)

    function ensureLoaded() {
        if (picker.state === "ready" || picker.state === "empty" || picker.state === "loading")
            return
        picker.load()
    }
    onActiveChanged: if (active) ensureLoaded()
    Component.onCompleted: if (active) ensureLoaded()

    ElementPickerViewModel {
        id: picker
        onDownloadSucceeded: {
            if (panel.canvasPaper && fileKey !== "")
                picker.placeOnCanvas(panel.canvasPaper, fileKey, materialId)
        }
        onDownloadFailed: panel.toastRequested(error, "error")
    }

    Text {
        id: title
        x: 16
        y: 16
        text: qsTr("元素")
        font.pixelSize: 16
        font.bold: true
        color: panel.theme.textPrimary
    }

    TextField {
        id: search
        objectName: "elementSearchField"
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        placeholderText: qsTr("搜索")
        rightPadding: clearButton.visible ? clearButton.width + 8 : 8
        selectByMouse: true

        function submit() {
            var text = search.text.trim()
            if (text !== "")
                picker.search(text)
            search.focus = false
        }
        onAccepted: submit()
        Keys.onEnterPressed: submit()
        onActiveFocusChanged: {
            if (!activeFocus && search.text.trim() === "")
                picker.clearSearch()
        }

        Text {
            id: clearButton
            objectName: "elementSearchClear"
            visible: search.text !== ""
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2715"
            color: panel.theme.textMuted
            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    search.text = ""
                    picker.clearSearch()
                }
            }
        }
    }

    Item {
        id: categoryView
        objectName: "elementCategoryView"
        anchors.top: search.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: picker.currentTab === "materials"

        ChipRow {
            id: level1
            objectName: "level1Chips"
            anchors.left: parent.left
            anchors.right: parent.right
            theme: panel.theme
            level: 1
            model: picker.level1Categories
            currentId: picker.currentLevel1Id
            onChipClicked: picker.selectLevel1(id)
        }
        ChipRow {
            id: level2
            objectName: "level2Chips"
            anchors.top: level1.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            visible: picker.level2Categories.length > 0
            height: visible ? 32 : 0
            theme: panel.theme
            level: 2
            model: picker.level2Categories
            currentId: picker.currentLevel2Id
            onChipClicked: picker.selectLevel2(id)
        }

        Item {
            id: lists
            anchors.top: level2.bottom
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            // While no category is open: the picker's own state.
            AssetList {
                objectName: "elementGlobalList"
                anchors.fill: parent
                visible: picker.openedCategoryTabs.length === 0
                theme: panel.theme
                listState: picker.state
                errorMessage: picker.errorMessage
                records: picker.materials
                downloadingIds: picker.downloadingIds
                onReloadRequested: picker.reloadMaterials()
                onCardClicked: picker.onMaterialClick(id)
            }

            Repeater {
                model: picker.openedCategoryTabs
                delegate: AssetList {
                    id: tabList
                    objectName: "elementTab_" + modelData.id
                    readonly property string categoryId: modelData.id
                    anchors.fill: parent
                    visible: categoryId === panel.browseCategoryId
                    theme: panel.theme
                    downloadingIds: picker.downloadingIds

                    function reread() {
                        listState = picker.categoryState(categoryId)
                        errorMessage = picker.categoryErrorMessage(categoryId)
                        records = picker.categoryMaterials(categoryId)
                        hasMore = picker.categoryHasMore(categoryId)
                        loadingMore = picker.categoryLoadingMore(categoryId)
                    }
                    Component.onCompleted: reread()
                    Connections {
                        target: picker
                        function onCategoryTabsRevisionChanged() { tabList.reread() }
                    }
                    onReloadRequested: picker.reloadCategory(categoryId)
                    onLoadMoreRequested: picker.loadMoreForCategory(categoryId)
                    onCardClicked: picker.onMaterialClick(id)
                }
            }
        }
    }

    AssetList {
        id: searchResults
        objectName: "elementSearchList"
        anchors.top: search.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: picker.currentTab === "search"
        theme: panel.theme
        listState: picker.searchState
        errorMessage: picker.searchErrorMessage
        records: picker.searchMaterials
        hasMore: picker.searchHasMore
        loadingMore: picker.searchLoadingMore
        showEndHint: true
        downloadingIds: picker.downloadingIds
        onReloadRequested: picker.reloadSearch()
        onLoadMoreRequested: picker.loadMore()
        onCardClicked: picker.onMaterialClick(id)
    }
}
