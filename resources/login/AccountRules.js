.pragma library

// The account window's input rules and the messages of the account
// service's result codes. Keys are text keys; the pages translate them.

var emailPattern = /^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$/
var chineseMobilePattern = /^1[3-9]\d{9}$/
var passwordPattern = /^[\x21-\x7E]{6,20}$/

function isEmail(text) {
    return emailPattern.test(text)
}

// Mobile numbers are checked only for the area code "86".
function isAcceptedPhone(text, areaCode) {
    return areaCode !== "86" || chineseMobilePattern.test(text)
}

function isPassword(text) {
    return passwordPattern.test(text)
}

function isBlank(text) {
    return text === undefined || text === null || String(text).trim() === ""
}

// The window-level toast of a result: {key, kind} or null.
function windowToast(code) {
    if (code === 0)
        return {key: QT_TRANSLATE_NOOP("I18n", "cut_sentcode"), kind: 1}
    if (code === 7 || code === 5045)
        return {key: QT_TRANSLATE_NOOP("I18n", "cut_Register_Email_error"), kind: 4}
    if (code === 5049)
        return {key: QT_TRANSLATE_NOOP("I18n", "cut_Register_Email_frequent"), kind: 4}
    return null
}

// Whether the page shown hears of the result.
function pageIsTold(code) {
    return code !== 7 && code !== 5045
}

// What the login page shows for a result: {clear} for success, else
// {key} (a text key) or {text} (the service's message).
function loginMessage(code, errorMsg) {
    if (code === 0)
        return {clear: true}
    if (code === 5027 || code === 5051)
        return {key: QT_TRANSLATE_NOOP("I18n", "cut_Incorrect_Account_Password")}
    if (code === 5046)
        return {key: QT_TRANSLATE_NOOP("I18n", "cut_Register_Email_tips1")}
    return {text: errorMsg}
}

// What the registration (bizType 1) or reset (bizType 2) page shows for a
// result: {countdown} for success, else {key or text, codeField, link,
// linkPage}. codeField puts the message under the code field and marks it.
function codeFlowMessage(bizType, code, errorMsg, emailMode) {
    if (code === 0)
        return {countdown: true}
    if (code === 5046)
        return {key: QT_TRANSLATE_NOOP("I18n", "cut_Register_Email_tips1"), codeField: false}
    if (code === 5047)
        return {key: QT_TRANSLATE_NOOP("I18n", "cut_Verification_invalid"), codeField: true}
    if (code === 5048)
        return {key: QT_TRANSLATE_NOOP("I18n", "cut_Register_Email_codewrong"), codeField: true}
    if (bizType === 1 && code === 5024)
        return {key: emailMode ? QT_TRANSLATE_NOOP("I18n", "cut_email_registered")
                               : QT_TRANSLATE_NOOP("I18n", "cut_Login_Phone_registered"),
                codeField: false, link: QT_TRANSLATE_NOOP("I18n", "cut_Login_gologin"), linkPage: 1}
    if (bizType === 2 && code === 5027)
        return {key: emailMode ? QT_TRANSLATE_NOOP("I18n", "cut_email_noregistered")
                               : QT_TRANSLATE_NOOP("I18n", "cut_Login_EnterPhoneNumTitle"),
                codeField: false, link: QT_TRANSLATE_NOOP("I18n", "cut_Login_Register"), linkPage: 3}
    return {text: errorMsg, codeField: true}
}

// The password step's check: "" when the two may be sent, else the key of
// the message to show.
function passwordProblem(password, confirmation) {
    if (!isPassword(password))
        return QT_TRANSLATE_NOOP("I18n", "cut_Register_Email_enterpwtips2")
    if (password !== confirmation)
        return QT_TRANSLATE_NOOP("I18n", "cut_Pw_inconsistency")
    return ""
}

// The area-code entry to select for a country text ("en_US"): the first
// whose "code" equals its part after "_" ("ZH" without one), ignoring case;
// -1 when none.
function countryIndex(entries, country) {
    var parts = String(country).split("_")
    var wanted = (parts.length > 1 ? parts[1] : "ZH").toUpperCase()
    for (var i = 0; i < entries.length; ++i) {
        if (String(entries[i].code).toUpperCase() === wanted)
            return i
    }
    return -1
}

// The entries whose "country" holds the trimmed search text, ignoring case.
function filterCountries(entries, search) {
    var wanted = String(search).trim().toLowerCase()
    var out = []
    for (var i = 0; i < entries.length; ++i) {
        if (String(entries[i].country).toLowerCase().indexOf(wanted) >= 0)
            out.push(entries[i])
    }
    return out
}
