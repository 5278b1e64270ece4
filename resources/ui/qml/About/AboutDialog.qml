import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import "qrc:/ui/qml/Common"

// The About window: the running version, the update area (a button, or the
// progress of a download and its installation), the links and the footer.
// It drives the update through "UpdateInstance" and moves, minimises and
// closes its own window through "OuterWindow".
Item {
    id: root
    objectName: "aboutDialog"

    // Given by the user centre before the page loads.
    property string i18nName: ""
    property string i18nNameForHelp: ""
    property string currentVersion: ""
    property string latestVersion: ""
    property bool forcedMode: false
    property bool isAppLaunch: false
    property bool showWebVersion: false
    property string i18n: ""
    property string downloadUrl: ""
    // Whether the program knows the server's answer about the latest
    // version; without it the page asks at once.
    property bool versionChecked: true

    // The link hosts, given with the other properties (the program's settings).
    property string productSite: ""
    property string agreementHost: ""
    property string supportHost: ""
    // The help centre's language code (the program's help language).
    property string helpLang: ""

    // Button states.
    readonly property int stateNormal: 0
    readonly property int stateChecking: 1
    readonly property int stateChecked: 2
    readonly property int stateUpdate: 3
    readonly property int stateUpdated: 4
    // The check got no answer: the button says so and checks again.
    readonly property int stateCheckFailed: 5
    // Progress states.
    readonly property int stateDownloading: 0
    readonly property int stateDownloadFailed: 1
    readonly property int stateUpdating: 2
    readonly property int stateUpdateFailed: 3
    // Content types.
    readonly property int contentButton: 0
    readonly property int contentProgress: 1

    property int contentType: contentButton
    property int initialStatus: 0
    readonly property var content: area.item

    width: 716
    height: 498

    function linkAddress(kind) {
        if (kind === 0)
            return productSite
        if (kind === 1)
            return agreementHost + "/agreement/user_agreement_" + i18nName
        if (kind === 2)
            return agreementHost + "/agreement/privacy_policy_" + i18nName
        return supportHost + "/#/?lang=" + helpLang + "&pl=dorvik"
    }
    // A link no web browser takes shows its address instead (the footer
    // line), so the user can open it by hand.
    property string unopenedLink: ""
    function openLink(kind) {
        var address = linkAddress(kind)
        unopenedLink = Qt.openUrlExternally(address) ? "" : address
    }

    function showContent(type, status) {
        initialStatus = status
        if (contentType === type && area.item) {
            area.item.status = status
            return
        }
        contentType = type
    }

    // Escape closes as the close mark does (asking first during an
    // update); a forced update has no close.
    focus: true
    // The window's activation may come as a pop-up's focus change, which
    // gives no item the focus: the page takes it.
    Window.onActiveChanged: {
        if (Window.active)
            forceActiveFocus()
    }
    Keys.onEscapePressed: {
        event.accepted = true
        if (confirm.opened)
            confirm.close()
        else if (!forcedMode)
            closeWindow()
    }

    function closeWindow() {
        if (contentType === contentProgress) {
            confirm.open()
            return
        }
        OuterWindow.close()
        UpdateInstance.closeAboutDialog()
    }

    Component.onCompleted: {
        I18n.loadLocale(i18n)
        if (latestVersion !== "" && latestVersion !== currentVersion) {
            if (isAppLaunch) {
                contentType = contentProgress
                initialStatus = stateDownloading
                UpdateInstance.downloadNewVersion(latestVersion, downloadUrl)
            } else {
                initialStatus = stateUpdate
            }
        } else if (!versionChecked) {
            initialStatus = stateChecking
            if (content && content.check)
                content.check()
        } else {
            initialStatus = stateChecked
        }
    }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: 8
        radius: 24
        color: "#FFFFFF"
        // The shadow is a shader effect: the software scene graph draws the
        // card without it.
        layer.enabled: GraphicsInfo.api === GraphicsInfo.OpenGL
        layer.effect: DropShadow {
            horizontalOffset: 4
            verticalOffset: 4
            radius: 8
            color: "#30000000"
        }

        // The top 48 px drag the window.
        MouseArea {
            property point pressedAt
            width: parent.width
            height: 48
            cursorShape: Qt.SizeAllCursor
            onPressed: pressedAt = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                OuterWindow.x += mouse.x - pressedAt.x
                OuterWindow.y += mouse.y - pressedAt.y
            }
        }

        Item {
            id: titleRow
            x: 30
            y: 20
            width: parent.width - 60
            height: 28
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_AboutDorvik"))
                font.pixelSize: 18
                lineHeight: 28
                lineHeightMode: Text.FixedHeight
                color: "#171717"
            }
            Row {
                anchors.right: parent.right
                spacing: 24
                Text {
                    objectName: "minimiseButton"
                    width: 28
                    height: 28
                    text: "\u2013"
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: OuterWindow.showMinimized()
                    }
                }
                Text {
                    objectName: "closeButton"
                    visible: !root.forcedMode
                    width: 28
                    height: 28
                    text: "\u00D7"
                    font.pixelSize: 24
                    horizontalAlignment: Text.AlignHCenter
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.closeWindow()
                    }
                }
            }
        }

        Rectangle {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: titleRow.bottom
            anchors.topMargin: 32
            width: 84
            height: 84
            radius: 20
            color: "#30CCD8"
            Text {
                anchors.centerIn: parent
                text: "D"
                color: "#FFFFFF"
                font.pixelSize: 44
                font.bold: true
            }
        }
        Text {
            id: versionText
            objectName: "versionText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: logo.bottom
            anchors.topMargin: 16
            text: "V" + root.currentVersion
            font.pixelSize: 16
        }

        Item {
            id: contentArea
            anchors.top: versionText.bottom
            anchors.bottom: links.top
            width: parent.width
            Loader {
                id: area
                anchors.centerIn: parent
                sourceComponent: root.contentType === root.contentButton ? buttonComponent : progressComponent
            }
        }

        FontMetrics {
            id: linkMetrics
            font.pixelSize: 16
        }
        // The four links share one row; where one of them is longer than a
        // quarter of it (a long word of the language), they stand two by two.
        Grid {
            id: links
            readonly property var keys: [QT_TRANSLATE_NOOP("I18n", "cut_EnterOfficial"),
                                         QT_TRANSLATE_NOOP("I18n", "cut_UserAgreement2"),
                                         QT_TRANSLATE_NOOP("I18n", "cut_PrivacyPolicy2"),
                                         QT_TRANSLATE_NOOP("I18n", "cut_HelpCenter")]
            readonly property real widest: {
                var widest = 0
                for (var i = 0; i < keys.length; ++i)
                    widest = Math.max(widest, linkMetrics.advanceWidth(I18n.tr(keys[i])))
                return widest
            }
            anchors.bottom: footer.top
            anchors.bottomMargin: 12
            x: 28
            width: parent.width - 56
            columns: widest <= width / 4 - 8 ? 4 : 2
            rowSpacing: 8
            Repeater {
                model: links.keys
                delegate: Text {
                    width: links.width / links.columns
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: I18n.tr(modelData)
                    font.pixelSize: 16
                    color: "#171717"
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.openLink(index)
                    }
                }
            }
        }
        TextEdit {
            objectName: "linkNotOpened"
            visible: root.unopenedLink !== ""
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            x: 28
            width: parent.width - 56
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            readOnly: true
            selectByMouse: true
            text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_LinkNotOpened")) + " " + root.unopenedLink
            font.pixelSize: 14
            color: "#F33939"
        }
        Text {
            id: footer
            visible: root.unopenedLink === ""
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            anchors.horizontalCenter: parent.horizontalCenter
            text: "\u00A9 Dorvik"
            font.pixelSize: 14
            lineHeight: 22
            lineHeightMode: Text.FixedHeight
            color: Qt.rgba(160 / 255, 163 / 255, 163 / 255, 1)
        }
    }

    ConfirmPopup {
        id: confirm
        objectName: "confirmPopup"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        onConfirmed: UpdateInstance.closeAboutDialog()
    }

    // --- the button ---
    Component {
        id: buttonComponent
        Rectangle {
            id: button
            objectName: "updateButton"
            property int status: root.initialStatus
            property bool loading: false
            readonly property string label: status === root.stateNormal ? I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_CheckForUpdates"))
                                            : status === root.stateChecking ? I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_OnExamination"))
                                            : status === root.stateChecked ? I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_VersionLatest"))
                                            : status === root.stateUpdate ? I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_VersionDetected")) + root.latestVersion
                                            : status === root.stateCheckFailed ? I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_VersionCheckFailed"))
                                            : I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Restart"))
            width: row.implicitWidth + 48
            height: row.implicitHeight + 24
            radius: 20
            color: hover.containsMouse && !loading ? "#454545" : "#171717"
            Behavior on color { ColorAnimation { duration: 120 } }

            function check() {
                if (loading)
                    return
                status = root.stateChecking
                loading = true
                UpdateInstance.getVersionInformation()
            }
            // Opened without a known answer: the check starts with the page.
            Component.onCompleted: {
                if (status === root.stateChecking)
                    check()
            }

            function press() {
                if (loading)
                    return
                loading = false
                if (status === root.stateNormal || status === root.stateChecked || status === root.stateCheckFailed) {
                    check()
                } else if (status === root.stateUpdate) {
                    if (root.downloadUrl === "") {
                        console.log("downloadUrl is null !")
                        return
                    }
                    UpdateInstance.downloadNewVersion(root.latestVersion, root.downloadUrl)
                    root.showContent(root.contentProgress, root.stateDownloading)
                } else if (status === root.stateUpdated) {
                    UpdateInstance.closeAboutDialog()
                    UpdateInstance.restart()
                }
            }

            Row {
                id: row
                anchors.centerIn: parent
                spacing: 8
                // A long answer takes more lines inside the card.
                Text {
                    width: Math.min(implicitWidth, card.width - 56 - 48 - (button.loading ? 28 : 0))
                    text: button.label
                    color: "#FFFFFF"
                    font.pixelSize: 16
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: button.loading
                    width: 20
                    height: 20
                    radius: 10
                    color: "transparent"
                    border.color: "#FFFFFF"
                    border.width: 2
                    RotationAnimation on rotation {
                        running: button.loading
                        from: 0
                        to: 360
                        duration: 800
                        loops: Animation.Infinite
                    }
                }
            }
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: button.loading ? Qt.ArrowCursor : Qt.PointingHandCursor
                onClicked: button.press()
            }
            Connections {
                target: UpdateInstance
                function onUpdateVeriosnInfo(success, curVersion, latestVersion, showWebVersion, downloadUrl) {
                    button.loading = false
                    if (success && downloadUrl !== "") {
                        root.currentVersion = curVersion
                        root.latestVersion = latestVersion
                        root.showWebVersion = showWebVersion
                        root.downloadUrl = downloadUrl
                        button.status = root.stateUpdate
                    } else {
                        button.status = success ? root.stateChecked : root.stateCheckFailed
                    }
                }
            }
        }
    }

    // --- the progress panel ---
    Component {
        id: progressComponent
        Rectangle {
            id: panel
            objectName: "progressPanel"
            property int status: root.initialStatus
            property real value: 0
            property real simulated: 0
            readonly property bool failed: status === root.stateDownloadFailed || status === root.stateUpdateFailed
            readonly property alias simulation: simulation
            property string statusText: ""
            // Why the updater refused the download ("missing", "mismatch"), or "".
            property string refusal: ""
            width: 560
            height: column.implicitHeight + 32
            radius: 16
            color: failed ? "#FFECE8" : "#E8FFFD"

            function setStatus(next) {
                status = next
                if (next === root.stateDownloadFailed && refusal === "missing")
                    statusText = I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Update_unverified"))
                else if (next === root.stateDownloadFailed && refusal === "mismatch")
                    statusText = I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Update_checksum_mismatch"))
                else if (next === root.stateDownloadFailed)
                    statusText = I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Download_failed"))
                else if (next === root.stateUpdateFailed)
                    statusText = I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Update_failed"))
            }
            function showUpdating(v) {
                simulated = v
                value = v
                statusText = I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_aboutdorvik_upgrading")) + " " + Math.floor(v) + "%"
            }
            // One step of the simulated installation.
            function step() {
                if (simulated >= 95) {
                    simulation.stop()
                    return
                }
                showUpdating(simulated + Math.max(0.5, (95 - simulated) / 10))
            }
            function startSimulation() {
                showUpdating(0)
                simulation.restart()
            }
            function retry() {
                value = 0
                refusal = ""
                if (status === root.stateUpdateFailed) {
                    setStatus(root.stateUpdating)
                    startSimulation()
                    UpdateInstance.reInstall()
                } else {
                    setStatus(root.stateDownloading)
                    statusText = ""
                    UpdateInstance.downloadNewVersion(root.latestVersion, root.downloadUrl)
                }
            }

            Component.onCompleted: setStatus(status)

            Timer {
                id: simulation
                interval: 800
                repeat: true
                onTriggered: panel.step()
            }

            Connections {
                target: UpdateInstance
                function onUpdateProgress(progress) {
                    if (panel.status !== root.stateDownloading)
                        return
                    panel.statusText = I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_aboutdorvik_downloading")) + " "
                                       + progress.toFixed(1) + "%"
                    panel.value = progress
                    if (progress === -1) {
                        panel.setStatus(root.stateDownloadFailed)
                    } else if (progress === 100.0) {
                        panel.setStatus(root.stateUpdating)
                        Qt.callLater(panel.startSimulation)
                    }
                }
                function onDownloadRefused(reason) {
                    panel.refusal = reason
                }
                function onInstallationCompleted(success) {
                    simulation.stop()
                    if (success)
                        root.showContent(root.contentButton, root.stateUpdated)
                    else
                        panel.setStatus(root.stateUpdateFailed)
                }
            }

            Column {
                id: column
                x: 20
                y: 16
                width: parent.width - 40
                spacing: 16
                Text {
                    objectName: "progressText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: panel.statusText
                    font.pixelSize: 16
                    color: panel.failed ? "#F33939" : "#171717"
                }
                Rectangle {
                    width: parent.width
                    height: 12
                    radius: 6
                    color: panel.failed ? "#FDCBC4" : "#BFF7F3"
                    Rectangle {
                        objectName: "progressFill"
                        width: parent.width * Math.max(0, Math.min(100, panel.value)) / 100
                        height: parent.height
                        radius: 6
                        color: panel.failed ? "#F33939" : "#30CCD8"
                    }
                }
                Row {
                    objectName: "retryRow"
                    visible: panel.failed
                    height: 24
                    spacing: 8
                    Text {
                        text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_Retry"))
                        font.pixelSize: 14
                    }
                    Text {
                        objectName: "retryButton"
                        width: 20
                        height: 20
                        text: "\u21BB"
                        font.pixelSize: 16
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: panel.retry()
                        }
                    }
                    Text {
                        text: I18n.tr(QT_TRANSLATE_NOOP("I18n", "cut_aboutdorvik_enter_officialwebsite_download"))
                        font.pixelSize: 14
                        color: "#5B5F70"
                    }
                }
            }
        }
    }
}
