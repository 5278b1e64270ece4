// Machine section of the settings model: the machine list and its choices,
// the tools of the current series (":/default/tools.json"), the machine's
// display languages and the per-user outline settings.
#include "JxSetting.h"

#include "Common.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "DorvikLog.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <algorithm>

void JxSetting::setDeviceInformation(const QJsonObject& info)
{
    auto has = [&info](const char* key) { return info.contains(QLatin1String(key)); };
    auto intOrMinus = [&info](const char* key) {
        const QJsonValue value = info.value(QLatin1String(key));
        return value.isDouble() ? value.toInt() : -1;
    };
    auto list = [&info](const char* key) {
        QStringList texts;
        for (const QJsonValue& element : info.value(QLatin1String(key)).toArray())
            texts << element.toString();
        return texts;
    };
    if (has("sizeIndex")) {
        m_backingBoardIndex = intOrMinus("sizeIndex");
        emit backingBoardIndexChanged();
    }
    if (has("curMachine")) {
        m_curMachineSeries = info.value(QStringLiteral("curMachine")).toString();
        emit curMachineSeriesChanged();
    }
    if (has("defaultMachine")) {
        m_defaultMachine = info.value(QStringLiteral("defaultMachine")).toString();
        emit defaultMachineChanged();
    }
    if (has("machineName")) {
        m_machineName = info.value(QStringLiteral("machineName")).toString();
        emit machineNameChanged();
    }
    if (has("connect")) {
        m_connected = info.value(QStringLiteral("connect")).toBool(false);
        emit connectedChanged();
    }
    if (has("paperIndex")) {
        m_cuttingSizeIndex = intOrMinus("paperIndex");
        emit cuttingSizeIndexChanged();
    }
    if (info.value(QStringLiteral("sizeCmb")).isArray()) {
        m_backingBoardSize = list("sizeCmb");
        emit backingBoardSizeChanged();
    }
    if (info.value(QStringLiteral("paperData")).isArray()) {
        m_cuttingSize = list("paperData");
        emit cuttingSizeChanged();
    }
    if (info.value(QStringLiteral("model")).isArray()) {
        m_machines = list("model");
        emit machinesChanged();
    }

    m_screenBrightness.clear();
    const bool k8 = Common::Instance()->currentMachineType() == QLatin1String("K8");
    if (k8) {
        m_machineIconPath = QStringLiteral("qrc:/images/common/K8.png");
        emit machineIconPathChanged();
        m_screenBrightness = QStringList{QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_brightest")),
                                         QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_bright")),
                                         QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_moderate")),
                                         QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_dark")),
                                         QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_Darkest"))};
    } else {
        m_machineIconPath.clear();
        emit machineIconPathChanged();
    }
    emit screenBrightnessChanged();

    if (has("screenIndex")) {
        const QJsonValue value = info.value(QStringLiteral("screenIndex"));
        m_screenBrightnessIndex = value.isDouble() ? value.toInt() : 0;
        emit screenBrightnessIndexChanged();
    }

    const int position = m_machines.indexOf(m_defaultMachine);
    if (position >= 0)
        emit setCurrentMachineFinished(position);
    else
        qCDebug(lcDorvik) << "No matching machine available:" << m_defaultMachine;

    emit setPageVisibility(6, m_connected && k8);
    getCuttingTools();
}

void JxSetting::updateSettingsInfo(const QJsonObject& info, int type)
{
    if (type != 2 || !info.value(QStringLiteral("sizeCmb")).isArray()
        || !info.value(QStringLiteral("paperData")).isArray())
        return;
    auto texts = [](const QJsonArray& array) {
        QStringList list;
        for (const QJsonValue& element : array) {
            if (element.isString())
                list << element.toString();
        }
        return list;
    };
    m_backingBoardSize = texts(info.value(QStringLiteral("sizeCmb")).toArray());
    qCDebug(lcDorvik) << m_backingBoardSize;
    m_cuttingSize = texts(info.value(QStringLiteral("paperData")).toArray());
    emit backingBoardSizeChanged();
    emit cuttingSizeChanged();
}

void JxSetting::updateMachinesFinished(const QVector<QString>& names)
{
    m_machines = QStringList(names.begin(), names.end());
    emit machinesChanged();
    emit setCurrentMachineFinished(m_machines.indexOf(m_defaultMachine));
}

QString JxSetting::extractMachineName(const QString& path)
{
    static const QRegularExpression visitorFile(QStringLiteral("^customMater_([^_]+)_.json$"));
    const QRegularExpressionMatch match = visitorFile.match(QFileInfo(path).fileName());
    return match.hasMatch() ? match.captured(1) : QString();
}

// ---- tools ----

void JxSetting::getCuttingTools()
{
    QFile file(QStringLiteral(":/default/tools.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDorvik) << "open tools json failed";
        return;
    }
    const QByteArray content = file.readAll();
    const QList<ToolConfig*> old = m_currentToolConfigs;
    m_currentToolConfigs = loadToolsBySeries(content, Common::Instance()->getCurrentDevice().series);
    emit currentToolConfigsChanged();
    // QML has read the new list by now; the old settings have no parent.
    for (ToolConfig* tool : old) {
        if (tool && !tool->parent())
            tool->deleteLater();
    }
}

QList<ToolConfig*> JxSetting::loadToolsBySeries(const QByteArray& json, const QString& series)
{
    QByteArray content = json;
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    QList<ToolConfig*> tools;
    if (!document.isArray()) {
        qCWarning(lcDorvik) << "JSON parse failed:" << error.errorString();
        return tools;
    }
    for (const QJsonValue& value : document.array()) {
        if (!value.isObject())
            continue;
        const QJsonObject row = value.toObject();
        if (row.value(QStringLiteral("deviceSeries")).toString() != series)
            continue;
        for (const QJsonValue& tool : row.value(QStringLiteral("toolList")).toArray()) {
            if (!tool.isObject())
                continue;
            const QJsonObject object = tool.toObject();
            if (object.value(QStringLiteral("knifeCode")).toString() == QLatin1String("Pen"))
                tools << BrushConfig::fromJson(object, nullptr);
            else
                tools << KnifeConfig::fromJson(object, nullptr);
        }
        break;
    }
    return tools;
}

void JxSetting::mergeToolParam(QList<ToolConfig*> curTools)
{
    for (ToolConfig* target : qAsConst(m_currentToolConfigs)) {
        for (ToolConfig* source : qAsConst(curTools)) {
            if (!target || !source || target->knifeName() != source->knifeName())
                continue;
            target->setCutPressureOffset(source->cutPressureOffset());
            target->setSpeedOffset(source->speedOffset());
            auto* targetKnife = qobject_cast<KnifeConfig*>(target);
            auto* sourceKnife = qobject_cast<KnifeConfig*>(source);
            if (target->toolType() == QLatin1String("knife") && targetKnife && sourceKnife)
                targetKnife->setDefaultCutTimes(sourceKnife->defaultCutTimes());
        }
    }
    emit currentToolConfigsChanged();
}

// ---- device settings ----

void JxSetting::queryDeviceSetting()
{
    const QString series = Common::Instance()->getCurrentDevice().series;
    const QString accountId = Jxen::JxAccountManager::Instance()->getAccountId();
    JxHttp* http = newRequest();
    connect(http, &JxHttp::signalReceiveResults, this,
            [this, http, accountId, series](const QString&, const QByteArray& reply) {
                http->deleteLater();
                const QJsonDocument document = QJsonDocument::fromJson(reply);
                if (!document.isObject() || !document.object().value(QStringLiteral("ok")).toBool())
                    return;
                const QJsonObject data = document.object().value(QStringLiteral("data")).toObject();
                auto* config = Jxen::JxConfigManager::instance();
                if (data.contains(QStringLiteral("externalOutlineMarginValue"))) {
                    m_externalOutlineMarginValue = data.value(QStringLiteral("externalOutlineMarginValue")).toInt();
                    config->setExternalOutlineMarginValue(accountId, series, m_externalOutlineMarginValue);
                    emit externalOutlineMarginValueChanged();
                }
                if (data.contains(QStringLiteral("externalOutlineMarginUnit"))) {
                    m_externalOutlineMarginUnit = data.value(QStringLiteral("externalOutlineMarginUnit")).toString();
                    config->setExternalOutlineMarginUnit(accountId, series, m_externalOutlineMarginUnit);
                    emit externalOutlineMarginUnitChanged();
                }
                if (data.contains(QStringLiteral("internalOutlineCutFlag"))) {
                    m_internalOutlineCutFlag = data.value(QStringLiteral("internalOutlineCutFlag")).toBool();
                    config->setInternalOutlineCutFlag(accountId, series, m_internalOutlineCutFlag);
                    emit internalOutlineCutFlagChanged();
                }
                qCInfo(lcDorvik) << "/userDeviceSetting/query success," << reply.size() << "bytes";
            });
    connect(http, &JxHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcDorvik) << "/userDeviceSetting/query:" << error;
        http->deleteLater();
    });
    http->get(QStringLiteral("HTTP_REQUEST_USER_DEVICE_SETTING_QUERY"),
              Common::Instance()->getHost() + QStringLiteral("/userDeviceSetting/query"));
}

