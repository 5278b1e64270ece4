import QtQuick 2.15

// The QML editor's theme: sizes and colours shared by the window and its parts.
QtObject {
    readonly property int radiusSm: 4
    readonly property int radiusMd: 8
    readonly property int radiusLg: 14
    readonly property int windowRadius: 16
    readonly property int windowShadowBlur: 12
    readonly property int windowShadowYOffset: 6
    readonly property color windowShadowColor: "#1F000000"
    readonly property color windowBorder: "#CDD0D9"
    readonly property color bgApp: "#F0F2F5"
    readonly property color bgPanel: "#FFFFFF"
    readonly property color bgWorkspace: "#E8EAED"
    readonly property color bgCanvas: "#FFFFFF"
    readonly property color bgTitleBar: "#ECEEF1"
    readonly property color bgHover: "#F4F5F7"
    readonly property color accent: "#30CCD8"
    readonly property color accentDark: Qt.rgba(163 / 255, 238 / 255, 239 / 255, 1)
    readonly property color textPrimary: "#1F2329"
    readonly property color textSecondary: "#646A73"
    readonly property color textMuted: "#8F959E"
    readonly property color border: "#E5E6EB"
    readonly property color borderDashed: "#C9CDD4"
    readonly property color divider: "#E0E2E7"
    readonly property color statusDisconnected: "#E85D5D"
    readonly property int winMinWidth: 900
    readonly property int winMinHeight: 600
    readonly property int winDefalutWidth: 1280
    readonly property int winDefaultHeight: 720
    readonly property int titleBarHeight: 36
    readonly property int topBarHeight: 48
    readonly property int leftBarWidth: 88
    readonly property int leftBarItemMinHeight: 58
    readonly property int expandPanelWidth: 312
    readonly property int rightPanelWidth: 280
    readonly property int rulerSize: 20
}
