import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Dorvik.Calibration 1.0
import "cutTool.js" as CutTool

// The pressure calibration page and the alignment-frame page: material
// choice (tabs, search, grid), the calibration steps (mat check, test grid,
// result, done) and the alignment steps (blade pressure, mat check, cut,
// done). It drives the machine through the bridge "CailBridge".
Rectangle {
    id: root

    // ---- host interface
    property int selectPad: -1
    property bool enterAlignFromMake: false
    signal returnPad()
    signal closeWin()

    // ---- page state
    property bool isLoading: true
    property int selectedIndex: -1
    property int alignDefaultIndex: -1
    readonly property bool isAlign: CailBridge.isAlign
    readonly property string subplateCode: CailBridge.subplateCode ? CailBridge.subplateCode : "GeneralBasePlate"
    readonly property var operateList: CailBridge.operateList
    readonly property bool inMake: CailBridge.inMake
    readonly property bool chcekingLoad: CailBridge.chcekingLoad
    property bool returnVisable: !inMake
    property var materialDataMap: ({})
    property var tabList: []
    property var knifeData: null
    property string name: ""
    property bool uiInMake: inMake
    property bool uiInAlign: false
    property int currentStackIndex: 0
    property bool caliing: false
    property int manualIndex: -1
    property bool stopped: false  // the alignment cut's pause toggle
    property int loadGeneration: 0

    // Implicit, so that a host page that sizes itself by its content (the
    // mat window's loader) gets the page's size too.
    implicitWidth: 700
    implicitHeight: caliing ? 540 : CutTool.stepHeight(currentStackIndex)
    color: "transparent"
    clip: true

    onHeightChanged: CailBridge.onQmlHeightChanged(height)
    Component.onCompleted: {
        reset()
        CailBridge.onQmlHeightChanged(height)
    }

    function tr(key) {
        return I18n.tr(key)
    }

    // A whole number in the program's language, without a group sign.
    function wholeNumber(value) {
        var shown = Qt.locale()
        shown.numberOptions = Locale.OmitGroupSeparator
        return Number(value).toLocaleString(shown, 'f', 0)
    }

    function showStep(step) {
        if (step === 1 || step === 2)
            returnVisable = true
        currentStackIndex = step
    }

    function recheckLater() {
        recheckTimer.restart()
    }

    // ---- loading
    function reset() {
        loadGeneration++
        manualIndex = -1
        caliing = false
        selectedIndex = -1
        alignDefaultIndex = -1
        isLoading = true
        currentStackIndex = 0
        tabModel.clear()
        materialModel.clear()
        materialDataMap = ({})
        tabList = []
    }

    function arrayOf(reply) {
        return reply && Array.isArray(reply.data) ? reply.data : []
    }

    function initAllMaterial() {
        var generation = loadGeneration
        var pending = 2
        var groups = []
        var customs = []
        var settle = function() {
            if (--pending === 0 && generation === loadGeneration)
                buildLists(groups, customs)
        }
        Http.post("/material/queryAllList", {
            "searchType": 1,
            "subplateGroupQueryForm": {"subplateCode": root.subplateCode, "toolCodeList": ["Base"]},
            "isCalibrateMode": true
        }, function(reply) {
            // Without the server the machine's own material, bundled with
            // the program, is still offered.
            groups = reply === null ? arrayOf(CailBridge.getBundledMaterials()) : arrayOf(reply)
            settle()
        })
        if (CailBridge.login) {
            Http.post("/customMaterial/queryList", {}, function(reply) {
                customs = arrayOf(reply)
                settle()
            })
        } else {
            customs = arrayOf(CailBridge.getLocalCustomMaterials())
            settle()
        }
    }

    function buildLists(groups, customs) {
        try {
            if (groups.length === 0 && customs.length === 0) {
                manualIndex = 3
                isLoading = false
                return
            }
            var map = {}
            var tabs = []
            for (var g = 0; g < groups.length; ++g) {
                var group = groups[g]
                tabs.push({"materialTypeId": group.materialTypeId, "title": group.localizedMaterialType})
                var materials = group.sourceMaterialVOList || []
                var items = []
                for (var m = 0; m < materials.length; ++m) {
                    items.push(CutTool.toItem(materials[m]))
                    if (materials[m].id === alignDefaultIndex)
                        CailBridge.selectIndex = {"materialTypeId": materials[m].materialTypeId, "id": materials[m].id}
                }
                map[group.materialTypeId] = items
            }
            if (customs.length > 0) {
                tabs.unshift({"materialTypeId": -29, "title": tr(QT_TRANSLATE_NOOP("I18n", "cut_Customize"))})
                map[customs[0].materialTypeId] = customs.map(CutTool.toItem)
            }
            materialDataMap = map
            tabList = tabs
            tabModel.clear()
            for (var t = 0; t < tabs.length; ++t)
                tabModel.append({"tabText": tabs[t].title})
            var open = 0
            var selected = CailBridge.selectIndex
            if (selected !== undefined && selected !== null) {
                for (var i = 0; i < tabs.length; ++i) {
                    if (tabs[i].materialTypeId === selected.materialTypeId) {
                        open = i
                        break
                    }
                }
            }
            tabBar.currentIndex = open
            openTab(open)
        } catch (error) {
            console.log("load data error", error)
            manualIndex = 3
            isLoading = false
        }
    }

    function openTab(index) {
        materialModel.clear()
        selectedIndex = -1
        var tab = tabList[index]
        var items = tab ? materialDataMap[tab.materialTypeId] : undefined
        if (!items) {
            isLoading = false
            return
        }
        var selected = CailBridge.selectIndex
        for (var i = 0; i < items.length; ++i) {
            materialModel.append(items[i])
            if (selected && items[i].id === selected.id)
                selectedIndex = i
        }
        tabBar.visible = true
        isLoading = false
    }

    function queryAlignMaterial() {
        Http.get("/config/queryByKey", {"configKey": "default_vinyl"}, function(reply) {
            if (reply === null) {
                console.log("config/queryByKey failed")
                return
            }
            if (reply.data === undefined || reply.data === null) {
                alignDefaultIndex = -1
                console.log("config/queryByKey respone is undefine or null")
                return
            }
            alignDefaultIndex = Number(reply.data.configValue)
        })
    }

    function search(text) {
        var needle = text.trim()
        if (manualIndex === 3)
            return
        if (needle.length === 0) {
            manualIndex = -1
            isLoading = true
            openTab(tabBar.currentIndex)
            return
        }
        materialModel.clear()
        selectedIndex = -1
        var lower = needle.toLowerCase()
        var keys = Object.keys(materialDataMap).map(Number).filter(function(key) { return key >= 0 })
        keys.sort(function(a, b) { return a - b })
        if (materialDataMap[-29] !== undefined)
            keys.push(-29)
        var found = 0
        for (var k = 0; k < keys.length; ++k) {
            var items = materialDataMap[keys[k]] || []
            for (var i = 0; i < items.length; ++i) {
                if (items[i].title.toLowerCase().indexOf(lower) >= 0) {
                    materialModel.append(items[i])
                    found++
                }
            }
        }
        tabBar.visible = false
        manualIndex = found === 0 ? 2 : -1
    }

    // ---- cards
    function compatibilityOf(item) {
        return CutTool.compatibility(item, operateList, subplateCode, tr)
    }

    function clickCard(index) {
        var item = materialModel.get(index)
        var check = compatibilityOf(item)
        if (!check.compatible) {
            var text = check.needsMat ? tr(check.matText) : qsTr("cut_ConsumableOnly").arg(check.operationText)
            CailBridge.showToast(text, 4)
            return
        }
        selectedIndex = index
    }

    function selectedItem() {
        return selectedIndex >= 0 && selectedIndex < materialModel.count ? materialModel.get(selectedIndex) : null
    }

    // ---- step actions
    function nextFromMaterials() {
        var item = selectedItem()
        if (!item)
            return
        if (isAlign) {
            var knife = CutTool.fineBlade(item)
            if (!knife)
                return
            knifeData = {
                "knifeName": knife.knifeName,
                "knifeCode": knife.knifeCode,
                "defaultCutPressure": knife.defaultCutPressure || 0,
                "minCutPressure": knife.minCutPressure || 0,
                "maxCutPressure": knife.maxCutPressure || 0,
                "cutPressureOffset": knife.cutPressureOffset || 0,
                "shapeAngleCompensation": knife.shapeAngleCompensation || 0,
                "closureCompensation": knife.closureCompensation || 0,
                "defaultCutTimes": knife.defaultCutTimes || 1
            }
            if (knife.toolRadius !== undefined)
                knifeData.toolRadius = knife.toolRadius
            name = tr(I18n.knifeKey(knife.knifeName))
            pressureField.defaultValue = knifeData.defaultCutPressure
            pressureField.minimum = knifeData.minCutPressure
            pressureField.maximum = knifeData.maxCutPressure
            pressureField.offset = knifeData.cutPressureOffset
            showStep(4)
            return
        }
        if (!(inMake && uiInMake))
            CailBridge.checkedPlate()
        showStep(1)
    }

    function takeMatOutBeforeCalibration() {
        if (uiInMake) {
            uiInMake = false
            CailBridge.canNext = false
            if (!inMake) {
                CailBridge.uploadPlate()
                recheckLater()
            } else {
                CailBridge.sendToCanvas(JSON.stringify({"id": "makeUnload"}))
            }
        } else {
            CailBridge.uploadPlate()
            showStep(0)
        }
    }

    function startCalibration() {
        if (!CailBridge.canNext)
            return
        var item = selectedItem()
        var knife = item ? CutTool.fineBlade(item) : null
        if (!knife)
            return
        console.log("+++++++++++++supportKnifeConfigList", item.supportKnifeConfigList)
        knife.materialTypeId = item.materialTypeId
        knife.id = item.id
        CailBridge.start_cut(knife)
    }

    function confirmResult() {
        if (!resultField.select)
            return
        resultField.closePopup()
        var index = resultField.currentIndex
        console.log("选择的是这个压力索引", index)
        CailBridge.save_cutPress(index)
        returnVisable = false
        showStep(3)
    }

    function takeMatOutBeforeAlign() {
        if (uiInAlign) {
            uiInAlign = false
            CailBridge.canNext = false
            recheckLater()
        } else {
            CailBridge.uploadPlate()
            showStep(0)
        }
    }

    function goBack() {
        if (currentStackIndex === 0) {
            if (inMake)
                CailBridge.returnMake()
            CailBridge.closeCalibrationWindow()
        } else if (currentStackIndex === 1) {
            if (uiInMake) {
                uiInMake = false
                CailBridge.canNext = false
            }
            CailBridge.uploadPlate()
            showStep(0)
        } else if (currentStackIndex === 2) {
            CailBridge.showExitCalibration()
        }
    }

    Timer {
        id: recheckTimer
        interval: 1000
        onTriggered: CailBridge.checkedPlate()
    }

    Connections {
        target: CailBridge
        function onCaliFnish() {
            root.caliing = false
            root.showStep(root.isAlign ? 6 : 2)
            CailBridge.uploadPlate()
        }
        function onCanStartCalirate(state) {
            root.caliing = state
            root.stopped = false
        }
        function onCanNextChanged(canNext) {
            if (canNext) {
                root.uiInMake = true
                root.uiInAlign = true
            }
        }
        function onDisconnectOnCuting() {
            root.caliing = false
        }
        function onConnectOnCuting() {
            if (root.currentStackIndex === 1) {
                if (root.uiInMake)
                    root.takeMatOutBeforeCalibration()
                else
                    CailBridge.checkedPlate()
            } else if (root.currentStackIndex === 4) {
                root.showStep(0)
            } else if (root.currentStackIndex === 5) {
                if (root.uiInAlign) {
                    root.uiInAlign = false
                    CailBridge.canNext = false
                    CailBridge.uploadPlate()
                    root.recheckLater()
                } else {
                    CailBridge.checkedPlate()
                }
            }
        }
        function onCloseFromAlign() {
            root.closeWin()
            CailBridge.uploadPlate()
        }
        function onEnterAlignPre() {
            root.showStep(5)
        }
    }

    ListModel { id: tabModel }
    ListModel { id: materialModel }

    // ---- content
    Rectangle {
        id: content
        anchors.fill: parent
        radius: 16
        color: root.currentStackIndex === 3 && !root.caliing ? "transparent" : "white"
        visible: !root.caliing

        Image {
            anchors.fill: parent
            visible: root.currentStackIndex === 3 || root.currentStackIndex === 6
            source: "qrc:/images/calication/bg_complete.png"
            fillMode: Image.PreserveAspectCrop
        }

        // Title bar.
        Item {
            id: titleBar
            x: 0
            y: 16
            width: parent.width
            height: 28

            Rectangle {
                id: backArrow
                objectName: "backArrow"
                x: 8
                width: 28
                height: 28
                radius: 4
                color: backArea.containsMouse ? "#ECEEF1" : "transparent"
                visible: root.returnVisable && root.currentStackIndex !== 3 && !root.isAlign
                Image {
                    anchors.centerIn: parent
                    source: "qrc:/images/calication/return.png"
                }
                MouseArea {
                    id: backArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: root.goBack()
                }
            }

            Text {
                id: title
                x: root.returnVisable ? backArrow.x + backArrow.width + 12 : 24
                anchors.verticalCenter: parent.verticalCenter
                text: root.isAlign ? tr(QT_TRANSLATE_NOOP("I18n", "cut_setAlignFrame")) : tr(QT_TRANSLATE_NOOP("I18n", "cut_Blade_pressure"))
                font.pixelSize: 20
                color: "#1A1A1A"
            }

            Image {
                objectName: "closeButton"
                width: 28
                height: 28
                anchors.right: parent.right
                anchors.rightMargin: 20
                visible: root.currentStackIndex !== 3
                source: "qrc:/images/calication/winClose.png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: CailBridge.showExitCalibration()
                }
            }
        }

        // Step 0: materials.
        Item {
            id: materialStep
            objectName: "materialStep"
            visible: root.currentStackIndex === 0
            anchors.fill: parent
            anchors.topMargin: 60

            Rectangle {
                id: searchBox
                x: 24
                width: parent.width - 48
                height: 36
                radius: 32
                color: "#F4F5F7"
                Image {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/images/calication/search.png"
                }
                TextInput {
                    id: searchInput
                    objectName: "searchInput"
                    x: 36
                    width: parent.width - 48
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    clip: true
                    onAccepted: root.search(text)
                    Text {
                        anchors.fill: parent
                        visible: !searchInput.text && !searchInput.activeFocus
                        text: tr(QT_TRANSLATE_NOOP("I18n", "cut_search_material_name"))
                        color: "#B4B8C4"
                        font.pixelSize: 14
                    }
                }
            }

            CaliTabBar {
                id: tabBar
                objectName: "tabBar"
                x: 24
                anchors.top: searchBox.bottom
                anchors.topMargin: 12
                width: parent.width - 48
                height: 32
                tabModel: tabModel
                onTabChanged: {
                    root.isLoading = true
                    root.openTab(index)
                }
            }

            GridView {
                id: grid
                objectName: "materialGrid"
                property bool hoverOn: true
                x: 24
                anchors.top: tabBar.bottom
                anchors.topMargin: 8
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 68
                width: parent.width - 48
                clip: true
                cellWidth: width / 4
                cellHeight: 192
                model: materialModel
                visible: !root.isLoading && root.manualIndex < 0
                onVisibleChanged: {
                    if (visible) {
                        hoverOn = false
                        hoverTimer.restart()
                    }
                }
                Timer {
                    id: hoverTimer
                    interval: 200
                    onTriggered: grid.hoverOn = true
                }

                delegate: Item {
                    width: grid.cellWidth
                    height: grid.cellHeight
                    readonly property var check: root.compatibilityOf(model)

                    Rectangle {
                        id: card
                        objectName: "card" + index
                        anchors.centerIn: parent
                        width: parent.width - 12
                        height: parent.height - 12
                        radius: 8
                        opacity: check.compatible ? 1.0 : 0.8
                        // Width and colour both follow the card's own state: the
                        // border's properties share one change signal.
                        readonly property bool marked: index === root.selectedIndex
                                                       || (grid.hoverOn && cardArea.containsMouse)
                        border.width: marked ? 2 : 1
                        border.color: marked ? "#30CCD8" : "#ECEEF1"

                        MouseArea {
                            id: cardArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: root.clickCard(index)
                        }

                        Item {
                            id: pictureBox
                            x: 1
                            y: 1
                            width: parent.width - 2
                            height: 99
                            Image {
                                id: cardPicture
                                anchors.fill: parent
                                fillMode: Image.PreserveAspectFit
                                source: model.imageUrl && status !== Image.Error ? model.imageUrl
                                                                                   : "qrc:/images/calication/placehold.png"
                                // The rounded mask is a shader effect: the
                                // software scene graph shows the corners square.
                                visible: GraphicsInfo.api !== GraphicsInfo.OpenGL
                            }
                            Rectangle {
                                id: pictureMask
                                anchors.fill: parent
                                radius: 8
                                visible: false
                            }
                            OpacityMask {
                                visible: GraphicsInfo.api === GraphicsInfo.OpenGL
                                anchors.fill: parent
                                source: cardPicture
                                maskSource: pictureMask
                            }
                            Round {
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                anchors.margins: 6
                                bgColor: Qt.rgba(0, 0, 0, 0.24)
                                source: "qrc:/images/calication/look.png"
                                visible: !!model.imageUrl && cardPicture.status !== Image.Error
                                onClicked: {
                                    viewer.source = model.imageUrl
                                    viewer.open()
                                }
                            }
                        }

                        PromptText {
                            id: cardTitle
                            x: 8
                            anchors.top: pictureBox.bottom
                            anchors.topMargin: 8
                            width: parent.width - 16
                            text: model.title
                            font.bold: true
                            font.pixelSize: 14
                            color: check.compatible ? "#191B23" : "#B4B8C4"
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            onClicked: root.clickCard(index)
                        }
                        PromptText {
                            x: 8
                            anchors.top: cardTitle.bottom
                            anchors.topMargin: 4
                            width: parent.width - 16
                            text: model.desc
                            font.pixelSize: 12
                            color: check.compatible ? "#777C8D" : "#B4B8C4"
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            onClicked: root.clickCard(index)
                        }
                    }
                }
            }

            // Skeleton while loading.
            Grid {
                x: 24
                anchors.top: tabBar.bottom
                anchors.topMargin: 8
                columns: 4
                visible: root.isLoading && root.manualIndex < 0
                Repeater {
                    model: 8
                    Item {
                        width: (materialStep.width - 48) / 4
                        height: 192
                        Image {
                            anchors.centerIn: parent
                            source: "qrc:/images/calication/material.png"
                            SequentialAnimation on opacity {
                                loops: Animation.Infinite
                                running: root.isLoading
                                NumberAnimation { from: 0.6; to: 1.0; duration: 700 }
                                NumberAnimation { from: 1.0; to: 0.6; duration: 700 }
                            }
                        }
                    }
                }
            }

            // State pages.
            Column {
                objectName: "statePage"
                anchors.centerIn: parent
                spacing: 12
                visible: root.manualIndex >= 0
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 180
                    height: 120
                    source: root.manualIndex === 3 ? "qrc:/images/calication/networerror.png"
                                                   : "qrc:/images/calication/nodata.png"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.manualIndex === 3 ? tr(QT_TRANSLATE_NOOP("I18n", "cut_NetworkError_loaderror")) : tr(QT_TRANSLATE_NOOP("I18n", "cut_DataEmpty"))
                    font.pixelSize: 14
                    color: "#5B5F70"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.manualIndex === 2
                    text: tr(QT_TRANSLATE_NOOP("I18n", "cut_suitable_smaterial"))
                    font.pixelSize: 14
                    color: "#30CCD8"
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: CailBridge.openHelpCenter()
                    }
                }
                Rectangle {
                    objectName: "reloadButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.manualIndex === 3
                    width: reloadText.implicitWidth + 48
                    height: 32
                    radius: 32
                    color: "#ECEEF1"
                    Text {
                        id: reloadText
                        anchors.centerIn: parent
                        text: tr(QT_TRANSLATE_NOOP("I18n", "cut_Reload"))
                        font.pixelSize: 14
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            root.reset()
                            root.initAllMaterial()
                        }
                    }
                }
            }
        }

        // Step 1: before the calibration.
        Column {
            objectName: "preCalibrationStep"
            visible: root.currentStackIndex === 1
            anchors.horizontalCenter: parent.horizontalCenter
            y: 68
            spacing: 16
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_Pre_Calibration"))
                font.pixelSize: 16
                font.bold: true
            }
            Row {
                spacing: 24
                StepCard {
                    stepNumber: "1"
                    description: tr(QT_TRANSLATE_NOOP("I18n", "cut_Pre_Calibration_card1"))
                    source: "qrc:/images/calication/genal.png"
                    itemMargin: 41
                    width: 260
                }
                StepCard {
                    stepNumber: "2"
                    description: tr(QT_TRANSLATE_NOOP("I18n", "cut_Pre_Calibration_card2"))
                    source: "qrc:/images/calication/machine_enter.png"
                    itemMargin: 41
                    width: 260
                }
            }
        }

        // Step 2: the result.
        Column {
            objectName: "resultStep"
            visible: root.currentStackIndex === 2
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            spacing: 12
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_pressure_results"))
                font.pixelSize: 16
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_pressure_results2"))
                font.pixelSize: 14
                color: "#5B5F70"
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 139.45
                height: 214
                source: "qrc:/images/calication/genalContent.svg"
            }
            SelectField {
                id: resultField
                objectName: "resultField"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 36
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_pressure_results4"))
                font.pixelSize: 12
                color: "#30CCD8"
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: CailBridge.openHelpCenter()
                }
            }
        }

        // Step 3: calibration done.
        Column {
            objectName: "doneStep"
            visible: root.currentStackIndex === 3
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            spacing: 12
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 264
                height: 200
                source: "qrc:/images/calication/cali_success.png"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_calibration_done"))
                font.pixelSize: 18
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_optima_value"))
                font.pixelSize: 14
                color: "#5B5F70"
            }
        }

        // Step 4: the alignment blade's pressure.
        Column {
            objectName: "alignPressureStep"
            visible: root.currentStackIndex === 4
            x: 24
            y: 68
            width: parent.width - 48
            Rectangle {
                width: parent.width
                height: 156
                radius: 8
                color: "#F7F7F7"
                Column {
                    x: 16
                    y: 16
                    spacing: 16
                    Text {
                        text: tr(QT_TRANSLATE_NOOP("I18n", "cut_ToolType")) + ":  " + root.name
                        font.pixelSize: 14
                    }
                    Row {
                        spacing: 6
                        Text {
                            text: tr(QT_TRANSLATE_NOOP("I18n", "cut_CuttingPressure"))
                            font.pixelSize: 14
                        }
                        Round {
                            id: hint
                            diameter: 16
                            Text {
                                anchors.centerIn: parent
                                text: "?"
                                font.pixelSize: 11
                            }
                            MouseArea {
                                id: hintArea
                                anchors.fill: parent
                                hoverEnabled: true
                            }
                            JxToolTip {
                                visible: hintArea.containsMouse
                                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_CuttingPressure")) + "\n" + tr(QT_TRANSLATE_NOOP("I18n", "cut_CuttingPressureTips"))
                            }
                        }
                    }
                    // The plus-minus pressure field.
                    Row {
                        id: pressureField
                        objectName: "pressureField"
                        property int defaultValue: 0
                        property int minimum: 0
                        property int maximum: 0
                        property int offset: 0
                        function change(step) {
                            var next = offset + step
                            if (defaultValue + next < minimum || defaultValue + next > maximum)
                                return
                            offset = next
                            if (root.knifeData)
                                root.knifeData.cutPressureOffset = offset
                        }
                        spacing: 8
                        Round {
                            objectName: "pressureMinus"
                            diameter: 28
                            Text { anchors.centerIn: parent; text: "-" }
                            onClicked: pressureField.change(-5)
                        }
                        // The tool's pressure and the user's offset, as the
                        // program's language writes whole numbers (no group
                        // sign: "1150 +5", never "1.150 +5").
                        Text {
                            objectName: "pressureText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.wholeNumber(pressureField.defaultValue) + " "
                                  + (pressureField.offset >= 0 ? Qt.locale().positiveSign : Qt.locale().negativeSign)
                                  + root.wholeNumber(Math.abs(pressureField.offset))
                            font.pixelSize: 14
                        }
                        Round {
                            objectName: "pressurePlus"
                            diameter: 28
                            Text { anchors.centerIn: parent; text: "+" }
                            onClicked: pressureField.change(5)
                        }
                    }
                }
            }
        }

        // Step 5: before the alignment cut.
        Column {
            objectName: "preAlignStep"
            visible: root.currentStackIndex === 5
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            spacing: 12
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_readyBeforeCut"))
                font.pixelSize: 16
                font.bold: true
            }
            Row {
                spacing: 4
                StepCard {
                    width: 220
                    itemMargin: 32
                    imgWidth: 156
                    imgHeight: 156
                    stepNumber: "1"
                    description: tr(QT_TRANSLATE_NOOP("I18n", "cut_clamp"))
                    source: "qrc:/images/calication/cutStep1.png"
                }
                StepCard {
                    width: 220
                    itemMargin: 32
                    imgWidth: 156
                    imgHeight: 156
                    stepNumber: "2"
                    description: tr(QT_TRANSLATE_NOOP("I18n", "cut_pastMaterialDesc"))
                    source: root.selectPad === 2 ? "qrc:/images/calication/cutStep2_long.png"
                                                 : "qrc:/images/calication/cutStep2.png"
                }
                StepCard {
                    width: 220
                    itemMargin: 32
                    imgWidth: 156
                    imgHeight: 156
                    stepNumber: "3"
                    description: tr(QT_TRANSLATE_NOOP("I18n", "cut_putMatDesc"))
                    source: root.selectPad === 2 ? "qrc:/images/calication/cutStep3_long.png"
                                                 : "qrc:/images/calication/cutStep3_short.png"
                }
            }
        }

        // Step 6: alignment cut complete.
        Column {
            id: alignDone
            objectName: "alignDoneStep"
            visible: root.currentStackIndex === 6
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            spacing: 8
            onVisibleChanged: {
                if (visible && typeof webBridge !== "undefined" && webBridge)
                    webBridge.reportEvent("$PCView", {
                        "page_code": "dor00057",
                        "page_name": "auxiliary_cutting_completed",
                        "page_title": "辅助切割完成"
                    }, {})
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_cuttingcomplete"))
                font.pixelSize: 18
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tr(QT_TRANSLATE_NOOP("I18n", "cut_removeCutCenter"))
                font.pixelSize: 14
                color: "#5B5F70"
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 195.5
                height: 300
                source: root.selectPad === 2 ? "qrc:/images/calication/alignFinish_long.png"
                                             : "qrc:/images/calication/alignFinish_short.png"
            }
        }

        // Bottom buttons.
        Rectangle {
            id: separator
            anchors.bottom: buttons.top
            width: parent.width
            height: 1
            color: "#ECEEF1"
            visible: root.manualIndex < 0 && root.currentStackIndex !== 3 && root.currentStackIndex !== 6
        }
        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            spacing: 16
            visible: root.manualIndex < 0

            CaliButton {
                id: leftButton
                objectName: "leftButton"
                readonly property bool shown: (root.currentStackIndex === 0 && root.enterAlignFromMake)
                                              || root.currentStackIndex === 1 || root.currentStackIndex === 4
                                              || root.currentStackIndex === 5
                visible: shown
                color: "white"
                border.width: 1
                border.color: "#191B23"
                title.color: "#191B23"
                minWidth: root.currentStackIndex === 0 || root.currentStackIndex === 4 ? 164 : 136
                title.text: {
                    switch (root.currentStackIndex) {
                    case 0: return tr(QT_TRANSLATE_NOOP("I18n", "cut_PreviousStep"))
                    case 1: return root.uiInMake ? tr(QT_TRANSLATE_NOOP("I18n", "cut_Removemat")) : tr(QT_TRANSLATE_NOOP("I18n", "cut_ReSelectConsumables"))
                    case 4: return tr(QT_TRANSLATE_NOOP("I18n", "cut_PreviousStep"))
                    case 5: return root.uiInAlign ? tr(QT_TRANSLATE_NOOP("I18n", "cut_Removemat")) : tr(QT_TRANSLATE_NOOP("I18n", "cut_ReSelectConsumables"))
                    }
                    return ""
                }
                onClicked: {
                    switch (root.currentStackIndex) {
                    case 0: root.returnPad(); break
                    case 1: root.takeMatOutBeforeCalibration(); break
                    case 4: root.showStep(0); break
                    case 5: root.takeMatOutBeforeAlign(); break
                    }
                }
            }

            CaliButton {
                id: rightButton
                objectName: "rightButton"
                readonly property bool active: {
                    switch (root.currentStackIndex) {
                    case 0: return root.selectedIndex >= 0
                    case 1:
                    case 5: return CailBridge.canNext
                    case 2: return resultField.select
                    }
                    return true
                }
                readonly property bool startButton: root.currentStackIndex === 1 || root.currentStackIndex === 5
                minWidth: root.currentStackIndex === 0 || root.currentStackIndex === 4 ? 164 : 136
                color: startButton ? (active ? "#191B23" : "#CDD0D9")
                                   : (root.currentStackIndex === 0 || root.currentStackIndex === 2)
                                     ? (active ? "#191B23" : "#B4B8C4") : "#191B23"
                title.color: "white"
                title.text: {
                    switch (root.currentStackIndex) {
                    case 0: return tr(QT_TRANSLATE_NOOP("I18n", "cut_NextStep"))
                    case 1: return tr(QT_TRANSLATE_NOOP("I18n", "cut_StartCal"))
                    case 2: return tr(QT_TRANSLATE_NOOP("I18n", "cut_OK"))
                    case 3: return root.inMake ? tr(QT_TRANSLATE_NOOP("I18n", "cut_Return_to_continue")) : tr(QT_TRANSLATE_NOOP("I18n", "cut_Done"))
                    case 4: return tr(QT_TRANSLATE_NOOP("I18n", "cut_NextStep"))
                    case 5: return tr(QT_TRANSLATE_NOOP("I18n", "cut_start_cut"))
                    case 6: return tr(QT_TRANSLATE_NOOP("I18n", "cut_Done"))
                    }
                    return ""
                }
                onClicked: {
                    switch (root.currentStackIndex) {
                    case 0: root.nextFromMaterials(); break
                    case 1: root.startCalibration(); break
                    case 2: root.confirmResult(); break
                    case 3: CailBridge.returnMake(true); break
                    case 4: CailBridge.checkDeviceConnectInAlign(!root.enterAlignFromMake); break
                    case 5:
                        if (CailBridge.canNext)
                            CailBridge.start_Aligncut(root.knifeData)
                        break
                    case 6: root.closeWin(); break
                    }
                }
            }
        }
    }

    // ---- cutting overlay
    Rectangle {
        id: overlay
        objectName: "cuttingOverlay"
        anchors.fill: parent
        radius: 16
        visible: root.caliing
        color: "white"
        Image {
            anchors.fill: parent
            source: "qrc:/images/calication/bg.png"
        }
        Column {
            anchors.centerIn: parent
            spacing: 12
            AnimatedImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.isAlign ? 100 : 60
                height: width
                speed: 5
                playing: root.caliing
                source: root.isAlign ? "qrc:/images/calication/loadinggif.gif" : "qrc:/images/calication/calibraing.gif"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.isAlign ? tr(QT_TRANSLATE_NOOP("I18n", "cut_material_cutting")) : tr(QT_TRANSLATE_NOOP("I18n", "cut_Calibrating"))
                font.pixelSize: 18
                font.bold: true
                color: "#191B23"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.isAlign ? tr(QT_TRANSLATE_NOOP("I18n", "cut_cutting_not_exit")) : tr(QT_TRANSLATE_NOOP("I18n", "cut_not_exit"))
                font.pixelSize: 14
                color: "#5B5F70"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                visible: root.isAlign
                CaliButton {
                    objectName: "removeMatButton"
                    color: "white"
                    border.width: 1
                    border.color: "#191B23"
                    title.color: "#191B23"
                    title.text: tr(QT_TRANSLATE_NOOP("I18n", "cut_Removemat"))
                    onClicked: {
                        root.uiInAlign = false
                        CailBridge.canNext = false
                        root.recheckLater()
                        root.caliing = false
                    }
                }
                CaliButton {
                    objectName: "stopButton"
                    title.text: root.stopped ? tr(QT_TRANSLATE_NOOP("I18n", "cut_start_cut")) : tr(QT_TRANSLATE_NOOP("I18n", "cut_material_cut_stop"))
                    onClicked: {
                        root.stopped = !root.stopped
                        CailBridge.cutStop()
                    }
                }
            }
        }
    }

    // ---- mat check in progress
    Item {
        objectName: "checkingOverlay"
        anchors.fill: parent
        visible: root.chcekingLoad
        MouseArea { anchors.fill: parent }
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    // ---- picture viewer
    Popup {
        id: viewer
        property alias source: viewerImage.source
        parent: root
        width: root.width
        height: root.height
        modal: true
        padding: 0
        background: Rectangle { color: "#00000090" }
        contentItem: Item {
            Image {
                id: viewerImage
                anchors.centerIn: parent
                width: root.width * 0.9
                height: root.height * 0.9
                fillMode: Image.PreserveAspectFit
            }
            MouseArea {
                anchors.fill: parent
                onClicked: viewer.close()
            }
        }
    }
}
