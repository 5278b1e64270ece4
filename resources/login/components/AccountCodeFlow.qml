import QtQuick 2.15
import "qrc:/ui/qml/Common"
import "../AccountRules.js" as Rules

// The steps shared by the registration page (bizType 1) and the password
// reset page (bizType 2): the code step (account and verification code, with
// the captcha before the code is sent) and the password step (password and
// its confirmation).
Item {
    id: root

    property int bizType: 1
    property string areaCode: "86"
    property bool emailMode: true
    property bool passwordStep: false
    // The account of the code step, sent with the password.
    property string codeStepAccount: ""
    property string message: ""
    property bool codeError: false
    property bool accountError: false
    property string linkKey: ""
    property int linkPage: -1
    property string titleKey: ""
    property string codeStepTipKey: ""
    property string passwordStepTipKey: ""
    readonly property string tipKey: passwordStep ? passwordStepTipKey : codeStepTipKey
    property string toPhoneKey: ""
    property string toEmailKey: ""
    property string confirmKey: ""
    property alias account: first.text
    property alias code: second.text
    readonly property alias firstField: first
    readonly property alias secondField: second
    readonly property alias countdown: second.countdown
    signal requestPage(int index)
    signal showHelp()
    signal countdownStarted()
    // The password step began with this account (the reset page hands it to
    // the login page).
    signal passwordStepEntered(string account)

    function clearMessage() {
        message = ""
        codeError = false
        accountError = false
        linkKey = ""
        linkPage = -1
    }
    function clearFields() {
        first.clear()
        second.clear()
    }
    function showMessage(text, underCode) {
        message = text
        codeError = underCode
        accountError = !underCode
        linkKey = ""
        linkPage = -1
    }
    function switchMode() {
        emailMode = !emailMode
        clearFields()
        clearMessage()
    }
    function send() {
        if (Rules.isBlank(account))
            return
        if (!emailMode && !Rules.isAcceptedPhone(account, areaCode)) {
            showMessage(I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Register_phone_tips1")), false)
            return
        }
        if (countdown.running)
            return
        clearMessage()
        SubBridge.showVerificationCodeView()
    }
    function next() {
        if (Rules.isBlank(account) || Rules.isBlank(code))
            return
        SubBridge.verifyCode(account, areaCode, code)
    }
    function enterPasswordStep() {
        codeStepAccount = account
        passwordStep = true
        clearFields()
        clearMessage()
        passwordStepEntered(codeStepAccount)
    }
    function leavePasswordStep() {
        passwordStep = false
        clearFields()
        clearMessage()
    }
    function confirm() {
        if (first.text === "" || second.text === "")
            return
        var problem = Rules.passwordProblem(first.text, second.text)
        if (problem !== "") {
            showMessage(I18n.tr(problem), false)
            return
        }
        clearMessage()
        var data = {"account": codeStepAccount, "password": first.text}
        if (bizType === 1)
            SubBridge.registers(data)
        else
            SubBridge.resetPassword(data)
    }
    function unableToReceive() {
        if (Rules.isBlank(account)) {
            SubBridge.showToast(I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Email_PhoneNumber")), 4)
            return
        }
        showHelp()
    }
    function onStatus(code) {
        var shown = Rules.codeFlowMessage(bizType, code, SubBridge.errorMsg, emailMode)
        if (shown.countdown) {
            countdown.start()
            countdownStarted()
            return
        }
        showMessage(shown.key !== undefined ? I18n.tr(shown.key) : shown.text, shown.codeField)
        if (shown.link !== undefined) {
            linkKey = shown.link
            linkPage = shown.linkPage
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        spacing: 16

        AccountTextInput {
            id: first
            objectName: "flowFirstField"
            kind: root.passwordStep ? 2 : root.emailMode ? 0 : 1
            error: root.accountError && !root.passwordStep
            placeholderKey: root.passwordStep ? QT_TRANSLATE_NOOP("I18n", "cut_Password")
                            : root.emailMode ? QT_TRANSLATE_NOOP("I18n", "cut_Email1")
                                             : QT_TRANSLATE_NOOP("I18n", "cut_Phone1")
            onEdited: root.clearMessage()
        }
        Row {
            visible: root.message !== "" && !root.codeError
            spacing: 4
            Text {
                objectName: "flowAccountMessage"
                text: root.message
                color: "#FF4737"
                font.pixelSize: 12
            }
            AccountClickableText {
                objectName: "flowMessageLink"
                visible: root.linkKey !== ""
                text: root.linkKey !== "" ? I18n.tr(root.linkKey) : ""
                font.pixelSize: 12
                onClicked: root.requestPage(root.linkPage)
            }
        }
        AccountTextInput {
            id: second
            objectName: "flowSecondField"
            kind: root.passwordStep ? 2 : 3
            error: root.codeError
            placeholderKey: root.passwordStep ? QT_TRANSLATE_NOOP("I18n", "cut_Password_confirm")
                                              : QT_TRANSLATE_NOOP("I18n", "cut_codeEnter")
            onSendClicked: root.send()
            onEdited: root.clearMessage()
        }
        Text {
            objectName: "flowCodeMessage"
            visible: root.message !== "" && root.codeError
            text: root.message
            color: "#FF4737"
            font.pixelSize: 12
        }
        AccountUniversalBtn {
            objectName: "flowNextButton"
            visible: !root.passwordStep
            active: !Rules.isBlank(root.account) && !Rules.isBlank(root.code)
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_NextStep"))
            onClicked: root.next()
        }
        AccountUniversalBtn {
            objectName: "flowConfirmButton"
            visible: root.passwordStep
            active: first.text !== "" && second.text !== ""
            text: root.confirmKey !== "" ? I18n.tr(root.confirmKey) : ""
            onClicked: root.confirm()
        }
        Item {
            width: 370
            height: 20
            visible: !root.passwordStep
            AccountClickableText {
                objectName: "flowModeLink"
                text: I18n.tr(root.emailMode ? root.toPhoneKey : root.toEmailKey)
                onClicked: root.switchMode()
            }
            AccountClickableText {
                objectName: "flowHelpLink"
                anchors.right: parent.right
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_UnableVerificationCode"))
                onClicked: root.unableToReceive()
            }
        }
    }
}
