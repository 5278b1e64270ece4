// Editing commands that reach the window as short text keys (tool bar, layer
// panel, pop-up menu entries, keyed button groups), and the document's
// property reports that set the pop-up menus, the tool bar, the layer panel
// and the web main page's Make button.

#include "view_mainwindow.h"

#include "EditorHost.h"
#include "ViewCommandTables.h"
#include "editorview.h"

#include "CanvasToolBar.h"
#include "Common.h"
#include "jxfont_view.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QAbstractButton>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using C = View_MainWindow::ViewCommand;
using Row = std::pair<const char*, C>;

template <std::size_t N>
C lookUp(const Row (&table)[N], const QString& key)
{
    for (const Row& row : table)
        if (key == QLatin1String(row.first))
            return row.second;
    return C::None;
}

const Row kArrangeRows[] = {
    {"up", C::LayerUp},
    {"top", C::LayerTop},
    {"down", C::LayerDown},
    {"bottom", C::LayerBottom},
};

const Row kEditorRows[] = {
    {"cut", C::Cut}, {"copy", C::Copy}, {"paste", C::Paste}, {"copyPaste", C::CopyPaste}, {"delete", C::Delete},
};

const Row kAlignRows[] = {
    {"left_align", C::LeftAlign},     {"hor_line_align", C::HorLineAlign},    {"right_align", C::RightAlign},
    {"top_align", C::TopAlign},       {"ver_line_align", C::VerLineAlign},    {"bottom_align", C::BottomAlign},
    {"center_align", C::CenterAlign}, {"ver_distribution", C::VerticalAlign}, {"hor_distribution", C::HorizontalAlign},
};

const Row kCanvasOptRows[] = {
    {"cut", C::Cut},
    {"copy", C::Copy},
    {"paste", C::Paste},
    {"copyPaste", C::CopyPaste},
    {"delete", C::Delete},
    {"group", C::Group},
    {"ungroup", C::UnGroup},
    {"up", C::LayerUp},
    {"top", C::LayerTop},
    {"down", C::LayerDown},
    {"bottom", C::LayerBottom},
    {"horFlip", C::MirrorRight},
    {"verFlip", C::MirrorBottom},
    {"left_align", C::LeftAlign},
    {"ver_line_align", C::VerLineAlign},
    {"right_align", C::RightAlign},
    {"top_align", C::TopAlign},
    {"hor_line_align", C::HorLineAlign},
    {"bottom_align", C::BottomAlign},
    {"center_align", C::CenterAlign},
    {"ver_distribution", C::VerticalAlign},
    {"hor_distribution", C::HorizontalAlign},
};

const Row kMergeOptRows[] = {
    {"weld", C::LayerWeld},
    {"unified", C::LayerUnified},
    {"sub", C::LayerSub},
    {"intersect", C::LayerIntersect},
    {"difference", C::LayerDifference},
    {"undo", C::Undo},
    {"redo", C::Redo},
    {"group", C::Group},
    {"ungroup", C::UnGroup},
    {"copyPaste", C::CopyPaste},
    {"cut", C::Cut},
    {"copy", C::Copy},
    {"paste", C::Paste},
    {"delete", C::Delete},
    {"layerTop", C::LayerTop},
    {"layerBottom", C::LayerBottom},
    {"layerUp", C::LayerUp},
    {"layerDown", C::LayerDown},
    {"selectAll", C::SelectAll},
    {"slice", C::LayerSection},
    {"attach", C::LayerAttach},
    {"unattach", C::LayerUnAttach},
    {"flat", C::LayerFlat},
    {"unflat", C::LayerUnFlat},
    {"merge_merge", C::LayerMerge},
};

const Row kToolMenuRows[] = {
    {"up", C::LayerUp},
    {"top", C::LayerTop},
    {"down", C::LayerDown},
    {"bottom", C::LayerBottom},
    {"cut", C::Cut},
    {"copy", C::Copy},
    {"paste", C::Paste},
    {"copyPaste", C::CopyPaste},
    {"delete", C::Delete},
    {"slice", C::LayerSection},
    {"attach", C::LayerAttach},
    {"unattach", C::LayerUnAttach},
    {"flat", C::LayerFlat},
    {"unflat", C::LayerUnFlat},
    {"weld", C::LayerWeld},
    {"unified", C::LayerUnified},
    {"sub", C::LayerSub},
    {"intersect", C::LayerIntersect},
    {"difference", C::LayerDifference},
    {"merge_merge", C::LayerMerge},
};