void JxSetting::saveOrUpdateDeviceSetting(int externalOutlineMarginValue, QString externalOutlineMarginUnit,
                                          bool internalOutlineCutFlag)
{
    m_externalOutlineMarginValue = externalOutlineMarginValue;
    m_externalOutlineMarginUnit = externalOutlineMarginUnit;
    m_internalOutlineCutFlag = internalOutlineCutFlag;
    emit externalOutlineMarginValueChanged();
    emit externalOutlineMarginUnitChanged();
    emit internalOutlineCutFlagChanged();
    const QString series = m_curMachineSeries.isEmpty() ? QStringLiteral("default") : m_curMachineSeries;
    const QString accountId = Jxen::JxAccountManager::Instance()->getAccountId();
    auto* config = Jxen::JxConfigManager::instance();
    config->setExternalOutlineMarginValue(accountId, series, externalOutlineMarginValue);
    config->setExternalOutlineMarginUnit(accountId, series, externalOutlineMarginUnit);
    config->setInternalOutlineCutFlag(accountId, series, internalOutlineCutFlag);
    const QJsonObject body{{QStringLiteral("externalOutlineMarginValue"), externalOutlineMarginValue},
                           {QStringLiteral("externalOutlineMarginUnit"), externalOutlineMarginUnit},
                           {QStringLiteral("internalOutlineCutFlag"), internalOutlineCutFlag},
                           {QStringLiteral("deviceSeries"), series}};
    JxHttp* http = newRequest();
    connect(http, &JxHttp::signalReceiveResults, this, [http](const QString&, const QByteArray& reply) {
        const QJsonDocument document = QJsonDocument::fromJson(reply);
        if (document.isObject() && document.object().value(QStringLiteral("code")).toInt(0) == 0)
            qCInfo(lcDorvik) << "/userDeviceSetting/saveOrUpdate success";
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcDorvik) << "/userDeviceSetting/saveOrUpdate:" << error;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_USER_DEVICE_SETTING_SAVE"),
               Common::Instance()->getHost() + QStringLiteral("/userDeviceSetting/saveOrUpdate"), body);
}

