import QtQuick 2.15

// The settings overlay: a dimmed mask over the window with the settings
// dialog of the settings model in a white frame; visible while
// Z5Settings.visible holds, a click on the mask closes it.
Item {
    id: host
    readonly property url dialogUrl: "qrc:/ui/qml/Settings/SettingDialog.qml"
    readonly property bool controllerReady: typeof Z5Settings !== "undefined" && Z5Settings !== null
    z: 10000
    visible: controllerReady && Z5Settings.visible

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onClicked: if (host.controllerReady) Z5Settings.close()
        }
    }

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: loader.status === Loader.Ready && loader.item ? loader.item.implicitWidth : 700
        height: loader.status === Loader.Ready && loader.item ? loader.item.implicitHeight : 540
        radius: 12
        color: "#FFFFFF"
        clip: true
        MouseArea {
            // The frame swallows clicks: only the mask closes the overlay.
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
        Loader {
            id: loader
            anchors.fill: parent
            active: host.visible
            source: host.dialogUrl
        }
        Text {
            objectName: "settingDialogUnavailable"
            anchors.centerIn: parent
            visible: loader.status === Loader.Error
            text: typeof Z5I18n !== "undefined" && Z5I18n ? Z5I18n.trKey(QT_TRANSLATE_NOOP("Z5LanguageHelper", "加载失败，请稍后重试")) : ""
            font.pixelSize: 14
            color: "#646A73"
        }
    }
}
