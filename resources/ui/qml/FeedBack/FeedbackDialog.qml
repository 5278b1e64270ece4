import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"
import "qrc:/ui/qml/Settings/consumables"
import "FeedbackRules.js" as Rules

// The feedback dialog: problem tags, a description with up to three
// pictures and an optional e-mail address. Its bridge is "feedbackBridge".
Item {
    id: root
    objectName: "feedbackDialog"

    property string i18n: ""
    property int feedbackFunction: 1
    property var tagOptions: []
    property var chips: []
    property int selectedCount: 0
    property bool submitting: false
    property bool emailError: false
    // Why the last chosen picture was refused, until the failure is shown.
    property string pictureRefusal: ""
    readonly property bool picturesAllowed: feedbackFunction !== 2
    readonly property bool canSubmit: !submitting && selectedCount > 0
    readonly property alias description: richInput
    readonly property alias emailField: email
    readonly property alias submitTimer: submitTimeout
    readonly property alias closeTimer: closeDelay
    readonly property alias toast: toast
    signal closeClicked()

    anchors.fill: parent

    function rebuildChips() {
        var list = []
        var count = 0
        for (var i = 0; i < tagOptions.length; ++i) {
            var option = tagOptions[i]
            var selected = option.selected === true
            list.push({"id": option.id,
                       "text": option.label !== undefined ? option.label : I18n.tr(option.labelKey),
                       "selected": selected})
            if (selected)
                ++count
        }
        chips = list
        selectedCount = count
    }
    function toggleChip(index) {
        var list = chips.slice()
        var chip = Object.assign({}, list[index])
        chip.selected = !chip.selected
        list[index] = chip
        chips = list
        selectedCount += chip.selected ? 1 : -1
    }
    function selectedIds() {
        var ids = []
        for (var i = 0; i < chips.length; ++i) {
            if (chips[i].selected)
                ids.push(chips[i].id)
        }
        return ids
    }
    function resetDialog() {
        emailError = false
        submitting = false
        submitTimeout.stop()
        closeDelay.stop()
        email.text = ""
        richInput.clear()
        rebuildChips()
    }
    function submit() {
        var address = email.text.trim()
        if (!Rules.isValidEmail(address)) {
            emailError = true
            email.forceActiveFocus()
            return
        }
        if (!canSubmit)
            return
        submitting = true
        submitTimeout.restart()
        var paths = richInput.picturePaths()
        if (picturesAllowed && paths.length > 0)
            feedbackBridge.uploadFeedbackImages(paths, address, richInput.text.trim(), selectedIds(), feedbackFunction)
        else
            feedbackBridge.submitFeedbackContent([], address, richInput.text.trim(), selectedIds(), feedbackFunction)
    }
    function finish(success) {
        if (!submitting)
            return
        submitTimeout.stop()
        submitting = false
        toast.show(I18n.tr(success ? QT_TRANSLATE_NOOP("I18n", "cut_submitSuccess") : QT_TRANSLATE_NOOP("I18n", "cut_submitFail")),
                   success)
        if (success)
            closeDelay.restart()
    }

    onI18nChanged: {
        I18n.loadLocale(i18n)
        rebuildChips()
    }
    onTagOptionsChanged: rebuildChips()

    Timer {
        id: submitTimeout
        interval: 15000
        onTriggered: {
            root.submitting = false
            toast.show(I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_submitFail")), false)
        }
    }
    Timer {
        id: closeDelay
        interval: 2000
        onTriggered: root.closeClicked()
    }

    Connections {
        target: feedbackBridge
        function onFeedbackResult(success) {
            root.finish(success)
        }
        function onFeedbackNetworkError() {
            if (!root.submitting)
                return
            submitTimeout.stop()
            root.submitting = false
            loading.visible = false
            toast.show(I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_NetworkError")), false)
        }
        function onFeedbackShowLoading() {
            loading.visible = true
        }
        function onImagesSelected(items) {
            loading.visible = false
            richInput.addPictures(items)
        }
        // A refused picture's reason comes just before the failure and is
        // shown instead of the general words.
        function onFeedbackImageRefused(text) {
            root.pictureRefusal = text
        }
        function onFeedbackImageCompressFailed() {
            loading.visible = false
            const refusal = root.pictureRefusal
            root.pictureRefusal = ""
            toast.show(refusal !== "" ? refusal : I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_UploadImageFailed")), false)
        }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: 700
        height: column.implicitHeight
        radius: 20
        color: "#FFFFFF"

        Column {
            id: column
            width: parent.width
            Item {
                width: parent.width
                height: 59
                Text {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_feedback"))
                    font.pixelSize: 18
                    font.bold: true
                }
                Text {
                    objectName: "feedbackClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    horizontalAlignment: Text.AlignHCenter
                    text: "\u00D7"
                    font.pixelSize: 24
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.closeClicked()
                    }
                }
            }
            Column {
                x: 24
                width: parent.width - 48
                spacing: 12
                Row {
                    spacing: 2
                    Text { text: "*"; color: "#FF4737"; font.pixelSize: 14 }
                    Text { text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_feedback2")); font.pixelSize: 14 }
                }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.chips
                        delegate: Rectangle {
                            objectName: "feedbackChip"
                            height: 40
                            width: chipText.implicitWidth + 32
                            radius: 20
                            color: modelData.selected ? "#F1FBFB" : "#F4F5F7"
                            border.width: modelData.selected ? 1 : 0
                            border.color: "#30CCD8"
                            Text {
                                id: chipText
                                anchors.centerIn: parent
                                text: modelData.text
                                font.pixelSize: 14
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.toggleChip(index)
                            }
                        }
                    }
                }
                FeedbackRichInput {
                    id: richInput
                    width: parent.width
                    picturesAllowed: root.picturesAllowed
                    onAddClicked: feedbackBridge.chooseImages(remaining)
                }
                Text { text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Email")); font.pixelSize: 14 }
                TextField {
                    id: email
                    objectName: "feedbackEmail"
                    width: parent.width
                    height: 44
                    placeholderText: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_inputEmailAddr"))
                    background: Rectangle {
                        radius: 8
                        border.width: 1
                        border.color: root.emailError || (email.text.trim() !== "" && !Rules.isValidEmail(email.text.trim()))
                                      ? "#FF4737" : "#EAEAEA"
                    }
                    onTextEdited: root.emailError = false
                }
            }
            Item {
                width: parent.width
                height: 72
                Rectangle {
                    objectName: "feedbackSubmit"
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 128
                    height: 40
                    radius: 20
                    color: root.canSubmit ? "#171717" : "#B2B2B2"
                    Text {
                        anchors.centerIn: parent
                        text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Submit"))
                        color: "#FFFFFF"
                        font.pixelSize: 16
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: root.canSubmit
                        onClicked: root.submit()
                    }
                }
            }
        }

        Toast {
            id: toast
            objectName: "feedbackToast"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
        }

        Rectangle {
            id: loading
            objectName: "feedbackLoading"
            anchors.fill: parent
            radius: card.radius
            visible: false
            color: "#80FFFFFF"
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.BusyCursor
            }
            AnimatedImage {
                anchors.centerIn: parent
                width: 250
                height: 250
                source: "qrc:/images/calication/loadinggif.gif"
            }
        }
    }
}
