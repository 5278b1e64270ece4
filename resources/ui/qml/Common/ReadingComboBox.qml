import QtQuick 2.15
import QtQuick.Controls 2.15

// A combo box whose shown choice keeps to the side its control reads from:
// turned round for a right-to-left language (Arabic), every choice sits at
// the right, the Latin ones ("M760", "21.00x29.70cm(A4)") as the Arabic ones,
// instead of each at the side its own letters start from.
ComboBox {
    id: box

    Binding {
        target: box.contentItem
        property: "horizontalAlignment"
        value: box.mirrored ? Text.AlignRight : Text.AlignLeft
    }
}
