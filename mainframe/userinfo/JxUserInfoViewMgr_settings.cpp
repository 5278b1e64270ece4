// The settings page of the user centre: opening the settings dialog with its
// settings object, the machine section of the current device, the machine,
// mat, paper, unit and brightness changes, the machine-list refresh, the
// reaction to a machine connecting, the machine information of the web page
// and the custom-material services.

#include "JxUserInfoViewMgr.h"

#include "Common.h"
#include "CustomMaterFile.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxDeviceMgr.h"
#include "JxQuickWidget.h"
#include "JxSetting.h"
#include "JxToast.h"
#include "JxWindowHost.h"
#include "device_manager.h"
#include "jxcalibrationlauncher.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

QJsonArray textArray(const QVector<QPair<QString, QString>>& list)
{
    QJsonArray array;
    for (const auto& entry : list)
        array.append(entry.second);
    return array;
}

QJsonArray textArray(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

}  // namespace

// --- opening and closing ---

void JxUserInfoViewMgr::showSettingView()
{
    onSettingClicked();
}

void JxUserInfoViewMgr::onSettingClicked()
{
    if (Common::Instance()->currentMachineIsK8())
        Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(0), -1);
    getUserInfo();
    settingShow();
}

void JxUserInfoViewMgr::settingShow()
{
    if (!host()->mainWindow())
        return;
    Common* common = Common::Instance();
    const Jxen::_Jx_DEVICE_DATA current = common->getCurrentDevice();
    QJsonObject settings;
    settings.insert(QStringLiteral("machineName"), current.name);

    QString recorded;
    common->deseralizeRecentUsedMachine(recorded);
    const QList<Jxen::_Jx_DEVICE_DATA> devices = common->getDevicesData();
    QString shownSeries = current.series;
    bool haveMachine = true;
    if (!recorded.isEmpty()) {
        auto found = std::find_if(devices.cbegin(), devices.cend(),
                                  [&recorded](const Jxen::_Jx_DEVICE_DATA& d) { return d.type == recorded; });
        if (found != devices.cend()) {
            shownSeries = found->series;
            if (current.type != recorded)
                common->setCurrentDeviceData(*found);
        }
        settings.insert(QStringLiteral("defaultMachine"), recorded);
    } else if (!devices.isEmpty()) {
        settings.insert(QStringLiteral("defaultMachine"), current.type);
    } else {
        settings.insert(QStringLiteral("defaultMachine"), QString());
        haveMachine = false;
    }
    if (haveMachine)
        settings.insert(QStringLiteral("curMachine"), shownSeries);

    int matIndex = 0;
    if (!recorded.isEmpty())
        deseralizeRecentUsedPad(shownSeries, matIndex);
    int languageIndex = 0;
    int unitIndex = 0;
    initCommonSet(languageIndex, unitIndex);

    initMaterialLoad();
    m_matIndex = matIndex;
    m_currentDevice = common->getCurrentDevice();

    settings.insert(QStringLiteral("loginStatue"), Jxen::JxAccountManager::Instance()->getLoginState());
    const QJsonDocument info = QJsonDocument::fromJson(m_lastUserInfo);
    if (info.isObject())
        settings.insert(QStringLiteral("userInfo"), info.object());
    settings.insert(QStringLiteral("languageIndex"), languageIndex);
    settings.insert(QStringLiteral("unitIndex"), unitIndex);
    settings.insert(QStringLiteral("sizeIndex"), m_matIndex);
    settings.insert(QStringLiteral("screenIndex"),
                    Common::getLevelFromBrightness(m_lcdInfo.value(QStringLiteral("Brightness"), 0)).second);
    if (!m_matTexts.isEmpty())
        settings.insert(QStringLiteral("sizeCmb"), textArray(m_matTexts));
    settings.insert(QStringLiteral("connect"), m_currentDevice.isConnected);
    if (!m_machineModels.isEmpty())
        settings.insert(QStringLiteral("model"), textArray(QStringList(m_machineModels.toList())));
    int paperIndex = -1;
    deseralizeRecentUsedPaper(paperIndex);
    const QStringList papers = initPaper(paperIndex);
    settings.insert(QStringLiteral("paperData"), textArray(papers));
    settings.insert(QStringLiteral("paperIndex"), paperIndex);

    qCInfo(lcDorvik) << "open settting send to js setting data is: "
                     << QJsonDocument(settings).toJson(QJsonDocument::Compact);
    m_setting->init(settings);
    showSettingPage();
}

