// Text style on the selection: several selected texts edited as one by the
// property panel. Each writer's changes are one undo step.
#include "CanvasPaper.h"
#include "CanvasPaperCommands.h"

#include <functional>

namespace {

// Runs the change on each selected text as one style change of it, the
// texts' steps collected into one; false when no text is selected.
bool changeAsOneStep(MacroCommand*& collector, const QList<CanvasItem*>& selection,
                     const std::function<void(CanvasText*)>& change, CanvasPaper* paper)
{
    QList<CanvasText*> texts;
    for (CanvasItem* item : selection) {
        if (auto* text = qobject_cast<CanvasText*>(item))
            texts.append(text);
    }
    if (texts.isEmpty())
        return false;
    auto* macro = new MacroCommand(QStringLiteral("Text style"));
    collector = macro;
    for (CanvasText* text : qAsConst(texts)) {
        text->beginStyleChange();
        change(text);
        text->endStyleChange();
    }
    collector = nullptr;
    if (macro->childCount() > 0)
        paper->pushUndo(macro);
    else
        delete macro;
    return true;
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
    const bool anyText = changeAsOneStep(
        m_styleMacro, m_selectedItems,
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
    if (anyText)
        updateMultiSelectState();
}

void CanvasPaper::applyFontToSelection(const QString& renderFamily, const QString& displayName)
{
    changeAsOneStep(
        m_styleMacro, m_selectedItems,
        [&renderFamily, &displayName](CanvasText* text) { text->applyLoadedFont(renderFamily, displayName); }, this);
    updateMultiSelectState();
}
