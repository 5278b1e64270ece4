import QtQuick 2.15
import QtQuick.Window 2.15

// The QML editor's splash: the about picture with the version, shown for at
// least minDisplayMs; finished() once the picture is loaded (or failed) and
// that time has passed, then it closes.
Window {
    id: splash
    signal finished()
    property int minDisplayMs: 2000
    property bool pictureDone: false
    property bool timeDone: false
    property bool finishedOnce: false

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    modality: Qt.ApplicationModal
    color: "transparent"
    width: 688
    height: 306
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY + (Screen.height - height) / 2

    function tryFinish() {
        if (finishedOnce || !pictureDone || !timeDone)
            return
        finishedOnce = true
        finished()
        close()
    }

    Component.onCompleted: {
        console.log("LaunchLoadingDialog show ...")
        show()
        raise()
        requestActivate()
    }

    Image {
        anchors.fill: parent
        source: "qrc:/default/about.png"
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        asynchronous: true
        onStatusChanged: {
            if (status === Image.Ready || status === Image.Error) {
                splash.pictureDone = true
                splash.tryFinish()
            }
        }
    }
    Text {
        x: 130
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 110
        text: "V 1.9.0"
        color: "#929495"
        font.bold: true
        font.pixelSize: 14
    }
    Timer {
        interval: splash.minDisplayMs
        running: true
        onTriggered: {
            splash.timeDone = true
            splash.tryFinish()
        }
    }
}
