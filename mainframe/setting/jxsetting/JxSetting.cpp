#include "JxSetting.h"

#include "Common.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxWebCommon.h"
#include "SettingResources.h"
#include "DorvikLog.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaType>

namespace {
const QString kDefaultAvatar = QStringLiteral("qrc:/images/settingpage/head_40.png");
}

JxSetting::JxSetting(QObject* parent) : QObject(parent)
{
    ensureSettingResources();
    httpClient = new JxHttp(this, true);
    m_materialTypeModel = new MaterialTypeModel(this);
    avatarWatcher = new QFutureWatcher<QString>(this);
    connect(httpClient, &JxHttp::signalReceiveResults, this, &JxSetting::onAccountReply);
    connect(httpClient, &JxHttp::signalRequestError, this, &JxSetting::onAccountRequestError);
    qRegisterMetaType<QList<ToolConfig*>>("QList<ToolConfig*>");
    initCustomMater(_getMaterFile(false));
    connect(avatarWatcher, &QFutureWatcher<QString>::finished, this, &JxSetting::onAvatarPrepared);
    queryDeviceSetting();
}

JxSetting::~JxSetting()
{
    // The tool settings loaded for the current series have no parent; tools
    // a page handed in belong to their materials.
    for (ToolConfig* tool : qAsConst(m_currentToolConfigs)) {
        if (tool && !tool->parent())
            delete tool;
    }
}

bool JxSetting::qmlEditorRuns() const
{
    return Common::Instance()->m_editorMode.load() == 1;
}

void JxSetting::sendMsg(const QString& page, const QString& method, const QString& payload)
{
    if (qmlEditorRuns())
        return;
    emit sig_sendMsg(page, method, payload);
}

JxHttp* JxSetting::newRequest()
{
    auto* http = new JxHttp(this, true);
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    return http;
}

// ---- properties ----

#define DORVIK_SETTER(Type, setter, member, signal) \
    void JxSetting::setter(Type value)              \
    {                                               \
        if (member == value)                        \
            return;                                 \
        member = value;                             \
        emit signal();                              \
    }

DORVIK_SETTER(const QString&, setAccount, m_account, accountChanged)
DORVIK_SETTER(const QString&, setAvatarFileUrl, m_avatarFileUrl, avatarFileUrlChanged)
DORVIK_SETTER(const QString&, setName, m_name, nameChanged)
DORVIK_SETTER(const QString&, setUserId, m_userId, userIdChanged)
DORVIK_SETTER(bool, setLoggedIn, m_loggedIn, loggedIndChanged)
DORVIK_SETTER(int, setUnitIndex, m_unitIndex, unitIndexChanged)
QString JxSetting::languageCodeAt(int index)
{
    // The rows of m_languageList.
    static const QStringList codes{QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("fr"),
                                   QStringLiteral("de"),     QStringLiteral("es"), QStringLiteral("it"),
                                   QStringLiteral("ja"),     QStringLiteral("zh"), QStringLiteral("ru"),
                                   QStringLiteral("tr")};
    return index >= 0 && index < codes.size() ? codes.at(index) : QString();
}

int JxSetting::languageIndexOf(const QString& code)
{
    for (int index = 1; !languageCodeAt(index).isEmpty(); ++index)
        if (languageCodeAt(index) == code)
            return index;
    return 0;
}

