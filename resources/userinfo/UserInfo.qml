import QtQuick 2.15
import QtGraphicalEffects 1.15
import Dorvik.Calibration 1.0
import "qrc:/ui/qml/Common"

// The user-centre pop-up under the title bar's login button: the avatar and
// name (or the sign-in prompt) and the menu. Every entry is a call on the
// bridge "UserBridge"; the profile is fetched here with the shared Http.
Rectangle {
    id: root
    objectName: "userInfoView"

    readonly property string defaultHead: "qrc:/images/userinfo/default_avatar.png"
    property bool login: false
    property string username: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_SignIn2"))
    property string head: defaultHead
    property bool userLoaded: true
    property bool deviceNotConnected: false
    property string alreadyLatestFirmwareVersion: ""
    property string existNewFirmwareVersion: ""
    // The last firmware check could not be made (no answer of the server).
    property bool firmwareCheckFailed: false
    property string firmwareFilePath: ""
    property bool firmwareForceVersion: false
    property bool versionAvailable: false
    readonly property bool logoutDisabled: UserBridge.logoutDisabled

    width: 280
    implicitWidth: 280
    implicitHeight: column.implicitHeight + 16
    height: implicitHeight
    radius: 16
    color: "#FFFFFF"
    border.color: "#EAEAEA"

    function reset() {
        login = false
        userLoaded = false
        username = I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_SignIn2"))
        head = defaultHead
    }

    // The profile, from "/user/getInfo".
    function getUserInfo() {
        Http.get("/user/getInfo", {}, function(reply) {
            if (reply === null || reply === undefined) {
                console.log("/user/getInfo", "failed")
                login = false
                userLoaded = false
                return
            }
            onProfile(reply)
        })
    }

    function onProfile(reply) {
        if (reply.data === undefined || reply.data === null) {
            login = false
            return
        }
        if (UserBridge.visitor) {
            reset()
            return
        }
        login = true
        username = reply.data.name !== undefined ? reply.data.name : ""
        head = reply.data.avatarFileUrl ? reply.data.avatarFileUrl : defaultHead
        userLoaded = false
    }

    // What the firmware row sends when clicked.
    function firmwarePayload() {
        if (deviceNotConnected)
            return JSON.stringify({"type": 1})
        if (existNewFirmwareVersion !== "")
            return JSON.stringify({"type": 3, "data": {"firmwareFilePath": firmwareFilePath,
                                                       "firmwareForceVersion": firmwareForceVersion,
                                                       "existNewFirmwareVersion": existNewFirmwareVersion}})
        if (alreadyLatestFirmwareVersion !== "")
            return JSON.stringify({"type": 2, "data": alreadyLatestFirmwareVersion})
        if (firmwareCheckFailed)
            return JSON.stringify({"type": 4})
        return JSON.stringify({"type": 0})
    }

    function openSettings() {
        if (!logoutDisabled)
            UserBridge.showSetting()
    }

    function logout() {
        if (logoutDisabled)
            return
        UserBridge.loginOut()
        userLoaded = true
    }

    Connections {
        target: UserBridge
        function onDeviceNotConnected() {
            root.deviceNotConnected = true
            root.firmwareCheckFailed = false
            root.alreadyLatestFirmwareVersion = ""
            root.existNewFirmwareVersion = ""
            root.firmwareFilePath = ""
            root.firmwareForceVersion = false
        }
        function onAlreadyLatestFirmwareVersion(data) {
            root.deviceNotConnected = false
            root.firmwareCheckFailed = false
            root.alreadyLatestFirmwareVersion = data
            root.existNewFirmwareVersion = ""
            root.firmwareFilePath = ""
            root.firmwareForceVersion = false
        }
        function onExistNewFirmwareVersion(data) {
            var info
            try {
                info = JSON.parse(data)
            } catch (error) {
                return
            }
            root.firmwareFilePath = info.filePath !== undefined ? info.filePath : ""
            root.firmwareForceVersion = info.forceVersion === true
            root.existNewFirmwareVersion = info.newVersion !== undefined ? info.newVersion : ""
            root.deviceNotConnected = false
            root.firmwareCheckFailed = false
            root.alreadyLatestFirmwareVersion = ""
        }
        function onFirmwareCheckFailed() {
            root.deviceNotConnected = false
            root.firmwareCheckFailed = true
            root.alreadyLatestFirmwareVersion = ""
            root.existNewFirmwareVersion = ""
            root.firmwareFilePath = ""
            root.firmwareForceVersion = false
        }
        function onCheckVersion(data) {
            root.versionAvailable = data === "1"
        }
        function onUserLogin() {
            root.getUserInfo()
        }
        function onUserInfoChange() {
            root.getUserInfo()
        }
        function onRelogin() {
            root.reset()
        }
    }

    Column {
        id: column
        y: 8
        width: parent.width

        Item {
            width: parent.width
            height: 64
            Item {
                id: avatar
                x: 20
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                Image {
                    id: picture
                    anchors.fill: parent
                    source: root.head
                    fillMode: Image.PreserveAspectCrop
                    // The round mask is a shader effect: the software scene
                    // graph shows the picture square.
                    visible: GraphicsInfo.api !== GraphicsInfo.OpenGL
                }
                Rectangle {
                    id: circle
                    anchors.fill: parent
                    radius: 20
                    visible: false
                }
                OpacityMask {
                    visible: GraphicsInfo.api === GraphicsInfo.OpenGL
                    anchors.fill: parent
                    source: picture
                    maskSource: circle
                }
                MouseArea {
                    objectName: "avatarArea"
                    anchors.fill: parent
                    cursorShape: root.login ? Qt.ArrowCursor : Qt.PointingHandCursor
                    onClicked: {
                        if (!root.login)
                            UserBridge.showLoginView()
                    }
                }
            }
            Text {
                objectName: "userName"
                anchors.left: avatar.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: root.username
                font.pixelSize: 16
                font.bold: true
                color: "#171717"
            }
        }
        Rectangle {
            width: parent.width - 40
            x: 20
            height: 1
            color: "#EAEAEA"
        }
        UserMenu {
            objectName: "settingsRow"
            icon: "\u2699"
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_set_up"))
            dimmed: root.logoutDisabled
            onClicked: root.openSettings()
        }
        UserMenu {
            objectName: "helpRow"
            icon: "?"
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_HelpAndFeedback"))
            onClicked: UserBridge.openHelpCenter()
        }
        UserMenu {
            objectName: "manualRow"
            icon: "\u2630"
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Manual2"))
            onClicked: UserBridge.openManual()
        }
        UserMenu {
            objectName: "firmwareRow"
            icon: "\u21BB"
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_FirmwareUpdate"))
            rightText: root.existNewFirmwareVersion !== "" ? "V" + root.existNewFirmwareVersion : ""
            onClicked: UserBridge.onFirmwareUpdateClick(root.firmwarePayload())
        }
        UserMenu {
            objectName: "aboutRow"
            icon: "\u24D8"
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_AboutDorvik"))
            rightText: root.versionAvailable ? "New" : ""
            rightMark: root.versionAvailable
            onClicked: UserBridge.openAbout()
        }
        UserMenu {
            objectName: "logoutRow"
            visible: root.login
            icon: "\u21E5"
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Logout"))
            dimmed: root.logoutDisabled
            onClicked: root.logout()
        }
    }

    // Until the first profile result.
    Rectangle {
        objectName: "userLoading"
        anchors.fill: parent
        radius: root.radius
        visible: root.userLoaded
        color: "#CCFFFFFF"
        MouseArea {
            anchors.fill: parent
        }
        Text {
            anchors.centerIn: parent
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Loading"))
            color: "#5B5F70"
            font.pixelSize: 14
        }
    }
}
