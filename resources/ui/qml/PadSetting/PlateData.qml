import QtQuick 2.15

// The mat kinds and the kind list of each machine family.
QtObject {
    readonly property var none: ({ img: "qrc:/images/plateSetting/none_base_plate.png", type: 0,
                                   title: "cut_NoCushionPlate", desc: "cut_OnlySmartConsumables" })
    readonly property var card: ({ img: "qrc:/images/plateSetting/card_base_plate.png", type: 3,
                                   title: "cut_OnCardMat", desc: "cut_cardPadSelect" })
    readonly property var cardK8: ({ img: "qrc:/images/plateSetting/card_base_plate_K8.png", type: 3,
                                     title: "cut_OnCardMat", desc: "cut_cardPadSelect" })
    readonly property var onMatK8: ({ img: "qrc:/images/plateSetting/short_base_plate.png", type: 1,
                                      title: "cut_onMat", desc: "cut_SuitableAllConsumables" })
    readonly property var shortPad: ({ img: "qrc:/images/plateSetting/short_base_plate.png", type: 1,
                                       title: "cut_OnShortPad", desc: "cut_SuitableAllConsumables" })
    readonly property var longPad: ({ img: "qrc:/images/plateSetting/long_base_plate.png", type: 2,
                                      title: "cut_OnLongPad", desc: "cut_SuitableAllConsumables" })
    readonly property var multiple: ({ img: "qrc:/images/plateSetting/multiple_base_plate.png", type: 4,
                                       title: "cut_MultipleStyles", desc: "cut_ManuallySelectDuring" })

    function getPlateList(family, isAlign) {
        if (family === "K8")
            return [none, onMatK8, cardK8, multiple]
        if (family === "K9")
            return isAlign ? [shortPad, longPad] : [none, shortPad, longPad, card, multiple]
        return [none, shortPad, longPad, multiple]
    }
}