DORVIK_SETTER(int, setLanguageIndex, m_languageIndex, languageIndexChanged)
DORVIK_SETTER(int, setBackingBoardIndex, m_backingBoardIndex, backingBoardIndexChanged)
DORVIK_SETTER(int, setCuttingSizeIndex, m_cuttingSizeIndex, cuttingSizeIndexChanged)
DORVIK_SETTER(int, setMachineLanguageIndex, m_machineLanguageIndex, machineLanguageIndexChanged)
DORVIK_SETTER(int, setScreenBrightnessIndex, m_screenBrightnessIndex, screenBrightnessIndexChanged)
DORVIK_SETTER(int, setUploadIndex, m_uploadIndex, uploadIndexChanged)
DORVIK_SETTER(const QStringList&, setMachines, m_machines, machinesChanged)
DORVIK_SETTER(const QStringList&, setUnitList, m_unitList, unitListChanged)
DORVIK_SETTER(const QStringList&, setCuttingSize, m_cuttingSize, cuttingSizeChanged)
DORVIK_SETTER(const QStringList&, setLanguageList, m_languageList, languageListChanged)
DORVIK_SETTER(const QStringList&, setBackingBoardSize, m_backingBoardSize, backingBoardSizeChanged)
DORVIK_SETTER(const QStringList&, setMachineLanguageList, m_machineLanguageList, machineLanguageListChanged)
DORVIK_SETTER(const QStringList&, setScreenBrightness, m_screenBrightness, screenBrightnessChanged)
DORVIK_SETTER(bool, setConnected, m_connected, connectedChanged)
DORVIK_SETTER(const QString&, setMachineIconPath, m_machineIconPath, machineIconPathChanged)
DORVIK_SETTER(const QString&, setCurMachineSeries, m_curMachineSeries, curMachineSeriesChanged)
DORVIK_SETTER(const QString&, setDefaultMachine, m_defaultMachine, defaultMachineChanged)
DORVIK_SETTER(const QString&, setMachineName, m_machineName, machineNameChanged)
DORVIK_SETTER(const QList<ToolConfig*>&, setCurrentToolConfigs, m_currentToolConfigs, currentToolConfigsChanged)
DORVIK_SETTER(bool, setHaveCustomConsumables, m_haveCustomConsumables, haveCustomConsumablesChanged)
DORVIK_SETTER(int, setExternalOutlineMarginValue, m_externalOutlineMarginValue, externalOutlineMarginValueChanged)
DORVIK_SETTER(const QString&, setExternalOutlineMarginUnit, m_externalOutlineMarginUnit,
              externalOutlineMarginUnitChanged)
DORVIK_SETTER(bool, setInternalOutlineCutFlag, m_internalOutlineCutFlag, internalOutlineCutFlagChanged)

#undef DORVIK_SETTER

// ---- settings section ----

void JxSetting::init(const QJsonObject& info)
{
    auto* config = Jxen::JxConfigManager::instance();
    if (config->hasUploadSetting())
        m_uploadIndex = config->uploadSetting();
    else
        m_uploadIndex = Jxen::JxAccountManager::Instance()->getLoginState() ? 1 : 0;

    if (info.contains(QStringLiteral("userInfo"))) {
        const QJsonObject userInfo = info.value(QStringLiteral("userInfo")).toObject();
        if (userInfo.contains(QStringLiteral("data"))) {
            const QJsonObject data = userInfo.value(QStringLiteral("data")).toObject();
            m_account = data.value(QStringLiteral("account")).toString();
            m_avatarFileUrl = data.value(QStringLiteral("avatarFileUrl")).toString();
            if (m_avatarFileUrl.isEmpty())
                m_avatarFileUrl = kDefaultAvatar;
            m_name = data.value(QStringLiteral("name")).toString();
            m_userId = data.value(QStringLiteral("userId")).toString();
        }
    }
    if (info.contains(QStringLiteral("loginStatue"))) {
        m_loggedIn = info.value(QStringLiteral("loginStatue")).toBool(false);
        emit loggedIndChanged();
    }
    if (info.contains(QStringLiteral("languageIndex")))
        m_languageIndex = info.value(QStringLiteral("languageIndex")).toInt(0);
    if (info.contains(QStringLiteral("unitIndex")))
        m_unitIndex = info.value(QStringLiteral("unitIndex")).toInt(0);
    if (info.contains(QStringLiteral("sizeIndex")))
        m_backingBoardIndex = info.value(QStringLiteral("sizeIndex")).toInt(0);
    if (info.contains(QStringLiteral("paperIndex")))
        m_cuttingSizeIndex = info.value(QStringLiteral("paperIndex")).toInt(0);
    if (info.contains(QStringLiteral("defaultMachine")))
        m_defaultMachine = info.value(QStringLiteral("defaultMachine")).toString();
    if (info.contains(QStringLiteral("curMachine")))
        m_curMachineSeries = info.value(QStringLiteral("curMachine")).toString();
    if (info.contains(QStringLiteral("machineName"))) {
        m_machineName = info.value(QStringLiteral("machineName")).toString();
        emit machineNameChanged();
    }
    if (info.contains(QStringLiteral("connect")))
        m_connected = info.value(QStringLiteral("connect")).toBool(false);
    auto takeList = [&info](const char* key, QStringList& list) {
        const QJsonValue value = info.value(QLatin1String(key));
        if (!value.isArray())
            return;
        list.clear();
        for (const QJsonValue& element : value.toArray())
            list << element.toVariant().toString();
    };
    takeList("sizeCmb", m_backingBoardSize);
    takeList("paperData", m_cuttingSize);
    takeList("model", m_machines);

    m_languageList = QStringList{QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_FollowSystem")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_English")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_fr")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_de")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_es")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_it")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_Japanese")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_language_Chinese")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_ru")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_Turkish"))};
    if (Common::Instance()->currentMachineType() == QLatin1String("K8") && m_connected) {
        m_screenBrightness = QStringList{QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_brightest")),
                                         QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_bright")),
                                         QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_moderate")),
                                         QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_dark")),
                                         QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_Darkest"))};
        m_machineIconPath = QStringLiteral("qrc:/images/common/K8.png");
        if (info.contains(QStringLiteral("screenIndex"))) {
            m_screenBrightnessIndex = info.value(QStringLiteral("screenIndex")).toInt(0);
            emit screenBrightnessChanged();
        }
    }
    m_unitList = QStringList{QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_Cm")),
                             QStringLiteral(QT_TRANSLATE_NOOP("JxSetting", "cut_Inch"))};
}

