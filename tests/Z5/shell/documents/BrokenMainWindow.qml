import QtQuick 2.15
import QtQuick.Window 2.15

// A main window document that does not compile.
Window {
    visible: false
    width: 100 +
}
