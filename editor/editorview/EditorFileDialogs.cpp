#include "EditorFileDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

QStringList pickExisting(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

EditorFileDialogs::PickFiles defaultOpenFiles()
{
    return [](QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
        return pickExisting(parent, caption, dir, filter, QFileDialog::ExistingFiles);
    };
}

EditorFileDialogs::PickFile defaultOpenFile()
{
    return [](QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
        const QStringList files = pickExisting(parent, caption, dir, filter, QFileDialog::ExistingFile);
        return files.isEmpty() ? QString() : files.first();
    };
}

EditorFileDialogs::PickFile defaultSaveFile()
{
    return [](QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    };
}

EditorFileDialogs::RunMessageBox defaultRunMessageBox()
{
    return [](QMessageBox& box) {
        box.exec();
        return int(box.standardButton(box.clickedButton()));
    };
}

}  // namespace

EditorFileDialogs::PickFiles& EditorFileDialogs::openFiles()
{
    static PickFiles hook = defaultOpenFiles();
    return hook;
}

EditorFileDialogs::PickFile& EditorFileDialogs::openFile()
{
    static PickFile hook = defaultOpenFile();
    return hook;
}

EditorFileDialogs::PickFile& EditorFileDialogs::saveFile()
{
    static PickFile hook = defaultSaveFile();
    return hook;
}

EditorFileDialogs::RunMessageBox& EditorFileDialogs::runMessageBox()
{
    static RunMessageBox hook = defaultRunMessageBox();
    return hook;
}

void EditorFileDialogs::reset()
{
    openFiles() = defaultOpenFiles();
    openFile() = defaultOpenFile();
    saveFile() = defaultSaveFile();
    runMessageBox() = defaultRunMessageBox();
}
