import QtQuick 2.15

// Test upgrade window: shows which model it was given.
Rectangle {
    width: 400
    height: 300
    property bool hasModel: typeof UpgradeModel !== "undefined" && UpgradeModel !== null
}
