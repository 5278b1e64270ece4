import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui/qml/Common"
import "qrc:/ui/qml/FeedBack/FeedbackRules.js" as Rules

// The feedback dialog: the e-mail rule, the tag chips, the 1000-character
// description, the pictures, what submitting sends, and how results, network
// errors and the time-out end a submission.
Item {
    id: stage
    width: 800
    height: 700

    TestCase {
        id: test
        name: "FeedbackDialog"
        when: windowShown

        property var dialog: null

        SignalSpy {
            id: closeSpy
            signalName: "closeClicked"
        }

        function options() {
            return [{"id": 1, "labelKey": "cut_cutMisaligned"}, {"id": 2, "label": "Torn", "selected": true},
                    {"id": 0, "labelKey": "cut_others1"}]
        }

        function init() {
            var component = Qt.createComponent("qrc:/ui/qml/FeedBack/FeedbackDialog.qml")
            compare(component.status, Component.Ready, component.errorString())
            dialog = createTemporaryObject(component, stage)
            verify(dialog !== null)
            dialog.tagOptions = options()
            dialog.resetDialog()
            closeSpy.target = dialog
            closeSpy.clear()
            feedbackBridge.clear()
        }

        function hideToast() {
            dialog.toast.visible = false
        }

        function test_emails_data() {
            var long64 = "a".repeat(64)
            var label63 = "b".repeat(63)
            return [
                {tag: "empty", text: "", ok: true},
                {tag: "plain", text: "ada@example.com", ok: true},
                {tag: "specials", text: "a.b!#$%&'*+/=?^_`{|}~-@mail.example.org", ok: true},
                {tag: "64 local", text: long64 + "@example.com", ok: true},
                {tag: "65 local", text: long64 + "a@example.com", ok: false},
                {tag: "63 label", text: "a@" + label63 + ".com", ok: true},
                {tag: "64 label", text: "a@" + label63 + "b.com", ok: false},
                {tag: "255 long", text: "a@" + ("b".repeat(60) + ".").repeat(4) + "b".repeat(8) + "c.com", ok: false},
                {tag: "no at", text: "ada.example.com", ok: false},
                {tag: "at first", text: "@example.com", ok: false},
                {tag: "two ats", text: "a@b@example.com", ok: false},
                {tag: "leading dot", text: ".ada@example.com", ok: false},
                {tag: "trailing dot", text: "ada.@example.com", ok: false},
                {tag: "two dots", text: "a..da@example.com", ok: false},
                {tag: "domain two dots", text: "ada@example..com", ok: false},
                {tag: "one label", text: "ada@localhost", ok: false},
                {tag: "label starts with -", text: "ada@-example.com", ok: false},
                {tag: "label ends with -", text: "ada@example-.com", ok: false},
                {tag: "short last label", text: "ada@example.c", ok: false},
                {tag: "underscore in domain", text: "ada@ex_ample.com", ok: false},
                {tag: "space", text: "a da@example.com", ok: false}
            ]
        }

        function test_emails(data) {
            compare(Rules.isValidEmail(data.text), data.ok)
        }

        function test_chips() {
            compare(dialog.chips.length, 3)
            compare(dialog.chips[0].text, I18n.tr("cut_cutMisaligned"))
            compare(dialog.chips[1].text, "Torn")
            compare(dialog.chips[1].selected, true)
            compare(dialog.selectedCount, 1)
            verify(dialog.canSubmit)
            dialog.toggleChip(1)
            compare(dialog.selectedCount, 0)
            verify(!dialog.canSubmit)
            dialog.toggleChip(2)
            dialog.toggleChip(0)
            compare(dialog.selectedIds(), [1, 0])
            var chip = findChild(dialog, "feedbackChip")
            verify(chip !== null)
            dialog.tagOptions = [{"id": 5, "label": "Only"}]
            compare(dialog.chips.length, 1)
            compare(dialog.selectedCount, 0)
        }

        function test_descriptionIsCutAt1000() {
            var area = dialog.description.textArea
            area.text = "x".repeat(1200)
            compare(area.text.length, 1000)
            verify(area.cursorPosition <= 1000)
            var counter = findChild(dialog, "feedbackCounter")
            compare(counter.text, "1000/1000")
            compare(counter.color, "#ff4737")
            area.text = "short"
            compare(counter.text, "5/1000")
        }

        function test_invalidEmailStopsTheSubmission() {
            dialog.emailField.text = "  not an address "
            dialog.submit()
            compare(dialog.emailError, true)
            compare(dialog.submitting, false)
            compare(feedbackBridge.calls, [])
        }

        function test_submitWithoutPictures() {
            dialog.emailField.text = "  ada@example.com "
            dialog.description.textArea.text = "  It tore  "
            dialog.submit()
            compare(dialog.submitting, true)
            verify(dialog.submitTimer.running)
            compare(feedbackBridge.calls, ["submitFeedbackContent:ada@example.com|It tore|1"])
            compare(feedbackBridge.lastPaths, [])
            compare(feedbackBridge.lastTypes, [2])
            verify(!dialog.canSubmit)
        }

        function test_picturesAreAddedUpToThree() {
            var add = findChild(dialog, "feedbackAddPicture")
            verify(add.visible)
            feedbackBridge.feedbackShowLoading()
            verify(findChild(dialog, "feedbackLoading").visible)
            feedbackBridge.imagesSelected([{"path": "/p/1.jpg", "url": "file:///p/1.jpg"}, {"url": "file:///no-path"},
                                           {"path": "/p/2.jpg", "url": "file:///p/2.jpg"}])
            verify(!findChild(dialog, "feedbackLoading").visible)
            compare(dialog.description.picturePaths(), ["/p/1.jpg", "/p/2.jpg"])
            // The add button asks for what is left.
            dialog.description.addClicked(3 - dialog.description.pictures.length)
            compare(feedbackBridge.calls, ["chooseImages:1"])
            feedbackBridge.imagesSelected([{"path": "/p/3.jpg", "url": "file:///p/3.jpg"},
                                           {"path": "/p/4.jpg", "url": "file:///p/4.jpg"}])
            compare(dialog.description.picturePaths(), ["/p/1.jpg", "/p/2.jpg", "/p/3.jpg"])
            verify(!add.visible)
            dialog.description.removePicture(0)
            compare(dialog.description.picturePaths(), ["/p/2.jpg", "/p/3.jpg"])
            verify(add.visible)
            feedbackBridge.clear()
            dialog.submit()
            compare(feedbackBridge.calls, ["uploadFeedbackImages:||1"])
            compare(feedbackBridge.lastPaths, ["/p/2.jpg", "/p/3.jpg"])
        }

        function test_noPicturesForAnAiPicture() {
            feedbackBridge.imagesSelected([{"path": "/p/1.jpg", "url": "file:///p/1.jpg"}])
            dialog.feedbackFunction = 2
            verify(!dialog.picturesAllowed)
            compare(dialog.description.height, 108)
            compare(dialog.description.pictures.length, 0)
            dialog.submit()
            compare(feedbackBridge.calls, ["submitFeedbackContent:||2"])
            compare(feedbackBridge.lastPaths, [])
            dialog.feedbackFunction = 1
            compare(dialog.description.height, 164)
        }

        function test_compressFailureShowsAToast() {
            feedbackBridge.feedbackShowLoading()
            feedbackBridge.feedbackImageCompressFailed()
            verify(!findChild(dialog, "feedbackLoading").visible)
            verify(dialog.toast.showing)
            compare(dialog.toast.text, I18n.tr("cut_UploadImageFailed"))
        }

        // A picture the loader refused: its reason instead of the general
        // words, once; the next failure without one has the general words.
        function test_refusedPictureShowsItsReason() {
            feedbackBridge.feedbackShowLoading()
            feedbackBridge.feedbackImageRefused("too large")
            feedbackBridge.feedbackImageCompressFailed()
            verify(!findChild(dialog, "feedbackLoading").visible)
            compare(dialog.toast.text, "too large")
            dialog.toast.visible = false  // as when its time is up
            feedbackBridge.feedbackImageCompressFailed()
            compare(dialog.toast.text, I18n.tr("cut_UploadImageFailed"))
        }

        function test_endings_data() {
            return [
                {tag: "success", end: "success", toast: "cut_submitSuccess", closes: true},
                {tag: "failure", end: "failure", toast: "cut_submitFail", closes: false},
                {tag: "network error", end: "network", toast: "cut_NetworkError", closes: false},
                {tag: "time-out", end: "timeout", toast: "cut_submitFail", closes: false}
            ]
        }

        function test_endings(data) {
            dialog.submit()
            verify(dialog.submitting)
            feedbackBridge.feedbackShowLoading()
            if (data.end === "success")
                feedbackBridge.feedbackResult(true)
            else if (data.end === "failure")
                feedbackBridge.feedbackResult(false)
            else if (data.end === "network")
                feedbackBridge.feedbackNetworkError()
            else
                dialog.submitTimer.stop()  // as when it runs out
                dialog.submitTimer.triggered()
            compare(dialog.submitting, false)
            verify(!dialog.submitTimer.running)
            compare(dialog.toast.text, I18n.tr(data.toast))
            compare(dialog.closeTimer.running, data.closes)
            if (data.end === "network")
                verify(!findChild(dialog, "feedbackLoading").visible)
            if (data.closes) {
                dialog.closeTimer.triggered()
                compare(closeSpy.count, 1)
            }
            // The dialog keeps its content for another try.
            verify(dialog.canSubmit)
        }

        function test_resultsOutsideASubmissionAreIgnored() {
            feedbackBridge.feedbackResult(true)
            feedbackBridge.feedbackNetworkError()
            verify(!dialog.toast.showing)
            verify(!dialog.closeTimer.running)
        }

        function test_aToastUpSwallowsTheNext() {
            dialog.submit()
            feedbackBridge.feedbackResult(false)
            dialog.submit()
            feedbackBridge.feedbackResult(true)
            compare(dialog.toast.text, I18n.tr("cut_submitFail"))
            hideToast()
        }

        function test_resetClearsTheDialog() {
            dialog.emailField.text = "bad"
            dialog.submit()
            dialog.description.textArea.text = "text"
            feedbackBridge.imagesSelected([{"path": "/p/1.jpg", "url": "file:///p/1.jpg"}])
            dialog.toggleChip(0)
            dialog.resetDialog()
            compare(dialog.emailError, false)
            compare(dialog.emailField.text, "")
            compare(dialog.description.text, "")
            compare(dialog.description.pictures.length, 0)
            compare(dialog.selectedCount, 1)  // the options' own selection again
        }

        function test_openedAnewAfterASuccessStaysOpen() {
            dialog.submit()
            feedbackBridge.feedbackResult(true)
            verify(dialog.closeTimer.running)
            dialog.resetDialog()
            verify(!dialog.closeTimer.running)
            compare(closeSpy.count, 0)
            hideToast()
        }

        function test_closeButton() {
            mouseClick(findChild(dialog, "feedbackClose"))
            compare(closeSpy.count, 1)
        }
    }
}