void JxUserInfoViewMgr::showMaterialSavedToast(bool saved)
{
    if (!m_settingToastParent)
        return;
    if (saved)
        Jxen::JxToast::showToastEx(QCoreApplication::translate("JxSetting", "cut_Saved"), Jxen::JxToastEx::Success,
                                   m_settingToastParent, false, 3000);
    else
        Jxen::JxToast::showToastEx(QCoreApplication::translate("JxSetting", "cut_SaveFailed"),
                                   Jxen::JxToastEx::ToastType(4), m_settingToastParent, false, 3000);
}

void JxUserInfoViewMgr::showSettingPage()
{
    QWidget* frame = centralFrame();
    if (!frame)
        return;
    if (!m_settingDialog) {
        m_settingDialog = new JxQuickWidget(frame, true, false);
        m_settingToastParent = host()->mainWindow();
        connect(host(), &JxWindowHost::mainWindowResized, m_settingDialog, [this] { fitSettingDialog(); });
        // Escape and a press on the mask close the dialog the way its close
        // button does (the page first asks about unsaved changes).
        m_settingDialog->setCanClose(true);
        JxQuickWidget* dialog = m_settingDialog;
        m_settingDialog->setCloseRequestHandler([dialog] {
            if (QQuickItem* root = dialog->rootObject())
                QMetaObject::invokeMethod(root, "requestClose");
            else
                dialog->close();
        });
    }
    m_settingDialog->engine()->rootContext()->setContextProperty(QStringLiteral("SettingModel"), m_setting);
    m_settingDialog->setSource(QUrl(QStringLiteral("qrc:/ui/qml/Settings/SettingDialog.qml")));
    if (m_settingDialog->view()->status() != QQuickWidget::Ready) {
        // Never a mask without its dialog over the window.
        qCWarning(lcDorvik) << "settings dialog:" << m_settingDialog->view()->errors();
        closeSettingDialog();
        Jxen::JxToast::showToastEx(tr("cut_FailToLoad"), Jxen::JxToastEx::Error, host()->mainWindow(), false, 3000);
        return;
    }
    m_settingDialog->setGeometry(0, 0, frame->width(), frame->height());
    fitSettingDialog();
    m_settingDialog->show();
    m_settingDialog->raise();
    // The keys go to the dialog (Escape closes it).
    m_settingDialog->activateWindow();
    m_settingDialog->view()->setFocus(Qt::OtherFocusReason);
}

void JxUserInfoViewMgr::fitSettingDialog()
{
    QWidget* frame = centralFrame();
    QQuickItem* root = m_settingDialog ? m_settingDialog->rootObject() : nullptr;
    if (!frame || !root)
        return;
    // Inside the window with a margin, beside the white frame around it.
    constexpr int kMargin = 24;
    root->setProperty("availableWidth", qMax(0, frame->width() - 2 * kMargin));
    root->setProperty("availableHeight", qMax(0, frame->height() - 2 * kMargin));
}

JxQuickWidget* JxUserInfoViewMgr::settingDialog() const
{
    return m_settingDialog.data();
}

void JxUserInfoViewMgr::closeSettingDialog()
{
    if (!m_settingDialog)
        return;
    m_settingDialog->deleteLater();
    m_settingDialog = nullptr;
}

// --- language and unit ---

