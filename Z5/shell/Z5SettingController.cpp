#include "Z5SettingController.h"

#include "CanvasPaper.h"
#include "Common.h"
#include "DorvikLog.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxLanguageManager.h"
#include "JxPath.h"
#include "Z5LanguageHelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>

#include <algorithm>

namespace {

// The first record of the table with the model code, or the table's end.
QList<Jxen::_Jx_DEVICE_DATA>::const_iterator findMachine(const QList<Jxen::_Jx_DEVICE_DATA>& table, const QString& code)
{
    return std::find_if(table.cbegin(), table.cend(),
                        [&code](const Jxen::_Jx_DEVICE_DATA& machine) { return machine.type == code; });
}

}  // namespace

const QString Z5SettingController::kMachineListRequest = QStringLiteral("HTTP_REQUEST_DEVICE_SNPREFIX_LIST");

Z5SettingController::Z5SettingController(QObject* parent) : QObject(parent), m_setting(new JxSetting(this))
{
    connect(m_setting.data(), &JxSetting::closeSettingDialog, this, &Z5SettingController::close);
    connect(m_setting.data(), &JxSetting::getMachineInfo, this, &Z5SettingController::onGetMachineInfo);
    connect(m_setting.data(), &JxSetting::setCurrentMachine, this, &Z5SettingController::onSetCurrentMachine);
    connect(m_setting.data(), &JxSetting::setUnit, this, [this](int index) {
        setUnitMode(index);
        if (m_setting)
            emit m_setting->setUnitResult(index == m_unitMode);
    });
    connect(m_setting.data(), &JxSetting::setLanguage, this, [this](int index, int type, const QString&) {
        if (type == 0)
            onLanguageChosen(index);
    });
    m_unitMode = CanvasPaper::configuredUnitMode();
    applyUnitToSetting();
    // Until the editor's helper is there, the language box shows the
    // language the program runs in, as the program's own Settings do.
    m_setting->setLanguageIndex(JxSetting::languageIndexOf(JxLanguageManager::savedLanguage()));
    init();
}

void Z5SettingController::setLanguageHelper(Z5LanguageHelper* helper)
{
    if (m_languageHelper)
        m_languageHelper->disconnect(this);
    m_languageHelper = helper;
    if (helper) {
        connect(helper, &Z5LanguageHelper::localeChanged, this, &Z5SettingController::applyLanguageToSetting);
        connect(helper, &Z5LanguageHelper::followsSystemChanged, this, &Z5SettingController::applyLanguageToSetting);
    }
    applyLanguageToSetting();
}

