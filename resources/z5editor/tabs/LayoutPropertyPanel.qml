import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The layout of the current selection, in the paper's unit (millimetres, or
// inches when its unitMode is 1) and degrees: X and Y of its top-left corner, width and height (a single item keeps its
// proportions while the lock is on; a group or several items always scale
// uniformly), the angle, six alignments and two flips.
//
// A single item takes the typed values directly; a group or several items
// go through the paper's selection frame, where dragging a label sideways
// scrubs the value as one undo step. Alignment places one item or group on
// the printable area and several items on their common frame.
Rectangle {
    id: panel
    property QtObject theme
    property var paper: null

    readonly property int kind: paper ? paper.selectionKind : 0
    // A group or several items: edited through the selection frame.
    readonly property bool outer: kind === 2 || kind === 3
    readonly property var item: paper && kind !== 0 ? paper.selectedItem : null
    // The selected items: a new selection drops what was typed for the last.
    readonly property var selection: paper ? paper.selectedItems : null
    readonly property bool editable: outer || (item !== null && !item.locked)
    readonly property real pxPerMm: paper && paper.pxPerMm > 0 ? paper.pxPerMm : 1
    // The unit the lengths are shown and typed in: paper pixels per unit,
    // its symbol, the decimals and scrub step that suit it.
    readonly property bool inches: paper !== null && paper.unitMode === 1
    readonly property real pxPerUnit: pxPerMm * (inches ? 25.4 : 1)
    // The unit's name as the settings' unit box gives it.
    readonly property string unitSymbol: inches ? qsTranslate("JxSetting", "cut_Inch") : qsTranslate("JxSetting", "cut_Mm")
    readonly property int lengthDecimals: inches ? 2 : 1
    readonly property real lengthStep: inches ? 0.01 : 0.1

    // The frame of a group or several items, read again whenever it moves.
    property rect visualRect: Qt.rect(0, 0, 0, 0)
    property rect frameRect: Qt.rect(0, 0, 0, 0)
    property real frameRotation: 0

    readonly property real xUnits: (outer ? visualRect.x : (item ? item.ix : 0)) / pxPerUnit
    readonly property real yUnits: (outer ? visualRect.y : (item ? item.iy : 0)) / pxPerUnit
    readonly property real wUnits: (outer ? frameRect.width : (item ? item.iw : 0)) / pxPerUnit
    readonly property real hUnits: (outer ? frameRect.height : (item ? item.ih : 0)) / pxPerUnit
    readonly property real angle: outer ? frameRotation : (item ? item.irot : 0)

    function refresh() {
        if (!paper || !outer)
            return
        visualRect = paper.outerSelectionVisualRect()
        frameRect = paper.outerSelectionFrameRect()
        frameRotation = paper.outerSelectionRotation()
    }

    // One edited value: "x", "y", "w", "h" in the shown unit, "r" in degrees.
    function apply(key, v) {
        if (!paper)
            return
        if (outer) {
            refresh()
            var px = v * pxPerUnit
            if (key === "x")
                paper.setOuterSelectionPos(px, visualRect.y)
            else if (key === "y")
                paper.setOuterSelectionPos(visualRect.x, px)
            else if (key === "w")
                paper.setOuterSelectionSize(px, frameRect.height)
            else if (key === "h")
                paper.setOuterSelectionSize(frameRect.width, px)
            else if (key === "r")
                paper.setOuterSelectionRotation(v)
            refresh()
            return
        }
        var it = item
        if (!it || it.locked)
            return
        var x = it.ix, y = it.iy, w = it.iw, h = it.ih, r = it.irot
        if (key === "x")
            x = v * pxPerUnit
        else if (key === "y")
            y = v * pxPerUnit
        else if (key === "w") {
            var nw = v * pxPerUnit
            if (it.aspectRatioLocked && w > 0)
                h = h * nw / w
            w = nw
        } else if (key === "h") {
            var nh = v * pxPerUnit
            if (it.aspectRatioLocked && h > 0)
                w = w * nh / h
            h = nh
        } else if (key === "r")
            r = v
        it.applyLayoutGeometry(x, y, w, h, r)
    }

    function beginScrub() {
        if (!paper || !outer)
            return
        paper.beginOuterPropertyGesture()
        paper.setLayoutPropertyDragging(true)
    }
    function endScrub() {
        if (!paper)
            return
        paper.setLayoutPropertyDragging(false)
        paper.endOuterPropertyGesture()
        refresh()
    }

    function align(key) {
        if (!paper)
            return
        if (outer)
            paper.alignOuterSelection(key)
        else
            paper.alignSelection(key)
        refresh()
    }

    function flip(axis) {
        if (!paper)
            return
        paper.flipSelection(axis)
        refresh()
    }

    visible: kind !== 0
    implicitWidth: column.implicitWidth + 24
    height: column.implicitHeight + 24
    radius: theme.radiusMd
    color: theme.bgPanel
    border.color: theme.border

    Connections {
        target: panel.paper
        ignoreUnknownSignals: true
        function onSelectionChanged() { panel.refresh() }
        function onSelectedItemChanged() { panel.refresh() }
        function onOuterSelectionRectChanged() { panel.refresh() }
    }
    onPaperChanged: refresh()
    onKindChanged: refresh()

    // Presses on the panel's background stay off the paper beneath it.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        RowLayout {
            spacing: 6
            Text {
                text: qsTr("布局")
                font.pixelSize: 14
                font.bold: true
                color: panel.theme.textPrimary
            }
            Text {
                objectName: "layoutUnit"
                text: "(" + panel.unitSymbol + ")"
                font.pixelSize: 12
                color: panel.theme.textSecondary
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 8
            rowSpacing: 6
            enabled: panel.editable

            PropertyField {
                objectName: "layoutX"
                Layout.fillWidth: true
                theme: panel.theme
                label: "X"
                subject: panel.selection
                value: panel.xUnits
                decimals: panel.lengthDecimals
                step: panel.lengthStep
                scrubEnabled: panel.outer
                onEdited: panel.apply("x", value)
                onScrubStarted: panel.beginScrub()
                onScrubMoved: panel.apply("x", value)
                onScrubFinished: panel.endScrub()
            }
            PropertyField {
                objectName: "layoutY"
                Layout.fillWidth: true
                theme: panel.theme
                label: "Y"
                subject: panel.selection
                value: panel.yUnits
                decimals: panel.lengthDecimals
                step: panel.lengthStep
                scrubEnabled: panel.outer
                onEdited: panel.apply("y", value)
                onScrubStarted: panel.beginScrub()
                onScrubMoved: panel.apply("y", value)
                onScrubFinished: panel.endScrub()
            }
            PropertyField {
                objectName: "layoutWidth"
                Layout.fillWidth: true
                theme: panel.theme
                label: "W"
                subject: panel.selection
                value: panel.wUnits
                minimum: panel.lengthStep
                decimals: panel.lengthDecimals
                step: panel.lengthStep
                scrubEnabled: panel.outer
                onEdited: panel.apply("w", value)
                onScrubStarted: panel.beginScrub()
                onScrubMoved: panel.apply("w", value)
                onScrubFinished: panel.endScrub()
            }
            PropertyField {
                objectName: "layoutHeight"
                Layout.fillWidth: true
                theme: panel.theme
                label: "H"
                subject: panel.selection
                value: panel.hUnits
                minimum: panel.lengthStep
                decimals: panel.lengthDecimals
                step: panel.lengthStep
                scrubEnabled: panel.outer
                onEdited: panel.apply("h", value)
                onScrubStarted: panel.beginScrub()
                onScrubMoved: panel.apply("h", value)
                onScrubFinished: panel.endScrub()
            }
            PropertyField {
                objectName: "layoutRotation"
                Layout.fillWidth: true
                theme: panel.theme
                label: "\u00B0"
                subject: panel.selection
                value: panel.angle
                minimum: -360
                maximum: 360
                scrubEnabled: panel.outer
                onEdited: panel.apply("r", value)
                onScrubStarted: panel.beginScrub()
                onScrubMoved: panel.apply("r", value)
                onScrubFinished: panel.endScrub()
            }
            // Proportions of a single item; a group or several items
            // always keep theirs.
            WrapButton {
                objectName: "layoutAspectLock"
                Layout.fillWidth: true
                visible: !panel.outer && panel.item !== null
                highlighted: panel.item ? panel.item.aspectRatioLocked : false
                text: qsTr("锁定比例")
                onClicked: {
                    if (panel.item)
                        panel.item.aspectRatioLocked = !panel.item.aspectRatioLocked
                }
            }
        }

        Text {
            text: qsTr("对齐")
            font.pixelSize: 12
            color: panel.theme.textSecondary
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 6
            columnSpacing: 4
            enabled: panel.editable
            Repeater {
                model: [
                    { key: "left", glyph: "\u21E4", tip: qsTr("左对齐") },
                    { key: "hCenter", glyph: "\u2194", tip: qsTr("水平居中") },
                    { key: "right", glyph: "\u21E5", tip: qsTr("右对齐") },
                    { key: "top", glyph: "\u2912", tip: qsTr("顶部对齐") },
                    { key: "vCenter", glyph: "\u2195", tip: qsTr("垂直居中") },
                    { key: "bottom", glyph: "\u2913", tip: qsTr("底部对齐") }
                ]
                delegate: Button {
                    objectName: "align_" + modelData.key
                    Layout.fillWidth: true
                    implicitWidth: 28
                    implicitHeight: 28
                    text: modelData.glyph
                    ToolTip.visible: hovered
                    ToolTip.text: modelData.tip
                    onClicked: panel.align(modelData.key)
                }
            }
        }

        Text {
            text: qsTr("翻转")
            font.pixelSize: 12
            color: panel.theme.textSecondary
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            enabled: panel.editable
            WrapButton {
                objectName: "flipHorizontal"
                Layout.fillWidth: true
                text: qsTr("水平翻转")
                onClicked: panel.flip("horizontal")
            }
            WrapButton {
                objectName: "flipVertical"
                Layout.fillWidth: true
                text: qsTr("垂直翻转")
                onClicked: panel.flip("vertical")
            }
        }
    }
}
