// Text style on the selection: several selected texts edited as one by the
// property panel. Neither writer records an undo step.
#include "CanvasPaper.h"

bool CanvasPaper::isPureTextMultiSelection() const
{
    if (m_selectionKind != CanvasSelection::MultiRoot || m_selectedItems.size() < 2)
        return false;
    for (CanvasItem* item : m_selectedItems) {
        if (!item || item->itemType() != QLatin1String("CanvasText"))
            return false;
    }
    return true;
}

CanvasItem* CanvasPaper::firstSelectedText() const
{
    for (CanvasItem* item : m_selectedItems) {
        if (item && item->itemType() == QLatin1String("CanvasText"))
            return item;
    }
    return nullptr;
}

void CanvasPaper::applyTextStyleToSelection(const QString& prop, const QVariant& value)
{
    QList<CanvasText*> texts;
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        if (CanvasText* text = asText(item))
            texts.append(text);
    }
    if (texts.isEmpty())
        return;
    for (CanvasText* text : qAsConst(texts)) {
        if (prop == QLatin1String("color"))
            text->setColor(value.canConvert<QColor>() ? value.value<QColor>() : QColor(value.toString()));
        else if (prop == QLatin1String("fontSize"))
            text->setFontSize(value.toInt());
        else if (prop == QLatin1String("fontFamily"))
            text->setFontFamily(value.toString());
        else if (prop == QLatin1String("bold"))
            text->setBold(value.toBool());
        else if (prop == QLatin1String("italic"))
            text->setItalic(value.toBool());
        else if (prop == QLatin1String("underline"))
            text->setUnderline(value.toBool());
        else if (prop == QLatin1String("hAlign"))
            text->setHAlign(value.toInt());
        else if (prop == QLatin1String("letterSpacing"))
            text->setLetterSpacing(value.toReal());
        else if (prop == QLatin1String("lineSpacing"))
            text->setLineSpacing(value.toReal());
    }
    updateMultiSelectState();
}

void CanvasPaper::applyFontToSelection(const QString& renderFamily, const QString& displayName)
{
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        if (CanvasText* text = asText(item))
            text->applyLoadedFont(renderFamily, displayName);
    }
    updateMultiSelectState();
}