void JxSetting::updateLoginStatus(const QByteArray& reply, bool loggedIn)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (!document.isObject()) {
        qCWarning(lcDorvik) << "updateLoginStatus: invalid json:" << error.errorString();
        m_account.clear();
        m_avatarFileUrl = kDefaultAvatar;
        m_name.clear();
        m_loggedIn = loggedIn;
        emit accountChanged();
        emit avatarFileUrlChanged();
        emit nameChanged();
        emit loggedIndChanged();
        return;
    }
    const QJsonValue dataValue = document.object().value(QStringLiteral("data"));
    if (!dataValue.isObject()) {
        qCWarning(lcDorvik) << "updateLoginStatus: missing data object";
        return;
    }
    const QJsonObject data = dataValue.toObject();
    const QString account = data.value(QStringLiteral("account")).toString();
    if (account != m_account) {
        m_account = account;
        emit accountChanged();
    }
    QString avatar = data.value(QStringLiteral("avatarFileUrl")).toString();
    if (avatar.isEmpty())
        avatar = kDefaultAvatar;
    if (avatar != m_avatarFileUrl) {
        m_avatarFileUrl = avatar == kDefaultAvatar ? avatar : Common::Instance()->replaceHost(avatar);
        emit avatarFileUrlChanged();
    }
    const QString name = data.value(QStringLiteral("name")).toString();
    if (name != m_name) {
        m_name = name;
        emit nameChanged();
    }
    const QString userId = data.value(QStringLiteral("userId")).toVariant().toString();
    if (userId != m_userId) {
        m_userId = userId;
        emit userIdChanged();
    }
    m_loggedIn = loggedIn;
    emit loggedIndChanged();
}

void JxSetting::uploadSetChange(int index)
{
    m_uploadIndex = index;
    emit uploadIndexChanged();
    emit sig_uploadSetChange(index);
    Jxen::JxConfigManager::instance()->setUploadSetting(index);
}

// ---- editing pair ----

MaterialModel* JxSetting::cloneOwnedMaterial(const MaterialModel* model) const
{
    return model ? model->clone(const_cast<JxSetting*>(this)) : nullptr;
}

void JxSetting::replaceOwnedMaterial(MaterialModel*& slot, MaterialModel* model)
{
    if (slot == model)
        return;
    if (slot)
        slot->deleteLater();
    slot = model;
    if (model && model->parent() != this)
        model->setParent(this);
}

void JxSetting::setCurrentEditingModel(MaterialModel* model)
{
    replaceOwnedMaterial(m_currentEditingmodel, cloneOwnedMaterial(model));
}

void JxSetting::setCurrentEditingModelUi(MaterialModel* model)
{
    replaceOwnedMaterial(m_currentEditingmodelUi, cloneOwnedMaterial(model));
}

void JxSetting::replaceCurrentEditingModel(MaterialModel* model)
{
    replaceOwnedMaterial(m_currentEditingmodel, model);
}

void JxSetting::replaceCurrentEditingModelUi(MaterialModel* model)
{
    replaceOwnedMaterial(m_currentEditingmodelUi, model);
}

// ---- consumables loading ----

void JxSetting::setConsumablesListLoading(bool value)
{
    if (m_consumablesListLoading == value)
        return;
    m_consumablesListLoading = value;
    emit consumablesListLoadingChanged();
}

void JxSetting::setConsumablesListFailed(bool value)
{
    if (m_consumablesListFailed == value)
        return;
    m_consumablesListFailed = value;
    emit consumablesListFailedChanged();
}

void JxSetting::beginConsumablesListLoading(int steps)
{
    pendingLoadSteps = steps > 0 ? steps : 0;
    setConsumablesListLoading(steps > 0);
}