QString buttonKey(QObject* button)
{
    return button ? button->property("key").toString() : QString();
}

}  // namespace

View_MainWindow::ViewCommand View_MainWindow::canvasOptCommand(const QString& key)
{
    return lookUp(kCanvasOptRows, key);
}

View_MainWindow::ViewCommand View_MainWindow::mergeOptCommand(const QString& key)
{
    return lookUp(kMergeOptRows, key);
}

View_MainWindow::ViewCommand View_MainWindow::toolMenuCommand(const QString& key)
{
    return lookUp(kToolMenuRows, key);
}

View_MainWindow::ViewCommand View_MainWindow::layerArrangeCommand(const QString& key)
{
    return lookUp(kArrangeRows, key);
}

View_MainWindow::ViewCommand View_MainWindow::layerEditorCommand(const QString& key)
{
    return lookUp(kEditorRows, key);
}

View_MainWindow::ViewCommand View_MainWindow::layerAlignCommand(const QString& key)
{
    return lookUp(kAlignRows, key);
}

void View_MainWindow::hideToolMenu()
{
    if (m_toolMenu)
        m_toolMenu->hide();
}

void View_MainWindow::slot_canvasOPt(const QString& key)
{
    runViewCommand(canvasOptCommand(key));
}

View_MainWindow::TextKeyCommand View_MainWindow::mergeOptTextCommand(const QString& key)
{
    static const std::pair<const char*, TextKeyCommand> rules[] = {
        {"merge_undo", TextKeyCommand::UndoMerge}, {"zoom_plus", TextKeyCommand::ZoomPlus},
        {"zoom_minus", TextKeyCommand::ZoomMinus}, {"zoom_1", TextKeyCommand::ZoomOne},
        {"backspace", TextKeyCommand::BackSpace},  {"left", TextKeyCommand::CaretLeft},
        {"right", TextKeyCommand::CaretRight},     {"inputText", TextKeyCommand::InputText},
    };
    for (const auto& rule : rules)
        if (key.contains(QLatin1String(rule.first)))
            return rule.second;
    return TextKeyCommand::None;
}

void View_MainWindow::slot_mergeOpt(QString key, QString text)
{
    qCDebug(lcDorvik) << "slot_mergeOpt=====" << key << text;
    if (!m_editorView)
        return;
    const ViewCommand exact = mergeOptCommand(key);
    if (exact != ViewCommand::None) {
        runViewCommand(exact);
        return;
    }
    switch (mergeOptTextCommand(key)) {
    case TextKeyCommand::UndoMerge: runViewCommand(ViewCommand::LayerUndoMerge, key); break;
    case TextKeyCommand::ZoomPlus: m_editorView->zoomPlus(); break;
    case TextKeyCommand::ZoomMinus: m_editorView->zoomMinus(); break;
    case TextKeyCommand::ZoomOne: m_editorView->zoomScale(1.0f); break;
    case TextKeyCommand::BackSpace: runViewCommand(ViewCommand::InputBackSpace); break;
    case TextKeyCommand::CaretLeft: runViewCommand(ViewCommand::KeyLeft); break;
    case TextKeyCommand::CaretRight: runViewCommand(ViewCommand::KeyRight); break;
    case TextKeyCommand::InputText: runViewCommand(ViewCommand::InputText, text); break;
    case TextKeyCommand::None: break;
    }
}

void View_MainWindow::slot_toolClicked()
{
    auto* button = qobject_cast<JxPushButton*>(sender());
    if (!button)
        return;
    runViewCommand(toolMenuCommand(buttonKey(button)));
    hideToolMenu();
}

void View_MainWindow::slot_layerArrange(QAbstractButton* button)
{
    runViewCommand(layerArrangeCommand(buttonKey(button)));
    hideToolMenu();
}

void View_MainWindow::slot_layerEditor(QAbstractButton* button)
{
    runViewCommand(layerEditorCommand(buttonKey(button)));
    hideToolMenu();
}

void View_MainWindow::slot_layerAlign(QAbstractButton* button)
{
    runViewCommand(layerAlignCommand(buttonKey(button)));
}

