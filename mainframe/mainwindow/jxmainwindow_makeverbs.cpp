// The make requests of the main web page ("onMakeView" messages): each
// {"id": verb, ...} value becomes a make-page signal, a call of a manager,
// a page change or a reply to the page.

#include "jxmainwindow.h"

#include "Common.h"
#include "FoundPrinterView.h"
#include "JsonNumber.h"
#include "JsonPayload.h"
#include "JxBeginner.h"
#include "JxCanvasCommon.h"
#include "JxPageHost.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "device_manager.h"
#include "makepagewindow.h"
#include "DorvikLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <QtDebug>

namespace {

JxPageHost* pageHost()
{
    return JxPageHost::instance();
}

void sendToMainPage(const QString& method, const QString& text)
{
    JxWindowHost::instance()->sendMsg(QStringLiteral("MainPage"), method, text);
}

// The values blade and pen settings share; an absent key reads 0.
template <typename Setting>
void readSharedValues(Setting& setting, const QJsonObject& entry)
{
    const auto number = [&entry](const char* key) { return entry.value(QLatin1String(key)).toInt(); };
    setting.id = number("id");
    setting.materialId = number("materialId");
    setting.defaultCutPressure = number("defaultCutPressure");
    setting.minCutPressure = number("minCutPressure");
    setting.maxCutPressure = number("maxCutPressure");
    setting.cutPressureOffset = number("cutPressureOffset");
    setting.defaultSpeed = number("defaultSpeed");
    setting.minSpeed = number("minSpeed");
    setting.maxSpeed = number("maxSpeed");
    setting.speedOffset = number("speedOffset");
    setting.updateTime = entry.value(QStringLiteral("updateTime")).toString();
}

MATER_KNIFECONFIG_INFO bladeSetting(const QJsonObject& entry)
{
    MATER_KNIFECONFIG_INFO blade;
    readSharedValues(blade, entry);
    blade.knifeCode = kBaseKnifeCode;
    blade.toolRadius = 20.0;
    blade.knifeName = entry.value(QStringLiteral("knifeName")).toString();
    blade.defaultCutTimes = entry.value(QStringLiteral("defaultCutTimes")).toInt();
    blade.closureCompensation = entry.value(QStringLiteral("closureCompensation")).toVariant().toFloat();
    blade.shapeAngleCompensation = entry.value(QStringLiteral("shapeAngleCompensation")).toVariant().toFloat();
    return blade;
}

MATER_PAINTBRUSHCONFIG_INFO penSetting(const QJsonObject& entry)
{
    MATER_PAINTBRUSHCONFIG_INFO pen;
    readSharedValues(pen, entry);
    pen.knifeCode = kPenCode;
    pen.defaultCutTimes = 1;
    return pen;
}

}  // namespace

MATER_INFO JxMainWindow::materialFromPayload(const QJsonObject& data,
                                             QVector<std::pair<QString, QString>>* knifeChoices)
{
    MATER_INFO info;
    info.id = data.value(QStringLiteral("id")).toInt();
    info.materialTypeId = data.value(QStringLiteral("materialTypeId")).toInt();
    info.localizedName = data.value(QStringLiteral("localizedName")).toString();
    info.localizedMaterialType = data.value(QStringLiteral("localizedMaterialType")).toString();
    info.ironableFlag = data.value(QStringLiteral("ironableFlag")).toBool();
    const QJsonArray settings = data.value(QStringLiteral("supportKnifeConfigList")).toArray();
    for (const QJsonValue& value : settings) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("knifeCode")).toString() == kPenCode)
            info.supportPaintingBrushConfigList.append(penSetting(entry));
        else
            info.supportKnifeConfigList.append(bladeSetting(entry));
    }
    if (knifeChoices) {
        const QJsonArray choices = data.value(QStringLiteral("knifeSelectList")).toArray();
        for (const QJsonValue& value : choices) {
            const QJsonObject entry = value.toObject();
            knifeChoices->append({entry.value(QStringLiteral("knifeCode")).toString(),
                                  entry.value(QStringLiteral("knifeName")).toString()});
        }
    }
    return info;
}

