import QtQuick 2.15

// Test user view: counts its refreshes.
Rectangle {
    width: 300
    height: 200
    property int refreshes: 0
    function getUserInfo() { refreshes++ }
}
