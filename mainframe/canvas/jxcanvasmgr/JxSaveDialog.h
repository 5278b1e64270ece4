#pragma once
// The two small frameless dialogs of the save flow. JxSaveDialog asks for
// the project's name and whether it goes to the cloud or stays on this
// computer and hands both on with doSaveAction; JxSaveTipDialog is the
// two-choice prompt (mode 1: a project of that name exists, create a copy
// or replace; mode 2: the save failed). Neither saves, closes or deletes
// itself: the canvas manager reacts to their signals.
//
// The save dialog re-centres itself in its parent when the main window is
// resized, the tip dialog follows the main window's moves (both told by
// JxWindowHost). Buttons take their look from the application style sheet
// through the object names "FIRST_BTN_SMALL" / "SECOND_BTN_SMALL".

#include <QDialog>

class QCheckBox;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Jxen {
class JxButton;
class JxLineEditInputName;
}  // namespace Jxen

class JxSaveDialog : public QDialog {
    Q_OBJECT
public:
    explicit JxSaveDialog(QWidget* parent = nullptr);

    void initUI();
    // Shows the name (tr("cut_Untitled") for an empty one) and keeps it.
    void setProjectName(const QString& name);
    QString projectName() const { return m_projectName; }
    void enabledUI(bool enabled);
    void centerWidget();
    // Which place is checked when the dialog opens (the cloud by default).
    void preselectCloud(bool cloud);

    // The form's controls (tests drive them).
    Jxen::JxLineEditInputName* nameEdit() const { return m_nameEdit; }
    Jxen::JxButton* closeButton() const { return m_closeButton; }
    QCheckBox* cloudBox() const { return m_checkBoxCloud; }
    QCheckBox* localBox() const { return m_checkBoxLocal; }
    QPushButton* okButton() const { return m_btnOK; }
    QPushButton* cancelButton() const { return m_btnCancel; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

signals:
    void doSaveAction(bool saveToCloud, const QString& projectName);
    void closeWindow();
    // Emitted by the canvas manager after a successful save.
    void closeMainWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_widgetMain = nullptr;
    QHBoxLayout* m_titleLayout = nullptr;
    QHBoxLayout* m_nameLayout = nullptr;
    QCheckBox* m_checkBoxCloud = nullptr;
    QCheckBox* m_checkBoxLocal = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnOK = nullptr;
    Jxen::JxButton* m_closeButton = nullptr;
    Jxen::JxLineEditInputName* m_nameEdit = nullptr;
    QString m_projectName;
    bool m_saveToCloud = true;
};

class JxSaveTipDialog : public QDialog {
    Q_OBJECT
public:
    enum TipMode { SameName = 1, SaveFailed = 2 };
    explicit JxSaveTipDialog(QWidget* parent = nullptr);

    void setTipMode(int mode);
    int getTipMode() const { return m_mode; }

    QLabel* titleLabel() const { return m_labTitle; }
    QLabel* contentLabel() const { return m_labContent; }
    QPushButton* buttonOne() const { return m_btnOne; }
    QPushButton* buttonTwo() const { return m_btnTwo; }
    QPushButton* cancelButton() const { return m_btnCancel; }
    Jxen::JxButton* closeButton() const { return m_closeButton; }

public slots:
    void on_btnCancel_clicked();

signals:
    void closeWindowWithCancel();
    void closeWindowButtonOne();
    void closeWindowButtonTwo();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_labTitle = nullptr;
    QLabel* m_labContent = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnOne = nullptr;
    QPushButton* m_btnTwo = nullptr;
    Jxen::JxButton* m_closeButton = nullptr;
    int m_mode = 0;
};
