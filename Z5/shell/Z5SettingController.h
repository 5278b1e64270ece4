#pragma once
// The settings of the QML editor: owns the settings model of the settings
// dialog (JxSetting, published as "SettingModel"), fills its machine section
// once from the server's machine list ("/device/snprefix/list"), answers the
// model's machine requests and tells QML whether the settings overlay shows
// (published as "Z5Settings"). Choosing a machine of another family than
// "Z5" restarts the program into the other editor through the restart hook,
// which the application sets (this library sits below the launcher). The
// restart closes every canvas, so while the window listens it is asked
// first: `machineSwitchRequested` names the machine, and the window, once
// it has asked about the canvases with unsaved changes, answers with
// `confirmMachineSwitch()` (the choice is stored, then the restart) or
// `cancelMachineSwitch()` (nothing is stored; the dialog shows the machine
// it had). Nothing is stored before the answer.
//
// The unit of the editor's rulers and layout fields (`unitMode`: 0
// millimetres, 1 inches) is kept in the configuration as the canvas paper
// keeps it ("editor/unit": "mm" or "inch"). The dialog's unit box offers
// millimetres and inches; a choice there is written at once and announced by
// `unitModeChanged`, which every open canvas follows; a canvas made later and
// the next start read it from the configuration.
//
// The dialog's language box offers "Follow system" and the editor's own
// languages (those of its language helper, in their own names); a choice
// there switches the editor at once and is kept for the next start, as one
// of the title bar's language box is (Z5LanguageHelper::chooseLocale), and
// the box shows what the helper holds after either.
// GUI thread only.

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

#include "JxDeviceData.h"
#include "JxSetting.h"

class Z5LanguageHelper;

class Z5SettingController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(JxSetting* settingModel READ settingModel CONSTANT)
    Q_PROPERTY(int unitMode READ unitMode NOTIFY unitModeChanged)
public:
    // Request id of the machine list.
    static const QString kMachineListRequest;

    explicit Z5SettingController(QObject* parent = nullptr);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    JxSetting* settingModel() const { return m_setting.data(); }

    int unitMode() const { return m_unitMode; }
    // 0 millimetres, 1 inches; other values are ignored.
    Q_INVOKABLE void setUnitMode(int mode);

    Q_INVOKABLE void open() { setVisible(true); }
    Q_INVOKABLE void close() { setVisible(false); }

    // The editor's language helper, which the language box speaks for;
    // without one the box changes nothing.
    void setLanguageHelper(Z5LanguageHelper* helper);

    // Sends the machine-list request (once, from the constructor).
    void init();
    // The distinct model codes of the machine table, in table order.
    QVector<QString> machineTypeNames() const;
    // Writes the machine section (models, remembered machine, its series)
    // into the settings model.
    void applyMachineListToSetting();

    // A machine record of one entry of the server's list.
    static Jxen::_Jx_DEVICE_DATA machineRecord(const QJsonObject& entry);

    // What a switch to a machine of another family calls; the application
    // sets AppLauncher::restartToApplyMachineSwitch.
    static std::function<void()>& restartForMachineSwitch();

    // The window's answer to machineSwitchRequested; nothing without a
    // switch waiting for it.
    Q_INVOKABLE void confirmMachineSwitch();
    Q_INVOKABLE void cancelMachineSwitch();
    // The model code of the switch waiting for the window's answer, else
    // empty.
    QString pendingMachineSwitch() const { return m_pendingMachine; }

public slots:
    void onGetMachineInfo();
    void onSetCurrentMachine(int index);

signals:
    void visibleChanged();
    void unitModeChanged();
    // A machine of another family was chosen: the restart waits for the
    // window's answer.
    void machineSwitchRequested(const QString& machine);

private:
    void onMachineList(const QByteArray& reply);
    // The unit box of the settings model: its two units and the current one.
    void applyUnitToSetting();
    // Stores the chosen machine and restarts into its editor.
    void switchToOtherFamily(const Jxen::_Jx_DEVICE_DATA& machine);
    // The language box: "Follow system", the helper's languages and the
    // helper's current choice.
    void applyLanguageToSetting();
    void onLanguageChosen(int index);

    QPointer<JxSetting> m_setting;
    QPointer<Z5LanguageHelper> m_languageHelper;
    QString m_pendingMachine;
    bool m_visible = false;
    int m_unitMode = 0;
};
