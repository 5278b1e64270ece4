#pragma once
// The dialogs of the design window's file operations: open and save file
// pickers and the modal save question. Each is a replaceable function so
// tests never block on a dialog; the defaults show the real dialogs.
//
// GUI thread only.

#include <QString>
#include <QStringList>

#include <functional>

class QMessageBox;
class QWidget;

struct EditorFileDialogs {
    using PickFiles =
        std::function<QStringList(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)>;
    using PickFile =
        std::function<QString(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)>;
    // Runs a prepared message box and answers the button pressed
    // (QMessageBox::StandardButton).
    using RunMessageBox = std::function<int(QMessageBox& box)>;

    // Several existing files (a file dialog in open mode); empty when cancelled.
    static PickFiles& openFiles();
    // One existing file; empty when cancelled.
    static PickFile& openFile();
    // A file name to save under (QFileDialog::getSaveFileName); empty when cancelled.
    static PickFile& saveFile();
    static RunMessageBox& runMessageBox();

    // Puts the real dialogs back.
    static void reset();
};
