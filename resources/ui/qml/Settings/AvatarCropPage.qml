import QtQuick 2.15
import QtQuick.Controls 2.15

// The avatar crop page of the settings dialog, over the dialog: the chosen
// picture in a square frame that the user moves (drag) and zooms (slider);
// Confirm hands the framed square (as the frame shows it, 352 px) as a PNG
// data URL and waits for the model's result, which closes the page
// (finish()). Escape and Cancel close it while nothing is being sent.
Item {
    id: page
    objectName: "avatarCrop"

    // What the page shows texts with (the dialog's tx).
    property var tr: function(key) { return key }
    property string source: ""
    property bool busy: false
    readonly property bool opened: visible

    signal confirmed(string dataUrl)

    visible: false

    function openOn(url) {
        busy = false
        source = url
        zoom.value = 1
        visible = true
        forceActiveFocus()
    }
    function close() {
        if (!busy)
            visible = false
    }
    function finish() {
        busy = false
        visible = false
    }
    function confirm() {
        if (busy || !crop.ready)
            return
        busy = true
        confirmed(crop.toDataURL("image/png"))
    }

    Keys.onEscapePressed: {
        event.accepted = true
        close()
    }

    // The dialog under the page takes no clicks meanwhile.
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "#66000000"
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: column.implicitWidth + 48
        height: column.implicitHeight + 48
        radius: 16
        color: "#FFFFFF"
        border.color: "#EAEAEA"

        Column {
            id: column
            x: 24
            y: 24
            spacing: 16

            Text {
                text: page.tr(QT_TRANSLATE_NOOP("I18n", "cut_ChangeAvatar"))
                font.pixelSize: 18
                font.bold: true
                color: "#171717"
            }

            // The picture, scaled so that the frame (the whole canvas) shows
            // the square of the picture that is uploaded.
            Item {
                width: 352
                height: 352
                Canvas {
                    id: crop
                    objectName: "avatarCropView"
                    anchors.fill: parent
                    // The framed square in picture pixels.
                    property real side: Math.min(picture.sourceSize.width, picture.sourceSize.height) / zoom.value
                    property real cropX: 0
                    property real cropY: 0
                    readonly property bool ready: picture.status === Image.Ready && side > 0

                    function clamp() {
                        cropX = Math.max(0, Math.min(cropX, picture.sourceSize.width - side))
                        cropY = Math.max(0, Math.min(cropY, picture.sourceSize.height - side))
                    }
                    function centre() {
                        cropX = (picture.sourceSize.width - side) / 2
                        cropY = (picture.sourceSize.height - side) / 2
                        requestPaint()
                    }
                    onSideChanged: {
                        clamp()
                        requestPaint()
                    }
                    onPaint: {
                        var ctx = getContext("2d")
                        ctx.fillStyle = "#F4F5F7"
                        ctx.fillRect(0, 0, width, height)
                        if (ready && side > 0)
                            ctx.drawImage(picture, cropX, cropY, side, side, 0, 0, width, height)
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.SizeAllCursor
                        property point last
                        onPressed: last = Qt.point(mouse.x, mouse.y)
                        onPositionChanged: {
                            var scale = crop.side / crop.width
                            crop.cropX -= (mouse.x - last.x) * scale
                            crop.cropY -= (mouse.y - last.y) * scale
                            last = Qt.point(mouse.x, mouse.y)
                            crop.clamp()
                            crop.requestPaint()
                        }
                    }
                }
                // The round avatar the square becomes.
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    radius: width / 2
                    border.color: "#30CCD8"
                    border.width: 2
                }
                Image {
                    id: picture
                    visible: false
                    source: page.source
                    onStatusChanged: {
                        if (status === Image.Ready)
                            crop.centre()
                    }
                }
            }

            Slider {
                id: zoom
                objectName: "avatarZoom"
                width: 352
                from: 1
                to: 4
                value: 1
                enabled: !page.busy
            }

            Row {
                spacing: 8
                anchors.right: parent.right
                Text {
                    visible: page.busy
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.tr(QT_TRANSLATE_NOOP("I18n", "cut_Loading"))
                    color: "#5B5F70"
                }
                Button {
                    objectName: "avatarCropCancel"
                    enabled: !page.busy
                    text: page.tr(QT_TRANSLATE_NOOP("I18n", "cut_Cancel"))
                    onClicked: page.close()
                }
                Button {
                    objectName: "avatarCropConfirm"
                    enabled: !page.busy && crop.ready
                    text: page.tr(QT_TRANSLATE_NOOP("I18n", "cut_Confirm"))
                    onClicked: page.confirm()
                }
            }
        }
    }
}
