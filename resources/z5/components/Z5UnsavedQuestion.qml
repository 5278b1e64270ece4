import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../canvas/common/Words.js" as Words

// The question before a canvas with unsaved changes closes: a modal card
// over the whole window (above its pages, panels, settings and toast) with
// Save, Don't save and Cancel. ask(title, text, done) opens it; done gets
// "save", "discard" or "cancel" once, when a button is clicked (Escape is
// Cancel). A second ask while one is open is answered "cancel" at once.
Popup {
    id: question
    objectName: "unsavedQuestion"
    property string title: ""
    property string text: ""
    property var _done: null
    // The window's visible frame inside its shadow, which the veil covers.
    property int frameInset: 0
    property real frameRadius: 0

    parent: Overlay.overlay
    z: 25000
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(440, parent ? parent.width - 32 : 440)
    padding: 24

    function ask(titleText, bodyText, done) {
        if (_done !== null) {
            done("cancel")
            return
        }
        title = titleText
        text = bodyText
        _done = done
        open()
        saveButton.forceActiveFocus()
    }
    function answer(kind) {
        var done = _done
        _done = null
        close()
        if (done)
            done(kind)
    }
    // Escape, or any other way of closing without a button.
    onClosed: {
        if (_done !== null)
            answer("cancel")
    }

    Overlay.modal: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: question.frameInset
            radius: question.frameRadius
            color: "#4D000000"
        }
    }

    background: Rectangle {
        radius: 12
        color: "#FFFFFF"
        border.color: "#E0E2E7"
    }

    contentItem: ColumnLayout {
        spacing: 12
        Text {
            objectName: "unsavedQuestionTitle"
            Layout.fillWidth: true
            text: Words.keepWhole(question.title)
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            font.bold: true
            color: "#1F2329"
        }
        Text {
            objectName: "unsavedQuestionText"
            Layout.fillWidth: true
            text: Words.keepWhole(question.text)
            wrapMode: Text.WordWrap
            font.pixelSize: 14
            color: "#646A73"
        }
        // The answers at the right, onto a second line where one is too
        // narrow for them.
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 8
            layoutDirection: Qt.RightToLeft
            spacing: 8
            Button {
                id: saveButton
                objectName: "unsavedSave"
                text: qsTr("保存")
                highlighted: true
                onClicked: question.answer("save")
            }
            Button {
                objectName: "unsavedDiscard"
                text: qsTr("不保存")
                onClicked: question.answer("discard")
            }
            Button {
                objectName: "unsavedCancel"
                text: qsTr("取消")
                onClicked: question.answer("cancel")
            }
        }
    }
}