void JxSetting::loadDeviceSettingForCurrentSeries()
{
    const QString accountId = Jxen::JxAccountManager::Instance()->getAccountId();
    const QString series = Common::Instance()->getCurrentDevice().series;
    auto* config = Jxen::JxConfigManager::instance();
    m_externalOutlineMarginValue = config->getExternalOutlineMarginValue(accountId, series);
    m_externalOutlineMarginUnit = config->getExternalOutlineMarginUnit(accountId, series);
    m_internalOutlineCutFlag = config->getInternalOutlineCutFlag(accountId, series);
    emit externalOutlineMarginValueChanged();
    emit externalOutlineMarginUnitChanged();
    emit internalOutlineCutFlagChanged();
    qCInfo(lcDorvik) << "loadDeviceSettingForCurrentSeries:" << series << "value:" << m_externalOutlineMarginValue
                     << "unit:" << m_externalOutlineMarginUnit
                     << "cutFlag:" << (m_internalOutlineCutFlag ? "true" : "false");
}

// ---- machine display languages ----

void JxSetting::getMachineLanguageList()
{
    JxHttp* http = newRequest();
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
        getMachineLanguageFinished(reply);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcDorvik) << "/languagePackage/queryList" << error;
        http->deleteLater();
    });
    http->get(QStringLiteral("HTTP_REQUEST_LANGUAGE_PACKAGE_QUERY_LIST"),
              Common::Instance()->getHost() + QStringLiteral("/languagePackage/queryList"));
}

