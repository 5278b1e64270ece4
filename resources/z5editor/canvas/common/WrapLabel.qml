import QtQuick 2.15
import "Words.js" as Words

// A label that never elides: it takes its one-line width while that fits in
// `maxWidth`, else wraps at word boundaries into lines of even length, so
// Chinese or Japanese text (which may break between any two characters)
// never leaves one character alone on the last line; a katakana word is
// never broken. It shows `plainText` (its `text` is that text with its
// katakana words joined). A word wider than
// `maxWidth` shrinks the font, down to `minimumPixelSize`; `wordWidth` is
// the widest word at the size shown, the least room the label needs.
Text {
    id: label
    property string plainText
    property real maxWidth: 100
    property int pixelSize: 12
    property int minimumPixelSize: pixelSize
    readonly property real wordWidth: _wordWidth

    property real _wordWidth: 0
    property bool _fitting: false

    text: Words.keepWhole(plainText)
    wrapMode: Text.WordWrap
    font.pixelSize: pixelSize

    function fit() {
        if (_fitting)
            return
        _fitting = true
        var room = Math.max(1, maxWidth)
        font.pixelSize = pixelSize
        // At a width of one pixel every word has a line of its own.
        width = 1
        while (contentWidth > room && font.pixelSize > minimumPixelSize)
            font.pixelSize = font.pixelSize - 1
        _wordWidth = Math.ceil(contentWidth)
        var full = Math.ceil(implicitWidth)
        width = room
        var lines = lineCount
        // The narrowest width that keeps the lines the whole room takes:
        // the one-line width when that fits, else lines of even length.
        var w = lines <= 1 ? Math.min(full, room) : Math.max(_wordWidth, Math.ceil(full / lines))
        for (; w < room; ++w) {
            width = w
            if (lineCount <= lines)
                break
        }
        if (w >= room)
            width = room
        _fitting = false
    }

    onTextChanged: fit()
    // The room changes while a layout places the label: fitting then
    // would change its height inside that layout pass.
    onMaxWidthChanged: Qt.callLater(fit)
    onPixelSizeChanged: fit()
    onMinimumPixelSizeChanged: fit()
    onFontChanged: fit()
    Component.onCompleted: fit()
}
