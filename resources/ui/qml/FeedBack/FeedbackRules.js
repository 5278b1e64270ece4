.pragma library

// Whether an e-mail address (already trimmed) may be sent with a feedback:
// an empty one may.
function isValidEmail(text) {
    if (text === "")
        return true
    if (text.length > 254)
        return false
    var at = text.indexOf("@")
    if (at <= 0 || text.indexOf("@", at + 1) >= 0)
        return false
    var local = text.substring(0, at)
    var domain = text.substring(at + 1)
    if (local.length < 1 || local.length > 64)
        return false
    if (!/^[A-Za-z0-9.!#$%&'*+\/=?^_`{|}~-]+$/.test(local))
        return false
    if (local.charAt(0) === "." || local.charAt(local.length - 1) === "." || local.indexOf("..") >= 0)
        return false
    if (domain.indexOf("..") >= 0)
        return false
    var labels = domain.split(".")
    if (labels.length < 2)
        return false
    for (var i = 0; i < labels.length; ++i) {
        var label = labels[i]
        if (label.length < 1 || label.length > 63)
            return false
        if (!/^[A-Za-z0-9-]+$/.test(label))
            return false
        if (label.charAt(0) === "-" || label.charAt(label.length - 1) === "-")
            return false
    }
    return labels[labels.length - 1].length >= 2
}
