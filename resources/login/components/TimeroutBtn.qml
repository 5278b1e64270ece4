import QtQuick 2.15
import "qrc:/ui/qml/Common"

// A text button with a 60-second resend countdown: one tick each 1000 ms,
// the remaining count followed by "S" while it runs; at 0 the button is
// usable again. Once it has been started it reads againKey.
Item {
    id: root

    property int seconds: 60
    property int remaining: 0
    readonly property bool running: remaining > 0
    property bool sentOnce: false
    property string idleKey: QT_TRANSLATE_NOOP("I18n", "cut_Send")
    property string againKey: QT_TRANSLATE_NOOP("I18n", "cut_verify_again")
    // While running: the again text before the seconds (else the seconds alone).
    property bool againWhileRunning: false
    // Idle: always idleKey, also after a first start.
    property bool keepIdleText: false
    property color color: "#30CCD8"
    property int fontSize: 14
    readonly property alias ticker: ticker
    readonly property string label: running ? (againWhileRunning ? I18n.tr(againKey) + " " : "") + remaining + "S"
                                            : I18n.tr(sentOnce && !keepIdleText ? againKey : idleKey)
    signal clicked()

    implicitWidth: text.implicitWidth
    implicitHeight: text.implicitHeight

    function start() {
        sentOnce = true
        remaining = seconds
        ticker.restart()
    }
    function stop() {
        remaining = 0
        ticker.stop()
    }
    function tick() {
        if (remaining <= 0)
            return
        remaining -= 1
        if (remaining === 0)
            ticker.stop()
    }
    function press() {
        if (!running)
            clicked()
    }

    Timer {
        id: ticker
        interval: 1000
        repeat: true
        onTriggered: root.tick()
    }

    Text {
        id: text
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.label
        color: root.running ? "#A0A3A3" : root.color
        font.pixelSize: root.fontSize
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: root.running ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: root.press()
    }
}
