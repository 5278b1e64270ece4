import QtQuick 2.15
import QtQuick.Controls 2.15
import "Words.js" as Words

// What a list shows while it has no cards to show: "loading" (spinner and
// "加载中..."), "empty" ("暂无数据"), "error" (the reason, "加载失败，请稍后重试"
// when there is none, and "重新加载").
Item {
    id: view
    property QtObject theme
    property string listState: "idle"
    property string errorMessage: ""
    signal reloadRequested()

    visible: listState === "loading" || listState === "empty" || listState === "error"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.listState === "loading"
            color: view.theme.accent
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, view.width - 32)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            color: view.theme.textMuted
            text: Words.keepWhole(view.listState === "loading" ? qsTr("加载中...")
                : view.listState === "empty" ? qsTr("暂无数据")
                : (view.errorMessage !== "" ? view.errorMessage : qsTr("加载失败，请稍后重试")))
        }
        Button {
            objectName: "reloadButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.listState === "error"
            text: qsTr("重新加载")
            onClicked: view.reloadRequested()
        }
    }
}
