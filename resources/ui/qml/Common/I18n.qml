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
}
