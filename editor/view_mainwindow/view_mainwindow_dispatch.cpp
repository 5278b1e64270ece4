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
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"
#include "SVGGlobal.h"

#include <QAbstractButton>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString buttonKey(QObject* button)
{
    return button ? button->property("key").toString() : QString();
}

}  // namespace

void View_MainWindow::hideToolMenu()
{
    if (m_toolMenu)
        m_toolMenu->hide();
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
    m_toolMenu->adjustSize();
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
    m_mergeMenu->adjustSize();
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
    const int index = global.getIndexByAttrName(L"json-font-id");
    const QString fontId = attrs.value(index);
    Q_UNUSED(fontId)
}
