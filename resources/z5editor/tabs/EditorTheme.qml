import QtQuick 2.15

// The sizes and colours of the editor page when no window theme is given
// (the same values as the main window's theme).
QtObject {
    readonly property int radiusSm: 4
    readonly property int radiusMd: 8
    readonly property color bgApp: "#F0F2F5"
    readonly property color bgPanel: "#FFFFFF"
    readonly property color bgWorkspace: "#E8EAED"
    readonly property color bgCanvas: "#FFFFFF"
    readonly property color bgHover: "#F4F5F7"
    readonly property color accent: "#30CCD8"
    readonly property color accentDark: Qt.rgba(163 / 255, 238 / 255, 239 / 255, 1)
    readonly property color textPrimary: "#1F2329"
    readonly property color textSecondary: "#646A73"
    readonly property color textMuted: "#8F959E"
    readonly property color border: "#E5E6EB"
    readonly property color divider: "#E0E2E7"
    readonly property int topBarHeight: 48
    readonly property int leftBarWidth: 88
    readonly property int leftBarItemMinHeight: 58
    readonly property int expandPanelWidth: 312
    readonly property int rightPanelWidth: 280
    readonly property int rulerSize: 20
}
