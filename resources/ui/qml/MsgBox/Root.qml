import QtQuick 2.15

// The QML confirmation box: a popup layer whose boxes resolve one after the
// other; close() when the chain ends.
Item {
    id: root

    signal close()
    property alias popup: layer

    implicitWidth: layer.implicitWidth
    implicitHeight: layer.implicitHeight
    width: implicitWidth
    height: implicitHeight

    PopupLayer {
        id: layer
        anchors.fill: parent
        onClose: root.close()
    }
}
