import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/ui/qml/Common"
import "consumables"

// The settings dialog over the main window; its model is the context object
// "SettingModel". Pages: account, general (interface language, unit, where
// uploads go), machine (machine, mat, paper, screen, display language,
// outline settings, calibration) and consumables (the user's own materials).
Item {
    id: root
    objectName: "settingDialog"

    property int page: SettingModel.loggedIn ? 0 : 1
    // The consumables page's editor: -1 closed, 0 a new material, 1 editing.
    property int editorMode: -1
    // The tools the editor shows: those of the material edited, or the
    // machine's tools for a new one.
    readonly property var editorTools: editorMode === 1 && SettingModel.currentEditingmodelUi
                                       ? SettingModel.currentEditingmodelUi.tools : SettingModel.currentToolConfigs
    readonly property alias toast: toast

    anchors.fill: parent
    implicitWidth: 860
    implicitHeight: 600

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

    function openEditor(mode) {
        page = 3
        editorMode = mode
        nameField.text = mode === 1 && SettingModel.currentEditingmodelUi ? SettingModel.currentEditingmodelUi.name : ""
    }
    function saveMaterial() {
        if (nameField.text.trim() === "")
            return
        SettingModel.uploadCustomMaterials(nameField.text.trim(), editorTools, editorMode === 1 ? 1 : 0, 0)
    }

    Component.onCompleted: SettingModel.getConsumablesList()

    Connections {
        target: SettingModel
        function onOpenConsumablesPage(type, mode) {
            root.openEditor(mode === 0 ? 0 : 1)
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
            toast.show(root.tx(success ? QT_TRANSLATE_NOOP("I18n", "cut_Saved") : QT_TRANSLATE_NOOP("I18n", "cut_SaveFailed")), success)
        }
        function onSetCurrentMachineFinished(index) {
            machineBox.currentIndex = index
        }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: root.implicitWidth
        height: root.implicitHeight
        radius: 16
        color: "#FFFFFF"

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
                onClicked: SettingModel.closeSettingDialog()
            }
        }

        // Page choice.
        Column {
            id: tabs
            x: 16
            y: 72
            width: 180
            spacing: 4
            Repeater {
                model: [QT_TRANSLATE_NOOP("I18n", "cut_Account"), QT_TRANSLATE_NOOP("I18n", "cut_General"),
                        QT_TRANSLATE_NOOP("I18n", "cut_Machine"), QT_TRANSLATE_NOOP("I18n", "cut_Consumables")]
                delegate: Rectangle {
                    width: tabs.width
                    height: 40
                    radius: 8
                    color: root.page === index ? "#E8FFFD" : "transparent"
                    Text {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.tx(modelData)
                        font.pixelSize: 14
                        color: "#171717"
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            root.page = index
                            if (index === 3)
                                SettingModel.getConsumablesList()
                        }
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
                ComboBox {
                    id: languageBox
                    objectName: "languageBox"
                    Layout.preferredWidth: 280
                    model: root.texts(SettingModel.languageList)
                    currentIndex: SettingModel.languageIndex
                    onActivated: SettingModel.setLanguage(index, 0, "")
                }
                Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Unit")); font.pixelSize: 14 }
                ComboBox {
                    objectName: "unitBox"
                    Layout.preferredWidth: 280
                    model: root.texts(SettingModel.unitList)
                    currentIndex: SettingModel.unitIndex
                    onActivated: SettingModel.setUnit(index)
                }
                Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_UploadTo")); font.pixelSize: 14 }
                ComboBox {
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
                    ComboBox {
                        id: machineBox
                        objectName: "machineBox"
                        Layout.preferredWidth: 280
                        model: SettingModel.machines
                        currentIndex: SettingModel.getMachineIndex()
                        onActivated: SettingModel.setCurrentMachine(index)
                        onPressedChanged: {
                            if (pressed) {
                                SettingModel.clearMachines()
                                SettingModel.getMachineInfo()
                            }
                        }
                    }
                    Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_MatSize")); font.pixelSize: 14 }
                    ComboBox {
                        objectName: "matBox"
                        Layout.preferredWidth: 280
                        model: root.texts(SettingModel.backingBoardSize)
                        currentIndex: SettingModel.backingBoardIndex
                        onActivated: SettingModel.setBackingBoard(index)
                    }
                    Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_PaperSize")); font.pixelSize: 14 }
                    ComboBox {
                        objectName: "paperBox"
                        Layout.preferredWidth: 280
                        model: SettingModel.cuttingSize
                        currentIndex: SettingModel.cuttingSizeIndex
                        onActivated: SettingModel.setCuttingSize(index)
                    }
                    Text {
                        visible: SettingModel.screenBrightness.length > 0
                        text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Brightness"))
                        font.pixelSize: 14
                    }
                    ComboBox {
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
                    ComboBox {
                        objectName: "machineLanguageBox"
                        visible: SettingModel.machineLanguageList.length > 0
                        Layout.preferredWidth: 280
                        model: root.texts(SettingModel.machineLanguageList)
                        currentIndex: SettingModel.machineLanguageIndex
                        onActivated: SettingModel.setCurrentMachineLanguage(index)
                    }
                    Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_OutlineMargin")); font.pixelSize: 14 }
                    Row {
                        spacing: 8
                        SpinBox {
                            id: margin
                            objectName: "outlineMargin"
                            from: 0
                            to: 100
                            value: SettingModel.externalOutlineMarginValue
                            onValueModified: SettingModel.saveOrUpdateDeviceSetting(value, SettingModel.externalOutlineMarginUnit,
                                                                                  SettingModel.internalOutlineCutFlag)
                        }
                        CheckBox {
                            objectName: "innerOutline"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_InnerOutline"))
                            checked: SettingModel.internalOutlineCutFlag
                            onToggled: SettingModel.saveOrUpdateDeviceSetting(margin.value, SettingModel.externalOutlineMarginUnit,
                                                                            checked)
                        }
                    }
                    Text { text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Calibration")); font.pixelSize: 14 }
                    Row {
                        spacing: 8
                        Button {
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
                                            onClicked: {
                                                SettingModel.currentEditingmodelUi = modelData
                                                SettingModel.currentEditingmodel = modelData
                                                root.openEditor(1)
                                            }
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
                        placeholderText: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_MaterialName"))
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
                                width: 160
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.tx(modelData.knifeName)
                                elide: Text.ElideRight
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Pressure"))
                                color: "#5B5F70"
                            }
                            SpinBox {
                                from: -500
                                to: 500
                                value: modelData.cutPressureOffset
                                onValueModified: modelData.cutPressureOffset = value
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Speed"))
                                color: "#5B5F70"
                            }
                            SpinBox {
                                from: -100
                                to: 100
                                value: modelData.speedOffset
                                onValueModified: modelData.speedOffset = value
                            }
                        }
                    }
                    Row {
                        spacing: 8
                        Button {
                            objectName: "materialSave"
                            text: root.tx(QT_TRANSLATE_NOOP("I18n", "cut_Save"))
                            enabled: nameField.text.trim() !== ""
                            onClicked: root.saveMaterial()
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
                            onClicked: root.editorMode = -1
                        }
                    }
                }
            }
        }

        Toast {
            id: toast
            objectName: "settingToast"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
        }
    }
}
