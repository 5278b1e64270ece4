#pragma once
// What the canvas view asks of the design window that owns it: opening the
// SVG files dropped on the canvas, the save question before a reload, and
// saving the project from the save key, and the hooks it calls after its
// edits and after reading its file again. The window passes itself to the
// view it makes (View_MainWindow), and it connects the view's document to
// its own slots.

#include <QString>
#include <QStringList>

#include <functional>

class EditorView;
class QWidget;

class EditorViewOwner {
public:
    virtual ~EditorViewOwner() = default;

    // The files one after the other, each replacing the design and asked
    // for like an opened file; `opened` for each file opened.
    virtual void openFiles(QStringList paths, const std::function<void(const QString& path)>& opened) = 0;
    // Asks whether to save the modified view `widget`; `then` tells whether
    // the caller may go on (nothing when the view goes before the answer).
    virtual void ShowSaveMessage(QWidget* widget, const std::function<void(bool goOn)>& then) = 0;
    // Saves the project (the save key of the canvas).
    virtual void saveProject() = 0;
    // Told after each edit of the view, once the view has refreshed.
    virtual void ResetToolBarEnable() = 0;
    // Told after the view has read its file again.
    virtual void ResetViewFileMark(EditorView* view) = 0;
};
