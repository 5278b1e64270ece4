import QtQuick 2.15
import "qrc:/ui/qml/Common"

// "cut_Agreement" with the links to the user agreement and the privacy
// policy, on one line where they fit in maxWidth; otherwise the sentence
// takes the lines it needs and the links follow on a line of their own,
// each centred.
Item {
    id: root
    property real maxWidth: 420
    readonly property int spacing: 4
    readonly property bool oneLine: lead.implicitWidth + spacing + links.implicitWidth <= maxWidth

    width: oneLine ? lead.implicitWidth + spacing + links.implicitWidth : maxWidth
    height: oneLine ? Math.max(lead.height, links.height) : lead.height + spacing + links.height

    Text {
        id: lead
        width: root.oneLine ? implicitWidth : root.maxWidth
        text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Agreement"))
        font.pixelSize: 12
        color: "#A0A3A3"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        id: links
        x: root.oneLine ? lead.width + root.spacing : (root.width - width) / 2
        y: root.oneLine ? 0 : lead.height + root.spacing
        spacing: root.spacing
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
}
