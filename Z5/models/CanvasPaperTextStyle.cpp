// Text style on the selection: several selected texts edited as one by the
// property panel. Each writer's changes are one undo step.
#include "CanvasPaper.h"
#include "CanvasPaperCommands.h"

#include <functional>

namespace {

// Runs the change on each text as one style change of it, the texts' steps
// collected into one.
void changeAsOneStep(MacroCommand*& collector, const QList<CanvasText*>& texts,
                     const std::function<void(CanvasText*)>& change, CanvasPaper* paper)
{
    auto* macro = new MacroCommand(QStringLiteral("Text style"));
    collector = macro;
    for (CanvasText* text : texts) {
        text->beginStyleChange();
        change(text);
        text->endStyleChange();
    }
    collector = nullptr;
    if (macro->childCount() > 0)
        paper->pushUndo(macro);
    else
        delete macro;
}

}  // namespace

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
    changeAsOneStep(
        m_styleMacro, texts,
        [&prop, &value](CanvasText* text) {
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
        },
        this);
    updateMultiSelectState();
}

void CanvasPaper::applyFontToSelection(const QString& renderFamily, const QString& displayName)
{
    QList<CanvasText*> texts;
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        if (CanvasText* text = asText(item))
            texts.append(text);
    }
    changeAsOneStep(
        m_styleMacro, texts,
        [&renderFamily, &displayName](CanvasText* text) { text->applyLoadedFont(renderFamily, displayName); }, this);
    updateMultiSelectState();
}
