import QtQuick 2.15
import "../canvas/common/Words.js" as Words
import "../canvas/shape"
import "../canvas/element"
import "../canvas/upload"

// The expandable panel beside the navigation bar: 312 px while expanded, 0
// while closed (180 ms, out-cubic), content clipped. The shape and element
// panels are created on their first selection and kept (hidden while
// another entry shows); the upload panel exists only while "upload" is
// selected; "template" says that its templates cannot be shown, the other
// entries show placeholders.
Item {
    id: panel
    property QtObject theme
    property bool expanded: true
    property int currentIndex: 0
    property var navModel: []
    property var canvasPaper: null
    property Item toastAnchor: null
    signal toastRequested(string message, string type)

    readonly property string panelKey: currentIndex >= 0 && currentIndex < navModel.length
                                       ? navModel[currentIndex].key : "template"
    readonly property string panelTitle: currentIndex >= 0 && currentIndex < navModel.length
                                         ? navModel[currentIndex].title : qsTr("面板")
    property bool _shapePanelCreated: false
    property bool _elementPanelCreated: false
    readonly property Item shapePanel: shapeLoader.item
    readonly property Item elementPanel: elementLoader.item
    readonly property Item uploadPanel: uploadLoader.item

    width: expanded ? theme.expandPanelWidth : 0
    clip: true
    Behavior on width {
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    function markCreated() {
        if (panelKey === "shape")
            _shapePanelCreated = true
        else if (panelKey === "element")
            _elementPanelCreated = true
    }
    onPanelKeyChanged: markCreated()
    Component.onCompleted: markCreated()

    Rectangle {
        anchors.fill: parent
        color: panel.theme.bgPanel
    }

    // The inner width stays that of the open panel while the width animates.
    Item {
        id: content
        width: panel.theme.expandPanelWidth
        height: parent.height

        Text {
            id: header
            objectName: "sidePanelTitle"
            visible: ["element", "shape", "upload"].indexOf(panel.panelKey) < 0
            x: 16
            y: 16
            height: visible ? implicitHeight : 0
            text: panel.panelTitle
            font.pixelSize: 16
            font.bold: true
            color: panel.theme.textPrimary
        }

        Item {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.visible ? header.bottom : parent.top
            anchors.topMargin: header.visible ? 12 : 0
            anchors.bottom: parent.bottom

            Loader {
                id: shapeLoader
                anchors.fill: parent
                active: panel._shapePanelCreated
                visible: panel.panelKey === "shape"
                sourceComponent: ShapePanel {
                    theme: panel.theme
                    active: panel.expanded && panel.panelKey === "shape"
                    canvasPaper: panel.canvasPaper
                    toastAnchor: panel.toastAnchor
                    onToastRequested: panel.toastRequested(message, type)
                }
            }

            Loader {
                id: elementLoader
                anchors.fill: parent
                active: panel._elementPanelCreated
                visible: panel.panelKey === "element"
                sourceComponent: ElementPanel {
                    theme: panel.theme
                    active: panel.expanded && panel.panelKey === "element"
                    canvasPaper: panel.canvasPaper
                    toastAnchor: panel.toastAnchor
                    onToastRequested: panel.toastRequested(message, type)
                }
            }

            Loader {
                id: uploadLoader
                anchors.fill: parent
                active: panel.panelKey === "upload"
                sourceComponent: UploadImagePanel {
                    theme: panel.theme
                    canvasPaper: panel.canvasPaper
                    onToastRequested: panel.toastRequested(message, type)
                }
            }

            // The recommended templates come from the server's template
            // catalogue, which this version does not reach: the panel says
            // so instead of showing empty cards.
            // (A loader that fills the body sizes its item to the body: the
            // texts sit in an item of their own, inside the panel's margins.)
            Loader {
                anchors.fill: parent
                active: panel.panelKey === "template"
                sourceComponent: Item {
                    Text {
                        objectName: "templateMessage"
                        x: 16
                        width: parent.width - 2 * 16
                        wrapMode: Text.WordWrap
                        text: Words.keepWhole(qsTr("推荐模版需要连接服务器，当前无法显示。"))
                        font.pixelSize: 14
                        color: panel.theme.textMuted
                    }
                }
            }

            Loader {
                anchors.fill: parent
                active: ["ai", "background", "project"].indexOf(panel.panelKey) >= 0
                sourceComponent: Item {
                    Column {
                        x: 16
                        width: parent.width - 2 * 16
                        spacing: 8
                        Text {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: Words.keepWhole(qsTr("「%1」内容区").arg(panel.panelTitle))
                            font.pixelSize: 14
                            color: panel.theme.textPrimary
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: Words.keepWhole(qsTr("占位内容"))
                            font.pixelSize: 12
                            color: panel.theme.textMuted
                        }
                    }
                }
            }
        }
    }
}
