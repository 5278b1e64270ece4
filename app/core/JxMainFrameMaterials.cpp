// The editor of the user's own materials, opened over the main window for
// the make panel: what the user adds, saves, deletes or chooses there is
// told to the main page, which keeps its lists of materials.

#include "JxMainFrame.h"

#include "JxCommonDialog.h"
#include "MaterJson.h"
#include "jxmainwindow.h"
#include "makecustommaterwidget.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

// At most this size, at least 40 px inside the main window on each side.
constexpr int kEditorWidth = 900;
constexpr int kEditorHeight = 560;
constexpr int kEditorMargin = 40;

// The page's "updateMakeMaterial" kinds.
constexpr int kAdded = 0;
constexpr int kSaved = 1;
constexpr int kDeleted = 3;

QString materialText(const MATER_INFO& info)
{
    return QString::fromUtf8(QJsonDocument(materjson::materToFileJson(info)).toJson(QJsonDocument::Compact));
}

}  // namespace

QWidget* JxMainFrame::openCustomMaterialEditor()
{
    static QPointer<Jxen::JxCommonDialog> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* dialog = new Jxen::JxCommonDialog(m_mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("customMaterialEditor"));
    dialog->setTitle(QCoreApplication::translate("MakeCustomMaterWidget", "cut_CustomMaterials"));
    auto* editor = new MakeCustomMaterWidget(dialog);
    // The tools of the job's cut types: the base blade and the pen.
    editor->setCTypeList({QStringLiteral("_ct_jc"), QStringLiteral("_ct_hb")});
    editor->setCustomMaterData(editor->customMaterList());
    const QSize room = m_mainWindow ? m_mainWindow->size() - QSize(2 * kEditorMargin, 2 * kEditorMargin)
                                    : QSize(kEditorWidth, kEditorHeight);
    const QSize size(qMin(kEditorWidth, room.width()), qMin(kEditorHeight, room.height()));
    editor->setMinimumSize(size - QSize(48, 80));
    dialog->setContentWidget(editor);
    dialog->setDialogSize(size.width());

    const auto tell = [this](int kind, const MATER_INFO& info) {
        QJsonObject update;
        update.insert(QStringLiteral("type"), kind);
        update.insert(QStringLiteral("data"), materialText(info));
        sendMsg(QStringLiteral("MainPage"), QStringLiteral("updateMakeMaterial"),
                QString::fromUtf8(QJsonDocument(update).toJson(QJsonDocument::Compact)));
    };
    connect(editor, &MakeCustomMaterWidget::sig_addmMter, this, [tell](MATER_INFO info) { tell(kAdded, info); });
    connect(editor, &MakeCustomMaterWidget::sig_saveMater, this, [tell](MATER_INFO info) { tell(kSaved, info); });
    connect(editor, &MakeCustomMaterWidget::sig_deleteMater, this,
            [tell](MATER_INFO info) { tell(kDeleted, info); });
    connect(editor, &MakeCustomMaterWidget::sig_selectMater, dialog, [this, dialog](MATER_INFO info) {
        sendMsg(QStringLiteral("MainPage"), QStringLiteral("materialPicked"), materialText(info));
        dialog->close();
    });
    open = dialog;
    dialog->show();
    dialog->raise();
    return dialog;
}
