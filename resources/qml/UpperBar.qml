import QtQuick 2.15
import QtQuick.Layouts 1.15
import JxenCore 1.0
import NuvoCore 1.0
import "qrc:/calication"
import "qrc:/ui/qml/Common"

// The strip above the main window's pages: the make steps' back button and
// title, or the canvas row with the project name, Save and Make. Messages of
// the program arrive through CommonManager.recvFromQt and handelMsg.
Item {
    id: root

    objectName: CommonManager.projectName !== "" ? CommonManager.projectName : qsTr("cut_Untitled")
    property bool makeVislable: false
    property bool saveVisable: false
    property bool designTool: false
    property int currentStackIndex: CommonManager.upperBarIndex
    property string title: CommonManager.titleText
    property alias makeButton: makeBtn

    function handelMsg(id, data) {
        try {
            if (typeof data === "object" && data !== null) {
                if (id === "make")
                    makeVislable = data.make
                else if (id === "save")
                    saveVisable = data.save
                return
            }
            if (typeof data !== "string")
                return
            var message = JSON.parse(data)
            if (id === "MakeEnableCheck") {
                if (message.isVilable !== undefined)
                    makeVislable = (message.isVilable === "0")
            } else if (id === "CanvasItemChange") {
                if (message.isEmpty !== undefined)
                    saveVisable = (message.isEmpty === '0')
            } else if (id === "onGetConfigValue") {
                designTool = (message.designTool === '1')
            }
        } catch (e) {
        }
    }

    Connections {
        target: CommonManager
        function onRecvFromQt(id, data) { root.handelMsg(id, data) }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"

        BottomLine {
            color: "#edebeb"
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: root.currentStackIndex

        // Make steps.
        Item {
            RoundIconButton {
                width: 24
                height: 24
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/title_bar/title_retrun.png"
                visible: !CommonManager.guide
                onClicked: CommonManager.sendMsgToWeb("MainPage", "onPreviousClick")
            }

            Text {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 120)
                text: root.title
                font.pixelSize: 16
                color: "#171717"
                elide: Text.ElideRight
            }
        }

        // Canvas.
        Item {
            CaliButton {
                width: 120
                height: 28
                radius: 340
                color: "#23d0d8"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                visible: root.designTool
                title.text: "导入SVG"
                title.color: "#FFFFFF"
                onClicked: CommonManager.sendMsg("importSVG", "")
            }

            Text {
                anchors.centerIn: parent
                text: root.objectName
                font.pixelSize: 16
                color: "#171717"
                elide: Text.ElideRight
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                CaliButton {
                    width: 120
                    height: 28
                    radius: 340
                    color: "#23d0d8"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.designTool
                    title.text: "短语上传"
                    title.color: "#FFFFFF"
                    onClicked: CommonManager.sendMsg("uploadPhrase", "")
                }

                CaliButton {
                    width: 120
                    height: 28
                    radius: 340
                    color: "#23d0d8"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.designTool
                    title.text: "项目上传"
                    title.color: "#FFFFFF"
                    onClicked: CommonManager.sendMsg("uploadProject", "")
                }

                Item {
                    id: saveBtn
                    width: Math.max(70, saveText.implicitWidth + saveIcon.width + 15)
                    height: 28
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: root.saveVisable
                    opacity: root.saveVisable ? 1 : 0.3

                    Row {
                        anchors.centerIn: parent
                        spacing: 4

                        Image {
                            id: saveIcon
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/images/title_bar/save.png"
                        }

                        Text {
                            id: saveText
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("cut_Save")
                            font.pixelSize: 14
                            color: "#23D0D8"
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: saveBtn.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: CommonManager.sendMsg("showSaveProjectView", JSON.stringify({ "type": 1 }))
                    }
                }

                Rectangle {
                    width: 2 + 20
                    height: 24
                    color: "transparent"
                    anchors.verticalCenter: parent.verticalCenter

                    Rectangle {
                        anchors.right: parent.right
                        width: 2
                        height: 24
                        color: "#EDEBEB"
                    }
                }

                CaliButton {
                    id: makeBtn
                    // As wide as its word needs ("Изготовить"), 70 at least.
                    width: Math.max(minWidth, title.implicitWidth + 24)
                    height: 28
                    minWidth: 70
                    anchors.verticalCenter: parent.verticalCenter
                    color: root.makeVislable ? "#23d0d8" : "#4D23d0d8"
                    title.text: qsTr("cut_Make")
                    title.color: "#FFFFFF"
                    onClicked: {
                        if (root.makeVislable)
                            CommonManager.sendMsgToWeb("MainPage", "makeClick", CommonManager.canvasNeedSave)
                    }
                    onEntered: {
                        if (root.makeVislable)
                            CommonManager.sendMsg("makeBtnMouseEvent", "mouseEnter")
                    }
                    onPressed: CommonManager.sendMsg("makeBtnMouseEvent", "mouseDown")
                    onExited: CommonManager.sendMsg("makeBtnMouseEvent", "mouseLeave")
                }

                Item {
                    width: 30 - 12
                    height: 1
                }
            }
        }
    }

    // While the beginner guide runs the strip is dimmed and takes no input.
    Rectangle {
        z: 99
        anchors.fill: parent
        visible: CommonManager.guideOverlay
        color: Qt.rgba(0, 0, 0, 100 / 255)

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            onPressed: mouse.accepted = true
            onReleased: mouse.accepted = true
            onPositionChanged: mouse.accepted = true
        }
    }
}
