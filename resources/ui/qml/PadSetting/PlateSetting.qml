import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// The mat list: one row per mat of the machine family that the program's
// mat list JSON offers, the record option, Cancel and OK.
Rectangle {
    id: page

    property alias okButton: okBtn
    property alias rows: plateModel
    property int choice: -1
    property bool record: false

    signal confirmed(int type, bool record)
    signal closePadSettingWidget()
    signal cancelClick()
    signal currentItemUpdated(Item item)

    function makeRow(kind, rowType, lose, content, titleText) {
        return { plateType: rowType, kind: kind.type, img: kind.img, title: titleText, desc: kind.desc,
                 loseEfficacy: lose, content: content, showPrompt: kind.type !== 4 }
    }

    // The mat's name and its usable size in brackets, kept on one line with
    // it ("On the short mat (28.00x28.00cm)"; the size comes with a leading
    // space), in the language's reading order.
    function titleOf(kind, entry) {
        var title = I18n.tr(kind.title)
        if ((kind.type === 1 || kind.type === 2) && entry.text != 0)
            return I18n.shownSize(title + "\u00a0(" + String(entry.text).trim() + ")")
        return title
    }

    function onReload(jsonStr, isAlign) {
        if (isAlign === undefined)
            isAlign = false
        plateModel.clear()
        var obj = null
        try {
            obj = JSON.parse(jsonStr)
        } catch (e) {
            obj = null
        }
        if (!obj)
            return
        I18n.loadLocale(obj.I18nName)
        if (obj.width !== undefined)
            page.implicitWidth = obj.width
        if (obj.height !== undefined)
            page.implicitHeight = obj.height
        var family = obj.curMachine ? obj.curMachine : "K9"
        page.choice = obj.isGuide === true ? 1 : -1
        var list = plateData.getPlateList(family, isAlign)
        var data = obj.data ? obj.data : []
        var rows = []
        var i
        var entry
        if (!isAlign) {
            for (i = 0; i < data.length; ++i) {
                entry = data[i]
                if (entry.loseEfficacy === true && i === data.length - 1)
                    continue
                var kind = list[entry.index]
                if (!kind)
                    continue
                rows.push(makeRow(kind, entry.index, entry.loseEfficacy === true,
                                  entry.content ? entry.content : "", titleOf(kind, entry)))
            }
        } else {
            var byKind = {}
            for (i = 0; i < list.length; ++i)
                byKind[list[i].type] = list[i]
            for (i = 0; i < data.length; ++i) {
                entry = data[i]
                var alignKind = byKind[entry.index]
                if (!alignKind)
                    continue
                // A sheet the design does not fit says why, as on the list.
                rows.push(makeRow(alignKind, entry.index, entry.loseEfficacy === true,
                                  entry.content ? entry.content : "", titleOf(alignKind, entry)))
            }
        }
        if (rows.length === 0) {
            for (i = 0; i < list.length; ++i)
                rows.push(makeRow(list[i], list[i].type, false, "", ""))
        }
        for (i = 0; i < rows.length; ++i)
            plateModel.append(rows[i])
    }

    color: "#FFFFFF"
    implicitWidth: 440
    implicitHeight: 600

    PlateData { id: plateData }
    ListModel { id: plateModel }

    Column {
        id: layout
        anchors.fill: parent
        anchors.margins: 20
        spacing: 0

        Item {
            width: parent.width
            height: 28
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_PadSelection"))
                font.pixelSize: 18
                font.bold: true
                color: "#191A1A"
            }
            RoundIconButton {
                objectName: "closeButton"
                anchors.right: parent.right
                width: 28
                height: 28
                source: "qrc:/images/settingpage/close_black.png"
                onClicked: page.closePadSettingWidget()
            }
        }
        Text {
            id: descText
            topPadding: 8
            bottomPadding: 16
            width: parent.width
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_ChoosePadConsumable"))
            font.pixelSize: 14
            color: "#464747"
            wrapMode: Text.Wrap
        }
        Flickable {
            id: scroller
            width: parent.width
            height: Math.max(0, page.height - 40 - 28 - descText.height - 50 - 52)
            contentHeight: rowColumn.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar {
                policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            Column {
                id: rowColumn
                width: scroller.width
                spacing: 12
                Repeater {
                    model: plateModel
                    delegate: PlateItem {
                        id: plateRow
                        objectName: "plateItem_" + model.plateType
                        width: rowColumn.width
                        plateType: model.plateType
                        kind: model.kind
                        img: model.img
                        title: model.title
                        desc: model.desc
                        loseEfficacy: model.loseEfficacy
                        content: model.content
                        showPrompt: model.showPrompt
                        checked: model.plateType === page.choice
                        onChoose: page.choice = type
                        onCheckedChanged: if (checked) page.currentItemUpdated(plateRow)
                        Component.onCompleted: if (checked) page.currentItemUpdated(plateRow)
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: 22 + 28
            Row {
                y: 28
                height: 22
                spacing: 8
                Image {
                    objectName: "recordOption"
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    source: page.record ? "qrc:/images/settingpage/Selected-big@2x.png"
                                        : "qrc:/images/settingpage/select-small@2x.png"
                    function click() { page.record = !page.record }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: parent.click()
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_RecordThisOption"))
                    font.pixelSize: 14
                    color: "#464747"
                    ToolTip.text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_RecordConsumablesTips"))
                    ToolTip.visible: tipMouse.containsMouse
                    MouseArea {
                        id: tipMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: 16 + 36
            Row {
                anchors.right: parent.right
                y: 16
                spacing: 16
                PadButton {
                    objectName: "cancelButton"
                    text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Cancel"))
                    onClicked: page.cancelClick()
                }
                PadButton {
                    id: okBtn
                    objectName: "okButton"
                    text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_OK"))
                    enabled: page.choice !== -1
                    color: enabled ? "#171717" : "#8B8B8B"
                    border.width: 0
                    textColor: "#FFFFFF"
                    onClicked: page.confirmed(page.choice, page.record)
                }
            }
        }
    }
}