void JxUserInfoViewMgr::initCommonSet(int& languageIndex, int& unitIndex)
{
    QString unit;
    deseralizeRecentUsedUnit(unit);
    if (unit == QLatin1String("cm")) {
        unitIndex = 0;
        Common::Instance()->setMetric(false);
    } else if (unit == QLatin1String("inch")) {
        unitIndex = 1;
        Common::Instance()->setMetric(true);
    } else {
        Common::Instance()->setMetric(false);
    }

    QFile file(recentFile(QStringLiteral("language"), QStringLiteral("last_language_seralize.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    QString code;
    stream >> code;
    if (code.isEmpty() || code == QLatin1String("system"))
        return;
    languageIndex = JxSetting::languageIndexOf(code);
}

// --- machine section ---

void JxUserInfoViewMgr::setCurrentDevice(Jxen::_Jx_DEVICE_DATA device, bool)
{
    Common* common = Common::Instance();
    if (common->currentMachineIsK8())
        Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(0), -1);
    const bool keep = m_machineSwitched && !m_currentDevice.series.isEmpty() && m_currentDevice.series == device.series
                      && m_matIndex >= 0 && m_matIndex < m_matDescriptions.size();
    initMaterialLoad();
    int position = 0;
    if (m_machineSwitched && keep) {
        m_machineSwitched = false;
        position = m_matIndex;
        common->setDefaultPlateData(position - 1);
    } else {
        m_machineSwitched = false;
        deseralizeRecentUsedPad(device.series, position);
        common->setDefaultPlateData(position - 1);
        if (position != 0) {
            const STRUCT_BASE_PLATE_DATA plate = common->getDefaultPlateData();
            for (int p = 0; p < m_matDescriptions.size(); ++p) {
                const QString& key = m_matDescriptions.at(p).first;
                if (key == plate.type || key == plate.spec + plate.type) {
                    position = p;
                    break;
                }
            }
        }
    }
    m_matIndex = position;
    QJsonObject section;
    section.insert(QStringLiteral("sizeIndex"), position);
    section.insert(QStringLiteral("curMachine"), device.series);
    section.insert(QStringLiteral("connect"), common->getCurrentDevice().isConnected);
    section.insert(QStringLiteral("machineName"), device.name);
    section.insert(QStringLiteral("defaultMachine"), device.type);
    m_currentDevice = device;
    if (!m_matTexts.isEmpty())
        section.insert(QStringLiteral("sizeCmb"), textArray(m_matTexts));
    int paperIndex = -1;
    deseralizeRecentUsedPaper(paperIndex);
    section.insert(QStringLiteral("paperData"), textArray(initPaper(paperIndex)));
    section.insert(QStringLiteral("paperIndex"), paperIndex);
    if (!m_machineModels.isEmpty())
        section.insert(QStringLiteral("model"), textArray(QStringList(m_machineModels.toList())));
    section.insert(QStringLiteral("screenIndex"),
                   Common::getLevelFromBrightness(m_lcdInfo.value(QStringLiteral("Brightness"), 0)).second);
    m_setting->setDeviceInformation(section);
}

void JxUserInfoViewMgr::sendDeviceData(Jxen::_Jx_DEVICE_DATA device)
{
    emit sig_deviceChange(device);
}

// --- machine choice ---

void JxUserInfoViewMgr::slot_selectMachineValidate(int index)
{
    emit sig_selectMachineValidate(m_machineTable.value(index, Jxen::_Jx_DEVICE_DATA()), index);
}

void JxUserInfoViewMgr::slot_setBackingBoard(int index)
{
    slot_selectMachineValidate(index);
}

void JxUserInfoViewMgr::slot_machineCbIndexChanged(int index)
{
    const Jxen::_Jx_DEVICE_DATA device = m_machineTable.value(index, Jxen::_Jx_DEVICE_DATA());
    Common::Instance()->seralizeRecentUsedMachine(device.type);
    m_machineSwitched = true;
    emit sig_deviceChange(device);
}

void JxUserInfoViewMgr::slot_updateSettingPageMachine(int index)
{
    slot_machineCbIndexChanged(index);
    emit m_setting->setCurrentMachineFinished(index);
}

// --- mat, paper, unit, brightness ---

void JxUserInfoViewMgr::slot_materialCbIndexChanged(int index)
{
    if (index == -1)
        return;
    m_matIndex = index;
    seralizeRecentUsedPad(Common::Instance()->getCurrentDevice().series, index);
    Common::Instance()->setDefaultPlateData(index - 1);
    emit sig_sizeChange();
    emit m_setting->setBackingBoardResult(true);
}

bool JxUserInfoViewMgr::choosePaper(int index)
{
    const QList<STRUCT_PAPER_DATA> papers = Common::Instance()->getLocalPaperData();
    if (index < 0 || index >= papers.size())
        return false;
    Common::Instance()->setCurPaperData(papers.at(index));
    seralizeRecentUsedPaper(index);
    emit sig_sizeChange();
    return true;
}

void JxUserInfoViewMgr::slot_setCuttingSize(int index)
{
    if (choosePaper(index))
        emit m_setting->setCuttingSizeResult(true);
}

void JxUserInfoViewMgr::slot_metricChange(int unitIndex)
{
    seralizeRecentUsedUnti(unitIndex);
    const bool inch = unitIndex == 1;
    Common::Instance()->setMetric(inch);
    metricChange(inch);
    if (JxMainWindow* window = host()->mainWindow())
        window->metricChange(inch);
    QJsonObject info;
    for (const auto& entry : qAsConst(m_matTexts))
        qCDebug(lcDorvik) << "mat text:" << entry.second;
    info.insert(QStringLiteral("sizeCmb"), textArray(m_matTexts));
    int paperIndex = -1;
    deseralizeRecentUsedPaper(paperIndex);
    info.insert(QStringLiteral("paperData"), textArray(initPaper(paperIndex)));
    m_setting->updateSettingsInfo(info, 2);
    emit m_setting->setUnitResult(true);
}

void JxUserInfoViewMgr::slot_screenChange(int screenIndex)
{
    const int brightness = Common::getEnumFromIndex(screenIndex);
    if (!Common::Instance()->getCurrentDevice().isConnected) {
        closeSettingDialog();
        emit m_setting->setMachineBrightnessResult(false);
        return;
    }
    const bool ok = Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(1), brightness);
    emit m_setting->setMachineBrightnessResult(ok);
    if (ok && Common::Instance()->currentMachineIsK8())
        Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(0), -1);
}

