#pragma once
// The name dialog shared by the phrase and project upload dialogs: a white
// rounded frameless panel with a title, a name field and Cancel / Save. Save
// is enabled exactly while the field holds text; pressing it disables it and
// hands the name over once (saveRequested), until the owner re-arms it with
// onResetSaveStated or closes the dialog. Deleted when closed; re-centred on
// its parent at every ComponentHost::mainWindowResized.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class CNameSaveDialog : public QWidget {
    Q_OBJECT
public:
    void centerWidget();

    QLabel* titleLabel() const { return m_title; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    QPushButton* saveButton() const { return m_saveBtn; }

public slots:
    // Closes the dialog (which deletes it), then emits closeBtnClicked().
    void onCloseBtnClicked();
    // Disables Save, then hands the current name over.
    void onSaveBtnClicked();
    // Enables Save again with its usual text (after a failed upload step).
    void onResetSaveStated();

signals:
    void closeBtnClicked();

protected:
    // titleKey and placeholderKey are translation keys of this class.
    CNameSaveDialog(const char* titleKey, const char* placeholderKey, QWidget* parent);
    void setName(const QString& name);
    // Emits the save signal of the concrete dialog.
    virtual void emitSave(bool flag, const QString& name) = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_saveBtn = nullptr;
};
