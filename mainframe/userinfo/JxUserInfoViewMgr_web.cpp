// The user-centre web page ("?page=UserInfoPage"): its card and the routing
// of its messages.

#include "JxUserInfoViewMgr.h"

#include "CCosManager.h"
#include "Common.h"
#include "FileUtil.h"
#include "JsonPayload.h"
#include "JxSetting.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "JxWebView.h"
#include "imgloader.h"
#include "JxWindowHost.h"
#include "jxmainwindow.h"
#include "jxupdatewindow.h"
#include "DorvikLog.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSet>

namespace {

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

using PageHandler = void (JxUserInfoViewMgr::*)(JxWebCommon*, const QString&);

struct PageRoute {
    QString name;
    PageHandler handler;
};

int intOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toInt(0);
}

QString textOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// A fresh id 0 ... 999 not yet taken within one material.
int freshId(QSet<int>& taken)
{
    int id = 0;
    do {
        id = int(QRandomGenerator::global()->bounded(1000));
    } while (taken.contains(id) && taken.size() < 1000);
    taken.insert(id);
    return id;
}

QJsonArray tools(const QJsonArray& source, const QStringList& numbers, const QStringList& texts, QSet<int>& taken)
{
    QJsonArray out;
    for (const QJsonValue& value : source) {
        const QJsonObject element = value.toObject();
        QJsonObject tool;
        for (const QString& key : numbers)
            tool.insert(key, element.value(key).toInt(0));
        for (const QString& key : texts)
            tool.insert(key, element.value(key).toString());
        tool.insert(QStringLiteral("id"), freshId(taken));
        out.append(tool);
    }
    return out;
}

}  // namespace

QString JxUserInfoViewMgr::pageUrl() const
{
    return host()->mainPageUrl() + QStringLiteral("?page=UserInfoPage");
}

QWidget* JxUserInfoViewMgr::pageContainer() const
{
    return m_pageContainer.data();
}

void JxUserInfoViewMgr::createView()
{
    JxMainWindow* window = host()->mainWindow();
    if (m_pageContainer || !window)
        return;
    auto* container = new QWidget(window);
    m_pageContainer = container;
    container->setStyleSheet(
        QStringLiteral("background: #FAFAFA;border-radius: 16px;border: 1px solid #EAEAEA;"
                       "box-shadow: 0px 8px 15px 5px rgba(0, 0, 0, 0.1);"));
    const QString url = pageUrl();
    m_pageView = JxWebEngine::install()->createWebEngineView(QUrl(url), container);
    if (JxWebCommon* bridge = JxWebEngine::install()->getWebCommon(url)) {
        JxWindowHost::call(host()->connectWebcomHook, bridge);
        QPointer<JxWebCommon> guarded(bridge);
        connect(bridge, &JxWebCommon::recvFromJs, this, [this, guarded](const QString& method, const QString& payload) {
            _recvFromJs(guarded.data(), method, payload);
        });
    }
    container->setFixedSize(278, m_lastUserInfo.isEmpty() ? 413 : 466);
    if (m_pageView)
        m_pageView->setGeometry(0, 0, container->width(), container->height());
}

