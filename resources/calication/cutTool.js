.pragma library

// Operation codes of a job -> tool type.
var makeType = {
    "_ct_jc": "Base",
    "_ct_hb": "Pen",
    "_ct_pc": "PrintThenCut",
    "_ct_bw": "Ripple",
    "_ct_ck": "Hole",
    "_ct_yw": "Ambossing",
    "_ct_ax": "Sunken",
    "_ct_dk": "Sculpture",
    "_ct_bzy": "FoilTransfer",
    "_ct_kh": "Scoring",
    "FoilTransferBig": "FoilTransferBig",
    "FoilTransferMid": "FoilTransferMid",
    "FoilTransferMin": "FoilTransferMin"
}

// Tool type -> text key of the operation.
var operationTranslation = {
    "Base": QT_TRANSLATE_NOOP("I18n", "cut_base"),
    "Pen": QT_TRANSLATE_NOOP("I18n", "cut_Pen"),
    "PrintThenCut": QT_TRANSLATE_NOOP("I18n", "cut_printThenCut"),
    "Ripple": QT_TRANSLATE_NOOP("I18n", "cut_ripple"),
    "Hole": QT_TRANSLATE_NOOP("I18n", "cut_hole"),
    "Ambossing": QT_TRANSLATE_NOOP("I18n", "cut_ambossing"),
    "Sunken": QT_TRANSLATE_NOOP("I18n", "cut_sunken"),
    "Sculpture": QT_TRANSLATE_NOOP("I18n", "cut_sculpture"),
    "Scoring": QT_TRANSLATE_NOOP("I18n", "cut_Scoring"),
    "FoilTransferBig": QT_TRANSLATE_NOOP("I18n", "cut_FoilTransferBig"),
    "FoilTransferMid": QT_TRANSLATE_NOOP("I18n", "cut_FoilTransferMid"),
    "FoilTransferMin": QT_TRANSLATE_NOOP("I18n", "cut_FoilTransferMin")
}

// A JSON text read back; the fallback when it is empty or unreadable.
function parse(text, fallback) {
    try {
        var value = JSON.parse(text)
        return value === null || value === undefined ? fallback : value
    } catch (error) {
        return fallback
    }
}

function isEmptyObject(value) {
    return !value || typeof value !== "object" || Object.keys(value).length === 0
}

// The knife the calibrations cut with (its name is a text key).
var fineBladeName = QT_TRANSLATE_NOOP("I18n", "cut_fine_blade")

// The "cut_fine_blade" knife of a card's knife list, or null.
function fineBlade(item) {
    var knives = parse(item.supportKnifeConfigList, [])
    for (var i = 0; i < knives.length; ++i) {
        if (knives[i] && knives[i].knifeName === fineBladeName)
            return knives[i]
    }
    return null
}

// Toasts of a card that does not fit the mat kind.
var otherMatText = QT_TRANSLATE_NOOP("I18n", "cut_ConsumableNotPads")
var needsMatText = QT_TRANSLATE_NOOP("I18n", "cut_ConsumablePads")

// Whether the card serves the job and the mat, and the texts of its toast:
// {compatible, needsMat, matText, operationText}. tr translates a text key.
function compatibility(item, operateList, subplateCode, tr) {
    var brush = parse(item.supportPaintingBrushConfig, {})
    var knives = parse(item.supportKnifeConfigList, [])
    var operations = []
    if (!isEmptyObject(brush))
        operations.push(tr(QT_TRANSLATE_NOOP("I18n", "cut_Pen")))
    for (var i = 0; i < knives.length; ++i) {
        var key = knives[i] ? operationTranslation[knives[i].knifeCode] : undefined
        if (key !== undefined)
            operations.push(tr(key))
    }
    operations = operations.filter(function(text, index) { return operations.indexOf(text) === index })

    var byMaterial = true
    if (item.id !== 0 && item.materialTypeId !== -29) {
        byMaterial = !!item.isCompatible
    } else {
        var codes = operateList || []
        for (var c = 0; c < codes.length; ++c) {
            if (makeType[codes[c]] === "Pen")
                byMaterial = byMaterial && !isEmptyObject(brush)
            else
                byMaterial = byMaterial && fineBlade(item) !== null
        }
    }

    var fits = item.materialTypeId === -29
        || parse(item.supportSubplateCodeList, []).indexOf(subplateCode) >= 0
    return {
        compatible: byMaterial && fits,
        needsMat: !fits,
        matText: fits ? "" : (subplateCode !== "NoneBasePlate" ? otherMatText : needsMatText),
        operationText: operations.join(",")
    }
}

// A material of a reply as a card item.
function toItem(material) {
    return {
        isCompatible: !!material.isCompatible,
        id: material.id,
        materialTypeId: material.materialTypeId,
        title: material.localizedName || "",
        desc: material.description || "",
        imageUrl: material.imgFileUrl || "",
        supportSubplateCodeList: JSON.stringify(material.supportSubplateCodeList || []),
        supportKnifeConfigList: JSON.stringify(material.supportKnifeConfigList || []),
        supportPaintingBrushConfig: JSON.stringify(material.supportPaintingBrushConfig || {})
    }
}

// Page height per step (the cutting overlay aside).
function stepHeight(step) {
    if (step <= 1)
        return 564
    if (step === 2)
        return 548
    if (step === 3)
        return 538
    return 528
}