void View_MainWindow::applyReportToToolMenu(const QHash<QString, QVariant>& report)
{
    if (!m_toolMenu)
        return;
    const bool single = report.value(QStringLiteral("bSingle")).toBool();
    const bool grouping =
        report.value(QStringLiteral("group")).toBool() || report.value(QStringLiteral("ungroup")).toBool();
    const bool k9 = Common::Instance()->currentMachineIsK9();

    for (QWidget* widget : m_toolMenu->actions()) {
        auto* entry = qobject_cast<JxPushButton*>(widget);
        if (!entry)
            continue;
        const QString key = buttonKey(entry);
        const bool value = report.value(key).toBool();
        const bool flatEntry = key == QLatin1String("flat") || key == QLatin1String("unflat");

        if (!single) {
            if (flatEntry) {
                entry->setVisible(!k9);
                entry->setEnabled(!k9);
            } else {
                entry->setVisible(true);
            }
        } else if (key == QLatin1String("slice") || key == QLatin1String("merge") || key == QLatin1String("attach")
                   || key == QLatin1String("unattach")) {
            entry->setVisible(value);
            if (value)
                entry->setEnabled(true);
        } else if (flatEntry) {
            entry->setVisible(value && !k9);
            if (value)
                entry->setEnabled(!k9);
        } else if (key == QLatin1String("group") || key == QLatin1String("ungroup")) {
            entry->setVisible(grouping);
        }

        if (key == QLatin1String("editText"))
            entry->setVisible(value);
        entry->setEnabled(value);
        entry->update();

        if (key == QLatin1String("merge") && value)
            applyReportToMergeMenu(report);
    }
    m_toolMenu->fitToContents();
}

void View_MainWindow::applyReportToMergeMenu(const QHash<QString, QVariant>& report)
{
    if (!m_mergeMenu)
        return;
    for (QWidget* widget : m_mergeMenu->actions()) {
        auto* entry = qobject_cast<JxPushButton*>(widget);
        if (!entry)
            continue;
        const QString key = buttonKey(entry);
        if (key == QLatin1String("merge_undo")) {
            if (!report.contains(key))
                continue;
            const bool shown = report.value(key).toBool();
            entry->setVisible(shown);
            entry->setEnabled(true);
            entry->setProperty("adjustSize", false);
            if (shown) {
                const viewcmd::MergeUndoLabel label =
                    viewcmd::mergeUndoLabel(report.value(QStringLiteral("merge_undo_type")).toInt());
                const QString text = tr(label.textKey);
                entry->setText(text);
                entry->setProperty("value", label.value);
                entry->setToolTip(QString(), text, QString());
            }
        } else if (key == QLatin1String("merge_merge")) {
            if (!report.contains(key))
                continue;
            entry->setVisible(report.value(key).toBool());
            entry->setEnabled(true);
        } else {
            entry->setEnabled(report.value(key).toBool());
        }
    }
    m_mergeMenu->fitToContents();
}

void View_MainWindow::slot_toolBarChange(QHash<QString, QVariant> report)
{
    if (m_canvasToolBar)
        m_canvasToolBar->setToolBarChange(report);

    if (report.contains(QStringLiteral("make"))) {
        if (m_bNewCanvas) {
            m_bNewCanvas = false;
        } else {
            QJsonObject availability;
            availability.insert(QStringLiteral("isVilable"), report.value(QStringLiteral("make")).toBool()
                                                                 ? QStringLiteral("1")
                                                                 : QStringLiteral("0"));
            EditorHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("MakeEnableCheck"),
                                            QString::fromUtf8(QJsonDocument(availability).toJson()));
        }
    }

    applyReportToToolMenu(report);
    emit sig_saveCurrCanvasProject();

    if (m_layerCtrlFrame)
        m_layerCtrlFrame->updateTool(report);
}

void View_MainWindow::slot_textToolbarChange(QMap<int, QString> attrs, bool flag)
{
    if (m_canvasToolBar)
        m_canvasToolBar->setTextToolBarChange(attrs, flag);
    if (!flag)
        return;
    // The font filter view, while open, marks the text's font as selected.
    if (m_fontWidget)
        m_fontWidget->setSelectedFontId(attrs.value(global.getIndexByAttrName(L"json-font-id")));
}
