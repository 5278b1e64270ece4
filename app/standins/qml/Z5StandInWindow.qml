import QtQuick 2.15
import QtQuick.Window 2.15

// Placeholder main window of the QML editor: an empty, hidden window.
Window {
    width: 1280
    height: 800
    visible: false
    title: "Dorvik"
    color: "#FFFFFF"
}
