import QtQuick 2.15
import CalibrationPageAvailable 1.0

// Test calibration page: counts resets and material loads. It loads only
// once the test has registered the module above.
Rectangle {
    width: 700
    height: 540
    // Bound to the bridge as the program's page is.
    readonly property bool inMake: CailBridge.inMake
    property int resets: 0
    property int materialLoads: 0
    function reset() { resets++ }
    function initAllMaterial() { materialLoads++ }
}
