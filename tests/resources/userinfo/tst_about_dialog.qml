import QtQuick 2.15
import QtTest 1.15
import "qrc:/ui/qml/Common"

// The About page: how it starts, the button's states and clicks, the
// progress panel with its download, installation and retries, the links,
// and closing with and without the confirmation.
Item {
    id: stage
    width: 760
    height: 560

    TestCase {
        id: test
        name: "AboutDialog"
        when: windowShown

        property var about: null

        function open(props) {
            var component = Qt.createComponent("qrc:/ui/qml/About/AboutDialog.qml")
            compare(component.status, Component.Ready, component.errorString())
            var all = {"currentVersion": "1.10.1", "i18nName": "en-US", "productSite": "https://www.dorvik.example",
                       "agreementHost": "https://agree.example", "supportHost": "https://help.example",
                       "helpLang": "en"}
            for (var key in props)
                all[key] = props[key]
            about = createTemporaryObject(component, stage, all)
            verify(about !== null)
            return about
        }

        function init() {
            UpdateInstance.clear()
            OuterWindow.clear()
        }

        function button() {
            compare(about.contentType, about.contentButton)
            var item = findChild(about, "updateButton")
            verify(item !== null)
            return item
        }

        function panel() {
            compare(about.contentType, about.contentProgress)
            var item = findChild(about, "progressPanel")
            verify(item !== null)
            return item
        }

        function test_start_data() {
            return [
                {tag: "same version", latest: "1.10.1", launch: false, type: 0, status: 2, calls: []},
                {tag: "no latest known", latest: "", launch: false, type: 0, status: 2, calls: []},
                {tag: "newer, from the user centre", latest: "1.11.0", launch: false, type: 0, status: 3, calls: []},
                {tag: "newer, from the start-up prompt", latest: "1.11.0", launch: true, type: 1, status: 0,
                 calls: ["downloadNewVersion:1.11.0,https://d/x.exe"]},
                // The program never got the server's answer: the page asks at once.
                {tag: "no answer yet", latest: "", launch: false, type: 0, status: 1, checked: false,
                 calls: ["getVersionInformation"]}
            ]
        }

        function test_start(data) {
            open({"latestVersion": data.latest, "isAppLaunch": data.launch, "downloadUrl": "https://d/x.exe",
                  "versionChecked": data.checked === undefined ? true : data.checked})
            compare(about.contentType, data.type)
            var content = data.type === 0 ? button() : panel()
            compare(content.status, data.status)
            compare(UpdateInstance.calls, data.calls)
            compare(findChild(about, "versionText").text, "V1.10.1")
        }

        function test_buttonLabels() {
            open({"latestVersion": "1.11.0"})
            var b = button()
            compare(b.label, I18n.tr("cut_VersionDetected") + "1.11.0")
            b.status = about.stateNormal
            compare(b.label, I18n.tr("cut_CheckForUpdates"))
            b.status = about.stateChecking
            compare(b.label, I18n.tr("cut_OnExamination"))
            b.status = about.stateChecked
            compare(b.label, I18n.tr("cut_VersionLatest"))
            b.status = about.stateUpdated
            compare(b.label, I18n.tr("cut_Restart"))
            b.status = about.stateCheckFailed
            compare(b.label, I18n.tr("cut_VersionCheckFailed"))
        }

        function test_checkAgain_data() {
            return [
                {tag: "newer with an address", success: true, url: "https://d/y.exe", status: 3},
                {tag: "no address", success: true, url: "", status: 2},
                // A check without an answer says so; it never claims the latest version.
                {tag: "failed", success: false, url: "https://d/y.exe", status: 5}
            ]
        }

        function test_checkAgain(data) {
            open({"latestVersion": "1.10.1"})
            var b = button()
            b.press()
            compare(b.status, about.stateChecking)
            verify(b.loading)
            compare(UpdateInstance.calls, ["getVersionInformation"])
            b.press()  // no clicks while checking
            compare(UpdateInstance.calls, ["getVersionInformation"])
            UpdateInstance.updateVeriosnInfo(data.success, "1.10.1", "1.12.0", true, data.url)
            compare(b.status, data.status)
            verify(!b.loading)
            if (data.status === 3) {
                compare(about.latestVersion, "1.12.0")
                compare(about.downloadUrl, data.url)
                compare(about.showWebVersion, true)
            }
        }

        function test_updateWithoutAnAddressStays() {
            open({"latestVersion": "1.11.0", "downloadUrl": ""})
            button().press()
            compare(UpdateInstance.calls, [])
            compare(about.contentType, about.contentButton)
        }

        function test_downloadInstallRestart() {
            open({"latestVersion": "1.11.0", "downloadUrl": "https://d/x.exe"})
            button().press()
            compare(UpdateInstance.calls, ["downloadNewVersion:1.11.0,https://d/x.exe"])
            var p = panel()
            compare(p.status, about.stateDownloading)
            UpdateInstance.updateProgress(99.9)
            compare(findChild(p, "progressText").text, I18n.tr("cut_aboutdorvik_downloading") + " 99.9%")
            UpdateInstance.updateProgress(100.0)
            compare(findChild(p, "progressText").text, I18n.tr("cut_aboutdorvik_downloading") + " 100.0%")
            compare(p.status, about.stateUpdating)
            tryCompare(p.simulation, "running", true)  // started on the next turn of the event loop
            compare(p.value, 0)
            p.step()
            compare(p.value, 9.5)
            compare(findChild(p, "progressText").text, I18n.tr("cut_aboutdorvik_upgrading") + " 9%")
            p.step()
            compare(p.value, 18.05)
            for (var i = 0; i < 60; ++i)
                p.step()
            verify(p.value > 95 && p.value < 95.5, "just above 95: " + p.value)
            verify(!p.simulation.running)
            // Progress after the download is over is not shown.
            UpdateInstance.updateProgress(12)
            verify(p.value > 95)
            UpdateInstance.installationCompleted(true)
            var b = button()
            compare(b.status, about.stateUpdated)
            UpdateInstance.clear()
            b.press()
            compare(UpdateInstance.calls, ["closeAboutDialog", "restart"])
        }

        function test_downloadFailureAndRetry() {
            open({"latestVersion": "1.11.0", "isAppLaunch": true, "downloadUrl": "https://d/x.exe"})
            var p = panel()
            UpdateInstance.clear()
            UpdateInstance.updateProgress(42)
            UpdateInstance.updateProgress(-1)
            compare(p.status, about.stateDownloadFailed)
            verify(p.failed)
            verify(findChild(p, "retryRow").visible)
            compare(findChild(p, "progressText").text, I18n.tr("cut_Download_failed"))
            compare(findChild(p, "progressText").color, "#f33939")
            p.retry()
            compare(p.status, about.stateDownloading)
            compare(p.value, 0)
            compare(p.statusText, "")
            verify(!findChild(p, "retryRow").visible)
            compare(UpdateInstance.calls, ["downloadNewVersion:1.11.0,https://d/x.exe"])
        }

        // A refused download says why, in place of the plain failure; a
        // retry forgets the reason.
        function test_refusedDownloadSaysWhy_data() {
            return [
                {tag: "no checksum", reason: "missing", key: "cut_Update_unverified"},
                {tag: "another package", reason: "mismatch", key: "cut_Update_checksum_mismatch"}
            ]
        }

        function test_refusedDownloadSaysWhy(data) {
            open({"latestVersion": "1.11.0", "isAppLaunch": true, "downloadUrl": "https://d/x.exe"})
            var p = panel()
            UpdateInstance.downloadRefused(data.reason)
            UpdateInstance.updateProgress(-1)
            compare(p.status, about.stateDownloadFailed)
            compare(findChild(p, "progressText").text, I18n.tr(data.key))
            verify(findChild(p, "retryRow").visible)
            p.retry()
            UpdateInstance.updateProgress(-1)
            compare(findChild(p, "progressText").text, I18n.tr("cut_Download_failed"))
        }

        function test_installFailureAndRetry() {
            open({"latestVersion": "1.11.0", "isAppLaunch": true, "downloadUrl": "https://d/x.exe"})
            var p = panel()
            UpdateInstance.updateProgress(100.0)
            UpdateInstance.installationCompleted(false)
            compare(p.status, about.stateUpdateFailed)
            compare(findChild(p, "progressText").text, I18n.tr("cut_Update_failed"))
            UpdateInstance.clear()
            p.retry()
            compare(p.status, about.stateUpdating)
            compare(UpdateInstance.calls, ["reInstall"])
            verify(p.simulation.running)
        }

        function test_links_data() {
            return [
                {tag: "official site", kind: 0, url: "https://www.dorvik.example"},
                {tag: "agreement", kind: 1, url: "https://agree.example/agreement/user_agreement_en-US"},
                {tag: "privacy", kind: 2, url: "https://agree.example/agreement/privacy_policy_en-US"},
                {tag: "help", kind: 3, url: "https://help.example/#/?lang=en&pl=dorvik"}
            ]
        }

        function test_links(data) {
            open({})
            compare(about.linkAddress(data.kind), data.url)
        }

        function test_closeWithTheButtonShown() {
            open({"latestVersion": "1.10.1"})
            mouseClick(findChild(about, "closeButton"))
            compare(OuterWindow.calls, ["close"])
            compare(UpdateInstance.calls, ["closeAboutDialog"])
        }

        function test_closeDuringTheDownloadAsksFirst_data() {
            return [
                {tag: "exit", choice: "confirmExit", closes: true},
                {tag: "continue", choice: "confirmContinue", closes: false},
                {tag: "close icon", choice: "confirmClose", closes: false}
            ]
        }

        function test_closeDuringTheDownloadAsksFirst(data) {
            open({"latestVersion": "1.11.0", "isAppLaunch": true, "downloadUrl": "https://d/x.exe"})
            UpdateInstance.clear()
            about.closeWindow()
            var popup = findChild(about, "confirmPopup")
            tryCompare(popup, "opened", true)
            compare(OuterWindow.calls, [])
            mouseClick(findChild(popup.contentItem, data.choice))
            tryCompare(popup, "visible", false)
            compare(UpdateInstance.calls, data.closes ? ["closeAboutDialog"] : [])
            compare(OuterWindow.calls, [])
            compare(about.contentType, about.contentProgress)
        }

        // Escape does what the close mark does; during a download it asks,
        // and a second Escape closes the question only; a forced update
        // stays.
        function test_escape_data() {
            return [
                {tag: "version shown", props: {"latestVersion": "1.10.1"}, window: ["close"],
                 update: ["closeAboutDialog"], asks: false},
                {tag: "during the download", props: {"latestVersion": "1.11.0", "isAppLaunch": true,
                 "downloadUrl": "https://d/x.exe"}, window: [], update: [], asks: true},
                {tag: "forced update", props: {"latestVersion": "1.11.0", "isAppLaunch": true, "forcedMode": true,
                 "downloadUrl": "https://d/x.exe"}, window: [], update: [], asks: false}
            ]
        }

        function test_escape(data) {
            open(data.props)
            UpdateInstance.clear()
            tryVerify(function() { return about.activeFocus })
            keyClick(Qt.Key_Escape)
            var popup = findChild(about, "confirmPopup")
            tryCompare(popup, "opened", data.asks)
            if (data.asks) {
                keyClick(Qt.Key_Escape)
                tryCompare(popup, "visible", false)
            }
            compare(OuterWindow.calls, data.window)
            compare(UpdateInstance.calls, data.update)
        }

        function test_forcedModeHasNoCloseButton() {
            open({"latestVersion": "1.11.0", "isAppLaunch": true, "forcedMode": true, "downloadUrl": "https://d/x.exe"})
            compare(findChild(about, "closeButton").visible, false)
            mouseClick(findChild(about, "minimiseButton"))
            compare(OuterWindow.calls, ["showMinimized"])
        }
    }
}
