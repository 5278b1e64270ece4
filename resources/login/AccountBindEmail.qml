import QtQuick 2.15
import "qrc:/ui/qml/Common"
import "components"

// Page 4: binding an e-mail address; no other page leads here and it has no
// function of its own.
Item {
    property string titleKey: QT_TRANSLATE_NOOP("I18n", "cut_BindEmail")
    property string tipKey: ""
    function reset() {}
    function onStatus(code) {}

    AccountTextInput {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        kind: 0
        placeholderKey: QT_TRANSLATE_NOOP("I18n", "cut_Email1")
    }
}
