// The firmware check of the user pages, the firmware entry's click, the help
// centre and the machine calibration entry.

#include "JxUserInfoViewMgr.h"

#include "Common.h"
#include "FirmwareUpgradeViewModel.h"
#include "JsonPayload.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxToastEx.h"
#include "JxWindowHost.h"
#include "device_manager.h"
#include "jxSubWinManager.h"
#include "jxcalibrationlauncher.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QUrl>

namespace {

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

}  // namespace

void JxUserInfoViewMgr::queryLatestFirmwareVersion(bool showAnswer)
{
    // The payload the firmware row sends for this answer, acted on at once
    // when asked for.
    const auto answer = [this, showAnswer](const QJsonObject& payload) {
        if (showAnswer)
            onFirmwareUpdateClick(QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
    };
    if (!Jxen::DeviceManager::instance().isDeviceConnected()) {
        qCInfo(lcDorvik) << "device is not connected when check latest firmware version";
        sendToUserPages(QStringLiteral("deviceNotConnected"), QString());
        answer({{QStringLiteral("type"), 1}});
        return;
    }
    FirmwareUpgradeViewModel* model =
        firmwareModelFactory ? firmwareModelFactory() : new FirmwareUpgradeViewModel(nullptr);
    if (!model)
        return;
    connect(
        model, &FirmwareUpgradeViewModel::sig_upgradeVersion, this,
        [this, model, answer](const QString& filePath, bool forceVersion, const QString& newVersion) {
            qCInfo(lcDorvik) << "found the new firmware version available, filepath:" << filePath
                             << ", force:" << (forceVersion ? "true" : "false") << ", new version:" << newVersion;
            const QJsonObject info{{QStringLiteral("filePath"), filePath},
                                   {QStringLiteral("forceVersion"), forceVersion},
                                   {QStringLiteral("newVersion"), newVersion}};
            sendToUserPages(QStringLiteral("existNewFirmwareVersion"),
                            QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Indented)));
            model->deleteLater();
            answer({{QStringLiteral("type"), 3},
                    {QStringLiteral("data"), QJsonObject{{QStringLiteral("firmwareFilePath"), filePath},
                                                         {QStringLiteral("firmwareForceVersion"), forceVersion},
                                                         {QStringLiteral("existNewFirmwareVersion"), newVersion}}}});
        });
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish, this, [model] { model->deleteLater(); });
    connect(model, &FirmwareUpgradeViewModel::sig_noLocalVersionInfo, this, [this, answer] {
        qCInfo(lcDorvik)
            << "device is not connected(get state from getCurrentDevice) when check latest firmware version";
        sendToUserPages(QStringLiteral("deviceNotConnected"), QString());
        answer({{QStringLiteral("type"), 1}});
    });
    connect(model, &FirmwareUpgradeViewModel::sig_alreadyLatestVersion, this, [this, answer](const QString& version) {
        qCInfo(lcDorvik) << "current device is the latest firmware version";
        sendToUserPages(QStringLiteral("alreadyLatestFirmwareVersion"), version);
        answer({{QStringLiteral("type"), 2}, {QStringLiteral("data"), version}});
    });
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFailed, this, [this, answer](const QString& reason) {
        qCWarning(lcDorvik) << "latest firmware lookup failed:" << reason;
        sendToUserPages(QStringLiteral("firmwareCheckFailed"), QString());
        answer({{QStringLiteral("type"), 4}});
    });
    model->checkUpgradeVersion(false);
}

void JxUserInfoViewMgr::showLatestVersionToast()
{
    showInfoToast(tr("cut_LatestVer"), Jxen::JxToastEx::Info);
}

void JxUserInfoViewMgr::showFirmwareCheckFailedToast()
{
    showInfoToast(tr("cut_FirmwareCheckFailed"), Jxen::JxToastEx::Error, [this] { queryLatestFirmwareVersion(true); });
}

