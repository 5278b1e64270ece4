#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the firmware check view model of
// the device connection: it makes no request; checkUpgradeVersion runs the
// hook a test installs (nothing happens without one).

#include <QObject>
#include <QString>

#include <functional>

class FirmwareUpgradeViewModel : public QObject {
    Q_OBJECT
public:
    explicit FirmwareUpgradeViewModel(QObject* parent = nullptr);
    ~FirmwareUpgradeViewModel() override;

    void checkUpgradeVersion(bool alsoSubWindows);

    // Stand-in only: what checkUpgradeVersion does, and how many view models
    // exist right now.
    static std::function<void(FirmwareUpgradeViewModel*, bool)>& checkHookForStandIn();
    static int liveCountForStandIn();

signals:
    void sig_upgradeVersion(const QString& filePath, bool forced, const QString& newVersion);
    void sig_checkUpgradeFinish();
    void sig_noLocalVersionInfo();
    void sig_alreadyLatestVersion(const QString& version);
};
