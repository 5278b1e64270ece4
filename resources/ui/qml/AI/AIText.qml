pragma Singleton
import QtQuick 2.15
import "../Common"

// Texts and shared values of the AI chat panel: tr(key) gives the
// program's translation of a key (context "AIChatPanel"), re-read when the
// panel's language changes; analytics clicks go through the web bridge.
QtObject {
    readonly property var page: ({ "page_code": "dorpc00053", "page_name": "AImake", "page_title": "AI创作" })

    function tr(key) {
        var locale = I18n.currentLocale
        return qsTranslate("AIChatPanel", key)
    }

    // The title of a style type: 1 pen, 2 print then cut, other cut.
    function typeTitle(type) {
        if (type === 1)
            return tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Pen"))
        if (type === 2)
            return tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_CutAfterPrint"))
        return tr(QT_TRANSLATE_NOOP("AIChatPanel", "cut_Cutting"))
    }

    // The element of a "PCElementClick" event for a style map.
    function element(name, title, style) {
        var s = style || {}
        return { "element_type": "button", "element_name": name, "element_title": title,
                 "resource_type": "AI创作", "resource_id": s.id !== undefined ? String(s.id) : "",
                 "resource_name": s.name || "", "tag_id": s.type !== undefined ? Number(s.type) : 0,
                 "tag_name": typeTitle(s.type !== undefined ? Number(s.type) : 0) }
    }

    // The program's web bridge, handed in by the stack.
    property var bridge: null

    function report(name, title, style) {
        if (bridge)
            bridge.reportEvent("PCElementClick", page, element(name, title, style))
    }

    function placeholder(scale) {
        if (scale === 1)
            return "qrc:/images/AI/loading23.gif"
        if (scale === 2)
            return "qrc:/images/AI/losing32.gif"
        return "qrc:/images/AI/loading11.gif"
    }

    // The URL with a growing "_reload=" value, so a failed picture loads anew.
    function reloadUrl(url, count) {
        if (!url || count <= 0)
            return url
        return url + (url.indexOf("?") >= 0 ? "&" : "?") + "_reload=" + count
    }
}
