import QtQuick 2.15
import QtQuick.Controls 2.15
import Dorvik.Calibration 1.0

// The result picker: a field with a label and an arrow, its list above it.
ComboBox {
    id: field

    property alias lb: label
    property alias bg: frame
    property bool select: false
    property bool open: false
    property var dataSource: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]

    function closePopup() {
        field.open = false
        list.close()
    }

    width: 614
    height: 36
    model: dataSource
    indicator: Item {}
    background: Rectangle {
        color: "transparent"
        radius: field.height / 2
    }

    contentItem: Rectangle {
        id: frame
        radius: 8
        clip: true
        border.width: 1
        border.color: list.visible ? "#30CCD8" : (area.containsMouse ? "#5B5F70" : "#E0E2E7")
        color: "transparent"

        Text {
            id: label
            x: 12
            width: frame.width - 40
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 14
            elide: Text.ElideRight
            color: field.select ? "#5B5F70" : "#B4B8C4"
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_pressure_results2"))
        }

        Image {
            width: 11
            height: 6
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            source: list.visible ? "qrc:/images/calication/combox_top.png" : "qrc:/images/calication/combox_bottom.png"
        }

        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (list.visible) {
                    field.closePopup()
                } else {
                    field.open = true
                    list.open()
                }
            }
        }
    }

    popup: Popup {
        id: list
        x: 0
        y: -height - 8
        width: field.width
        height: 274
        modal: false
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onClosed: field.open = false
        padding: 0

        background: Rectangle {
            color: "white"
            radius: 8
            border.width: 1
            border.color: "#DEE0E0"
        }

        contentItem: ListView {
            id: rows
            clip: true
            model: field.dataSource
            delegate: Rectangle {
                id: row
                width: rows.width
                height: 40
                radius: 8
                color: rowArea.containsMouse ? "#ECEEF1" : "transparent"

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: modelData
                }

                MouseArea {
                    id: rowArea
                    objectName: "selectRow" + index
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        field.select = true
                        field.currentIndex = index
                        label.text = modelData
                        field.closePopup()
                    }
                }
            }
        }
    }
}
