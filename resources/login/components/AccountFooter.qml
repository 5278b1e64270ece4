import QtQuick 2.15
import "qrc:/ui/qml/Common"

// "cut_Agreement" with the links to the user agreement and the privacy
// policy, joined by "cut_AgreementAnd", as one text that wraps within the
// footer's width (long languages take two lines) and stays centred; a
// link's name is never broken between lines. A link is underlined under
// the pointer, as the window's other links are. A conjunction of one
// Arabic letter (و) is written joined to the word after it.
Text {
    id: root

    readonly property string agreementLink: "userAgreement"
    readonly property string privacyLink: "privacyPolicy"

    readonly property string conjunction: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_AgreementAnd"))
    readonly property string afterConjunction: /^[\u0600-\u06FF]$/.test(conjunction) ? "" : " "

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    function link(name, key) {
        var decoration = hoveredLink === name ? "underline" : "none"
        return "<a href=\"" + name + "\" style=\"color: #30CCD8; text-decoration: " + decoration + "\">"
               + escaped(I18n.tr(key)).replace(/ /g, "&nbsp;") + "</a>"
    }

    textFormat: Text.RichText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 12
    color: "#A0A3A3"
    text: escaped(I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Agreement"))) + " "
          + link(agreementLink, QT_TRANSLATE_NOOP("I18n", "cut_UserAgreement")) + " "
          + escaped(conjunction) + afterConjunction
          + link(privacyLink, QT_TRANSLATE_NOOP("I18n", "cut_PrivacyPolicy"))

    onLinkActivated: {
        if (link === agreementLink)
            SubBridge.openUserAgreement()
        else if (link === privacyLink)
            SubBridge.openPrivacyPolicy()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