void Z5SettingController::applyLanguageToSetting()
{
    if (!m_setting || !m_languageHelper)
        return;
    m_setting->setLanguageList(QStringList{QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_FollowSystem"))}
                               + Z5LanguageHelper::availableLocaleLabels());
    const int index = Z5LanguageHelper::availableLocales().indexOf(m_languageHelper->locale());
    m_setting->setLanguageIndex(m_languageHelper->followsSystem() || index < 0 ? 0 : index + 1);
}

void Z5SettingController::onLanguageChosen(int index)
{
    if (!m_setting)
        return;
    const QStringList codes = Z5LanguageHelper::availableLocales();
    bool chosen = false;
    if (m_languageHelper && index >= 0 && index <= codes.size())
        chosen = m_languageHelper->chooseLocale(index == 0 ? Z5LanguageHelper::kFollowSystem : codes.at(index - 1));
    applyLanguageToSetting();
    emit m_setting->setLanguageResult(chosen);
}

std::function<void()>& Z5SettingController::restartForMachineSwitch()
{
    static std::function<void()> restart;
    return restart;
}

void Z5SettingController::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void Z5SettingController::setUnitMode(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    if (mode != CanvasPaper::configuredUnitMode())
        Jxen::JxConfigManager::instance()->setUnit(mode == 1 ? QStringLiteral("inch") : QStringLiteral("mm"));
    const bool changed = mode != m_unitMode;
    m_unitMode = mode;
    applyUnitToSetting();
    if (changed)
        emit unitModeChanged();
}

void Z5SettingController::applyUnitToSetting()
{
    if (!m_setting)
        return;
    // This editor measures in millimetres, not in the centimetres of the
    // design window.
    m_setting->setUnitList({QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_Mm")),
                            QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_Inch"))});
    m_setting->setUnitIndex(m_unitMode);
}

void Z5SettingController::init()
{
    auto* http = new JxHttp(this, true);
    connect(http, &JxHttp::signalReceiveResults, http, [this, http](const QString&, const QByteArray& reply) {
        onMachineList(reply);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, http, [this, http](const QString& text) {
        qCWarning(lcDorvik) << "get serie list failed:" << text;
        applyMachineListToSetting();
        http->deleteLater();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->post(kMachineListRequest, Common::Instance()->getHost() + QStringLiteral("/device/snprefix/list"),
               QJsonObject());
}

Jxen::_Jx_DEVICE_DATA Z5SettingController::machineRecord(const QJsonObject& entry)
{
    Jxen::_Jx_DEVICE_DATA record;
    record.id = entry.value(QStringLiteral("id")).toInt(0);
    record.snPrefix = entry.value(QStringLiteral("snPrefix")).toString();
    record.type = entry.value(QStringLiteral("typeName")).toString();
    record.series = entry.value(QStringLiteral("series")).toString();
    record.maker = entry.value(QStringLiteral("maker")).toString();
    const QString imageUrl = entry.value(QStringLiteral("imgFileUrl")).toString();
    record.imgFileUrl = Common::Instance()->replaceHost(imageUrl);
    // The picture is kept in the user's folder under the URL's last segment;
    // a segment that would name a folder instead gives no local path.
    const QString segment = imageUrl.section(QLatin1Char('/'), -1);
    if (segment != QLatin1String(".") && segment != QLatin1String("..")) {
        QString folder = Jxen::JxPath::getAppUserDataPath();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        record.localImgFile = folder + segment;
    }
    return record;
}

void Z5SettingController::onMachineList(const QByteArray& reply)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcDorvik) << "get server device info error:" << reply << ", error is:" << error.errorString();
        applyMachineListToSetting();
        return;
    }
    QList<Jxen::_Jx_DEVICE_DATA> machines;
    const QJsonArray data = document.object().value(QStringLiteral("data")).toArray();
    for (const QJsonValue& value : data) {
        const QJsonObject entry = value.toObject();
        const QString code = entry.value(QStringLiteral("typeName")).toString();
        if (code.isEmpty())
            continue;
        if (findMachine(machines, code) == machines.cend())
            machines << machineRecord(entry);
    }
    if (!machines.isEmpty())
        Common::Instance()->setServerDeviceData(machines);
    applyMachineListToSetting();
}

QVector<QString> Z5SettingController::machineTypeNames() const
{
    QVector<QString> names;
    for (const Jxen::_Jx_DEVICE_DATA& machine : Common::Instance()->getDevicesData()) {
        if (!names.contains(machine.type))
            names << machine.type;
    }
    return names;
}

void Z5SettingController::applyMachineListToSetting()
{
    if (!m_setting)
        return;
    const QVector<QString> names = machineTypeNames();
    QString last;
    Common::Instance()->deseralizeRecentUsedMachine(last);
    if (last.isEmpty() && !names.isEmpty())
        last = names.constFirst();
    const QList<Jxen::_Jx_DEVICE_DATA> table = Common::Instance()->getDevicesData();
    QString series;
    const auto match = findMachine(table, last);
    if (match != table.cend())
        series = match->series;
    if (series.isEmpty() && !table.isEmpty())
        series = table.constFirst().series;

    QJsonArray models;
    for (const QString& name : names)
        models.append(name);
    QJsonObject section;
    section.insert(QStringLiteral("model"), models);
    section.insert(QStringLiteral("defaultMachine"), last);
    section.insert(QStringLiteral("curMachine"), series);
    qCInfo(lcDorvik) << "Z5 setting machine list:" << section;
    m_setting->init(section);
    // The model's own lists come with its init; the unit and the languages
    // are this editor's.
    applyUnitToSetting();
    applyLanguageToSetting();
}

void Z5SettingController::onGetMachineInfo()
{
    if (m_setting)
        m_setting->updateMachinesFinished(machineTypeNames());
}

void Z5SettingController::onSetCurrentMachine(int index)
{
    if (!m_setting)
        return;
    const QVector<QString> names = machineTypeNames();
    if (index < 0 || index >= names.size()) {
        emit m_setting->setCurrentMachineFinished(-1);
        return;
    }
    const QString code = names.at(index);
    const QList<Jxen::_Jx_DEVICE_DATA> table = Common::Instance()->getDevicesData();
    const auto match = findMachine(table, code);
    if (match == table.cend()) {
        emit m_setting->setCurrentMachineFinished(index);
        return;
    }
    if (code != QLatin1String("Z5")) {
        // A second choice while the window asks replaces the first.
        m_pendingMachine = code;
        if (isSignalConnected(QMetaMethod::fromSignal(&Z5SettingController::machineSwitchRequested)))
            emit machineSwitchRequested(code);
        else
            confirmMachineSwitch();
        return;
    }
    Common::Instance()->setCurrentDeviceData(*match);
    Common::Instance()->seralizeRecentUsedMachine(code);
    QJsonObject section;
    section.insert(QStringLiteral("defaultMachine"), match->type);
    m_setting->setDeviceInformation(section);
    emit m_setting->setCurrentMachineFinished(index);
}

void Z5SettingController::confirmMachineSwitch()
{
    const QString code = m_pendingMachine;
    m_pendingMachine.clear();
    if (code.isEmpty() || !m_setting)
        return;
    const QList<Jxen::_Jx_DEVICE_DATA> table = Common::Instance()->getDevicesData();
    const auto match = findMachine(table, code);
    if (match == table.cend())
        return;
    switchToOtherFamily(*match);
}

void Z5SettingController::cancelMachineSwitch()
{
    if (m_pendingMachine.isEmpty())
        return;
    m_pendingMachine.clear();
    if (!m_setting)
        return;
    // The dialog shows the machine it had.
    QString last;
    Common::Instance()->deseralizeRecentUsedMachine(last);
    emit m_setting->setCurrentMachineFinished(machineTypeNames().indexOf(last));
}

void Z5SettingController::switchToOtherFamily(const Jxen::_Jx_DEVICE_DATA& machine)
{
    Common::Instance()->setCurrentDeviceData(machine);
    Common::Instance()->seralizeRecentUsedMachine(machine.type);
    QJsonObject section;
    section.insert(QStringLiteral("defaultMachine"), machine.type);
    m_setting->setDeviceInformation(section);
    if (restartForMachineSwitch())
        restartForMachineSwitch()();
    else
        qCWarning(lcDorvik) << "no restart is set up for a machine switch";
}
