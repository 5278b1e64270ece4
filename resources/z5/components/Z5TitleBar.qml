import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The title bar of the QML editor: home button, canvas tabs (up to nine, the
// most recently used one selected when a tab closes), version label, device
// status, language box (a language chosen there is the editor's from then
// on, also after a restart), settings button and the window buttons; a drag
// on its free area moves the window, a double click maximises or restores it.
// A tab's close button goes through requestCloseTab: with `confirmClose`
// set (function(index, proceed)), the tab closes only when that calls
// proceed; closeTab itself closes at once.
// A tab the editor names itself (the first one, "Canvas <n>", an untitled
// one) keeps the name's kind, so that a language chosen in place names it
// anew; a tab named after its file (nameTab) keeps that name.
Rectangle {
    id: bar
    property var window
    property QtObject theme
    readonly property bool isMac: Qt.platform.os === "osx"

    property alias tabModel: tabs
    property int currentTabIndex: 0
    property int nextTabId: 2
    property var recentTabOrder: [1]
    property int maxCanvasTabs: 9
    readonly property bool canAddTab: tabs.count < maxCanvasTabs
    property bool connected: false
    // The word of the numbered tabs "+" adds (given by the window).
    property string canvasTitleText: ""
    property var confirmClose: null

    signal homeClicked()
    signal addTabClicked()
    signal tabClicked(int index)
    signal tabCloseRequested(int index)
    signal statusClicked()
    signal settingsClicked()

    color: theme.bgTitleBar
    height: theme.titleBarHeight

    // The names the editor gives tabs, in the language of the moment: the
    // engine's retranslate evaluates these again, and the tabs named so
    // follow.
    readonly property var titleTexts: ({ "first": qsTr("夏日清凉"), "untitled": qsTr("未命名"),
                                         "canvas": canvasTitleText })
    onTitleTextsChanged: {
        for (var i = 0; i < tabs.count; ++i) {
            var tab = tabs.get(i)
            if (tab.titleKey !== "")
                tabs.setProperty(i, "title", titleFor(tab.titleKey, tab.titleNumber))
        }
    }
    // A numbered canvas writes its number in the language's digits.
    function titleFor(key, number) {
        var text = titleTexts[key] !== undefined ? titleTexts[key] : ""
        return key === "canvas" ? text + " " + Number(number).toLocaleString(Qt.locale(), "f", 0) : text
    }

    ListModel {
        id: tabs
        Component.onCompleted: append({ title: bar.titleFor("first", 0), titleKey: "first", titleNumber: 0, tabId: 1 })
    }

    function indexOfTabId(tabId) {
        for (var i = 0; i < tabs.count; ++i) {
            if (tabs.get(i).tabId === tabId)
                return i
        }
        return -1
    }

    function touchRecent(tabId) {
        var order = recentTabOrder.filter(function (id) { return id !== tabId })
        order.push(tabId)
        recentTabOrder = order
    }

    function selectTab(index) {
        if (index < 0 || index >= tabs.count)
            return
        currentTabIndex = index
        touchRecent(tabs.get(index).tabId)
        tabClicked(index)
    }

    function setCurrentTab(index) {
        selectTab(index)
    }

    // A tab of the title given, else untitled.
    function addTab(title) {
        if (title)
            appendTab(title, "", 0)
        else
            appendTab(titleFor("untitled", 0), "untitled", 0)
    }

    // A tab named by the editor: a kind of titleTexts ("canvas" with its
    // number).
    function addNamedTab(titleKey, titleNumber) {
        appendTab(titleFor(titleKey, titleNumber), titleKey, titleNumber)
    }

    function appendTab(title, titleKey, titleNumber) {
        if (tabs.count >= maxCanvasTabs)
            return
        tabs.append({ title: title, titleKey: titleKey, titleNumber: titleNumber, tabId: nextTabId })
        nextTabId = nextTabId + 1
        selectTab(tabs.count - 1)
    }

    // Names a tab after its file: the name stays through a change of language.
    function nameTab(index, title) {
        if (index < 0 || index >= tabs.count)
            return
        tabs.setProperty(index, "titleKey", "")
        tabs.setProperty(index, "title", title)
    }

    function closeTab(index) {
        if (index < 0 || index >= tabs.count)
            return
        var closedId = tabs.get(index).tabId
        tabs.remove(index)
        recentTabOrder = recentTabOrder.filter(function (id) { return id !== closedId })
        tabCloseRequested(index)
        if (tabs.count === 0) {
            goHome()
            return
        }
        var recent = recentTabOrder.length > 0 ? indexOfTabId(recentTabOrder[recentTabOrder.length - 1]) : -1
        selectTab(recent >= 0 ? recent : Math.min(index, tabs.count - 1))
    }

    function requestCloseTab(index) {
        if (index < 0 || index >= tabs.count)
            return
        if (typeof confirmClose !== "function") {
            closeTab(index)
            return
        }
        var id = tabs.get(index).tabId
        confirmClose(index, function() {
            var at = indexOfTabId(id)
            if (at >= 0)
                closeTab(at)
        })
    }

    function goHome() {
        currentTabIndex = -1
        homeClicked()
    }

    function toggleMaximize() {
        if (window)
            window.toggleMaximize()
    }

    function chrome() {
        return typeof Z5Chrome !== "undefined" ? Z5Chrome : null
    }

    // Moving the window from the free area of the bar, by hand on every
    // platform, so the end of the gesture always reaches the helper.
    MouseArea {
        id: dragArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        property point pressPoint       // in the window
        property real pressTitleWidth: 1
        property bool pressed_: false
        property bool dragging: false
        property bool fromMaximized: false

        function shadow() { return bar.window ? bar.window.shadowMargin : 0 }

        onPressed: {
            if (!bar.window || bar.window.visibility === Window.FullScreen) {
                pressed_ = false
                return
            }
            pressPoint = mapToItem(null, mouse.x, mouse.y)
            pressed_ = true
            dragging = false
        }
        onPositionChanged: {
            if (!pressed_)
                return
            var here = mapToItem(null, mouse.x, mouse.y)
            var global = mapToGlobal(mouse.x, mouse.y)
            if (!dragging) {
                var dx = here.x - pressPoint.x
                var dy = here.y - pressPoint.y
                if (dx * dx + dy * dy < 16)
                    return
                dragging = true
                var c = bar.chrome()
                if (c)
                    c.beginMoveGesture()
                fromMaximized = bar.window.effectivelyMaximized
                pressTitleWidth = Math.max(1, bar.window.width - 2 * shadow())
                if (fromMaximized)
                    bar.window.restoreFromMaximized()
            }
            var s = shadow()
            var offsetX = pressPoint.x - (fromMaximized ? 0 : s)
            if (fromMaximized)
                offsetX = offsetX * Math.max(1, bar.window.width - 2 * s) / pressTitleWidth
            bar.window.x = Math.round(global.x - offsetX - s)
            bar.window.y = Math.round(global.y - (pressPoint.y - (fromMaximized ? 0 : s)) - s)
        }
        function finish() {
            var wasDragging = dragging
            pressed_ = false
            dragging = false
            var c = bar.chrome()
            if (wasDragging && c)
                c.endMoveResizeGesture()
        }
        onReleased: finish()
        onCanceled: finish()
        onDoubleClicked: {
            if (bar.isMac)
                bar.window.toggleMacZoom()
            else
                bar.toggleMaximize()
        }
    }

    Row {
        id: leftPart
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Row {
            id: macButtons
            visible: bar.isMac
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
            property bool anyHovered: macClose.hovered || macMin.hovered || macFull.hovered
            opacity: bar.window && bar.window.active ? 1 : 0.45
            Z5IconButton {
                id: macClose
                width: 12; height: 12; iconSize: 12
                hoverColor: "transparent"
                iconSource: macButtons.anyHovered ? "qrc:/qml/icons/mac_close_hover.svg" : "qrc:/qml/icons/mac_close.svg"
                onClicked: bar.window.close()
            }
            Z5IconButton {
                id: macMin
                width: 12; height: 12; iconSize: 12
                hoverColor: "transparent"
                iconSource: macButtons.anyHovered ? "qrc:/qml/icons/mac_min_hover.svg" : "qrc:/qml/icons/mac_min.svg"
                onClicked: bar.window.showMinimized()
            }
            Z5IconButton {
                id: macFull
                width: 12; height: 12; iconSize: 12
                hoverColor: "transparent"
                iconSource: macButtons.anyHovered ? "qrc:/qml/icons/mac_full_hover.svg" : "qrc:/qml/icons/mac_full.svg"
                onClicked: bar.window.toggleMacFullScreen()
            }
        }

        Z5IconButton {
            id: homeButton
            objectName: "homeButton"
            width: 36
            height: 36
            iconSource: "qrc:/qml/icons/home.svg"
            tipText: qsTr("首页")
            selected: bar.currentTabIndex === -1
            onClicked: bar.goHome()
        }
    }

    Item {
        id: tabArea
        anchors.left: leftPart.right
        anchors.leftMargin: 4
        anchors.right: rightPart.left
        anchors.rightMargin: 12
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        readonly property real tabWidth: tabs.count > 0
            ? Math.min(164, Math.max(0, (width - (bar.canAddTab ? 36 : 0)) / tabs.count)) : 0

        Row {
            id: tabRow
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            Repeater {
                model: tabs
                delegate: Rectangle {
                    id: tab
                    objectName: "tab" + index
                    width: tabArea.tabWidth
                    height: 30
                    radius: 6
                    readonly property bool current: index === bar.currentTabIndex
                    readonly property bool showClose: (tabHover.containsMouse || closeButton.hovered) && width >= 48
                    color: current ? bar.theme.bgPanel : (tabHover.containsMouse ? bar.theme.bgHover : "transparent")

                    MouseArea {
                        id: tabHover
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: bar.selectTab(index)
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.right: closeButton.visible ? closeButton.left : parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.title
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        color: tab.current ? bar.theme.textPrimary : bar.theme.textSecondary
                    }
                    Z5IconButton {
                        id: closeButton
                        objectName: "tabClose"
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        iconSize: 10
                        visible: tab.showClose
                        iconSource: "qrc:/qml/icons/close.svg"
                        onClicked: bar.requestCloseTab(index)
                    }
                    ToolTip.visible: tabHover.containsMouse
                    ToolTip.delay: 400
                    ToolTip.timeout: 5000
                    ToolTip.text: model.title
                }
            }
            Z5IconButton {
                id: addButton
                objectName: "addTabButton"
                width: 36
                height: 30
                iconSize: 12
                visible: bar.canAddTab
                iconSource: "qrc:/qml/icons/plus.svg"
                onClicked: bar.addTabClicked()
            }
        }
    }

    Row {
        id: rightPart
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Text {
            id: versionLabel
            objectName: "versionLabel"
            anchors.verticalCenter: parent.verticalCenter
            readonly property string version: typeof appVersion !== "undefined" && appVersion ? appVersion : ""
            // As the About dialog of the widget editor writes it.
            text: "V" + version
            visible: version !== ""
            font.pixelSize: 14
            color: "#8A8F99"
            rightPadding: 4
        }

        Rectangle {
            id: statusCapsule
            objectName: "statusCapsule"
            anchors.verticalCenter: parent.verticalCenter
            height: 26
            radius: 13
            width: statusRow.implicitWidth + 20
            color: "transparent"
            border.width: 1
            border.color: bar.theme.statusDisconnected
            Row {
                id: statusRow
                anchors.centerIn: parent
                spacing: 4
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    source: "qrc:/qml/icons/printer.svg"
                    sourceSize: Qt.size(28, 28)
                }
                Text {
                    objectName: "statusText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: bar.connected ? qsTr("已连接") : qsTr("未连接")
                    font.pixelSize: 12
                    color: bar.theme.statusDisconnected
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: bar.statusClicked()
            }
        }

        ComboBox {
            id: languageBox
            objectName: "languageBox"
            anchors.verticalCenter: parent.verticalCenter
            readonly property bool helperReady: typeof Z5I18n !== "undefined" && Z5I18n !== null
            visible: helperReady
            width: 120
            height: 26
            font.pixelSize: 12
            focusPolicy: Qt.NoFocus
            model: helperReady ? Z5I18n.availableLocaleLabels : []
            function sync() {
                if (helperReady)
                    currentIndex = Z5I18n.availableLocales.indexOf(Z5I18n.locale)
            }
            Component.onCompleted: sync()
            Connections {
                target: languageBox.helperReady ? Z5I18n : null
                function onLocaleChanged() { languageBox.sync() }
            }
            onActivated: {
                if (helperReady)
                    Z5I18n.chooseLocale(Z5I18n.availableLocales[index])
            }
            ToolTip.visible: hovered && !popup.visible
            ToolTip.delay: 400
            ToolTip.timeout: 5000
            ToolTip.text: qsTr("语言")
        }

        Z5IconButton {
            id: settingsButton
            objectName: "settingsButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            iconSource: "qrc:/qml/icons/settings.svg"
            tipText: qsTr("设置")
            onClicked: bar.settingsClicked()
        }

        Row {
            visible: !bar.isMac
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
            Z5IconButton {
                objectName: "minimizeButton"
                width: 40
                height: 36
                iconSize: 12
                iconSource: "qrc:/qml/icons/minimize.svg"
                onClicked: bar.window.showMinimized()
            }
            Z5IconButton {
                objectName: "maximizeButton"
                width: 40
                height: 36
                iconSize: 12
                iconSource: bar.window && bar.window.effectivelyMaximized ? "qrc:/qml/icons/restore.svg"
                                                                         : "qrc:/qml/icons/maximize.svg"
                onClicked: bar.toggleMaximize()
            }
            Z5IconButton {
                objectName: "closeButton"
                width: 40
                height: 36
                iconSize: 12
                hoverColor: "#E85D5D"
                iconSource: "qrc:/qml/icons/close.svg"
                onClicked: bar.window.close()
            }
        }
    }
}