void JxUserInfoViewMgr::_recvFromJs(JxWebCommon* bridge, const QString& method, const QString& payload)
{
    static const QList<PageRoute> routes{
        {QStringLiteral("getUserInfo"), &JxUserInfoViewMgr::onPageGetUserInfo},
        {QStringLiteral("getImg"), &JxUserInfoViewMgr::onPageImage},
        {QStringLiteral("onFirmwareUpdateClick"), &JxUserInfoViewMgr::onPageFirmwareClick},
        {QStringLiteral("onAboutClick"), &JxUserInfoViewMgr::onPageAbout},
        {QStringLiteral("closeAboutView"), &JxUserInfoViewMgr::onPageCloseAbout},
        {QStringLiteral("onLogoutClick"), &JxUserInfoViewMgr::onPageLogout},
        {QStringLiteral("onSetClick"), &JxUserInfoViewMgr::onPageSettings},
        {QStringLiteral("onHelpClick"), &JxUserInfoViewMgr::onPageHelp},
        {QStringLiteral("onFirmwareUpdateInfo"), &JxUserInfoViewMgr::onPageFirmwareInfo},
        {QStringLiteral("onUpdateClick"), &JxUserInfoViewMgr::onPageUpdate},
        {QStringLiteral("onLanguageChange"), &JxUserInfoViewMgr::onPageLanguage},
        {QStringLiteral("onUnitsChange"), &JxUserInfoViewMgr::onPageUnits},
        {QStringLiteral("onMachineChange"), &JxUserInfoViewMgr::onPageMachine},
        {QStringLiteral("onSizeChange"), &JxUserInfoViewMgr::onPageSize},
        {QStringLiteral("onCutAfterPrintSizeChange"), &JxUserInfoViewMgr::onPagePaper},
        {QStringLiteral("saveMater"), &JxUserInfoViewMgr::onPageSaveMaterial},
        {QStringLiteral("showAboutWindow"), &JxUserInfoViewMgr::onPageAboutWindow},
        {QStringLiteral("showUpdateMask"), &JxUserInfoViewMgr::onPageUpdateMask},
        {QStringLiteral("showMachineCal"), &JxUserInfoViewMgr::onPageCalibration},
        {QStringLiteral("refresh"), &JxUserInfoViewMgr::onPageRefresh},
        {QStringLiteral("getMachineInfo"), &JxUserInfoViewMgr::onPageMachineInfo},
    };
    if (!bridge)
        return;
    for (const PageRoute& route : routes) {
        if (route.name == method) {
            (this->*route.handler)(bridge, payload);
            return;
        }
    }
}

void JxUserInfoViewMgr::onPageGetUserInfo(JxWebCommon* bridge, const QString&)
{
    const QByteArray stored = m_lastUserInfo;
    getUserInfo();
    const int zero = stored.indexOf('\0');
    bridge->sendToJs(QStringLiteral("getUserInfo"), QString::fromUtf8(zero < 0 ? stored : stored.left(zero)));
}

void JxUserInfoViewMgr::onPageImage(JxWebCommon*, const QString& payload)
{
    if (payload.size() > kMaxImagePayload) {
        qCWarning(lcDorvik) << "avatar picture refused:" << payload.size() << "characters";
        return;
    }
    const QImage image = ImgLoader::decode(QByteArray::fromBase64(payload.toUtf8()));
    if (image.isNull()) {
        qCDebug(lcDorvik) << "Failed to load image from data!";
        return;
    }
    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used")
                           + QDir::separator() + QStringLiteral("account");
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    const QString path = stagedAvatarPath();
    if (QFile::exists(path))
        QFile::remove(path);
    if (!FileUtil::saveImage(image, path))
        return;
    uploadAvatar(path);
}

void JxUserInfoViewMgr::onPageFirmwareClick(JxWebCommon*, const QString& payload)
{
    onFirmwareUpdateClick(payload);
}

void JxUserInfoViewMgr::onPageAbout(JxWebCommon*, const QString&)
{
    showAboutView(false, false);
}

void JxUserInfoViewMgr::onPageCloseAbout(JxWebCommon*, const QString&)
{
    closeAboutView();
}

void JxUserInfoViewMgr::onPageLogout(JxWebCommon*, const QString&)
{
    host()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("onLogoutClick"), QString());
}

void JxUserInfoViewMgr::onPageSettings(JxWebCommon*, const QString&)
{
    onSettingClicked();
}

void JxUserInfoViewMgr::onPageHelp(JxWebCommon*, const QString&)
{
    openHelpCenter();
}

void JxUserInfoViewMgr::onPageFirmwareInfo(JxWebCommon*, const QString&)
{
    queryLatestFirmwareVersion();
}

void JxUserInfoViewMgr::onPageUpdate(JxWebCommon*, const QString&)
{
    queryLatestVersion(false);
}

void JxUserInfoViewMgr::onPageLanguage(JxWebCommon*, const QString& payload)
{
    const JsonPayload message(payload);
    const QString change = textOf(message.object, "changeType");
    if (change == QLatin1String("machineLang")) {
        checkMachineLang(intOf(message.object, "mchlangIndex"), textOf(message.object, "fileKey"));
    } else if (change == QLatin1String("language")) {
        slot_setLanguage(intOf(message.object, "languageIndex"), 0, textOf(message.object, "fileKey"));
    }
}

