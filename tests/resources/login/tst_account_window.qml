import QtQuick 2.15
import QtTest 1.15
import "qrc:/login/AccountRules.js" as Rules

TestCase {
    id: test
    name: "AccountWindow"

    property var win: null

    function init() {
        SubBridge.clear()
        SubBridge.country = "en_US"
        win = Qt.createComponent("qrc:/login/AccountWindow.qml").createObject(null)
        verify(win !== null, "the window loads")
        win.jump(0, false)
        SubBridge.clear()
    }

    function cleanup() {
        win.destroy()
        win = null
    }

    function flow(index) {
        return win.page(index)
    }

    // --- rules ---

    function test_patterns_data() {
        return [
            {tag: "e-mail", rule: "email", text: "ann.b+c@mail.example.org", ok: true},
            {tag: "e-mail without dot", rule: "email", text: "ann@localhost", ok: false},
            {tag: "e-mail short top level", rule: "email", text: "ann@mail.x", ok: false},
            {tag: "mobile 86", rule: "phone86", text: "13912345678", ok: true},
            {tag: "mobile 86 starting 12", rule: "phone86", text: "12912345678", ok: false},
            {tag: "mobile 86 too short", rule: "phone86", text: "1391234567", ok: false},
            {tag: "other area, starting 12", rule: "phone1", text: "12912345678", ok: true},
            {tag: "password of six", rule: "password", text: "ab12#x", ok: true},
            {tag: "password with a space", rule: "password", text: "ab12 #xy", ok: false},
            {tag: "password of twenty", rule: "password", text: "abcdefghij0123456789", ok: true},
            {tag: "password of twenty-one", rule: "password", text: "abcdefghij0123456789z", ok: false},
            {tag: "password of five", rule: "password", text: "ab12#", ok: false}
        ]
    }

    function test_patterns(data) {
        var ok = data.rule === "email" ? Rules.isEmail(data.text)
               : data.rule === "phone86" ? Rules.isAcceptedPhone(data.text, "86")
               : data.rule === "phone1" ? Rules.isAcceptedPhone(data.text, "1")
               : Rules.isPassword(data.text)
        compare(ok, data.ok)
    }

    function test_codeMessages_data() {
        return [
            {tag: "0", code: 0, toast: "cut_sentcode", kind: 1, told: true, login: "clear", flow: "countdown"},
            {tag: "7", code: 7, toast: "cut_Register_Email_error", kind: 4, told: false},
            {tag: "5045", code: 5045, toast: "cut_Register_Email_error", kind: 4, told: false},
            {tag: "5049", code: 5049, toast: "cut_Register_Email_frequent", kind: 4, told: true,
             login: "text", flow: "text+code"},
            {tag: "5024", code: 5024, toast: "", told: true, login: "text",
             flow: "cut_email_registered", reset: "text+code"},
            {tag: "5027", code: 5027, toast: "", told: true, login: "cut_Incorrect_Account_Password",
             flow: "text+code", reset: "cut_email_noregistered"},
            {tag: "5051", code: 5051, toast: "", told: true, login: "cut_Incorrect_Account_Password", flow: "text+code"},
            {tag: "5046", code: 5046, toast: "", told: true, login: "cut_Register_Email_tips1",
             flow: "cut_Register_Email_tips1"},
            {tag: "5047", code: 5047, toast: "", told: true, login: "text", flow: "cut_Verification_invalid+code"},
            {tag: "5048", code: 5048, toast: "", told: true, login: "text", flow: "cut_Register_Email_codewrong+code"},
            {tag: "other", code: 9999, toast: "", told: true, login: "text", flow: "text+code"}
        ]
    }

    function test_codeMessages(data) {
        var toast = Rules.windowToast(data.code)
        compare(toast === null ? "" : toast.key, data.toast)
        if (toast !== null)
            compare(toast.kind, data.kind)
        compare(Rules.pageIsTold(data.code), data.told)
        if (!data.told)
            return
        var login = Rules.loginMessage(data.code, "service text")
        compare(login.clear ? "clear" : login.key !== undefined ? login.key : (login.text === "service text" ? "text" : "?"),
                data.login)
        function describe(shown) {
            if (shown.countdown)
                return "countdown"
            var text = shown.key !== undefined ? shown.key : (shown.text === "service text" ? "text" : "?")
            return text + (shown.codeField ? "+code" : "")
        }
        compare(describe(Rules.codeFlowMessage(1, data.code, "service text", true)), data.flow)
        compare(describe(Rules.codeFlowMessage(2, data.code, "service text", true)),
                data.reset !== undefined ? data.reset : data.flow)
    }

    function test_areaCodeChoice_data() {
        var entries = [{country: "China", code: "CN", areaCode: "86"}, {country: "United States", code: "us", areaCode: "1"},
                       {country: "Zhongland", code: "ZH", areaCode: "99"}]
        return [
            {tag: "country part", entries: entries, country: "en_US", index: 1},
            {tag: "no country part", entries: entries, country: "en", index: 2},
            {tag: "unknown country", entries: entries, country: "de_DE", index: -1}
        ]
    }

    function test_areaCodeChoice(data) {
        compare(Rules.countryIndex(data.entries, data.country), data.index)
    }

    // --- window ---

    function test_windowShape() {
        compare(win.width, 450)
        compare(win.height, 600)
        compare(win.currentIndex, 0)
        verify(!win.backVisible)
        var footer = findChild(win.contentItem, "accountFooter")
        verify(footer.visible)
        win.showPage(5)
        verify(!footer.visible)
        win.showPage(4)
        verify(!footer.visible)
    }

    // The footer in every shipped language: the agreement's sentence, the
    // user agreement, the word that joins them and the privacy policy, on
    // at most two centred lines inside the window; each link opens its own
    // document when it is clicked where it shows.
    function test_footerNamesBothDocuments_data() {
        return Catalogue.codes.map(function(code) { return {tag: code, code: code} })
    }

    function test_footerNamesBothDocuments(data) {
        win.destroy()
        verify(Catalogue.load(data.code))
        win = Qt.createComponent("qrc:/login/AccountWindow.qml").createObject(null)
        var names = {}
        names["userAgreement"] = qsTranslate("I18n", "cut_UserAgreement")
        names["privacyPolicy"] = qsTranslate("I18n", "cut_PrivacyPolicy")
        // A conjunction of one Arabic letter joins the word after it.
        var and = qsTranslate("I18n", "cut_AgreementAnd")
        var joined = names.userAgreement + " " + and + (data.code === "ar" ? "" : " ") + names.privacyPolicy
        if (data.code === "ar")
            compare(and, "\u0648")
        Catalogue.unload()
        win.jump(0, false)
        win.show()
        waitForRendering(win.contentItem)
        SubBridge.clear()
        var footer = findChild(win.contentItem, "accountFooter")
        verify(footer.visible)
        var plain = footer.text.replace(/<[^>]*>/g, "").replace(/&nbsp;/g, " ").replace(/&amp;/g, "&")
        verify(plain.indexOf("cut_") < 0, plain)
        verify(plain.replace(/\s+/g, " ").indexOf(joined) > 0, plain)
        verify(footer.lineCount >= 1 && footer.lineCount <= 2, footer.lineCount + " lines")
        verify(footer.contentWidth <= footer.width + 0.5, footer.contentWidth + " of " + footer.width)
        var inWindow = footer.mapToItem(win.contentItem, 0, 0)
        verify(inWindow.x >= 0 && inWindow.x + footer.width <= win.width)
        verify(inWindow.y + footer.height <= win.height)

        // Where each link shows (a name of words on one line, never broken
        // between its words; one without spaces, as in Japanese, breaks as
        // the language does), and the room between them, which no link takes.
        var found = {}
        var rows = {}
        var between = false
        var lastLink = ""
        for (var y = 2; y < footer.height; y += 4) {
            for (var x = 0; x < footer.width; x += 2) {
                var link = footer.linkAt(x, y)
                if (link !== "" && found[link] === undefined)
                    found[link] = Qt.point(x + 2, y)
                if (link !== "")
                    rows[link] = rows[link] === undefined ? {low: y, high: y}
                                                          : {low: rows[link].low, high: y}
                if (link === "" && lastLink === footer.agreementLink)
                    between = true
                if (link !== "")
                    lastLink = link
            }
        }
        verify(found[footer.agreementLink] !== undefined, "the user agreement shows")
        verify(found[footer.privacyLink] !== undefined, "the privacy policy shows")
        verify(between, "the two links stand apart")
        for (var name in rows) {
            if (names[name].indexOf(" ") >= 0)
                verify(rows[name].high - rows[name].low <= footer.font.pixelSize, name + " runs over two lines")
        }
        mouseClick(footer, found[footer.agreementLink].x, found[footer.agreementLink].y)
        mouseClick(footer, found[footer.privacyLink].x, found[footer.privacyLink].y)
        compare(SubBridge.calls, ["openUserAgreement", "openPrivacyPolicy"])
    }

    function test_passwordLogin() {
        win.showPage(1)
        var login = flow(1)
        login.account = "ann@example.com"
        login.login()
        compare(SubBridge.calls, [], "nothing without a password")
        login.password = "pw"
        login.login()
        compare(SubBridge.calls, ["loginType=2", "onLoginBtnClick:ann@example.com"])
        SubBridge.clear()
        login.account = "13912345678"
        login.login()
        compare(SubBridge.calls, ["loginType=1", "onLoginBtnClick:13912345678"])

        // A refused login tells the page; typing hides the message; 0 clears the password.
        SubBridge.finish(5051, "wrong")
        compare(login.message, "cut_Incorrect_Account_Password")
        SubBridge.finish(4242, "service said no")
        compare(login.message, "service said no")
        SubBridge.finish(0, "")
        compare(login.message, "")
        compare(login.password, "")
    }

    function test_forgetPasswordTakesTheModeFromTheAccount_data() {
        return [
            {tag: "at sign", account: "not-an-address@", email: true},
            {tag: "digits", account: "13912345678", email: false}
        ]
    }

    function test_forgetPasswordTakesTheModeFromTheAccount(data) {
        win.showPage(1)
        flow(1).account = data.account
        findChild(win.contentItem, "forgetPasswordLink").clicked()
        compare(win.currentIndex, 2)
        compare(flow(2).emailMode, data.email)
        compare(flow(2).account, data.account)
        compare(win.type, 2)
    }

    function test_sendChecksTheNumberAndTheCountdown() {
        win.showPage(3)
        var register = flow(3)
        register.switchMode()
        verify(!register.emailMode)
        register.account = "12912345678"
        register.send()
        compare(register.message, "cut_Register_phone_tips1")
        compare(SubBridge.calls, [])
        // Another area code accepts the same number.
        SubBridge.setSmsCode("1")
        SubBridge.clear()
        register.send()
        compare(SubBridge.calls, ["showVerificationCodeView"])
        // The captcha passed: the code request of this page.
        SubBridge.getCode()
        compare(SubBridge.lastCode, {bizType: 1, type: 1, account: "12912345678", smsCode: "1"})
        // Sent: both countdowns run; Send does nothing until they end.
        SubBridge.finish(0, "")
        verify(register.countdown.running)
        verify(flow(5).countdown.running)
        compare(SubBridge.toasts.length, 1)
        compare(SubBridge.toasts[0].kind, 1)
        SubBridge.clear()
        register.send()
        compare(SubBridge.calls, [])
    }

    function test_countdownTicksEachSecond() {
        win.showPage(3)
        var countdown = flow(3).countdown
        compare(countdown.ticker.interval, 1000)
        verify(countdown.ticker.repeat)
        compare(countdown.label, "cut_Send")
        countdown.start()
        compare(countdown.label, "60S")
        countdown.tick()
        compare(countdown.label, "59S")
        for (var i = 0; i < 59; ++i)
            countdown.tick()
        verify(!countdown.running)
        verify(!countdown.ticker.running)
        compare(countdown.label, "cut_verify_again")
        // The help page's button reads its own text around its count.
        var help = flow(5).countdown
        help.start()
        compare(help.label, "cut_verify_again 60S")
        help.stop()
        compare(help.label, "cut_Login_Email_coderetry")
    }

    function test_windowToastsAndWhatThePageHears() {
        win.showPage(3)
        var register = flow(3)
        register.showMessage("kept", false)
        SubBridge.finish(7, "x")
        compare(SubBridge.toasts.length, 1)
        compare(SubBridge.toasts[0].text, "cut_Register_Email_error")
        compare(SubBridge.toasts[0].kind, 4)
        compare(register.message, "kept", "7 is the window's alone")
        SubBridge.finish(5049, "too often")
        compare(SubBridge.toasts[1].text, "cut_Register_Email_frequent")
        compare(register.message, "too often")
        verify(register.codeError)
        SubBridge.finish(5024, "dup")
        compare(register.message, "cut_email_registered")
        compare(register.linkKey, "cut_Login_gologin")
        verify(!register.codeError)
        findChild(register, "flowMessageLink").clicked()
        compare(win.currentIndex, 1)
        // The help page starts its countdown on 0 and stops it otherwise.
        win.showPage(5)
        SubBridge.finish(0, "")
        verify(flow(5).countdown.running)
        SubBridge.finish(5048, "")
        verify(!flow(5).countdown.running)
    }

    function test_registrationPasswordStep() {
        win.jump(3, false)
        var register = flow(3)
        register.account = "new@example.com"
        register.code = "246810"
        register.next()
        compare(SubBridge.calls, ["verifyCode:new@example.com,86,246810"])
        SubBridge.checkCodeSuccess()
        verify(register.passwordStep)
        compare(register.account, "")
        verify(win.backVisible)
        register.account = "abc 12"
        register.code = "abc 12"
        register.confirm()
        compare(register.message, "cut_Register_Email_enterpwtips2")
        register.account = "abc123"
        register.code = "abc124"
        register.confirm()
        compare(register.message, "cut_Pw_inconsistency")
        register.code = "abc123"
        SubBridge.clear()
        register.confirm()
        compare(SubBridge.calls, ["registers"])
        compare(SubBridge.lastPassword, {account: "new@example.com", password: "abc123"})
        // Back from the password step: the code step with both fields empty.
        win.goBack()
        verify(!register.passwordStep)
        compare(register.account, "")
        compare(register.code, "")
        compare(win.type, 1)
        compare(win.currentIndex, 3)
    }

    function test_resetPasswordStepAndBack() {
        win.jump(1, false)
        flow(1).account = "ann@example.com"
        win.showPage(2)
        var reset = flow(2)
        reset.emailMode = true
        reset.code = "246810"
        reset.next()
        SubBridge.checkCodeSuccess()
        verify(reset.passwordStep)
        compare(reset.tipKey, "cut_Register_Email_enterpwtips2")
        compare(flow(1).account, "ann@example.com")
        reset.account = "changed1"
        reset.code = "changed1"
        SubBridge.clear()
        reset.confirm()
        compare(SubBridge.calls, ["resetPassword"])
        compare(SubBridge.lastPassword, {account: "ann@example.com", password: "changed1"})
        win.goBack()
        verify(!reset.passwordStep)
        compare(reset.account, "ann@example.com")
        compare(reset.code, "")
        compare(win.type, 2)
        // The reset accepted: the service sends the window to the login page.
        SubBridge.jumpPage(1, false)
        compare(win.currentIndex, 1)
        verify(!win.backVisible)
    }

    function test_historyAndTheHelpPage() {
        win.jump(1, false)
        verify(!win.backVisible)
        win.showPage(3)
        verify(win.backVisible)
        var register = flow(3)
        register.account = "someone@example.com"
        // The help page needs an account first.
        register.account = ""
        register.unableToReceive()
        compare(SubBridge.toasts.length, 1)
        compare(SubBridge.toasts[0].text, "cut_Email_PhoneNumber")
        compare(SubBridge.toasts[0].kind, 4)
        compare(win.currentIndex, 3)
        register.account = "someone@example.com"
        register.unableToReceive()
        compare(win.currentIndex, 5)
        // Back from help: the page it came from, not reset.
        findChild(win.contentItem, "helpCancel").clicked()
        compare(win.currentIndex, 3)
        compare(register.account, "someone@example.com")
        win.goBack()
        compare(win.currentIndex, 1)
        verify(!win.backVisible)
        compare(win.history, [1])
        // Back from the page the window opened on goes home.
        win.goBack()
        compare(win.currentIndex, 0)
    }

    function test_closeShowsHomeAndClosesTheLogin() {
        win.jump(3, true)
        win.visible = true
        findChild(win.contentItem, "closeButton")
        win.closeWindow()
        verify(!win.visible)
        compare(win.currentIndex, 0)
        compare(SubBridge.calls, ["closeLogin"])
    }

    function test_externalSignIn_data() {
        return [
            {tag: "apple", button: "appleButton", kind: 7},
            {tag: "google", button: "googleButton", kind: 8},
            {tag: "facebook", button: "facebookButton", kind: 6}
        ]
    }

    function test_externalSignIn(data) {
        findChild(win.contentItem, data.button).press()
        compare(SubBridge.calls, ["loginType=" + data.kind, "openExternalSignIn"])
    }

    function test_areaCodePicker() {
        win.showPage(3)
        var register = flow(3)
        register.switchMode()
        var picker = register.firstField.picker
        compare(picker.areaCode, "86")
        SubBridge.setAreaCodes([{country: "China", code: "CN", areaCode: "86"},
                                {country: "United States", code: "US", areaCode: "1"}])
        compare(picker.areaCode, "1")
        compare(win.smscode, "1")
        picker.open()
        verify(SubBridge.calls.indexOf("requestCountryCodes") >= 0)
        picker.search = "  chi "
        compare(picker.shown.length, 1)
        picker.chooseShown(0)
        compare(win.smscode, "86")
        verify(!picker.popup.opened)
        picker.search = "atlantis"
        compare(picker.shown.length, 0)
    }

    function test_loadingOverlayFollowsTheBridge() {
        SubBridge.sig_showLoading()
        verify(win.loading)
        SubBridge.finish(5048, "")
        verify(!win.loading, "a result hides it")
        SubBridge.sig_showLoading()
        SubBridge.sig_hideLoading()
        verify(!win.loading)
    }
}
