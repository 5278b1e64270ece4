import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/ui/qml/Common"
import "components"
import "AccountRules.js" as Rules

// The account window: signing in, signing up, resetting a password, or
// signing in with Apple, Google or Facebook. Every account action goes
// through the context object "SubBridge"; the window keeps the page state,
// checks the input and turns the service's result codes into messages.
//
// Pages: 0 home, 1 e-mail or phone login, 2 password reset, 3 registration,
// 4 e-mail binding, 5 code help.
Window {
    id: win
    objectName: "accountWindow"

    // Drawn at 450 x 600; where the screen has less room (at a scale of 2 a
    // 1080p screen is 519 high) the window shows it whole, smaller, with a
    // pixel to spare for the rounding of a scale that is no whole number.
    readonly property int spare: Screen.devicePixelRatio % 1 === 0 ? 0 : 1
    readonly property real fit: Math.min(1, (Screen.desktopAvailableWidth - spare) / 450,
                                         (Screen.desktopAvailableHeight - spare) / 600)
    width: Math.floor(450 * fit)
    height: Math.floor(600 * fit)
    minimumWidth: width
    minimumHeight: height
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"
    visible: false

    // Business type of the code flow: 1 registration, 2 password reset.
    property int type: 1
    // Area code of the telephone numbers.
    property string smscode: "86"
    property string threeToken: ""
    // The page the window was opened on.
    property int jumpIndex: 0
    property bool returnFromHelp: false
    // The pages shown since the window was opened on jumpIndex (never 0).
    property var history: []
    property int currentIndex: 0
    readonly property var pages: [homePage, loginPage, resetPage, registerPage, bindPage, helpPage]
    readonly property var currentPage: pages[currentIndex]
    readonly property bool backVisible: currentIndex !== jumpIndex
                                        || ((currentIndex === 2 || currentIndex === 3) && pages[currentIndex].passwordStep === true)
    readonly property alias loading: overlay.visible
    readonly property alias store: store

    function page(index) {
        return pages[index]
    }

    function showPage(index) {
        if (index !== 0 && history.indexOf(index) < 0) {
            var grown = history.slice()
            grown.push(index)
            history = grown
        }
        currentIndex = index
        store.page = pages[index]
        if (index === 3)
            type = 1
        else if (index === 2)
            type = 2
        if (!returnFromHelp) {
            pages[index].reset()
            if (index === 2)
                resetPage.account = loginPage.account
        }
        returnFromHelp = false
    }

    function goBack() {
        var shown = currentPage
        if (currentIndex === 5) {
            returnFromHelp = true
        } else if (currentIndex === 3 && shown.passwordStep) {
            shown.leavePasswordStep()
            type = 1
            return
        } else if (currentIndex === 2 && shown.passwordStep) {
            shown.leavePasswordStep()
            type = 2
            shown.account = loginPage.account
            return
        }
        var shorter = history.slice()
        var at = shorter.indexOf(currentIndex)
        if (at >= 0)
            shorter.splice(at, 1)
        history = shorter
        showPage(shorter.length > 0 ? shorter[shorter.length - 1] : 0)
    }

    function closeWindow() {
        win.hide()
        history = []
        jumpIndex = 0
        showPage(0)
        SubBridge.closeLogin()
    }

    function jump(pageIndex, isemail) {
        history = []
        jumpIndex = pageIndex
        resetPage.emailMode = isemail
        returnFromHelp = false
        showPage(pageIndex)
    }

    function externalSignIn(kind, closeAccountWindow) {
        SubBridge.loginType = kind
        SubBridge.openExternalSignIn()
        if (closeAccountWindow)
            win.hide()
    }

    function onResult(code) {
        overlay.visible = false
        var toast = Rules.windowToast(code)
        if (toast !== null)
            SubBridge.showToast(I18n.tr(toast.key), toast.kind)
        if (Rules.pageIsTold(code))
            store.dispatch(code)
    }

    Component.onCompleted: {
        store.page = homePage
        SubBridge.requestCountryCodes()
    }

    Store {
        id: store
    }

    Connections {
        target: SubBridge
        function onGetCode() {
            var flow = win.type === 1 ? registerPage : resetPage
            SubBridge.processAfterCodeGet({"bizType": win.type, "type": flow.emailMode ? 2 : 1,
                                           "account": flow.account, "smsCode": win.smscode})
        }
        function onGetSmsCode(code) {
            win.smscode = code
        }
        function onJumpPage(pageIndex, isemail) {
            win.jump(pageIndex, isemail)
        }
        function onSig_showLoading() {
            overlay.visible = true
        }
        function onSig_hideLoading() {
            overlay.visible = false
        }
        function onCheckCodeSuccess() {
            store.passwordStep()
        }
        function onRegisteredStatusChanged() {
            win.onResult(SubBridge.registeredStatus)
        }
        function onClearTimer() {
            resetPage.countdown.stop()
        }
    }

    Rectangle {
        id: frame
        objectName: "accountFrame"
        width: 450
        height: 600
        scale: win.fit
        transformOrigin: Item.TopLeft
        radius: 16
        border.color: "#EAEAEA"
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#E3FAF7" }
            GradientStop { position: 0.4; color: "#FFFFFF" }
        }

        // A press anywhere moves the window.
        MouseArea {
            property point pressedAt
            anchors.fill: parent
            onPressed: pressedAt = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                win.x += (mouse.x - pressedAt.x) * win.fit
                win.y += (mouse.y - pressedAt.y) * win.fit
            }
        }

        AccountHeader {
            id: header
            objectName: "accountHeader"
            z: 1
            width: parent.width
            backVisible: win.backVisible
            title: win.currentPage.titleKey !== "" ? I18n.tr(win.currentPage.titleKey) : ""
            tip: win.currentPage.tipKey !== "" ? I18n.tr(win.currentPage.tipKey) : ""
            onBackClicked: win.goBack()
            onCloseClicked: win.closeWindow()
        }

        Item {
            id: stack
            anchors.fill: parent

            AccountHome {
                id: homePage
                objectName: "homePage"
                anchors.fill: parent
                visible: win.currentIndex === 0
                onRequestPage: win.showPage(index)
                onExternalSignIn: win.externalSignIn(kind, false)
            }
            AccountNormalLogin {
                id: loginPage
                objectName: "loginPage"
                anchors.fill: parent
                visible: win.currentIndex === 1
                onRequestPage: {
                    if (index === 2)
                        resetPage.emailMode = emailMode
                    win.showPage(index)
                }
            }
            AccountResetPwd {
                id: resetPage
                objectName: "resetPage"
                anchors.fill: parent
                visible: win.currentIndex === 2
                areaCode: win.smscode
                onRequestPage: win.showPage(index)
                onShowHelp: win.showPage(5)
                onCountdownStarted: helpPage.countdown.start()
                onPasswordStepEntered: loginPage.account = account
            }
            AccountRegister {
                id: registerPage
                objectName: "registerPage"
                anchors.fill: parent
                visible: win.currentIndex === 3
                areaCode: win.smscode
                onRequestPage: win.showPage(index)
                onShowHelp: win.showPage(5)
                onCountdownStarted: helpPage.countdown.start()
            }
            AccountBindEmail {
                id: bindPage
                objectName: "bindPage"
                anchors.fill: parent
                visible: win.currentIndex === 4
            }
            AccountAboutCodeHelp {
                id: helpPage
                objectName: "helpPage"
                anchors.fill: parent
                visible: win.currentIndex === 5
                onCancel: win.goBack()
                onExternalSignIn: win.externalSignIn(kind, true)
            }
        }

        AccountFooter {
            objectName: "accountFooter"
            width: parent.width - 2 * 32
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            visible: win.currentIndex !== 4 && win.currentIndex !== 5
        }

        LoadingOverlay {
            id: overlay
            objectName: "loadingOverlay"
            anchors.fill: parent
        }
    }
}
