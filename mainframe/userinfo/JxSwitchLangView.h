#pragma once
// The prompt that asks for a restart to apply a new interface language: a
// frameless, translucent form (designer form "JxSwitchLangView") centred in
// its parent and following the main window's size. Cancel and the close
// button close it, Restart emits sig_restartApp(); it deletes itself when
// closed.

#include <QWidget>

namespace Ui {
class JxSwitchLangView;
}

class JxSwitchLangView : public QWidget {
    Q_OBJECT
public:
    explicit JxSwitchLangView(QWidget* parent = nullptr);
    ~JxSwitchLangView() override;

    void centerWidget();
    Ui::JxSwitchLangView* form() const { return ui; }

signals:
    void sig_restartApp();

private slots:
    void on_btnCancel_clicked();
    void on_btnClose_clicked();
    void on_btnRestart_clicked();

private:
    Ui::JxSwitchLangView* ui;
};
