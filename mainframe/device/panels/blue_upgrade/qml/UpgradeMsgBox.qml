import QtQuick 2.12
import QtQuick.Layouts 1.12

// Page 3, the outcome: success with "got it", or failure with help and retry.
Rectangle {
    id: box
    width: 480
    height: column.implicitHeight + 60
    radius: 24
    color: "#FFFFFF"

    readonly property bool success: UpgradeModel.upgradeStatus === 1002

    CloseButton {
        objectName: "btnOutcomeClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 30
        onClicked: UpgradeModel.closeWin()
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 30
        spacing: 16
        Text {
            objectName: "textOutcomeTitle"
            text: box.success ? qsTr("cut_aboutdorvik_upgrade_success") : qsTr("cut_UpdateFailedTitle")
            font.pixelSize: 20
            font.bold: true
            color: "#171717"
        }
        Text {
            objectName: "textOutcome"
            Layout.fillWidth: true
            text: box.success ? qsTr("cut_btFwUpdateComplete") : qsTr("cut_UpgradeFailed")
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            color: "#171717"
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 16
            DarkButton {
                objectName: "btnGotIt"
                visible: box.success
                implicitWidth: 128
                text: qsTr("cut_I_know")
                onClicked: UpgradeModel.closeWin()
            }
            DarkButton {
                objectName: "btnHelp"
                visible: !box.success
                light: true
                implicitWidth: 128
                text: qsTr("cut_Help")
                onClicked: UpgradeModel.openHelpCenter()
            }
            DarkButton {
                objectName: "btnRetry"
                visible: !box.success
                implicitWidth: 128
                text: qsTr("cut_Retry")
                onClicked: {
                    UpgradeModel.upgradeStatus = 1000
                    UpgradeModel.processValue = 0
                    UpgradeModel.retry()
                }
            }
        }
    }
}
