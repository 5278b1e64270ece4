import QtQuick 2.12
import QtQuick.Layouts 1.12

// Page 1, the offer: current and latest module version, upgrade now or later.
Rectangle {
    id: page
    width: 360
    height: column.implicitHeight + 48
    radius: 24
    color: "#FFFFFF"

    readonly property bool laterAllowed: !(UpgradeModel.opType === 2 && UpgradeModel.forced)

    CloseButton {
        objectName: "btnOfferClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        visible: page.laterAllowed
        onClicked: UpgradeModel.closeWin()
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 12

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 76
            Layout.preferredHeight: 76
            source: "qrc:/device_upgrade/logo.png"
        }
        Text {
            objectName: "textCurrentVersion"
            Layout.alignment: Qt.AlignHCenter
            text: "V" + UpgradeModel.curVer
            font.pixelSize: 16
            font.bold: true
            color: "#171717"
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: panel.implicitHeight + 24
            radius: 12
            color: "#E8FFFD"
            ColumnLayout {
                id: panel
                anchors.fill: parent
                anchors.margins: 12
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("cut_btFwUpdate")
                    font.pixelSize: 20
                    font.bold: true
                    color: "#171717"
                }
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.max(73, badge.implicitWidth + 16)
                    Layout.preferredHeight: 30
                    radius: 15
                    color: "#30CCD8"
                    Text {
                        id: badge
                        objectName: "textLatestVersion"
                        anchors.centerIn: parent
                        text: "V" + UpgradeModel.lastVer
                        font.pixelSize: 14
                        color: "#FFFFFF"
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("cut_btFwUpdateDesc")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 14
                    color: "#171717"
                }
            }
        }
        DarkButton {
            objectName: "btnUpgradeNow"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("cut_UpgradeNow")
            onClicked: UpgradeModel.upgrade()
        }
        DarkButton {
            objectName: "btnUpgradeLater"
            Layout.alignment: Qt.AlignHCenter
            light: true
            visible: page.laterAllowed
            text: qsTr("cut_UpgradeLater")
            onClicked: {
                UpgradeModel.closeWin()
                UpgradeModel.setNotUpdateBleVersion()
            }
        }
    }
}
