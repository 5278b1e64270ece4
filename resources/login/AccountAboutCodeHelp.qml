import QtQuick 2.15
import "qrc:/ui/qml/Common"
import "components"

// Page 5: help for a code that did not arrive: send again (with its own
// countdown), or sign in with a provider instead.
Item {
    id: root

    property string titleKey: QT_TRANSLATE_NOOP("I18n", "cut_Register_Email_didnotreceive1")
    property string tipKey: QT_TRANSLATE_NOOP("I18n", "cut_Register_Email1_didnotreceive2")
    readonly property alias countdown: retry
    signal cancel()
    signal externalSignIn(int kind)

    function reset() {}
    function onStatus(code) {
        if (code === 0)
            retry.start()
        else
            retry.stop()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        spacing: 16

        Rectangle {
            width: 370
            height: 44
            radius: 22
            color: retry.running ? "#B2B2B2" : "#171717"
            TimeroutBtn {
                id: retry
                objectName: "helpRetry"
                anchors.fill: parent
                color: "#FFFFFF"
                fontSize: 16
                idleKey: QT_TRANSLATE_NOOP("I18n", "cut_Login_Email_coderetry")
                againWhileRunning: true
                keepIdleText: true
                onClicked: SubBridge.showVerificationCodeView()
            }
        }
        AccountUniversalBtn {
            primary: false
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Login_Apple"))
            onClicked: root.externalSignIn(7)
        }
        AccountUniversalBtn {
            primary: false
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Login_Google"))
            onClicked: root.externalSignIn(8)
        }
        AccountUniversalBtn {
            primary: false
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Login_Facebook"))
            onClicked: root.externalSignIn(6)
        }
        AccountClickableText {
            objectName: "helpCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_CommCancel"))
            onClicked: root.cancel()
        }
    }
}
