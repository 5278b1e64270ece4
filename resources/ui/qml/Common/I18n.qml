pragma Singleton
import QtQuick 2.15

// Translation helper of the QML pages: tr(key) gives the program's
// translation of a "cut_" key (the English text where the language has none,
// the key itself when no language has one); loadLocale(name) records the page
// language the program loaded. A binding that shows tr(key) reads
// currentLocale too, so it is evaluated again when a page is given its
// language after it was made.
QtObject {
    property string currentLocale: ""

    function tr(key) {
        void currentLocale  // read, so that the binding follows the language
        return qsTranslate("I18n", key)
    }

    function loadLocale(name) {
        if (name !== undefined && name !== null)
            currentLocale = name
    }

    // A size text made by a pattern of its own, with a Latin "x" or "*"
    // between its numbers ("21.60x30.48cm(A4)"), as a page shows it. In a
    // right-to-left language the numbers around a Latin "x" would run
    // together left to right, so the height came first from the right: each
    // such sign gets a right-to-left mark on both sides and the text starts
    // with one, so that a Text lays it out right to left (and aligns it so)
    // and it reads from the right width, sign, height, unit, as the widgets'
    // NumberText::shownSize. Other languages, texts without such a sign and
    // texts already shown so stay as they are; what the program sent is not
    // changed.
    function shownSize(text) {
        void currentLocale
        var s = String(text)
        if (Qt.locale().textDirection !== Qt.RightToLeft || s.charAt(0) === "\u200f")
            return s
        var marked = s.replace(/[*\u00d7]/g, "\u200f$&\u200f")
                      .replace(/(^|[^A-Za-z])x(?![A-Za-z])/g, "$1\u200fx\u200f")
        return marked === s ? s : "\u200f" + marked
    }
}
