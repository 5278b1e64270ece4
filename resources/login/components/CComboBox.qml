import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"
import "../AccountRules.js" as Rules

// The telephone area-code picker: "+" and the area code of its entry ("+86"
// without one). Its entries are the bridge's area codes; when they change it
// selects the entry of the system's country and tells the bridge. Opening it
// asks for the list again and shows a searchable 370 x 274 list.
Item {
    id: root

    property var entries: SubBridge.dataSource
    property int currentIndex: -1
    readonly property var current: currentIndex >= 0 && currentIndex < entries.length ? entries[currentIndex] : null
    readonly property string areaCode: current ? String(current.areaCode) : "86"
    property string search: ""
    readonly property var shown: Rules.filterCountries(entries, search)
    readonly property alias popup: list

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 44

    function selectCountry() {
        var index = Rules.countryIndex(entries, SubBridge.currentCountry())
        if (index >= 0)
            choose(index)
    }
    function choose(index) {
        currentIndex = index
        SubBridge.setSmsCode(areaCode)
    }
    function chooseShown(row) {
        var entry = shown[row]
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i] === entry) {
                choose(i)
                break
            }
        }
        list.close()
    }
    function open() {
        SubBridge.requestCountryCodes()
        search = ""
        list.open()
    }

    onEntriesChanged: selectCountry()

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        text: "+" + root.areaCode + " \u25BE"
        font.pixelSize: 14
        color: "#171717"
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.open()
    }

    Popup {
        id: list
        objectName: "areaCodeList"
        y: root.height
        width: 370
        height: 274
        padding: 8
        background: Rectangle {
            radius: 12
            color: "#FFFFFF"
            border.color: "#EAEAEA"
        }

        Column {
            anchors.fill: parent
            spacing: 8
            TextField {
                objectName: "areaCodeSearch"
                width: parent.width
                placeholderText: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Search_country"))
                onTextChanged: root.search = text
            }
            Text {
                visible: root.shown.length === 0
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_NoData"))
                color: "#A0A3A3"
                font.pixelSize: 14
            }
            ListView {
                width: parent.width
                height: parent.height - 48
                clip: true
                model: root.shown
                delegate: Item {
                    width: ListView.view.width
                    height: 36
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        text: modelData.country
                        font.pixelSize: 14
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        text: "+" + modelData.areaCode
                        font.pixelSize: 14
                        color: "#5B5F70"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.chooseShown(index)
                    }
                }
            }
        }
    }
}
