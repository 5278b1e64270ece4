#pragma once
// The name dialog for uploading the current design as a phrase: the canvas
// manager fills in the current name, shows it over the main window and
// receives the chosen name by savePhraseBtnClicked.

#include "cnamesavedialog.h"

class CPhraseSaveWidget : public CNameSaveDialog {
    Q_OBJECT
public:
    explicit CPhraseSaveWidget(QWidget* parent = nullptr);

    // Puts the text into the name field.
    void setPhraseName(const QString& name) { setName(name); }

signals:
    void savePhraseBtnClicked(bool flag, const QString& name);

protected:
    void emitSave(bool flag, const QString& name) override { emit savePhraseBtnClicked(flag, name); }
};
