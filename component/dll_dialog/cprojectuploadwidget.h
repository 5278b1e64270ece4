#pragma once
// The name dialog for uploading the current design as a project: the canvas
// manager fills in the current name, shows it over the main window and
// receives the chosen name by saveProjectBtnClicked.

#include "cnamesavedialog.h"

class CProjectUploadWidget : public CNameSaveDialog {
    Q_OBJECT
public:
    explicit CProjectUploadWidget(QWidget* parent = nullptr);

    // Puts the text into the name field.
    void setProjectName(const QString& name) { setName(name); }

signals:
    void saveProjectBtnClicked(bool flag, const QString& name);

protected:
    void emitSave(bool flag, const QString& name) override { emit saveProjectBtnClicked(flag, name); }
};
