import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import "qrc:/ui/qml/Common"
import "consumables"

// The settings dialog over the main window; its model is the context object
// "SettingModel". Pages: account (avatar with its crop page, nickname,
// password, account deletion), general (interface language, unit, where
// uploads go), machine (machine, mat, paper, outline settings, calibration),
// machine settings (screen brightness and display language of a connected
// machine with a display; the model shows and hides this entry of the
// navigation with setPageVisibility) and consumables (the user's own
// materials and the standard ones with their tool settings).
//
// Leaving a material's editing page with changes (another page, Cancel,
// closing the dialog by its button, Escape or a press beside it) asks
// first: the page sends openConsumablesPrompt and shows the prompt.
Item {
    id: root
    objectName: "settingDialog"

    property int page: SettingModel.loggedIn ? 0 : 1
    // The consumables page's editor: -1 closed, 0 a new material, 1 editing
    // one of the user's materials, 2 a standard material's tool settings.
    property int editorMode: -1
    readonly property int customTypeId: -29
    // The tools the editor shows: those of the material edited, or the
    // machine's tools for a new one.
    readonly property var editorTools: editorMode >= 1 ? editingTools : SettingModel.currentToolConfigs
    // The tools of the material opened for editing (taken when it opens).
    property var editingTools: []
    readonly property alias toast: toast
    // What to do once the user confirmed leaving an editing page.
    property var pendingLeave: null
    // Navigation entries hidden by the model, by their navigation index.
    property var hiddenEntries: ({})
    // Lengths in inches (the unit chosen on the general page, cm then inch).
    readonly property bool inch: unitBox.currentIndex === 1
    // The outline margin is kept in its own unit ("mm", or else cm) and
    // shows in the unit the user chose, one step being one of its own
    // units: in centimetres with one decimal (a margin kept in cm without),
    // in inches with two.
    readonly property real marginMm: SettingModel.externalOutlineMarginUnit === "mm" ? 1 : 10
    function marginInches(value, locale) {
        return Number(value * marginMm / 25.4).toLocaleString(locale, 'f', 2)
    }
    function marginFromInches(text, locale) {
        return Math.round(Number.fromLocaleString(locale, text) * 25.4 / marginMm)
    }
    function marginCentimetres(value, locale) {
        return Number(value * marginMm / 10).toLocaleString(locale, 'f', marginMm === 1 ? 1 : 0)
    }
    function marginFromCentimetres(text, locale) {
        return Math.round(Number.fromLocaleString(locale, text) * 10 / marginMm)
    }
    // A pressure or a speed as the language writes a whole number, without
    // a group sign: "1150", where German would write "1.150", which reads
    // as one and a bit beside the margin's "0,4".
    function wholeNumber(value, locale) {
        var shown = Qt.locale(locale.name)
        shown.numberOptions = Locale.OmitGroupSeparator
        return Number(value).toLocaleString(shown, 'f', 0)
    }
    // The navigation: a text, the page it shows and its navigation index
    // (the index setPageVisibility names; 6 is the machine settings).
    readonly property var entries: [
        {"key": QT_TRANSLATE_NOOP("I18n", "cut_Account"), "page": 0, "nav": 0},
        {"key": QT_TRANSLATE_NOOP("I18n", "cut_General"), "page": 1, "nav": 1},
        {"key": QT_TRANSLATE_NOOP("I18n", "cut_Machine"), "page": 2, "nav": 2},
        {"key": QT_TRANSLATE_NOOP("I18n", "cut_MachineSettings"), "page": 4, "nav": 6},
        {"key": QT_TRANSLATE_NOOP("I18n", "cut_Consumables"), "page": 3, "nav": 3}
    ]

    // Whether what the dialog shows is laid out where it shows: false from a
    // change of the page, the material editor, the navigation, the prompt or
    // crop page over the dialog, the material list (also while it loads) or
    // the dialog's size, true again after the next frame's layouts (they run
    // before the window's afterAnimating).
    readonly property bool settled: laidOut
    property bool laidOut: false
    readonly property var layoutInputs: [page, editorMode, hiddenEntries, leavePrompt.opened, avatarCrop.opened,
                                         SettingModel.consumablesListLoading, width, height]
    onLayoutInputsChanged: {
        laidOut = false
        if (Window.window)
            Window.window.update()
    }
    Connections {
        target: root.Window.window
        enabled: !root.laidOut
        function onAfterAnimating() {
            if (!SettingModel.consumablesListLoading)
                root.laidOut = true
        }
    }

    // The room the window leaves for the dialog (set by the owner); the
    // dialog never grows past its window.
    property int availableWidth: implicitWidth
    property int availableHeight: implicitHeight
    width: Math.min(implicitWidth, availableWidth)
    height: Math.min(implicitHeight, availableHeight)
    implicitWidth: 860
    implicitHeight: 600
    focus: true
    Keys.onEscapePressed: {
        event.accepted = true
        root.requestClose()
    }

    // A key of the settings model's lists, or of the pages' own texts.
    function tx(key) {
        var text = qsTranslate("JxSetting", key)
        if (text !== key)
            return text
        text = qsTranslate("JxUserInfoViewMgr", key)
        if (text !== key)
            return text
        return I18n.tr(key)
    }
    function texts(keys) {
        var out = []
        for (var i = 0; i < keys.length; ++i)
            out.push(tx(keys[i]))
        return out
    }

    // The mat and paper sizes as the lists show them, in the language's
    // reading order.
    function shownSizes(list) {
        var out = []
        for (var i = 0; i < list.length; ++i)
            out.push(I18n.shownSize(list[i]))
        return out
    }

    function openEditor(mode) {
        page = 3
        var material = SettingModel.currentEditingmodelUi
        editingTools = mode >= 1 && material ? material.tools : []
        editorMode = mode
        nameField.text = mode >= 1 && SettingModel.currentEditingmodelUi ? SettingModel.currentEditingmodelUi.name : ""
    }
    // A material of the consumables list opened: the user's own ones in their
    // editor, the standard ones on their tool settings page.
    function openMaterial(material) {
        SettingModel.currentEditingmodelUi = material
        SettingModel.currentEditingmodel = material
        openEditor(material.materialTypeId === customTypeId ? 1 : 2)
    }
    function saveMaterial() {
        if (editorMode === 2) {
            SettingModel.modifyDefaultMaterials(SettingModel.currentEditingmodelUi)
            return
        }
        if (nameField.text.trim() === "")
            return
        SettingModel.uploadCustomMaterials(nameField.text.trim(), editorTools, editorMode === 1 ? 1 : 0, 0)
    }
    // A standard material's settings as a material of the user's own: the
    // machine's tools take the offsets set here.
    function saveAsOwnMaterial() {
        var material = SettingModel.currentEditingmodelUi
        if (editorMode !== 2 || !material)
            return
        SettingModel.getCuttingTools()
        SettingModel.mergeToolParam(material.tools)
        SettingModel.uploadCustomMaterials(material.name, SettingModel.currentToolConfigs, 0, material.penIndex)
    }

    function toolsChanged(tools) {
        for (var i = 0; tools && i < tools.length; ++i) {
            if (tools[i].cutPressureOffset !== 0 || tools[i].speedOffset !== 0)
                return true
        }
        return false
    }
    // Whether the editing page holds changes that are not saved.
    function editorChanged() {
        if (editorMode < 0)
            return false
        if (editorMode === 0)
            return nameField.text.trim() !== "" || toolsChanged(SettingModel.currentToolConfigs)
        return !SettingModel.materialModelEquals()
    }
    // Runs action, after the prompt when an editing page with changes is left.
    function leaveEditorThen(action) {
        if (editorChanged()) {
            pendingLeave = action
            SettingModel.openConsumablesPrompt(page)
            return
        }
        editorMode = -1
        action()
    }
    function confirmLeave() {
        var action = pendingLeave
        pendingLeave = null
        leavePrompt.close()
        editorMode = -1
        if (action)
            action()
    }
    // The close button, Escape and a press beside the dialog.
    function requestClose() {
        if (leavePrompt.opened) {
            leavePrompt.close()
            return
        }
        if (avatarCrop.opened) {
            avatarCrop.close()
            return
        }
        leaveEditorThen(function() { SettingModel.closeSettingDialog() })
    }
    function showPage(index) {
        leaveEditorThen(function() {
            root.page = index
            if (index === 3)
                SettingModel.getConsumablesList()
        })
    }

    function entryShown(nav) {
        return hiddenEntries[nav] !== true
    }
    function setEntryShown(nav, shown) {
        var hidden = {}
        for (var key in hiddenEntries)
            hidden[key] = hiddenEntries[key]
        hidden[nav] = !shown
        hiddenEntries = hidden
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].page === page && !entryShown(entries[i].nav))
                page = 2
        }
    }

    Component.onCompleted: {
        // Until the model says otherwise, the machine settings are there for
        // a connected machine with a display.
        setEntryShown(6, SettingModel.connected && SettingModel.screenBrightness.length > 0)
        SettingModel.getConsumablesList()
        forceActiveFocus()
    }

    Connections {
        target: SettingModel
        // The make page opens a material: type 0 the user's own (mode 0 a
        // new one), any other type a standard material.
        function onOpenConsumablesPage(type, mode) {
            root.openEditor(type !== 0 ? 2 : (mode === 0 ? 0 : 1))
        }
        function onSetUnitResult(success) {
            toast.show(root.tx(success ? QT_TRANSLATE_NOOP("I18n", "cut_Saved") : QT_TRANSLATE_NOOP("I18n", "cut_SaveFailed")), success)
        }
        function onSetBackingBoardResult(success) {
            toast.show(root.tx(success ? QT_TRANSLATE_NOOP("I18n", "cut_Saved") : QT_TRANSLATE_NOOP("I18n", "cut_SaveFailed")), success)
        }
        function onSetCuttingSizeResult(success) {
            toast.show(root.tx(success ? QT_TRANSLATE_NOOP("I18n", "cut_Saved") : QT_TRANSLATE_NOOP("I18n", "cut_SaveFailed")), success)
        }
        function onSetMachineBrightnessResult(success) {
            toast.show(root.tx(success ? QT_TRANSLATE_NOOP("I18n", "cut_Saved") : QT_TRANSLATE_NOOP("I18n", "cut_SaveFailed")), success)
        }
        function onSetMachineLanguageResult(success, type) {
            toast.show(root.tx(success ? QT_TRANSLATE_NOOP("I18n", "cut_Saved") : QT_TRANSLATE_NOOP("I18n", "cut_SaveFailed")), success)
        }
        function onSetLanguageResult(success) {
            languageBox.currentIndex = SettingModel.languageIndex
        }
        function onUploadCustomMaterialsResult(success, type) {
            if (!success)
                return
            // The make page offers the material at once.
            SettingModel.updateMakePageMaterials(type === undefined || type === 0 ? 0 : 1)
            root.editorMode = -1
            SettingModel.getConsumablesList()
        }
        function onDeleteCustomMaterialsResult(success) {
            if (!success) {
                toast.show(root.tx(QT_TRANSLATE_NOOP("I18n", "cut_DeleteFailed")), false)
                return
            }
            root.editorMode = -1
            SettingModel.getConsumablesList()
        }
        function onUpdateNicknameResult(success) {
            toast.show(root.tx(success ? QT_TRANSLATE_NOOP("I18n", "cut_NicknameModifiedSuccessfully")
                                       : QT_TRANSLATE_NOOP("I18n", "cut_Update_failed")), success)
        }
        function onUpdateAvatarResult(success) {
            avatarCrop.finish()
            toast.show(root.tx(success ? QT_TRANSLATE_NOOP("I18n", "cut_editavatar_success")
                                       : QT_TRANSLATE_NOOP("I18n", "cut_Update_failed")), success)
        }
        function onDeleteAccountResult(success) {
            if (!success)
                toast.show(root.tx(QT_TRANSLATE_NOOP("I18n", "cut_DeleteAccountFailed")), false)
        }
        function onCompressImage(finished) {
            avatarPreparing.visible = !finished
        }
        function onStartCropAvatar(url) {
            if (url !== "")
                avatarCrop.openOn(url)
        }
        // A picture the loader refused: why, in the program's language.
        function onAvatarRefused(text) {
            toast.show(text, false)
        }
        function onModifyDefaultMaterialsResult(success) {
            if (!success)
                return
            root.editorMode = -1
            SettingModel.getConsumablesList()
        }
        function onOpenConsumablesPrompt(type) {
            leavePrompt.open()
        }
        function onSetPageVisibility(type, visble) {
            root.setEntryShown(type, visble !== 0)
        }
        function onSetCurrentMachineFinished(index) {
            machineBox.currentIndex = index
        }
        // The machine box shows the model's machine whenever its list or its
        // machine changes: once the box has taken the new list in (a new
        // list would leave it on its first entry).
        function onMachinesChanged() {
            Qt.callLater(root.showChosenMachine)
        }
        function onDefaultMachineChanged() {
            Qt.callLater(root.showChosenMachine)
        }
    }
    function showChosenMachine() {
        machineBox.currentIndex = SettingModel.machines.indexOf(SettingModel.defaultMachine)
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 16
        color: "#FFFFFF"

        // Under everything of the card, changing (invisibly) with the page
        // shown: the whole card is drawn anew on every change of page (the
        // software renderer's update of a page that hides misses the
        // one-pixel edges of its controls, which stayed painted over the next
        // page).
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: (root.page + root.editorMode) % 2 === 0 ? "#FFFFFF" : "#FEFEFE"
        }

        MouseArea {
            anchors.fill: parent
        }

        Text {
            x: 24
            y: 20
            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_set_up"))
            font.pixelSize: 20
            font.bold: true
            color: "#171717"
        }
        Text {
            objectName: "settingClose"
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 16
            text: "\u00D7"
            font.pixelSize: 26
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: root.requestClose()
            }
        }

        // Page choice: as wide as its widest word needs (180 at least), so a
        // name wraps between words only and never inside one
        // ("Maschineneinstellungen").
        FontMetrics {
            id: tabFont
            font.pixelSize: 14
        }
        Column {
            id: tabs
            x: 16
            y: 72
            width: Math.max(180, Math.ceil(widestWord) + 32)
            spacing: 4
            readonly property real widestWord: {
                var widest = 0
                for (var i = 0; i < root.entries.length; ++i) {
                    var words = root.tx(root.entries[i].key).split(/\s+/)
                    for (var j = 0; j < words.length; ++j)
                        widest = Math.max(widest, tabFont.advanceWidth(words[j]))
                }
                return widest
            }
            Repeater {
                model: root.entries
                delegate: Rectangle {
                    objectName: "settingTab" + modelData.nav
                    visible: root.entryShown(modelData.nav)
                    width: tabs.width
                    // A name of several words longer than the list is wide
                    // ("Impostazioni della macchina") takes a second line.
                    height: visible ? Math.max(40, tabName.implicitHeight + 16) : 0
                    radius: 8
                    color: root.page === modelData.page ? "#E8FFFD" : "transparent"
                    Text {
                        id: tabName
                        x: 16
                        width: parent.width - 2 * x
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.tx(modelData.key)
                        wrapMode: Text.WordWrap
                        font.pixelSize: 14
                        color: "#171717"
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.showPage(modelData.page)
                    }
                }
            }
        }

        StackLayout {
            id: pages
            anchors.left: tabs.right
            anchors.leftMargin: 24
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: tabs.top
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            currentIndex: root.page

            // --- account ---
            Column {
                objectName: "accountPage"
                spacing: 16
                Row {
                    spacing: 16
                    Image {
                        width: 56
                        height: 56
                        source: SettingModel.avatarFileUrl !== "" ? SettingModel.avatarFileUrl
                                                                 : "qrc:/images/userinfo/default_avatar.png"
                        fillMode: Image.PreserveAspectCrop
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            text: SettingModel.loggedIn ? SettingModel.name : root.tx(QT_TRANSLATE_NOOP("I18n", "cut_SignIn2"))
                            font.pixelSize: 16
                            font.bold: true
                        }
                        Text {
                            text: SettingModel.account
                            font.pixelSize: 12
                            color: "#5B5F70"
                        }
                    }
                }
                Button {
                    objectName: "accountLogin"
                    visible: !SettingModel.loggedIn
                    text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_LoginNow"))
                    onClicked: SettingModel.showLoginPage()
                }
                Row {
                    visible: SettingModel.loggedIn
                    spacing: 8
                    TextField {
                        id: nickname
                        objectName: "nicknameField"
                        width: 240
                        text: SettingModel.name
                        placeholderText: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Nickname"))
                    }
                    Button {
                        objectName: "nicknameSave"
                        text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Save"))
                        enabled: nickname.text.trim() !== "" && nickname.text !== SettingModel.name
                        onClicked: SettingModel.changeNickname(nickname.text.trim())
                    }
                }
                Row {
                    visible: SettingModel.loggedIn
                    spacing: 8
                    Button {
                        objectName: "avatarChange"
                        text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_ChangeAvatar"))
                        enabled: !avatarPreparing.visible
                        onClicked: SettingModel.getAvatarUrl()
                    }
                    Button {
                        objectName: "passwordReset"
                        text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Restorepw"))
                        onClicked: SettingModel.showResetPasswordPage()
                    }
                    Button {
                        objectName: "accountDelete"
                        text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_DeleteAccount"))
                        onClicked: deleteConfirm.open()
                    }
                }
                Text {
                    id: avatarPreparing
                    objectName: "avatarPreparing"
                    visible: false
                    text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Loading"))
                    color: "#5B5F70"
                }
                Popup {
                    id: deleteConfirm
                    objectName: "deleteConfirm"
                    modal: true
                    padding: 20
                    Column {
                        spacing: 12
                        Text {
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_DeleteAccountConfirm"))
                            font.pixelSize: 14
                        }
                        Row {
                            spacing: 8
                            Button {
                                text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Cancel"))
                                onClicked: deleteConfirm.close()
                            }
                            Button {
                                objectName: "deleteConfirmButton"
                                text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_DeleteAccount"))
                                onClicked: {
                                    deleteConfirm.close()
                                    SettingModel.deleteAccount("")
                                }
                            }
                        }
                    }
                }
            }

            // --- general ---
            GridLayout {
                objectName: "generalPage"
                columns: 2
                columnSpacing: 16
                rowSpacing: 16
                Layout.alignment: Qt.AlignTop
                Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Language")); font.pixelSize: 14 }
                ReadingComboBox {
                    id: languageBox
                    objectName: "languageBox"
                    Layout.preferredWidth: 280
                    model: root.texts(SettingModel.languageList)
                    currentIndex: SettingModel.languageIndex
                    onActivated: SettingModel.setLanguage(index, 0, "")
                }
                Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Unit")); font.pixelSize: 14 }
                ReadingComboBox {
                    id: unitBox
                    objectName: "unitBox"
                    Layout.preferredWidth: 280
                    model: root.texts(SettingModel.unitList)
                    currentIndex: SettingModel.unitIndex
                    onActivated: SettingModel.setUnit(index)
                }
                Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_UploadTo")); font.pixelSize: 14 }
                ReadingComboBox {
                    objectName: "uploadBox"
                    Layout.preferredWidth: 280
                    model: [root.tx(QT_TRANSLATE_NOOP("I18n", "cut_ThisComputer")), root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Cloud"))]
                    currentIndex: SettingModel.uploadIndex
                    onActivated: SettingModel.uploadSetChange(index)
                }
                Item { Layout.fillHeight: true }
            }

            // --- machine ---
            Flickable {
                objectName: "machinePage"
                contentHeight: machineGrid.implicitHeight
                clip: true
                GridLayout {
                    id: machineGrid
                    width: parent.width
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 12
                    Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Machine")); font.pixelSize: 14 }
                    ReadingComboBox {
                        id: machineBox
                        objectName: "machineBox"
                        Layout.preferredWidth: 280
                        model: SettingModel.machines
                        currentIndex: SettingModel.getMachineIndex()
                        onActivated: SettingModel.setCurrentMachine(index)
                        // The list is asked for again; the one shown stays
                        // until the answer (offline there is none).
                        onPressedChanged: {
                            if (pressed)
                                SettingModel.getMachineInfo()
                        }
                    }
                    Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_MatSize")); font.pixelSize: 14 }
                    ReadingComboBox {
                        objectName: "matBox"
                        Layout.preferredWidth: 280
                        model: root.shownSizes(root.texts(SettingModel.backingBoardSize))
                        currentIndex: SettingModel.backingBoardIndex
                        onActivated: SettingModel.setBackingBoard(index)
                    }
                    Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_PaperSize")); font.pixelSize: 14 }
                    ReadingComboBox {
                        objectName: "paperBox"
                        Layout.preferredWidth: 280
                        model: root.shownSizes(SettingModel.cuttingSize)
                        currentIndex: SettingModel.cuttingSizeIndex
                        onActivated: SettingModel.setCuttingSize(index)
                    }
                    Text {
                        objectName: "outlineMarginLabel"
                        text: root.inch ? root.tx(QT_TRANSLATE_NOOP("I18n", "cut_OutlineMarginInch"))
                                        : root.tx(QT_TRANSLATE_NOOP("I18n", "cut_OutlineMargin"))
                        font.pixelSize: 14
                    }
                    // The check box goes below the margin where the page is
                    // too narrow for both side by side.
                    Flow {
                        objectName: "outlineRow"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        spacing: 8
                        // One field per unit (a field keeps the text it
                        // made for its value until the value changes).
                        SpinBox {
                            id: margin
                            objectName: "outlineMargin"
                            visible: !root.inch
                            from: 0
                            to: 100
                            value: SettingModel.externalOutlineMarginValue
                            textFromValue: root.marginCentimetres
                            valueFromText: root.marginFromCentimetres
                            onValueModified: SettingModel.saveOrUpdateDeviceSetting(value, SettingModel.externalOutlineMarginUnit,
                                                                                  SettingModel.internalOutlineCutFlag)
                        }
                        SpinBox {
                            objectName: "outlineMarginInch"
                            visible: root.inch
                            from: 0
                            to: 100
                            value: SettingModel.externalOutlineMarginValue
                            textFromValue: root.marginInches
                            valueFromText: root.marginFromInches
                            onValueModified: SettingModel.saveOrUpdateDeviceSetting(value, SettingModel.externalOutlineMarginUnit,
                                                                                  SettingModel.internalOutlineCutFlag)
                        }
                        CheckBox {
                            objectName: "innerOutline"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_InnerOutline"))
                            checked: SettingModel.internalOutlineCutFlag
                            onToggled: SettingModel.saveOrUpdateDeviceSetting(SettingModel.externalOutlineMarginValue,
                                                                            SettingModel.externalOutlineMarginUnit, checked)
                        }
                    }
                    Text {
                        // Beside the first row of buttons.
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        Layout.topMargin: Math.max(0, (calibrateTool.height - height) / 2)
                        text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Calibration"))
                        font.pixelSize: 14
                    }
                    // The buttons wrap onto more rows where the page is too
                    // narrow for them side by side.
                    Flow {
                        objectName: "calibrationButtons"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        spacing: 8
                        Button {
                            id: calibrateTool
                            objectName: "calibrateTool"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_ToolCalibration"))
                            onClicked: SettingModel.startMachineCalibration(0)
                        }
                        Button {
                            objectName: "calibratePrint"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_PrintCalibration"))
                            onClicked: SettingModel.startMachineCalibration(1)
                        }
                        Button {
                            objectName: "calibratePressure"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Blade_pressure"))
                            onClicked: SettingModel.startMachineCalibration(2)
                        }
                    }
                }
            }

            // --- consumables ---
            Item {
                objectName: "consumablesPage"
                Column {
                    visible: root.editorMode < 0
                    anchors.fill: parent
                    spacing: 12
                    Row {
                        spacing: 12
                        Button {
                            objectName: "newMaterial"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_NewMaterial"))
                            onClicked: {
                                SettingModel.getCuttingTools()
                                root.openEditor(0)
                            }
                        }
                        Text {
                            visible: SettingModel.consumablesListLoading
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Loading"))
                            color: "#5B5F70"
                        }
                    }
                    Text {
                        objectName: "consumablesListFailed"
                        visible: !SettingModel.consumablesListLoading && SettingModel.consumablesListFailed
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_MaterialListNotLoaded"))
                        color: "#E5484D"
                    }
                    ListView {
                        objectName: "materialTypes"
                        width: parent.width
                        height: parent.height - 56
                        clip: true
                        spacing: 8
                        model: SettingModel.materialTypeModel
                        delegate: Column {
                            width: ListView.view.width
                            spacing: 4
                            Text {
                                text: root.tx(typeName)
                                font.pixelSize: 14
                                font.bold: true
                            }
                            Flow {
                                width: parent.width
                                spacing: 6
                                Repeater {
                                    model: materials
                                    delegate: Rectangle {
                                        height: 28
                                        width: label.implicitWidth + 20
                                        radius: 14
                                        color: "#F4F5F7"
                                        Text {
                                            id: label
                                            anchors.centerIn: parent
                                            text: modelData.name
                                            font.pixelSize: 12
                                        }
                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: root.openMaterial(modelData)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // The material editor.
                Column {
                    objectName: "materialEditor"
                    visible: root.editorMode >= 0
                    anchors.fill: parent
                    spacing: 10
                    TextField {
                        id: nameField
                        objectName: "materialName"
                        width: 320
                        // A standard material keeps the catalogue's name.
                        readOnly: root.editorMode === 2
                        placeholderText: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_MaterialName"))
                        onTextEdited: {
                            if (root.editorMode === 1 && SettingModel.currentEditingmodelUi)
                                SettingModel.currentEditingmodelUi.name = text.trim()
                        }
                    }
                    Text {
                        visible: root.editorMode === 2
                        text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_StandardMaterialTools"))
                        color: "#5B5F70"
                        font.pixelSize: 12
                    }
                    ListView {
                        width: parent.width
                        height: parent.height - 120
                        clip: true
                        spacing: 6
                        model: root.editorTools
                        delegate: Row {
                            spacing: 8
                            Text {
                                // Long names (the foil tools, in German,
                                // Spanish or Italian) take up to three lines
                                // rather than losing what tells them apart.
                                width: 160
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.tx(modelData.knifeName)
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Pressure"))
                                color: "#5B5F70"
                            }
                            // The pressure and speed the tool cuts with: its
                            // default and the user's offset, within its range;
                            // a change keeps the default and moves the offset.
                            SpinBox {
                                objectName: "toolPressure"
                                from: Math.min(modelData.minCutPressure, modelData.defaultCutPressure + modelData.cutPressureOffset)
                                to: Math.max(modelData.maxCutPressure, modelData.defaultCutPressure + modelData.cutPressureOffset)
                                value: modelData.defaultCutPressure + modelData.cutPressureOffset
                                textFromValue: root.wholeNumber
                                onValueModified: modelData.cutPressureOffset = value - modelData.defaultCutPressure
                            }
                            Text {
                                visible: modelData.maxSpeed > 0
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Speed"))
                                color: "#5B5F70"
                            }
                            SpinBox {
                                objectName: "toolSpeed"
                                visible: modelData.maxSpeed > 0
                                from: Math.min(modelData.minSpeed, modelData.defaultSpeed + modelData.speedOffset)
                                to: Math.max(modelData.maxSpeed, modelData.defaultSpeed + modelData.speedOffset)
                                value: modelData.defaultSpeed + modelData.speedOffset
                                textFromValue: root.wholeNumber
                                onValueModified: modelData.speedOffset = value - modelData.defaultSpeed
                            }
                        }
                    }
                    Row {
                        spacing: 8
                        Button {
                            objectName: "materialSave"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Save"))
                            enabled: root.editorMode === 2 || nameField.text.trim() !== ""
                            onClicked: root.saveMaterial()
                        }
                        Button {
                            objectName: "materialSaveAsOwn"
                            visible: root.editorMode === 2
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_SaveAsMyMaterial"))
                            onClicked: root.saveAsOwnMaterial()
                        }
                        Button {
                            objectName: "materialDelete"
                            visible: root.editorMode === 1
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Delete"))
                            onClicked: {
                                SettingModel.updateMakePageMaterials(3)
                                SettingModel.deleteCustomMaterials()
                            }
                        }
                        Button {
                            objectName: "materialBack"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Cancel"))
                            onClicked: root.leaveEditorThen(function() {})
                        }
                    }
                }
            }

            // --- machine settings (a connected machine with a display) ---
            GridLayout {
                objectName: "machineSettingsPage"
                columns: 2
                columnSpacing: 16
                rowSpacing: 16
                Layout.alignment: Qt.AlignTop
                Text {
                    visible: SettingModel.screenBrightness.length > 0
                    text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Brightness"))
                    font.pixelSize: 14
                }
                ReadingComboBox {
                    objectName: "brightnessBox"
                    visible: SettingModel.screenBrightness.length > 0
                    Layout.preferredWidth: 280
                    model: root.texts(SettingModel.screenBrightness)
                    currentIndex: SettingModel.screenBrightnessIndex
                    onActivated: SettingModel.setBrightness(index)
                }
                Text {
                    visible: SettingModel.machineLanguageList.length > 0
                    text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_MachineLanguage"))
                    font.pixelSize: 14
                }
                ReadingComboBox {
                    objectName: "machineLanguageBox"
                    visible: SettingModel.machineLanguageList.length > 0
                    Layout.preferredWidth: 280
                    model: root.texts(SettingModel.machineLanguageList)
                    currentIndex: SettingModel.machineLanguageIndex
                    // Until the machine tells its language, the box asks for one.
                    displayText: currentIndex < 0 ? root.tx(QT_TRANSLATE_NOOP("I18n", "cut_langError_toUpdate")) : currentText
                    onActivated: SettingModel.setCurrentMachineLanguage(index)
                }
                Item { Layout.fillHeight: true }
            }
        }

        // Asked before an editing page with changes is left, over the dialog.
        Item {
            id: leavePrompt
            objectName: "leavePrompt"
            anchors.fill: parent
            visible: false
            readonly property bool opened: visible
            function open() {
                visible = true
                forceActiveFocus()
            }
            function close() {
                visible = false
                root.pendingLeave = null
                root.forceActiveFocus()
            }
            Keys.onEscapePressed: {
                event.accepted = true
                close()
            }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "#66000000"
                MouseArea {
                    anchors.fill: parent
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: promptColumn.implicitWidth + 48
                height: promptColumn.implicitHeight + 48
                radius: 16
                color: "#FFFFFF"
                border.color: "#EAEAEA"
                Column {
                    id: promptColumn
                    x: 24
                    y: 24
                    spacing: 16
                    Text {
                        width: 360
                        wrapMode: Text.WordWrap
                        text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_MaterialNotSavedPrompt"))
                        font.pixelSize: 14
                        color: "#171717"
                    }
                    Row {
                        anchors.right: parent.right
                        spacing: 8
                        Button {
                            objectName: "leavePromptStay"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_KeepEditing"))
                            onClicked: leavePrompt.close()
                        }
                        Button {
                            objectName: "leavePromptLeave"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_LeaveWithoutSaving"))
                            onClicked: root.confirmLeave()
                        }
                    }
                }
            }
        }

        AvatarCropPage {
            id: avatarCrop
            anchors.fill: parent
            tr: root.tx
            onConfirmed: SettingModel.uploadAvatar(dataUrl)
        }

        Toast {
            id: toast
            objectName: "settingToast"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
        }
    }
}