void JxSetting::finishConsumablesListLoadingStep()
{
    if (pendingLoadSteps > 0) {
        --pendingLoadSteps;
        if (pendingLoadSteps > 0)
            return;
    }
    pendingLoadSteps = 0;
    setConsumablesListLoading(false);
}

void JxSetting::updateModel(int type, int mode)
{
    if (type == 0)
        m_materialTypeModel->addCustomMaterial(m_currentEditingmodelUi);
    else if (type == 1)
        m_materialTypeModel->updateModel(m_currentEditingmodelUi, mode);
    else
        m_materialTypeModel->deleteModel(m_currentEditingmodelUi);
    m_haveCustomConsumables = m_materialTypeModel->getCustomQuantity() > 0;
    emit haveCustomConsumablesChanged();
    emit materialTypeModelChanged();
}

void JxSetting::clearMaterialTypeModel()
{
    m_materialTypeModel->clear();
    m_haveCustomConsumables = false;
    emit haveCustomConsumablesChanged();
    emit materialTypeModelChanged();
}

// ---- make page ----

void JxSetting::updateMakePageMaterials(int type)
{
    if (!m_currentEditingmodelUi)
        return;
    updateMakeMaterial(m_currentEditingmodelUi->toJson(), type);
}

void JxSetting::updateMakeMaterial(QJsonObject material, int type)
{
    if (qmlEditorRuns())
        return;
    const QJsonObject message{{QStringLiteral("data"), material}, {QStringLiteral("type"), type}};
    sendMsg(QStringLiteral("MainPage"), QStringLiteral("updateMakeMaterial"),
            QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Indented)));
}

void JxSetting::openSetDialog(QString json, const int& type)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    replaceCurrentEditingModel(MaterialModel::fromJson(object, this));
    replaceCurrentEditingModelUi(cloneOwnedMaterial(m_currentEditingmodel));
    emit currentToolConfigsChanged();
    int mode = 1;
    if (type == 0 && object.isEmpty()) {
        getCuttingTools();
        mode = 0;
    }
    emit openConsumablesPage(type, mode);
}

bool JxSetting::materialModelEquals()
{
    if (!m_currentEditingmodel || !m_currentEditingmodelUi)
        return false;
    if (m_currentEditingmodel->name() != m_currentEditingmodelUi->name()
        || m_currentEditingmodel->penIndex() != m_currentEditingmodelUi->penIndex())
        return false;
    const QList<QObject*> a = m_currentEditingmodel->tools();
    const QList<QObject*> b = m_currentEditingmodelUi->tools();
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        auto* ta = qobject_cast<ToolConfig*>(a.at(i));
        auto* tb = qobject_cast<ToolConfig*>(b.at(i));
        if (!ta || !tb || ta->toJson() != tb->toJson())
            return false;
    }
    return true;
}

// ---- web-page messages ----

void JxSetting::_recvFromJs(JxWebCommon* bridge, const QString& method, const QString& payload)
{
    if (!bridge)
        return;
    const QJsonObject object = QJsonDocument::fromJson(payload.toUtf8()).object();
    if (method == QLatin1String("getCustom")) {
        reGetCustom();
        bridge->sendToJs(QStringLiteral("getCustom"), customMaterialText);
    } else if (method == QLatin1String("uploadCustom")) {
        uploadCustom();
    } else if (method == QLatin1String("switchLocal")) {
        if (!customSyncBusy) {
            customSyncBusy = true;
            updateJsonData(payload);
            customSyncBusy = false;
        }
    } else if (method == QLatin1String("deleteMater")) {
        deleteMater(object.value(QStringLiteral("delId")).toInt(0));
    } else if (method == QLatin1String("materSet")) {
        materSet(payload);
    } else if (method == QLatin1String("uploadMaterialList")) {
        uploadMaterialList();
    } else if (method == QLatin1String("getMaterialList")) {
        getMaterialList();
    } else if (method == QLatin1String("overide")) {
        overide();
    }
}

// ---- small accessors ----

QString JxSetting::getI18nName()
{
    return Common::Instance()->getI18nName();
}

int JxSetting::getMachineIndex()
{
    return m_machines.indexOf(m_defaultMachine);
}

void JxSetting::clearMachines()
{
    m_machines.clear();
    emit machinesChanged();
}

void JxSetting::startMachineCalibration(int type)
{
    emit showMachineCalibration(type, false);
}

QString JxSetting::getCurrrentMachineSeries()
{
    return Common::Instance()->currentMachineType();
}
