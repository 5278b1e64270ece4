import QtQuick 2.15

// A main window document whose root is no window.
Item {
    width: 100
    height: 100
}
