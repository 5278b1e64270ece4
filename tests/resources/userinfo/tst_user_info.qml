import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui/qml/Common"

// The user-centre view: the profile through Http, the sign-in prompt and its
// reset, the firmware state and its click payload, the menu rows, and the
// rows that a disabled logout switches off.
Item {
    id: stage
    width: 400
    height: 600

    TestCase {
        id: test
        name: "UserInfoView"
        when: windowShown

        property var view: null

        function row(name) {
            var found = findChild(view, name)
            verify(found !== null, name)
            return found
        }

        function init() {
            UserBridge.visitor = false
            UserBridge.logoutDisabled = false
            var component = Qt.createComponent("qrc:/userinfo/UserInfo.qml")
            compare(component.status, Component.Ready, component.errorString())
            view = createTemporaryObject(component, stage)
            verify(view !== null)
            UserBridge.clear()
            TestHttp.clear()
            while (TestHttp.pending > 0)
                TestHttp.answer(null)
        }

        function signIn(data) {
            UserBridge.userLogin()
            compare(TestHttp.calls, ["get:/user/getInfo"])
            TestHttp.answer({"ok": true, "data": data})
        }

        function test_startsSignedOutUnderTheLoadingOverlay() {
            compare(view.login, false)
            compare(view.userLoaded, true)
            verify(row("userLoading").visible)
            compare(view.username, I18n.tr("cut_SignIn2"))
            compare(view.head, "qrc:/images/userinfo/default_avatar.png")
            compare(row("logoutRow").visible, false)
            compare(view.width, 280)
        }

        function test_profile_data() {
            return [
                {tag: "with an avatar", data: {"name": "Ada", "avatarFileUrl": "https://cdn.example/a.png"},
                 login: true, name: "Ada", head: "https://cdn.example/a.png"},
                {tag: "empty avatar", data: {"name": "Ada", "avatarFileUrl": ""},
                 login: true, name: "Ada", head: "qrc:/images/userinfo/default_avatar.png"},
                {tag: "no name", data: {}, login: true, name: "", head: "qrc:/images/userinfo/default_avatar.png"}
            ]
        }

        function test_profile(data) {
            signIn(data.data)
            compare(view.login, data.login)
            compare(view.username, data.name)
            compare(view.head, data.head)
            compare(view.userLoaded, false)
            verify(!row("userLoading").visible)
            verify(row("logoutRow").visible)
            compare(row("userName").text, data.name)
        }

        function test_replyWithoutDataSignsOut() {
            signIn({"name": "Ada"})
            UserBridge.userInfoChange()
            TestHttp.answer({"ok": false})
            compare(view.login, false)
        }

        function test_failedRequestSignsOutAndDropsTheOverlay() {
            UserBridge.userInfoChange()
            TestHttp.answer(null)
            compare(view.login, false)
            compare(view.userLoaded, false)
        }

        function test_visitorIsResetEvenOnSuccess() {
            signIn({"name": "Ada"})
            UserBridge.visitor = true
            UserBridge.userInfoChange()
            TestHttp.answer({"ok": true, "data": {"name": "Someone"}})
            compare(view.login, false)
            compare(view.username, I18n.tr("cut_SignIn2"))
            compare(view.head, "qrc:/images/userinfo/default_avatar.png")
        }

        function test_reloginResets() {
            signIn({"name": "Ada", "avatarFileUrl": "https://cdn.example/a.png"})
            UserBridge.relogin()
            compare(view.login, false)
            compare(view.userLoaded, false)
            compare(view.username, I18n.tr("cut_SignIn2"))
            compare(view.head, "qrc:/images/userinfo/default_avatar.png")
            compare(TestHttp.pending, 0)
        }

        function clickFirmware() {
            UserBridge.clear()
            row("firmwareRow").clicked()
            compare(UserBridge.calls.length, 1)
            var call = UserBridge.calls[0]
            verify(call.indexOf("onFirmwareUpdateClick:") === 0, call)
            return JSON.parse(call.substring("onFirmwareUpdateClick:".length))
        }

        function test_firmwarePayloads() {
            compare(clickFirmware(), {"type": 0})
            UserBridge.deviceNotConnected()
            compare(clickFirmware(), {"type": 1})
            UserBridge.alreadyLatestFirmwareVersion("1.0.8")
            compare(view.deviceNotConnected, false)
            compare(clickFirmware(), {"type": 2, "data": "1.0.8"})
            compare(row("firmwareRow").rightText, "")
            UserBridge.existNewFirmwareVersion(JSON.stringify({"filePath": "/tmp/fw.bin", "forceVersion": true,
                                                               "newVersion": "2.0.1"}))
            compare(view.alreadyLatestFirmwareVersion, "")
            compare(clickFirmware(), {"type": 3, "data": {"firmwareFilePath": "/tmp/fw.bin", "firmwareForceVersion": true,
                                                           "existNewFirmwareVersion": "2.0.1"}})
            compare(row("firmwareRow").rightText, "V2.0.1")
            // Not JSON: the state stays.
            UserBridge.existNewFirmwareVersion("{not json")
            compare(view.existNewFirmwareVersion, "2.0.1")
            // No machine again clears the newer firmware and its forced flag.
            UserBridge.deviceNotConnected()
            compare(view.existNewFirmwareVersion, "")
            compare(view.firmwareFilePath, "")
            compare(view.firmwareForceVersion, false)
            compare(row("firmwareRow").rightText, "")
            // A check without an answer is no "latest": the row says it failed,
            // until the next answer.
            UserBridge.alreadyLatestFirmwareVersion("1.0.8")
            UserBridge.firmwareCheckFailed()
            compare(clickFirmware(), {"type": 4})
            UserBridge.alreadyLatestFirmwareVersion("1.0.9")
            compare(clickFirmware(), {"type": 2, "data": "1.0.9"})
        }

        function test_newVersionMark() {
            UserBridge.checkVersion("1")
            compare(row("aboutRow").rightText, "New")
            compare(row("aboutRow").rightMark, true)
            UserBridge.checkVersion("0")
            compare(row("aboutRow").rightText, "")
            UserBridge.checkVersion("yes")
            compare(view.versionAvailable, false)
        }

        function test_rows_data() {
            return [
                {tag: "settings", row: "settingsRow", call: "showSetting"},
                {tag: "help", row: "helpRow", call: "openHelpCenter"},
                {tag: "manual", row: "manualRow", call: "openManual"},
                {tag: "about", row: "aboutRow", call: "openAbout"}
            ]
        }

        function test_rows(data) {
            row(data.row).clicked()
            compare(UserBridge.calls, [data.call])
        }

        function test_avatarOpensTheSignInOnlyWhenSignedOut() {
            // The loading overlay takes the clicks until the first profile result.
            mouseClick(row("avatarArea"))
            compare(UserBridge.calls, [])
            UserBridge.userInfoChange()
            TestHttp.answer(null)
            UserBridge.clear()
            TestHttp.clear()
            mouseClick(row("avatarArea"))
            compare(UserBridge.calls, ["showLoginView"])
            signIn({"name": "Ada"})
            UserBridge.clear()
            waitForRendering(view)  // the logout row takes its place first
            mouseClick(row("avatarArea"))
            compare(UserBridge.calls, [])
        }

        function test_logout() {
            signIn({"name": "Ada"})
            UserBridge.clear()
            row("logoutRow").clicked()
            compare(UserBridge.calls, ["loginOut"])
            compare(view.userLoaded, true)
        }

        function test_disabledLogoutSwitchesOffSettingsAndLogout() {
            signIn({"name": "Ada"})
            UserBridge.logoutDisabled = true
            UserBridge.clear()
            row("settingsRow").clicked()
            row("logoutRow").clicked()
            compare(UserBridge.calls, [])
            compare(view.userLoaded, false)
            compare(row("settingsRow").opacity, 0.3)
            compare(row("logoutRow").opacity, 0.3)
            compare(row("helpRow").opacity, 1.0)
            UserBridge.logoutDisabled = false
            compare(row("settingsRow").opacity, 1.0)
        }
    }
}
