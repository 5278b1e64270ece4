#pragma once
// The dialogs of the design window's file operations: open and save file
// pickers and the save question. Each shows its dialog window-modal with
// open() (never a nested event loop), returns at once and answers through a
// function once the user closed the dialog. The answer is dropped when the
// dialog's parent is gone by then. The dialogs themselves are replaceable
// functions so tests answer without a dialog, at once or later; the
// defaults show the real dialogs.
//
// GUI thread only.

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

struct EditorFileDialogs {
    // Empty when cancelled.
    using FilesChosen = std::function<void(const QStringList& files)>;
    using FileChosen = std::function<void(const QString& file)>;
    // The answer of a question: the QMessageBox::StandardButton its dialog
    // ended with (QDialog::done), 0 when it was closed without one.
    using Answered = std::function<void(int button)>;

    using PickFiles = std::function<void(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter, const FilesChosen& chosen)>;
    using PickFile = std::function<void(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter, const FileChosen& chosen)>;
    // Shows a prepared question dialog; `answered` once it closed. The
    // dialog is deleted after the answer (it must not be deleted by the
    // function).
    using AskMessageBox = std::function<void(QDialog* box, const Answered& answered)>;

    // ---- what the design window calls
    // Several existing files (a file dialog in open mode).
    static void chooseFilesToOpen(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                  FilesChosen chosen);
    // One existing file.
    static void chooseFileToOpen(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                 FileChosen chosen);
    // A file name to save under.
    static void chooseFileToSave(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                 FileChosen chosen);
    // Shows `box` (made on the heap, with a parent); nothing is answered when
    // the box goes with its parent first.
    static void ask(QDialog* box, Answered answered);

    // ---- the replaceable dialogs
    static PickFiles& openFiles();
    static PickFile& openFile();
    static PickFile& saveFile();
    static AskMessageBox& runMessageBox();

    // Puts the real dialogs back.
    static void reset();
};
