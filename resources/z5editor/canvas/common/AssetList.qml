import QtQuick 2.15
import QtQuick.Controls 2.15

// One list of asset cards with its state: the state view while it has no
// cards to show, else a grid of three columns of 88 x 88 cards (gaps of 8)
// with the cover picture, the name as tool tip and a spinner while the
// record's id or file is downloading.
//
// Load more: after a change of the records, of hasMore, of the scroll place
// or of the height, on the next turn of the event loop, a list that has
// more, is not loading more, is "ready" and visible asks for more when less
// than 1.5 view heights of content lie below the view; while more loads
// within half a view height of the end, the view stays at the end.
Item {
    id: list
    property QtObject theme
    property string listState: "idle"
    property string errorMessage: ""
    property var records: []
    property var downloadingIds: []
    property bool hasMore: false
    property bool loadingMore: false
    property bool showEndHint: false
    readonly property alias grid: grid
    signal reloadRequested()
    signal loadMoreRequested()
    signal cardClicked(string id)

    function remainingBelow() {
        return grid.contentHeight - (grid.contentY - grid.originY + grid.height)
    }
    function checkLoadMore() {
        if (!hasMore || loadingMore || listState !== "ready" || !list.visible || grid.height <= 0)
            return
        if (remainingBelow() < 1.5 * grid.height)
            list.loadMoreRequested()
    }
    function scheduleCheck() { Qt.callLater(list.checkLoadMore) }

    onRecordsChanged: scheduleCheck()
    onHasMoreChanged: scheduleCheck()
    onVisibleChanged: scheduleCheck()
    onListStateChanged: scheduleCheck()
    onLoadingMoreChanged: scheduleCheck()

    StateView {
        anchors.fill: parent
        theme: list.theme
        listState: list.listState
        errorMessage: list.errorMessage
        onReloadRequested: list.reloadRequested()
    }

    GridView {
        id: grid
        objectName: "assetGrid"
        anchors.fill: parent
        anchors.leftMargin: 16
        visible: list.listState === "ready"
        clip: true
        cellWidth: 96
        cellHeight: 96
        model: list.records
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 800
        flickDeceleration: 800
        onContentYChanged: {
            list.scheduleCheck()
        }
        onHeightChanged: list.scheduleCheck()
        onContentHeightChanged: {
            if (list.loadingMore && list.remainingBelow() < 0.5 * height)
                positionViewAtEnd()
            list.scheduleCheck()
        }
        ScrollBar.vertical: SlimScrollBar {
            moving: grid.moving
        }

        delegate: Item {
            id: card
            objectName: "assetCard_" + modelData.id
            readonly property bool downloading: list.downloadingIds.indexOf(modelData.id) >= 0
                                                || (modelData.file !== undefined && modelData.file !== ""
                                                    && list.downloadingIds.indexOf(modelData.file) >= 0)
            width: 88
            height: 88

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: list.theme.bgHover
                border.color: cardArea.containsMouse ? list.theme.accent : "transparent"
            }
            Image {
                id: cover
                anchors.fill: parent
                anchors.margins: 8
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(176, 176)
                source: modelData.coverImg || ""
            }
            // Without its cover picture a card shows its name.
            Text {
                anchors.centerIn: parent
                width: parent.width - 8
                visible: cover.status !== Image.Ready
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: modelData.name || ""
                font.pixelSize: 11
                color: list.theme.textSecondary
            }
            Spinner {
                anchors.centerIn: parent
                visible: card.downloading
                color: list.theme.accent
            }
            MouseArea {
                id: cardArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: list.cardClicked(modelData.id)
                ToolTip.visible: containsMouse && (modelData.name || "") !== ""
                ToolTip.delay: 400
                ToolTip.text: modelData.name || ""
            }
        }

        footer: Item {
            width: grid.width - 16
            height: list.showEndHint || list.loadingMore ? 40 : 0
            Spinner {
                anchors.centerIn: parent
                visible: list.loadingMore
                color: list.theme.accent
            }
            Text {
                anchors.centerIn: parent
                visible: list.showEndHint && !list.loadingMore && !list.hasMore
                text: "— " + qsTr("到底了") + " —"
                font.pixelSize: 12
                color: list.theme.textMuted
            }
        }
    }
}
