pragma Singleton
import QtQuick 2.15

// Translation helper of the QML pages: tr(key) gives the program's
// translation of a "cut_" key (the key itself when there is none);
// loadLocale(name) records the page language the program loaded.
QtObject {
    property string currentLocale: ""

    function tr(key) {
        return qsTranslate("I18n", key)
    }

    function loadLocale(name) {
        if (name !== undefined && name !== null)
            currentLocale = name
    }
}