QPoint JxMainWindow::printerTipsPosition(const QString& language, double x, double y)
{
    // The page's numbers: one beyond the range of a screen position reads
    // as 0.
    const double left = x - (language == QLatin1String("zh-CN") ? 387 : 307);
    return QPoint(Jxen::truncatedInt(left).value_or(0), Jxen::truncatedInt(y + 30).value_or(0));
}

void JxMainWindow::onMakeView(const QString& value, JxWebCommon* bridge)
{
    const JsonPayload message(value);
    const QJsonObject& object = message.object;
    const QString verb = object.value(QStringLiteral("id")).toString();
    const QString data = object.value(QStringLiteral("data")).toString();
    QPointer<JxWebCommon> sender = bridge;
    const auto reply = [sender](const QString& method, const QString& text) {
        if (sender)
            sender->sendToJs(method, text);
    };

    if (verb == QLatin1String("showMakePreview")) {
        emit sig_cancel();
        showMakeView(PAGE_MAKE_VIEW);
    } else if (verb == QLatin1String("setMakeViewVisible")) {
        setMakeViewVisible(object.value(QStringLiteral("isVisible")).toBool(),
                           object.value(QStringLiteral("deleteView")).toBool());
    } else if (verb == QLatin1String("materPbClicked") || verb == QLatin1String("updateMater")) {
        onMaterialVerb(verb, data);
    } else if (verb == QLatin1String("cutStrat")) {
        emit sig_start();
    } else if (verb == QLatin1String("cutStop")) {
        emit sig_stop(object.value(QStringLiteral("state")).toBool());
    } else if (verb == QLatin1String("restart")) {
        emit sig_restart();
    } else if (verb == QLatin1String("getCustomMaterData")) {
        sendToMainPage(QStringLiteral("onGetCustomMaterData"),
                       m_canvasCommon ? m_canvasCommon->getCustomMaterData() : QString());
    } else if (verb == QLatin1String("setCustomMaterData")) {
        // A list that could not be stored is the page's to tell.
        if (m_canvasCommon && !m_canvasCommon->setCustomMaterData(data))
            sendToMainPage(QStringLiteral("onSaveMater"), QStringLiteral("2"));
    } else if (verb == QLatin1String("resetMakeCut")) {
        if (m_makePage)
            m_makePage->resetMakeCut();
    } else if (verb == QLatin1String("isMake")) {
        reply(QStringLiteral("onIsMake"), makeViewIsVisible() ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (verb == QLatin1String("isSave")) {
        const bool needSave = m_canvasCommon && m_canvasCommon->m_needSave;
        qCDebug(lcDorvik) << "++++++++++++++++++++" << needSave;
        reply(QStringLiteral("onIsSave"), needSave ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (verb == QLatin1String("getRecentlyMaterData")) {
        sendToMainPage(QStringLiteral("onGetRecentlyMaterData"),
                       m_canvasCommon ? m_canvasCommon->getRecentlyMaterData() : QString());
    } else if (verb == QLatin1String("setRecentlyMaterData")) {
        if (m_canvasCommon && !m_canvasCommon->setRecentlyMaterData(data))
            qCWarning(lcDorvik) << "the recently used materials were not stored";
    } else if (verb == QLatin1String("cutNext")) {
        emit sig_cutNext();
    } else if (verb == QLatin1String("resetMaterial")) {
        emit sig_resetMaterial();
    } else if (verb == QLatin1String("makeFinish")) {
        onMakeFinish();
    } else if (verb == QLatin1String("makeUnload")) {
        emit sig_makeUnload();
    } else if (verb == QLatin1String("makeUnloadPlate")) {
        emit sig_makeUnloadPlate();
    } else if (verb == QLatin1String("getOfflineGuideMaterial")) {
        JxPageHost::call(pageHost()->getOfflineGuideMaterialHook);
    } else if (verb == QLatin1String("stopGuideMovie")) {
        if (Jxen::JxBeginner* guide = Jxen::JxBeginner::instance())
            guide->stopMovie();
    } else if (verb == QLatin1String("goPrint")) {
        JxPageHost::call(pageHost()->showGoPrintHook);
    } else if (verb == QLatin1String("hadprinted")) {
        emit sig_hadprinted();
    } else if (verb == QLatin1String("disconnetFromK7MakeStart")) {
        emit sig_disconnetFromK7MakeStart();
    } else if (verb == QLatin1String("readFeedPaper")) {
        if (Common::Instance()->isGuide()) {
            QTimer::singleShot(pageTiming().feedPaperMs, this, [this] {
                if (Common::Instance()->currentMachineIsK7())
                    emit sig_guideFeedPaperRead();
            });
        }
    } else if (verb == QLatin1String("showConnectPrinterTips")) {
        onPrinterTips(data);
    } else if (verb == QLatin1String("adjustPressure")) {
        const JsonPayload pressure(data);
        const int materialTypeId = pressure.object.value(QStringLiteral("materialTypeId")).toInt();
        const int id = pressure.object.value(QStringLiteral("id")).toInt();
        const int offset = pageHost()->savedPressHook ? pageHost()->savedPressHook(materialTypeId, id) : 0;
        qCDebug(lcDorvik) << "================offset" << offset;
        reply(QStringLiteral("onAdjustPressure"), QString::number(offset));
    } else if (verb == QLatin1String("showPressCalibration")) {
        JxPageHost::call(pageHost()->showPressCalibrationHook);
    } else if (verb == QLatin1String("openBigImg")) {
        emit sig_showBigImg();
    } else if (verb == QLatin1String("makeToAlign")) {
        JxPageHost::call(pageHost()->showCailHook);
    } else if (verb == QLatin1String("showUnsatisfactoryWin")) {
        JxPageHost::call(pageHost()->showFeedBackViewHook, 1, QStringList());
    } else if (verb == QLatin1String("canvasTabClick")) {
        canvasTabClick();
    } else if (verb == QLatin1String("showMachineCal")) {
        JxPageHost::call(pageHost()->showMachineCalibraViewHook, object.value(QStringLiteral("type")).toInt());
    }
}

void JxMainWindow::onMaterialVerb(const QString& verb, const QString& data)
{
    const JsonPayload payload(data);
    QVector<std::pair<QString, QString>> knifeChoices;
    const MATER_INFO info = materialFromPayload(payload.object, &knifeChoices);
    if (verb == QLatin1String("materPbClicked"))
        emit sig_materPbClicked(payload.object.value(QStringLiteral("localizedName")).toString(), info);
    else
        emit sig_updateMater(info, knifeChoices);
    QVariantMap index;
    index.insert(QStringLiteral("materialTypeId"), info.materialTypeId);
    index.insert(QStringLiteral("id"), info.id);
    JxPageHost::call(pageHost()->setSelectIndexHook, QVariant(index));
}

void JxMainWindow::onPrinterTips(const QString& data)
{
    // Text that does not parse or holds no object is ignored; an empty
    // object still makes the view (not shown).
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject payload = document.object();
    const bool visible = payload.value(QStringLiteral("visable")).toBool();
    if (!m_connectPrinterTips) {
        auto* tips = new ConnectPrinterTipsView(this);
        tips->setAttribute(Qt::WA_DeleteOnClose);
        tips->setAttribute(Qt::WA_MouseTracking);
        m_connectPrinterTips = tips;
    }
    if (!visible)
        return;
    const QString language = pageHost()->languageHook ? pageHost()->languageHook() : QString();
    const QPoint position = printerTipsPosition(language, payload.value(QStringLiteral("x")).toDouble(),
                                                payload.value(QStringLiteral("y")).toDouble());
    m_connectPrinterTips->show();
    m_connectPrinterTips->activateWindow();
    m_connectPrinterTips->move(position);
}

void JxMainWindow::onMakeFinish()
{
    hideMakeView();
    showCanvasView();
    if (!m_makePage)
        return;
    qCDebug(lcDorvik) << "==========delete m_pMakePageWindow==============";
    m_makePage->clear();
    Common* common = Common::Instance();
    Jxen::DeviceManager& device = Jxen::DeviceManager::instance();
    if (common->currentMachineIsK9() || common->currentMachineIsK8())
        device.execCommand(CMD_UNLOAD);
    else if (common->currentMachineIsK7())
        device.requestPaperEjectionRightNow();
}
