import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// Page 2, the progress of the module upgrade; it cannot be cancelled.
Rectangle {
    width: 480
    height: column.implicitHeight + 60
    radius: 24
    color: "#FFFFFF"

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 30
        spacing: 16
        Text {
            text: qsTr("cut_btFwUpdate")
            font.pixelSize: 20
            font.bold: true
            color: "#171717"
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("cut_DonotDisconnect")
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            color: "#171717"
        }
        ProgressBar {
            id: bar
            objectName: "progressBar"
            Layout.fillWidth: true
            from: 0
            to: 100
            value: UpgradeModel.processValue
            background: Rectangle {
                implicitHeight: 12
                radius: 6
                color: "#BFF7F3"
            }
            contentItem: Item {
                implicitHeight: 12
                Rectangle {
                    width: bar.visualPosition * parent.width
                    height: parent.height
                    radius: 6
                    color: "#30CCD8"
                }
            }
        }
        Text {
            objectName: "textProgress"
            text: UpgradeModel.processValue + "%"
            font.pixelSize: 16
            color: "#171717"
        }
    }
}
