import QtQuick 2.15
import "components"

// Page 2: password reset (keeps the mode it was opened with).
AccountCodeFlow {
    bizType: 2
    titleKey: QT_TRANSLATE_NOOP("I18n", "cut_Restorepw")
    passwordStepTipKey: QT_TRANSLATE_NOOP("I18n", "cut_Register_Email_enterpwtips2")
    toPhoneKey: QT_TRANSLATE_NOOP("I18n", "cut_ForgetPasswordUsingPhone")
    toEmailKey: QT_TRANSLATE_NOOP("I18n", "cut_ForgetPasswordUsingEmail")
    confirmKey: QT_TRANSLATE_NOOP("I18n", "cut_Restore")

    // Shown anew: back to the code step with an empty code field.
    function reset() {
        passwordStep = false
        secondField.clear()
        clearMessage()
    }
}
