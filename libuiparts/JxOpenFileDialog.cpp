#include "JxOpenFileDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLayout>

namespace Jxen {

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

}  // namespace Jxen
