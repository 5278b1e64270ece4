import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Canvas 1.0
import "components"
import "tabs"
import "canvas/common/Words.js" as Words

// The QML editor's main window: a frameless window with its own rounded
// frame and shadow, the title bar with the canvas tabs, the page host (home
// page or the selected tab's page) and the window-wide toast, loading mask
// and settings overlay. Created hidden; the editor engine shows it.
//
// Nothing unsaved is lost on the way out: closing the window, or a tab with
// its close button or the file menu, first asks about every canvas it closes
// that has unsaved changes (Save, Don't save, Cancel), showing that canvas.
// Save goes through the canvas's own save (asking for a file the first
// time); a save that fails or is given up, and Cancel, keep everything open.
// Once every question is answered the window closes and says so with
// closeApproved(), on which the editor engine ends the program. A machine of
// another family chosen in the settings restarts the program into the other
// editor, which closes every canvas: the same questions come first, and
// Cancel keeps the editor on the machine it had.
//
// Its controls read in the editor's language (a box's choice at the right in
// Arabic), also after the language was switched while the window is open.
ApplicationWindow {
    id: mainWindow
    objectName: "z5MainWindow"
    visible: false
    locale: Qt.locale(typeof Z5I18n !== "undefined" && Z5I18n ? Z5I18n.qtLocaleName : "")
    title: "Dorvik"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowCloseButtonHint | Qt.WindowMinimizeButtonHint
           | Qt.WindowFullscreenButtonHint

    property Z5Theme theme: Z5Theme {}
    readonly property bool isMac: Qt.platform.os === "osx"

    // Read and written by the window helper.
    property bool maximallyExpanded: false
    readonly property bool effectivelyMaximized: maximallyExpanded || visibility === Window.Maximized
                                                 || visibility === Window.FullScreen
    readonly property int shadowMargin: effectivelyMaximized ? 0 : theme.windowShadowBlur
    readonly property int titleBarHeight: theme.titleBarHeight
    // Position and size to return to from the system zoom or full screen.
    property int _macRestoreX: 0
    property int _macRestoreY: 0
    property int _macRestoreW: 0
    property int _macRestoreH: 0
    property bool _wasFullScreen: false

    readonly property alias titleBar: titleBar
    readonly property alias toast: toast
    readonly property alias loadingMask: loadingMask
    readonly property var currentPage: titleBar.currentTabIndex >= 0 && titleBar.currentTabIndex < pages.count
                                       ? pages.itemAt(titleBar.currentTabIndex) : null
    readonly property alias unsavedQuestion: unsavedQuestion

    // The window's close was agreed to; the program ends on it.
    signal closeApproved()
    property bool _closeApproved: false
    property bool _askingBeforeClose: false

    color: effectivelyMaximized ? theme.bgApp : "transparent"

    Component.onCompleted: {
        var s = Math.min(Screen.width / 1920, Screen.height / 1080)
        minimumWidth = Math.max(1, Math.min(Math.round(theme.winMinWidth * s), Screen.desktopAvailableWidth))
        minimumHeight = Math.max(1, Math.min(Math.round(theme.winMinHeight * s), Screen.desktopAvailableHeight))
        _macRestoreW = Math.round(theme.winDefalutWidth * s)
        _macRestoreH = Math.round(theme.winDefaultHeight * s)
        width = _macRestoreW
        height = _macRestoreH
        console.log("ApplicationWindow is Completed Running!")
    }
    Component.onDestruction: console.log("ApplicationWindow is Exit Running!")

    function chrome() {
        return typeof Z5Chrome !== "undefined" ? Z5Chrome : null
    }

    // Asks in turn about each canvas of the tab ids that has unsaved
    // changes; done(true) when all may close, done(false) on Cancel or a
    // save that did not happen. The question's text names the canvas
    // (questionText with %1, the closing question by default).
    function settleUnsaved(tabIds, questionTitle, done, questionText) {
        var ids = tabIds.slice()
        var next = function() {
            while (ids.length > 0) {
                var id = ids.shift()
                var index = titleBar.indexOfTabId(id)
                var page = index >= 0 && index < pages.count ? pages.itemAt(index) : null
                if (!page || !page.hasUnsavedChanges())
                    continue
                // The canvas the question is about is the one shown.
                if (titleBar.currentTabIndex !== index)
                    titleBar.selectTab(index)
                var title = titleBar.tabModel.get(index).title
                var text = questionText !== undefined ? questionText
                                                      : qsTr("画布“%1”有未保存的更改。关闭前要保存吗？")
                unsavedQuestion.ask(questionTitle, text.arg(title),
                                    function(answer) {
                    if (answer === "discard") {
                        next()
                    } else if (answer === "save") {
                        page.saveWork(function(saved) {
                            if (saved)
                                next()
                            else
                                done(false)
                        })
                    } else {
                        done(false)
                    }
                })
                return
            }
            done(true)
        }
        next()
    }

    // The close button of a tab and the file menu's Close.
    function closeTabAsking(index, proceed) {
        if (index < 0 || index >= titleBar.tabModel.count)
            return
        settleUnsaved([titleBar.tabModel.get(index).tabId], qsTr("关闭画布？"), function(ok) {
            if (ok)
                proceed()
        })
    }

    onClosing: function(close) {
        if (_closeApproved) {
            closeApproved()
            return
        }
        close.accepted = false
        if (_askingBeforeClose)
            return
        _askingBeforeClose = true
        settleUnsaved(allTabIds(), qsTr("关闭 Dorvik？"), function(ok) {
            _askingBeforeClose = false
            if (!ok)
                return
            _closeApproved = true
            // On the next turn, outside the answer's click.
            Qt.callLater(function() { mainWindow.close() })
        })
    }

    function allTabIds() {
        var ids = []
        for (var i = 0; i < titleBar.tabModel.count; ++i)
            ids.push(titleBar.tabModel.get(i).tabId)
        return ids
    }

    // The settings chose a machine of another family: the restart closes
    // every canvas, so each one with unsaved changes is asked about first.
    function askBeforeMachineSwitch(machine) {
        var settings = typeof Z5Settings !== "undefined" ? Z5Settings : null
        if (!settings)
            return
        settleUnsaved(allTabIds(), qsTr("切换到 %1？").arg(machine), function(ok) {
            if (ok)
                settings.confirmMachineSwitch()
            else
                settings.cancelMachineSwitch()
        }, qsTr("切换机器会重新启动 Dorvik。画布“%1”有未保存的更改。重新启动前要保存吗？"))
    }
    Connections {
        target: typeof Z5Settings !== "undefined" ? Z5Settings : null
        function onMachineSwitchRequested(machine) { mainWindow.askBeforeMachineSwitch(machine) }
    }

    function showToast(message, type) {
        toast.show(message, type === undefined ? "error" : type)
    }
    function showLoading() { loadingMask.show() }
    function hideLoading() { loadingMask.hide() }

    function canCanvasAction(action) {
        var page = currentPage
        if (!page || !page.canvasActionController)
            return false
        return page.canvasActionController.canExecute(action)
    }

    function toggleMaximize() {
        if (isMac) {
            toggleMacZoom()
            return
        }
        var c = chrome()
        if (c)
            c.toggleMaximize()
        else
            fallbackToggleMaximize()
    }

    function restoreFromMaximized() {
        var c = chrome()
        if (c) {
            c.restoreFromMaximized()
        } else if (maximallyExpanded) {
            fallbackToggleMaximize()
        }
    }

    // Without the helper the window fills the current screen itself.
    function fallbackToggleMaximize() {
        if (maximallyExpanded) {
            maximallyExpanded = false
            x = _macRestoreX; y = _macRestoreY; width = _macRestoreW; height = _macRestoreH
            return
        }
        _macRestoreX = x; _macRestoreY = y; _macRestoreW = width; _macRestoreH = height
        maximallyExpanded = true
        x = Screen.virtualX; y = Screen.virtualY
        width = Screen.desktopAvailableWidth; height = Screen.desktopAvailableHeight
    }

    function saveRestoreGeometry() {
        _macRestoreX = x; _macRestoreY = y; _macRestoreW = width; _macRestoreH = height
    }
    function putBackRestoreGeometry() {
        x = _macRestoreX; y = _macRestoreY; width = _macRestoreW; height = _macRestoreH
    }

    // macOS: the system zoom (work area, not full screen).
    function toggleMacZoom() {
        if (visibility === Window.FullScreen)
            return
        if (visibility === Window.Maximized || maximallyExpanded) {
            maximallyExpanded = false
            showNormal()
            putBackRestoreGeometry()
            return
        }
        saveRestoreGeometry()
        maximallyExpanded = false
        showMaximized()
    }

    // macOS: full screen in and out.
    function toggleMacFullScreen() {
        if (visibility === Window.FullScreen) {
            showNormal()
            maximallyExpanded = false
            putBackRestoreGeometry()
            return
        }
        if (!effectivelyMaximized)
            saveRestoreGeometry()
        maximallyExpanded = false
        showFullScreen()
    }

    onVisibilityChanged: {
        if (!isMac)
            return
        var full = visibility === Window.FullScreen
        var wanted = full ? (flags & ~Qt.FramelessWindowHint) : (flags | Qt.FramelessWindowHint)
        if (wanted !== flags) {
            flags = wanted
            if (!visible) {
                if (full) showFullScreen()
                else show()
            }
        }
    }

    // The visible frame inside the shadow margin.
    Item {
        id: frameArea
        anchors.fill: parent
        anchors.margins: mainWindow.shadowMargin

        // Drop shadow of the normal window: a few soft layers below the frame.
        Repeater {
            model: mainWindow.effectivelyMaximized ? 0 : 6
            delegate: Rectangle {
                readonly property int spread: (index + 1) * 2
                x: -spread
                y: -spread + mainWindow.theme.windowShadowYOffset
                width: frameArea.width + 2 * spread
                height: frameArea.height + 2 * spread
                radius: mainWindow.theme.windowRadius + spread
                color: "transparent"
                border.width: 2
                border.color: Qt.rgba(0, 0, 0, 0.12 * (1 - index / 6) / 3)
            }
        }

        Rectangle {
            id: frame
            anchors.fill: parent
            radius: mainWindow.effectivelyMaximized ? 0 : mainWindow.theme.windowRadius
            color: mainWindow.theme.bgApp
            clip: true

            Z5TitleBar {
                id: titleBar
                objectName: "titleBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                window: mainWindow
                theme: mainWindow.theme
                radius: frame.radius
                confirmClose: mainWindow.closeTabAsking
                canvasTitleText: qsTr("画布")
                onAddTabClicked: addNamedTab("canvas", tabModel.count + 1)
                onSettingsClicked: {
                    if (typeof Z5Settings !== "undefined" && Z5Settings)
                        Z5Settings.open()
                }
                onHomeClicked: console.log("Z5 title bar: home")
                onStatusClicked: console.log("Z5 title bar: device status")
                onTabClicked: console.log("Z5 title bar: tab", index)
                onTabCloseRequested: console.log("Z5 title bar: close tab", index)
            }

            Item {
                id: pageHost
                objectName: "pageHost"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: titleBar.bottom
                anchors.bottom: parent.bottom

                // The home page. While canvases are open it lists them, a
                // click returning to one; without any (say the last one was
                // closed) it says so. Both keep the file menu and offer a new
                // canvas or a label file to open.
                Rectangle {
                    id: homePage
                    objectName: "homePage"
                    anchors.fill: parent
                    color: mainWindow.theme.bgApp
                    visible: titleBar.currentTabIndex === -1
                    readonly property bool anyCanvas: titleBar.tabModel.count > 0

                    EditorTopBar {
                        id: homeBar
                        objectName: "homeTopBar"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: mainWindow.theme.topBarHeight
                        theme: mainWindow.theme
                        actions: null
                    }

                    Column {
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 48, 640)
                        spacing: 16
                        Text {
                            objectName: "homeHeading"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: Words.keepWhole(homePage.anyCanvas ? qsTr("打开的画布") : qsTr("没有打开的画布"))
                            font.pixelSize: 16
                            color: mainWindow.theme.textSecondary
                        }
                        Flow {
                            objectName: "homeCanvasList"
                            visible: homePage.anyCanvas
                            anchors.horizontalCenter: parent.horizontalCenter
                            // Centred: as wide as its cards, up to the column.
                            width: Math.min(parent.width, titleBar.tabModel.count * (200 + spacing) - spacing)
                            spacing: 12
                            Repeater {
                                model: titleBar.tabModel
                                delegate: Button {
                                    objectName: "homeCanvas" + index
                                    width: Math.min(200, parent.width)
                                    height: 56
                                    text: model.title
                                    contentItem: Text {
                                        text: model.title
                                        elide: Text.ElideRight
                                        font.pixelSize: 14
                                        color: mainWindow.theme.textPrimary
                                        verticalAlignment: Text.AlignVCenter
                                        horizontalAlignment: Text.AlignHCenter
                                    }
                                    ToolTip.visible: hovered
                                    ToolTip.delay: 400
                                    ToolTip.text: model.title
                                    onClicked: titleBar.selectTab(index)
                                }
                            }
                        }
                        Flow {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(parent.width, implicitRowWidth)
                            readonly property real implicitRowWidth: newButton.implicitWidth + openButton.implicitWidth
                                                                     + spacing
                            spacing: 12
                            Button {
                                id: newButton
                                objectName: "homeNewCanvas"
                                text: qsTr("新建画布")
                                onClicked: homeBar.newCanvas()
                            }
                            Button {
                                id: openButton
                                objectName: "homeOpenFile"
                                text: qsTr("打开标签文件")
                                onClicked: homeBar.openLabel()
                            }
                        }
                    }
                }

                Repeater {
                    id: pages
                    model: titleBar.tabModel
                    delegate: EditorTabPage {
                        anchors.fill: parent
                        tabId: model.tabId
                        theme: mainWindow.theme
                        visible: index === titleBar.currentTabIndex
                        enabled: visible
                    }
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: frame.radius
            color: "transparent"
            border.width: mainWindow.effectivelyMaximized ? 0 : 1
            border.color: mainWindow.theme.windowBorder
        }

        SettingDialogHost {
            id: settingHost
            objectName: "settingDialogHost"
            anchors.fill: parent
        }

        Z5LoadingMask {
            id: loadingMask
            objectName: "loadingMask"
            anchors.fill: parent
        }
    }

    Z5ResizeBorders {
        anchors.fill: parent
        window: mainWindow
        frameInset: mainWindow.shadowMargin
        visible: !mainWindow.effectivelyMaximized
        enabled: visible
    }

    // The canvas shortcuts, on the current page's action controller (bound
    // to that page's paper) while a tab is selected.
    Z5CanvasShortcuts {
        id: canvasShortcuts
        objectName: "canvasShortcuts"
        controller: mainWindow.currentPage ? mainWindow.currentPage.canvasActionController : null
        enabled: mainWindow.currentPage !== null
        textFieldFocused: {
            var item = mainWindow.activeFocusItem
            return item !== null && item.cursorPosition !== undefined && item.selectByMouse !== undefined
        }
    }

    Z5UnsavedQuestion {
        id: unsavedQuestion
        frameInset: mainWindow.shadowMargin
        frameRadius: mainWindow.effectivelyMaximized ? 0 : mainWindow.theme.windowRadius
    }

    Z5Toast {
        id: toast
        anchorItem: mainWindow.currentPage ? mainWindow.currentPage.canvasArea : pageHost
        editorPageShown: mainWindow.currentPage !== null
    }
}
