import QtQuick 2.15
import "components"

// Page 3: registration (starts in e-mail mode).
AccountCodeFlow {
    bizType: 1
    titleKey: QT_TRANSLATE_NOOP("I18n", "cut_welcomeSigned")
    toPhoneKey: QT_TRANSLATE_NOOP("I18n", "cut_RegisterUsingPhone")
    toEmailKey: QT_TRANSLATE_NOOP("I18n", "cut_RegisterUsingEmail")
    confirmKey: QT_TRANSLATE_NOOP("I18n", "cut_Confirm")

    // Shown anew: code step, e-mail mode, both fields cleared.
    function reset() {
        passwordStep = false
        emailMode = true
        clearFields()
        clearMessage()
    }
}
