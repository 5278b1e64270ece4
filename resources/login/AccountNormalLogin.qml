import QtQuick 2.15
import "qrc:/ui/qml/Common"
import "components"
import "AccountRules.js" as Rules

// Page 1: signing in with an e-mail address or a phone number and a
// password.
Item {
    id: root

    property string titleKey: QT_TRANSLATE_NOOP("I18n", "cut_welcomelogin")
    property string tipKey: ""
    property alias account: accountField.text
    property alias password: passwordField.text
    property string message: ""
    readonly property bool canLogin: !Rules.isBlank(account) && password !== ""
    signal requestPage(int index, bool emailMode)

    function reset() {
        message = ""
        passwordField.clear()
    }

    function onStatus(code) {
        var shown = Rules.loginMessage(code, SubBridge.errorMsg)
        if (shown.clear) {
            reset()
            return
        }
        message = shown.key !== undefined ? I18n.tr(shown.key) : shown.text
    }

    function login() {
        if (!canLogin)
            return
        SubBridge.loginType = Rules.isEmail(account) ? 2 : 1
        SubBridge.onLoginBtnClick(account, password)
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 16

        AccountTextInput {
            id: accountField
            objectName: "loginAccount"
            kind: 0
            placeholderKey: QT_TRANSLATE_NOOP("I18n", "cut_Email_PhoneNumber")
            onEdited: root.message = ""
        }
        AccountTextInput {
            id: passwordField
            objectName: "loginPassword"
            kind: 2
            placeholderKey: QT_TRANSLATE_NOOP("I18n", "cut_Password")
            onEdited: root.message = ""
        }
        Text {
            objectName: "loginMessage"
            width: 370
            visible: root.message !== ""
            text: root.message
            color: "#FF4737"
            font.pixelSize: 12
            wrapMode: Text.WordWrap
        }
        AccountUniversalBtn {
            objectName: "loginButton"
            active: root.canLogin
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Login"))
            onClicked: root.login()
        }
        Item {
            width: 370
            height: 20
            AccountClickableText {
                objectName: "forgetPasswordLink"
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_ForgetPassword"))
                onClicked: root.requestPage(2, root.account.indexOf("@") >= 0)
            }
            AccountClickableText {
                objectName: "signUpLink"
                anchors.right: parent.right
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_SignUp"))
                onClicked: root.requestPage(3, true)
            }
        }
    }
}
