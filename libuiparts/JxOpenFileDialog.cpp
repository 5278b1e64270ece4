#include "JxOpenFileDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QTreeView>

namespace Jxen {

namespace {

constexpr int kFileDialogWidth = 800;
constexpr int kFileDialogHeight = 500;

}  // namespace

QFileDialog* openFileDialog(QWidget* over, const QString& nameFilter, QObject* context,
                            std::function<void(const QString& path)> chosen)
{
    auto* dialog = new QFileDialog(over ? over->window() : nullptr, QString(), QString(), QString());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setNameFilter(nameFilter);
    QObject::connect(dialog, &QDialog::finished, context, [dialog, chosen = std::move(chosen)](int result) {
        const QStringList files = dialog->selectedFiles();
        chosen(result == QDialog::Accepted && !files.isEmpty() ? files.constFirst() : QString());
    });
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    showFileColumnsWhole(dialog);
    dialog->open();
    // The filter shows whole in every language ("Imágenes (*.svg ...)"): Qt's
    // own dialog (its widgets are made as it opens) holds its box of file
    // types at least as wide as its text.
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        types->setMinimumWidth(types->sizeHint().width());
        if (dialog->layout())
            dialog->layout()->activate();
        dialog->resize(dialog->size().expandedTo(dialog->minimumSizeHint()));
    }
    return dialog;
}

void showFileColumnsWhole(QFileDialog* dialog)
{
    auto* view = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
    if (!view)
        return;
    // Set after the dialog restored the columns the user left it with.
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Wide enough that the names keep room beside them, where the screen
    // allows it.
    QSize size = dialog->size().expandedTo(QSize(kFileDialogWidth, kFileDialogHeight));
    if (QScreen* screen = dialog->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog->resize(size);
}

}  // namespace Jxen