// --- machine list, connections, page information ---

void JxUserInfoViewMgr::onGetDeviceDats()
{
    emit getDeviceDatas();
}

void JxUserInfoViewMgr::slot_updateDeviceList()
{
    loadMachineTable();
    qCDebug(lcDorvik) << "machine models:" << m_machineModels;
    emit sig_updateDeviceListFinished(m_machineModels);
}

void JxUserInfoViewMgr::slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA&, bool connected, bool)
{
    if (!connected)
        return;
    m_setting->getMachineLanguageList();
    JxCalibrationLauncher* calibration = calibrationLauncher();
    if (!calibration->isWaitingForMachine())
        return;
    if (m_deviceMgr)
        m_deviceMgr->hideDeviceConnectionView();
    calibration->setWaitingForMachine(false);
    int type = calibration->lastType();
    if (Common::Instance()->currentMachineIsK7())
        type = 1;
    else if (Common::Instance()->currentMachineIsK9())
        type = 2;
    showMachineCalibraView(type, false);
}

void JxUserInfoViewMgr::sendMachineInfo()
{
    QJsonObject info;
    info.insert(QStringLiteral("screenIndex"),
                Common::getLevelFromBrightness(m_lcdInfo.value(QStringLiteral("Brightness"), 0)).second);
    info.insert(QStringLiteral("mchlangIndex"),
                m_lcdInfo.value(QStringLiteral("Lug%1").arg(m_lcdInfo.value(QStringLiteral("ShowLanguage"), 0)), 0));
    host()->sendMsg(QStringLiteral("SettingPage"), QStringLiteral("getMachineInfo"),
                    QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact)));
}

void JxUserInfoViewMgr::slot_openSetDialog(QString json, const int& type)
{
    // The same, complete dialog as from the user menu, then on the asked page.
    onSettingClicked();
    m_setting->openSetDialog(json, type);
}

void JxUserInfoViewMgr::uploadCustom()
{
    m_setting->uploadCustom();
}

void JxUserInfoViewMgr::deleteLocal(int id)
{
    // The make page's file of the account; without one there is nothing to
    // delete. A file that stays as it was is a failed deletion the user hears
    // of.
    const QString path = CustomMaterFile::filePath();
    if (!QFileInfo::exists(path) || CustomMaterFile::removeEntries(path, id))
        return;
    Jxen::JxToast::showToastEx(tr("cut_DeleteFailed"), Jxen::JxToastEx::ToastType(4), host()->mainWindow(), false,
                               3000);
}
