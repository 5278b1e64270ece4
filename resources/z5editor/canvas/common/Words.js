.pragma library

// The words of a shown text stay whole where it wraps. Qt's line breaking
// follows the Unicode rules, which allow a break between any two katakana
// (テンプ / レート); a katakana word is one word, so keepWhole() puts an
// invisible word joiner (U+2060) between its letters. Nothing else of the
// text changes, and what it draws is the same.

function isKatakanaWordPart(code) {
    return (code >= 0x30A1 && code <= 0x30FA) || code === 0x30FC || code === 0x30FD || code === 0x30FE
           || (code >= 0x31F0 && code <= 0x31FF) || (code >= 0xFF66 && code <= 0xFF9F)
}

function keepWhole(text) {
    if (text === undefined || text === null)
        return ""
    var s = String(text)
    var out = ""
    for (var i = 0; i < s.length; ++i) {
        var code = s.charCodeAt(i)
        if (i > 0 && isKatakanaWordPart(code) && isKatakanaWordPart(s.charCodeAt(i - 1)))
            out += "\u2060"
        out += s.charAt(i)
    }
    return out
}
