import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Canvas 1.0

// One canvas tab of the QML editor: the top tool bar, the left navigation
// bar, the expandable side panel beside it (shapes, elements, uploads and
// the placeholder panels), the canvas workspace with its paper, and the
// property panel of the selection (layout, text properties with the font
// and colour pop-ups).
//
// Navigation: "text" closes the panel and adds a text item at the paper's
// default place; any other entry closes the panel when it is the open one,
// else opens the panel on it. A closed panel keeps its content
// (activePanelIndex) and reopens on the entry last shown.
Rectangle {
    id: page
    objectName: "editorTabPage"

    property int tabId: 0
    property QtObject theme: null
    readonly property QtObject t: theme ? theme : fallbackTheme
    // The area the window's toast is centred on.
    readonly property Item canvasArea: workspace
    readonly property var canvasPaper: workspace.paper
    // The editing actions of the page's paper (the window asks it whether
    // an action can run).
    readonly property var canvasActionController: actions

    property bool leftPanelExpanded: true
    property int leftNavIndex: 0
    property int lastNavIndex: 0
    readonly property int activePanelIndex: leftNavIndex >= 0 ? leftNavIndex : lastNavIndex
    readonly property string colorHistoryScopeId: "app"

    readonly property var navModel: [
        { key: "template", label: qsTr("模板"), title: qsTr("推荐模版") },
        { key: "element", label: qsTr("元素"), title: qsTr("元素") },
        { key: "text", label: qsTr("文字"), title: qsTr("文字") },
        { key: "ai", label: qsTr("AI创作"), title: qsTr("AI创作") },
        { key: "shape", label: qsTr("形状"), title: qsTr("形状") },
        { key: "upload", label: qsTr("上传"), title: qsTr("上传") },
        { key: "background", label: qsTr("背景"), title: qsTr("背景") },
        { key: "project", label: qsTr("我的项目"), title: qsTr("我的项目") }
    ]

    color: t.bgApp

    function closePanel() {
        if (leftNavIndex >= 0)
            lastNavIndex = leftNavIndex
        leftPanelExpanded = false
        leftNavIndex = -1
    }

    function openPanel(index) {
        var i = index
        if (i < 0)
            i = lastNavIndex
        if (i < 0)
            i = 0
        lastNavIndex = i
        leftNavIndex = i
        leftPanelExpanded = true
    }

    function navigate(index, key) {
        if (key === "text") {
            closePanel()
            if (canvasPaper)
                canvasPaper.createText(-1, -1)
            return
        }
        if (leftPanelExpanded && leftNavIndex === index)
            closePanel()
        else
            openPanel(index)
    }

    // Whether the canvas holds work its file does not (the window asks
    // before closing it).
    function hasUnsavedChanges() {
        return canvasPaper ? canvasPaper.hasUnsavedChanges() : false
    }
    // Saves the canvas as the tool bar's save does; done(saved).
    function saveWork(done) {
        topBar.save(done)
    }

    // Toasts of the page's panels: the main window's toast, which is
    // centred on the current page's canvas area at 8 % of its height.
    function showToast(message, type) {
        var w = page.Window.window
        if (w && typeof w.showToast === "function")
            w.showToast(message, type)
        else
            console.warn("[EditorTabPage] no window toast for:", message)
    }

    EditorTheme { id: fallbackTheme }

    CanvasActionController {
        id: actions
        canvas: workspace.paper
    }

    EditorTopBar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: page.t.topBarHeight
        theme: page.t
        actions: page.canvasActionController
    }

    LeftNavBar {
        id: navBar
        objectName: "leftNavBar"
        anchors.left: parent.left
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: page.t.leftBarWidth
        theme: page.t
        model: page.navModel
        currentIndex: page.leftNavIndex
        onItemClicked: page.navigate(index, key)
    }

    SidePanel {
        id: sidePanel
        objectName: "sidePanel"
        anchors.left: navBar.right
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        theme: page.t
        expanded: page.leftPanelExpanded
        currentIndex: page.activePanelIndex
        navModel: page.navModel
        canvasPaper: page.canvasPaper
        toastAnchor: workspace
        onToastRequested: page.showToast(message, type)
    }

    CanvasWorkspace {
        id: workspace
        objectName: "canvasWorkspace"
        anchors.left: sidePanel.right
        // The collapse handle has a lane of its own beside the panel, so
        // it never covers the vertical ruler's numbers.
        anchors.leftMargin: collapseHandle.visible ? collapseHandle.width : 0
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        theme: page.t
    }

    // The collapse handle on the panel's edge, in the lane between the
    // panel and the workspace.
    Rectangle {
        id: collapseHandle
        objectName: "panelCollapseHandle"
        visible: page.leftPanelExpanded && sidePanel.width > 0
        x: sidePanel.x + sidePanel.width
        anchors.verticalCenter: sidePanel.verticalCenter
        width: 12
        height: 64
        radius: 4
        color: page.t.bgPanel
        border.color: page.t.border
        Text {
            anchors.centerIn: parent
            text: "\u2039"
            color: page.t.textSecondary
            font.pixelSize: 14
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: page.closePanel()
        }
    }

    PropertyPanel {
        id: properties
        objectName: "propertyPanel"
        anchors.right: workspace.right
        anchors.top: workspace.top
        anchors.margins: 12
        width: Math.max(260 - 2 * 12, implicitWidth)
        theme: page.t
        paper: page.canvasPaper
        colorHistoryScopeId: page.colorHistoryScopeId
        onToastRequested: page.showToast(message, type)
    }
}
