import QtQuick 2.15
import "qrc:/ui/qml/Common"
import "components"

// Page 0: the sign-in choices.
Item {
    id: root

    property string titleKey: ""
    property string tipKey: ""
    signal requestPage(int index)
    signal externalSignIn(int kind)

    function reset() {}
    function onStatus(code) {}

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 16

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_welcomelogin"))
            font.pixelSize: 24
            font.bold: true
            color: "#171717"
        }
        AccountUniversalBtn {
            objectName: "appleButton"
            primary: false
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Login_Apple"))
            onClicked: root.externalSignIn(7)
        }
        AccountUniversalBtn {
            objectName: "googleButton"
            primary: false
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Login_Google"))
            onClicked: root.externalSignIn(8)
        }
        AccountUniversalBtn {
            objectName: "facebookButton"
            primary: false
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Login_Facebook"))
            onClicked: root.externalSignIn(6)
        }
        AccountUniversalBtn {
            objectName: "emailPhoneButton"
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Login_Emailphone"))
            onClicked: root.requestPage(1)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Rectangle { width: 150; height: 1; color: "#EAEAEA"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_or"))
                font.pixelSize: 12
                color: "#A0A3A3"
            }
            Rectangle { width: 150; height: 1; color: "#EAEAEA"; anchors.verticalCenter: parent.verticalCenter }
        }
        AccountUniversalBtn {
            objectName: "createButton"
            primary: false
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Login_Create"))
            onClicked: root.requestPage(3)
        }
    }
}