void JxUserInfoViewMgr::onPageUnits(JxWebCommon*, const QString& payload)
{
    const JsonPayload message(payload);
    const QString change = textOf(message.object, "changeType");
    if (change == QLatin1String("unit"))
        slot_metricChange(intOf(message.object, "unitIndex"));
    else if (change == QLatin1String("screen"))
        slot_screenChange(intOf(message.object, "screenIndex"));
}

void JxUserInfoViewMgr::onPageMachine(JxWebCommon*, const QString& payload)
{
    const JsonPayload message(payload);
    slot_machineCbIndexChanged(intOf(message.object, "machineIndex"));
}

void JxUserInfoViewMgr::onPageSize(JxWebCommon*, const QString& payload)
{
    const JsonPayload message(payload);
    slot_materialCbIndexChanged(intOf(message.object, "sizeIndex"));
}

void JxUserInfoViewMgr::onPagePaper(JxWebCommon*, const QString& payload)
{
    const JsonPayload message(payload);
    choosePaper(intOf(message.object, "paperIndex"));
}

QJsonObject JxUserInfoViewMgr::materialRecord(const QJsonObject& payload)
{
    static const QStringList penNumbers{"defaultCutPressure", "maxCutPressure", "minCutPressure", "cutPressureOffset",
                                        "defaultSpeed",       "minSpeed",       "maxSpeed",       "speedOffset"};
    static const QStringList knifeNumbers{"defaultCutPressure", "maxCutPressure",    "minCutPressure",
                                          "defaultCutTimes",    "cutPressureOffset", "defaultSpeed",
                                          "minSpeed",           "maxSpeed",          "speedOffset"};
    QSet<int> taken;
    QJsonObject record;
    record.insert(QStringLiteral("localizedName"), textOf(payload, "localizedName"));
    record.insert(QStringLiteral("id"), intOf(payload, "materialId"));
    record.insert(QStringLiteral("localizedMaterialType"), textOf(payload, "localizedMaterialType"));
    record.insert(QStringLiteral("curMachineType"), textOf(payload, "curMachineType"));
    record.insert(QStringLiteral("penIndex"), intOf(payload, "penIndex"));
    record.insert(QStringLiteral("supportPaintingBrushConfigList"),
                  tools(payload.value(QStringLiteral("supportPaintingBrushConfigList")).toArray(), penNumbers,
                        {QStringLiteral("knifeCode")}, taken));
    record.insert(QStringLiteral("supportKnifeConfigList"),
                  tools(payload.value(QStringLiteral("supportKnifeConfigList")).toArray(), knifeNumbers,
                        {QStringLiteral("knifeCode"), QStringLiteral("knifeName")}, taken));
    return record;
}

void JxUserInfoViewMgr::onPageSaveMaterial(JxWebCommon*, const QString& payload)
{
    const JsonPayload message(payload);
    QJsonDocument record(materialRecord(message.object));
    if (m_setting)
        m_setting->slot_saveMater(record, message.object.value(QStringLiteral("materialAdd")).toBool(false));
}

void JxUserInfoViewMgr::onPageAboutWindow(JxWebCommon*, const QString& payload)
{
    if (payload == QLatin1String("0") && m_updateWindow)
        m_updateWindow->minimizeWindow();
}

void JxUserInfoViewMgr::onPageUpdateMask(JxWebCommon*, const QString& payload)
{
    if (!m_updateWindow)
        return;
    if (payload == QLatin1String("1"))
        m_updateWindow->showShadowMask();
    else
        m_updateWindow->hideShadowMask();
}

void JxUserInfoViewMgr::onPageCalibration(JxWebCommon*, const QString& payload)
{
    const JsonPayload message(payload);
    showMachineCalibraView(intOf(message.object, "type"), false);
}

void JxUserInfoViewMgr::onPageRefresh(JxWebCommon*, const QString&)
{
    emit getDeviceDatas();
}

void JxUserInfoViewMgr::onPageMachineInfo(JxWebCommon*, const QString&)
{
    sendMachineInfo();
}
