import QtQuick 2.15

// The mat kinds and the kind list of each machine family.
QtObject {
    readonly property var none: ({ img: "qrc:/images/plateSetting/none_base_plate.png", type: 0,
                                   title: QT_TRANSLATE_NOOP("I18n", "cut_NoCushionPlate"), desc: QT_TRANSLATE_NOOP("I18n", "cut_OnlySmartConsumables") })
    readonly property var card: ({ img: "qrc:/images/plateSetting/card_base_plate.png", type: 3,
                                   title: QT_TRANSLATE_NOOP("I18n", "cut_OnCardMat"), desc: QT_TRANSLATE_NOOP("I18n", "cut_cardPadSelect") })
    readonly property var cardK8: ({ img: "qrc:/images/plateSetting/card_base_plate_K8.png", type: 3,
                                     title: QT_TRANSLATE_NOOP("I18n", "cut_OnCardMat"), desc: QT_TRANSLATE_NOOP("I18n", "cut_cardPadSelect") })
    readonly property var onMatK8: ({ img: "qrc:/images/plateSetting/short_base_plate.png", type: 1,
                                      title: QT_TRANSLATE_NOOP("I18n", "cut_onMat"), desc: QT_TRANSLATE_NOOP("I18n", "cut_SuitableAllConsumables") })
    readonly property var shortPad: ({ img: "qrc:/images/plateSetting/short_base_plate.png", type: 1,
                                       title: QT_TRANSLATE_NOOP("I18n", "cut_OnShortPad"), desc: QT_TRANSLATE_NOOP("I18n", "cut_SuitableAllConsumables") })
    readonly property var longPad: ({ img: "qrc:/images/plateSetting/long_base_plate.png", type: 2,
                                      title: QT_TRANSLATE_NOOP("I18n", "cut_OnLongPad"), desc: QT_TRANSLATE_NOOP("I18n", "cut_SuitableAllConsumables") })
    readonly property var multiple: ({ img: "qrc:/images/plateSetting/multiple_base_plate.png", type: 4,
                                       title: QT_TRANSLATE_NOOP("I18n", "cut_MultipleStyles"), desc: QT_TRANSLATE_NOOP("I18n", "cut_ManuallySelectDuring") })

    function getPlateList(family, isAlign) {
        if (family === "K8")
            return [none, onMatK8, cardK8, multiple]
        if (family === "K9")
            return isAlign ? [shortPad, longPad] : [none, shortPad, longPad, card, multiple]
        return [none, shortPad, longPad, multiple]
    }
}
