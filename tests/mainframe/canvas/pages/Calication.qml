import QtQuick 2.15

// Test calibration page for the mat window: it keeps what the host page
// hands it and whether the calibration bridge was in its context.
Item {
    property int selectPad: 0
    property bool enterAlignFromMake: false
    readonly property bool hasBridge: typeof CailBridge !== "undefined" && CailBridge !== null
    signal returnPad()
    signal closeWin()
    function queryAlignMaterial() {}
    function reset() {}
    function initAllMaterial() {}
}
