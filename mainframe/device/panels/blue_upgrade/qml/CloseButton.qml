import QtQuick 2.12
import QtQuick.Controls 2.12

// The 22 × 22 close button of the upgrade window's pages.
Button {
    id: control
    implicitWidth: 22
    implicitHeight: 22
    contentItem: Item {}
    background: Image {
        source: control.hovered ? "qrc:/images/common/close_hover.png" : "qrc:/images/common/close_normal.png"
    }
}
