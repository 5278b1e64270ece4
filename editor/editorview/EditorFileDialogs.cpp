#include "EditorFileDialogs.h"

#include "JxOpenFileDialog.h"

#include <QFileDialog>
#include <QPointer>

namespace {

void showFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                    QFileDialog::AcceptMode accept, QFileDialog::FileMode mode,
                    const EditorFileDialogs::FilesChosen& chosen)
{
    auto* dialog = new QFileDialog(parent, caption, dir, filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(accept);
    dialog->setFileMode(mode);
    Jxen::showFileColumnsWhole(dialog);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen](int result) {
        chosen(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->open();
}

EditorFileDialogs::PickFile pickOne(QFileDialog::AcceptMode accept, QFileDialog::FileMode mode)
{
    return [accept, mode](QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                          const EditorFileDialogs::FileChosen& chosen) {
        showFileDialog(parent, caption, dir, filter, accept, mode,
                       [chosen](const QStringList& files) { chosen(files.isEmpty() ? QString() : files.first()); });
    };
}

EditorFileDialogs::PickFiles defaultOpenFiles()
{
    return [](QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
              const EditorFileDialogs::FilesChosen& chosen) {
        showFileDialog(parent, caption, dir, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles, chosen);
    };
}

EditorFileDialogs::AskMessageBox defaultRunMessageBox()
{
    return [](QDialog* box, const EditorFileDialogs::Answered& answered) {
        QObject::connect(box, &QDialog::finished, box, [answered](int result) { answered(result); });
        box->open();
    };
}

// The answer of a dialog over `parent`, dropped when the parent went first.
template <typename Answer>
std::function<void(const Answer&)> whileAlive(QWidget* parent, std::function<void(const Answer&)> answer)
{
    QPointer<QWidget> guard(parent);
    const bool hadParent = parent != nullptr;
    return [guard, hadParent, answer](const Answer& value) {
        if (hadParent && !guard)
            return;
        if (answer)
            answer(value);
    };
}

}  // namespace

void EditorFileDialogs::chooseFilesToOpen(QWidget* parent, const QString& caption, const QString& dir,
                                          const QString& filter, FilesChosen chosen)
{
    openFiles()(parent, caption, dir, filter, whileAlive<QStringList>(parent, std::move(chosen)));
}

void EditorFileDialogs::chooseFileToOpen(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter, FileChosen chosen)
{
    openFile()(parent, caption, dir, filter, whileAlive<QString>(parent, std::move(chosen)));
}

void EditorFileDialogs::chooseFileToSave(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter, FileChosen chosen)
{
    saveFile()(parent, caption, dir, filter, whileAlive<QString>(parent, std::move(chosen)));
}

void EditorFileDialogs::ask(QDialog* box, Answered answered)
{
    QPointer<QDialog> guard(box);
    runMessageBox()(box, [guard, answered](int button) {
        if (!guard)
            return;
        guard->deleteLater();
        if (answered)
            answered(button);
    });
}

EditorFileDialogs::PickFiles& EditorFileDialogs::openFiles()
{
    static PickFiles hook = defaultOpenFiles();
    return hook;
}

EditorFileDialogs::PickFile& EditorFileDialogs::openFile()
{
    static PickFile hook = pickOne(QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    return hook;
}

EditorFileDialogs::PickFile& EditorFileDialogs::saveFile()
{
    static PickFile hook = pickOne(QFileDialog::AcceptSave, QFileDialog::AnyFile);
    return hook;
}

EditorFileDialogs::AskMessageBox& EditorFileDialogs::runMessageBox()
{
    static AskMessageBox hook = defaultRunMessageBox();
    return hook;
}

void EditorFileDialogs::reset()
{
    openFiles() = defaultOpenFiles();
    openFile() = pickOne(QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    saveFile() = pickOne(QFileDialog::AcceptSave, QFileDialog::AnyFile);
    runMessageBox() = defaultRunMessageBox();
}
