import QtQuick 2.12

// The Bluetooth-module upgrade window: one page at a time over a translucent
// dark cover of the main window's area. Its model is the context object
// "UpgradeModel" (BlueUpgrade).
Rectangle {
    id: root
    objectName: "upgradeWin"
    color: "#4C000000"
    width: 1200
    height: 800

    // 1: offer, 2: progress, 3: outcome.
    property int page: 1

    function followStatus() {
        var status = UpgradeModel.upgradeStatus
        if (status === 1001)
            page = 2
        else if (status === 1002 || status === 1003)
            page = 3
    }

    Connections {
        target: UpgradeModel
        function onUpgradeChanged() { root.followStatus() }
    }

    Component.onCompleted: {
        page = 1
        UpgradeModel.upgradeStatus = 1000
        UpgradeModel.processValue = 0
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Upgrade {
        objectName: "pageUpgrade"
        anchors.centerIn: parent
        visible: root.page === 1
    }

    UpgradeProcess {
        objectName: "pageUpgradeProcess"
        anchors.centerIn: parent
        visible: root.page === 2
    }

    UpgradeMsgBox {
        objectName: "pageUpgradeMsgBox"
        anchors.centerIn: parent
        visible: root.page === 3
    }
}
