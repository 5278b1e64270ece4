import QtQuick 2.15
import "qrc:/ui/qml/Common"

// "cut_Agreement" with the links to the user agreement and the privacy
// policy.
Row {
    id: root
    spacing: 4

    Text {
        text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Agreement"))
        font.pixelSize: 12
        color: "#A0A3A3"
    }
    AccountClickableText {
        objectName: "userAgreementLink"
        text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_UserAgreement"))
        font.pixelSize: 12
        onClicked: SubBridge.openUserAgreement()
    }
    AccountClickableText {
        objectName: "privacyPolicyLink"
        text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_PrivacyPolicy"))
        font.pixelSize: 12
        onClicked: SubBridge.openPrivacyPolicy()
    }
}
