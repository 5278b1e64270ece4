import QtQuick 2.15
import "qrc:/ui/qml/Common"

// Host page of the mat-setting window: a loader that swaps between the mat
// list, the alignment aid page, the big cut picture and the alignment
// calibration page. The program talks only to this page.
Item {
    id: root

    readonly property string platePage: "qrc:/ui/qml/PadSetting/PlateSetting.qml"
    readonly property string alignPage: "qrc:/ui/qml/PadSetting/AlignSetting.qml"
    readonly property string imagePage: "qrc:/ui/qml/Common/BigImageView.qml"
    readonly property string caliPage: "qrc:/calication/Calication.qml"

    property var currentItem: null
    property var oktn: null
    property string jsonData: ""
    property bool showAlign: false
    property int selectIndex: padIndexOf(typeof webBridge !== "undefined" ? webBridge : null)
    readonly property alias page: loader.item

    signal confirmed(int type, bool record)
    signal closePadSettingWidget()
    signal skipAlign()
    // The alignment frame was cut or skipped on the calibration page.
    signal alignFrameClosed()

    function padIndexOf(bridge) {
        var index = bridge ? bridge.selectPadIndex : undefined
        return (index === undefined || index === null || index === 0) ? -1 : index
    }

    function load(url) {
        loader.source = ""
        loader.source = url
        return loader.item
    }

    function onReload(json) {
        if (loader.item && typeof loader.item.onReload === "function")
            loader.item.onReload(json)
    }

    function showAlignSet(json) {
        jsonData = json
        showAlign = true
        var align = load(alignPage)
        if (!align)
            return
        align.jumpPadSeting.connect(showPlateSetting)
        align.selectPad = selectIndex
        align.skipAlign.connect(function () {
            root.skipAlign()
            root.showAlign = false
        })
    }

    function showPlateSetting() {
        var list = load(platePage)
        if (list)
            list.onReload(jsonData, showAlign)
    }

    function showBigImage() {
        load(imagePage)
    }

    function updateBigImage(url) {
        if (loader.item && loader.source.toString() === imagePage)
            loader.item.setImage(url)
    }

    function showCail(enterAlignFromMake) {
        var cali = load(caliPage)
        if (!cali)
            return
        cali.selectPad = selectIndex
        cali.enterAlignFromMake = enterAlignFromMake
        cali.queryAlignMaterial()
        cali.reset()
        cali.initAllMaterial()
        cali.returnPad.connect(showPlateSetting)
        cali.closeWin.connect(function () {
            root.skipAlign()
            if (enterAlignFromMake)
                root.alignFrameClosed()
            root.closePadSettingWidget()
        })
    }

    // The picture page asks for this on a click: the window closes.
    function showMainPage() {
        closePadSettingWidget()
    }

    function pageLoaded() {
        loads += 1
        var item = loader.item
        oktn = item.okButton !== undefined ? item.okButton : null
        if (loader.source.toString() === platePage) {
            item.closePadSettingWidget.connect(root.closePadSettingWidget)
            item.cancelClick.connect(function () {
                if (root.showAlign)
                    root.showAlignSet(root.jsonData)
                else
                    root.closePadSettingWidget()
            })
            item.confirmed.connect(function (type, record) {
                root.confirmed(type, record)
                root.selectIndex = type
            })
        }
        if (item.currentItemUpdated !== undefined)
            item.currentItemUpdated.connect(function (current) { root.currentItem = current })
    }

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    // Under the page, changing (invisibly) with each page loaded: the whole
    // window is drawn anew when the page changes (the software renderer's
    // update of a page that goes misses the one-pixel edges of its
    // controls, which stayed painted beside the next page). Not under the
    // big picture, whose window is transparent.
    property int loads: 0
    Rectangle {
        anchors.fill: parent
        visible: loader.source.toString() !== root.imagePage
        color: root.loads % 2 === 0 ? "#FFFFFF" : "#FEFEFE"
    }

    Loader {
        id: loader
        anchors.fill: parent
        source: root.platePage
        onLoaded: root.pageLoaded()

        // The picture page calls this on its parent.
        function showMainPage() {
            root.showMainPage()
        }
    }
}