void JxUserInfoViewMgr::showInfoToast(const QString& text, int type, const std::function<void()>& retry)
{
    JxMainWindow* window = host()->mainWindow();
    if (!window)
        return;
    auto* toast = new Jxen::JxToastEx(window);
    toast->setContent(text, Jxen::JxToastEx::ToastType(type), false);
    if (retry) {
        toast->setAction(tr("cut_TryAgain"));
        connect(toast, &Jxen::JxToastEx::actionTriggered, this, retry);
    }
    toast->showWithTimeout(retry ? 8000 : 3000);
    toast->placeOver(window);
}

void JxUserInfoViewMgr::onFirmwareUpdateClick(const QString& message)
{
    const JsonPayload payload(message);
    switch (payload.type()) {
    case 1:
        qCInfo(lcDorvik) << "machine is not connected";
        if (m_deviceMgr)
            m_deviceMgr->showDeviceConnectionView(false, false, true);
        break;
    case 2:
        qCInfo(lcDorvik) << "machine firmware is latest version";
        showLatestVersionToast();
        jxSubWinManager::instance()->checkUpgradeVersion();
        break;
    case 0:
        // No answer yet: check now and act on the answer.
        queryLatestFirmwareVersion(true);
        break;
    case 4:
        qCInfo(lcDorvik) << "the machine's firmware could not be checked";
        showFirmwareCheckFailedToast();
        break;
    case 3: {
        const QJsonObject data =
            QJsonDocument::fromJson(message.toUtf8()).object().value(QStringLiteral("data")).toObject();
        const QString path = data.value(QStringLiteral("firmwareFilePath")).toString();
        const bool force = data.value(QStringLiteral("firmwareForceVersion")).toBool(false);
        const QString version = data.value(QStringLiteral("existNewFirmwareVersion")).toString();
        qCInfo(lcDorvik) << "exist new firmware version:" << version
                         << ", old version:" << Common::Instance()->getCurrentDevice().firmwareVer
                         << ", force version:" << (force ? "true" : "false");
        if (!path.isEmpty()) {
            if (m_deviceMgr)
                m_deviceMgr->showFirmwareUpgradeView(path, force, version, true, false);
        } else {
            qCInfo(lcDorvik) << "firmware file is missing";
            showFirmwareCheckFailedToast();
        }
        break;
    }
    default: qCWarning(lcDorvik) << "get error value when click firmware version update";
    }
}

QString JxUserInfoViewMgr::helpCenterUrl()
{
    return QStringLiteral("https://") + Jxen::JxConfigManager::instance()->helpHost()
           + QStringLiteral("/#/?lang=%1&pl=dorvik").arg(Common::getHelpLang());
}

void JxUserInfoViewMgr::openHelpCenter()
{
    const QString address = helpCenterUrl();
    qCInfo(lcDorvik) << "help link:" << address;
    // The page opens outside the program: say so, and when no browser takes
    // it, hand the user its address instead.
    if (QDesktopServices::openUrl(QUrl(address))) {
        showInfoToast(tr("cut_HelpCenterOpening"), Jxen::JxToastEx::Info);
        return;
    }
    qCWarning(lcDorvik) << "no web browser opened the help centre";
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(address);
    showInfoToast(tr("cut_HelpCenterNotOpened"), Jxen::JxToastEx::Error);
}

JxCalibrationLauncher* JxUserInfoViewMgr::calibrationLauncher()
{
    if (!m_calibration) {
        m_calibration = new JxCalibrationLauncher(this);
        m_calibration->hooks().closeSettingDialog = [this] { closeSettingDialog(); };
        m_calibration->hooks().showDeviceConnectionView = [this] {
            if (m_deviceMgr)
                m_deviceMgr->showDeviceConnectionView(false, false, false);
        };
    }
    return m_calibration;
}

void JxUserInfoViewMgr::showMachineCalibraView(int type, bool fromMake)
{
    calibrationLauncher()->showMachineCalibraView(Type_MachCal(type), fromMake);
}
