import QtQuick 2.15

// Translates the texts of the QML account pages from the table compiled into
// the program. get() answers "[[" + key + "]]" for anything it cannot find.
QtObject {
    id: translator

    property var translations: ({})
    property string currentLocale: "en_US"

    function tr(key) {
        return translator.get(key)
    }

    // Switches the locale at once and (re)reads the whole table; a failed
    // read keeps the previous table.
    function loadLocale(locale, callback) {
        translator.currentLocale = locale
        var request = new XMLHttpRequest()
        request.onreadystatechange = function() {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            if (request.status !== 200) {
                console.error("Failed to load translation:", request.status, request.responseText)
                return
            }
            var text = request.responseText
            if (text.length > 0 && text.charCodeAt(0) === 0xFEFF)
                text = text.substring(1)
            var table
            try {
                table = JSON.parse(text)
            } catch (error) {
                console.error("Failed to load translation:", request.status, error)
                return
            }
            translator.translations = table
            if (callback)
                callback()
            console.log("Loaded locale:", locale)
        }
        request.open("GET", "qrc:/login/translation/allTranslation.json")
        request.send()
    }

    function get(key) {
        var table = translator.translations[translator.currentLocale]
        if (table === undefined || table === null)
            return "[[" + key + "]]"
        var text = table[key]
        if (text === undefined || text === null || text === "")
            return "[[" + key + "]]"
        return text
    }
}
