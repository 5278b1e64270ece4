import QtQuick 2.15

// Shows one box at a time. alert(msg) opens the first box ("cancel",
// "other", "ok"); "other" opens a second box whose "cancel" returns to the
// first; any other answer, or a box's close button, ends the chain.
Item {
    id: layer

    signal close()
    property var current: null
    property string message: ""

    implicitWidth: current ? current.implicitWidth : 0
    implicitHeight: current ? current.implicitHeight : 0

    Component {
        id: boxComponent
        MsgBox {}
    }

    function openBox(config) {
        if (current) {
            current.destroy()
            current = null
        }
        var box = boxComponent.createObject(layer, config)
        box.resolved.connect(function(role) { layer.answer(box, role) })
        box.closed.connect(function() { layer.finish() })
        current = box
        return box
    }

    function alert(msg) {
        message = msg
        return openBox({
            "title": "提示",
            "message": msg,
            "source": "main",
            "buttons": [{ "text": "取消", "role": "cancel" },
                        { "text": "丢弃", "role": "other" },
                        { "text": "确定", "role": "ok" }]
        })
    }

    function answer(box, role) {
        if (box.source === "main" && role === "other") {
            openBox({
                "title": "提示2",
                "message": message,
                "source": "confirm2",
                "buttons": [{ "text": "取消", "role": "cancel" },
                            { "text": "确定", "role": "ok" }]
            })
            return
        }
        if (box.source === "confirm2" && role === "cancel") {
            alert(message)
            return
        }
        finish()
    }

    function finish() {
        if (current) {
            current.destroy()
            current = null
        }
        layer.close()
    }
}
