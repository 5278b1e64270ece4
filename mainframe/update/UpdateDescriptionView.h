#pragma once
// The update notes window: current and latest version, the description of
// the new version, "upgrade now" and (unless the update is forced) "later"
// and close. It only reports the choice through its three signals. It stays
// centred in its parent (it follows the parent's resize events).

#include <QWidget>

namespace Ui {
class UpdateDescriptionView;
}

class UpdateDescriptionView : public QWidget {
    Q_OBJECT
public:
    explicit UpdateDescriptionView(QWidget* parent = nullptr);
    ~UpdateDescriptionView() override;

    void setUpdateDscription(const QString& current, const QString& latest, const QString& description, bool forced);
    void centerWidget();

    Ui::UpdateDescriptionView* form() const { return ui; }

signals:
    void sig_closeWindow();
    void sig_updateNow();
    void sig_updateLater(const QString& latestVersion);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnClose_clicked();
    void on_btnUpdateNow_clicked();
    void on_btnUpdateLater_clicked();

private:
    Ui::UpdateDescriptionView* ui;
    QString m_currentVersion;
    QString m_latestVersion;
};