void JxSetting::getMachineLanguageFinished(const QByteArray& reply)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcDorvik) << "JSON parse failed:" << error.errorString();
        return;
    }
    if (!document.isObject()) {
        qCWarning(lcDorvik) << "Root is not object";
        return;
    }
    const QJsonValue dataValue = document.object().value(QStringLiteral("data"));
    if (!dataValue.isArray() || dataValue.toArray().isEmpty()) {
        qCWarning(lcDorvik) << "data array is empty";
        return;
    }
    static const QHash<int, QString> fixedNames{
        {0, QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_language_Chinese"))},
        {1, QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_English"))},
        {2, QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_fr"))},
        {3, QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_de"))},
        {5, QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_it"))},
        {7, QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_es"))},
        {8, QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_Japanese"))},
        {13, QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_it"))}};
    QList<MachineLanguageEntry> entries{{QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_English")), 1, QString()},
                                        {QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_de")), 3, QString()}};
    for (const QJsonValue& value : dataValue.toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        MachineLanguageEntry entry;
        entry.code = object.value(QStringLiteral("langMachineCode")).toInt(0);
        entry.name = fixedNames.value(entry.code, object.value(QStringLiteral("originName")).toString());
        const QJsonArray packages = object.value(QStringLiteral("packageFile")).toArray();
        if (!packages.isEmpty())
            entry.fileUrl = packages.first().toObject().value(QStringLiteral("fileUrl")).toString();
        if (entry.code == 1 || entry.code == 3)
            continue;
        entries << entry;
    }
    const QList<int> order = machineLanguageOrder;
    std::stable_sort(entries.begin(), entries.end(),
                     [&order](const MachineLanguageEntry& a, const MachineLanguageEntry& b) {
                         const int pa = order.indexOf(a.code);
                         const int pb = order.indexOf(b.code);
                         if (pa >= 0 && pb >= 0)
                             return pa < pb;
                         if (pa >= 0 || pb >= 0)
                             return pa >= 0;
                         return a.code < b.code;
                     });
    m_machineLanguageEntries = entries;
    m_machineLanguageList.clear();
    for (const MachineLanguageEntry& entry : qAsConst(m_machineLanguageEntries))
        m_machineLanguageList << entry.name;
    emit machineLanguageListChanged();
}

void JxSetting::setMachineLangIndexChange(const int& code)
{
    if (code == -1) {
        m_machineLanguageIndex = -1;
    } else {
        m_machineLanguageIndex = 0;
        for (int i = 0; i < m_machineLanguageEntries.size(); ++i) {
            if (m_machineLanguageEntries.at(i).code == code) {
                m_machineLanguageIndex = i;
                break;
            }
        }
    }
    emit machineLanguageIndexChanged();
}

int JxSetting::getMachineLanguageSortingIndex(int code) const
{
    for (int i = 0; i < m_machineLanguageEntries.size(); ++i) {
        if (m_machineLanguageEntries.at(i).code == code)
            return i;
    }
    return 0;
}

QPair<int, QString> JxSetting::getMachineLanguageInfo(int code) const
{
    for (const MachineLanguageEntry& entry : m_machineLanguageEntries) {
        if (entry.code == code)
            return {entry.code, entry.fileUrl};
    }
    return {-1, QString()};
}

void JxSetting::setCurrentMachineLanguage(int index)
{
    if (index < 0 || index >= m_machineLanguageEntries.size()) {
        qCWarning(lcDorvik) << "setCurrentMachineLanguage: no machine language at" << index;
        return;
    }
    const MachineLanguageEntry& entry = m_machineLanguageEntries.at(index);
    emit setMachineLanguage(entry.code, 1, entry.fileUrl);
}
