// The canvas manager's relays of the make page's job to the web main page,
// and the change of the current machine.

#include "JxCanvasMgr.h"

#include "AppConstants.h"
#include "Common.h"
#include "CutReportContext.h"
#include "FileUtil.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxMakeDesignSource.h"
#include "JxTrack.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace {

const QString kMainPage = QStringLiteral("MainPage");

QString indented(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        png.clear();
    return png;
}

QString pictureValue(const QByteArray& png)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

}  // namespace

JxMainWindow* JxCanvasMgr::mainWindow() const
{
    return qobject_cast<JxMainWindow*>(m_mainWindow.data());
}

// ---- job relays ------------------------------------------------------------------------

void JxCanvasMgr::onSelectChange(const MATER_INFO& info, const QStringList& ctypeList, const QString& plateType,
                                 bool bPrint)
{
    const QJsonObject makeInfo{{QStringLiteral("id"), info.id},
                               {QStringLiteral("localizedName"), info.localizedName},
                               {QStringLiteral("materialTypeId"), info.materialTypeId},
                               {QStringLiteral("localizedMaterialType"), info.localizedMaterialType},
                               {QStringLiteral("print"), bPrint}};
    const QJsonObject object{{QStringLiteral("makeInfo"), makeInfo},
                             {QStringLiteral("typeList"), QJsonArray::fromStringList(ctypeList)},
                             {QStringLiteral("plateType"), plateType}};
    jxSubWinManager::instance()->setMaterialType(plateType, ctypeList);
    emit sig_sendMsg(kMainPage, QStringLiteral("onMakeSelectChange"), indented(object));
}

void JxCanvasMgr::onCutAllFinish(QImage image)
{
    if (m_design)
        image = m_design->SaveElementImage(1000, 1000);
    const QByteArray png = pngOf(image);
    if (JxMainWindow* window = mainWindow())
        window->titlerbarClick(5);
    QTimer::singleShot(
        100, this, [this, png] { emit sig_sendMsg(kMainPage, QStringLiteral("onCutAllFinish"), pictureValue(png)); });
}

void JxCanvasMgr::onMaterialChecking(bool done, bool)
{
    if (!done)
        return;
    qCDebug(lcDorvik) << "========================垫板检测完成，进入第四步";
    emit sig_sendMsg(kMainPage, QStringLiteral("onMaterialCheckComplete"), QString());
}

void JxCanvasMgr::onStartCut(int count, bool)
{
    emit sig_sendMsg(kMainPage, QStringLiteral("onStartCut"), QString::number(count));
}

void JxCanvasMgr::onUpdateCutCurrRate(int rate, bool)
{
    emit sig_sendMsg(kMainPage, QStringLiteral("onUpdateCutCurrRate"), QString::number(rate));
}

void JxCanvasMgr::onSwitchTool(int type, QString color, QString knifeCode, QString colorName)
{
    qCDebug(lcDorvik) << "====onSwitchTool====" << type << color << knifeCode;
    // Codes outside the shared table give an empty name.
    CutReportContext::set(QStringLiteral("cut_type"), makeType.value(knifeCode));
    const QJsonObject object{{QStringLiteral("type"), type},
                             {QStringLiteral("colorName"), colorName},
                             {QStringLiteral("colorCode"), color},
                             {QStringLiteral("curKnife"), knifeCode}};
    emit sig_sendMsg(kMainPage, QStringLiteral("onSwitchTool"), indented(object));
}

void JxCanvasMgr::onUpdateCutImage(QImage image)
{
    const QString value = pictureValue(pngOf(image));
    emit sig_sendMsg(kMainPage, QStringLiteral("onUpdateCutImage"), value);
    emit sig_updateCutImage(value);
}

void JxCanvasMgr::onInitCut()
{
    emit sig_sendMsg(kMainPage, QStringLiteral("onInitCut"), QString());
}

void JxCanvasMgr::showPressCalibration()
{
    jxSubWinManager::instance()->setMakeIndex(true);
    jxSubWinManager::instance()->showPressCalibration();
}

// ---- machine change --------------------------------------------------------------------

void JxCanvasMgr::slot_deviceChange(Jxen::_Jx_DEVICE_DATA device)
{
    Jxen::JxTrack::refreshMakeSessionId("model", device.type.toUtf8().toStdString());
    Jxen::JxConfigManager::instance()->setLastConnectedModelType(device.type);

    static QString lastSeries;
    if (!lastSeries.isEmpty() && lastSeries != device.series) {
        qCDebug(lcDorvik) << "设备变化: 上次 =" << lastSeries << " 这次 =" << device.series;
        const QString folder = QDir(FileUtil::getAppdataDir()).filePath(QStringLiteral("recently used/paper"));
        if (!FileUtil::isDirExist(folder))
            FileUtil::createDir(folder);
        QFile paper(QDir(folder).filePath(QStringLiteral("last_paper_seralize.dat")));
        if (FileUtil::openPrivate(paper, QIODevice::WriteOnly | QIODevice::Truncate))
            paper.close();
    }
    lastSeries = device.series;

    Common* common = Common::Instance();
    common->setCurrentDeviceData(device);
    common->seralizeRecentUsedMachine(device.type);
    if (m_services.setUserCentreDevice)
        m_services.setUserCentreDevice(device, true);
    if (m_design)
        m_design->deviceChange(device);
    if (device.type != QLatin1String("Z5")) {
        if (m_services.notifyDeviceChange)
            m_services.notifyDeviceChange();
    } else if (m_services.restartToApplyMachineSwitch) {
        m_services.restartToApplyMachineSwitch();
    }
}

void JxCanvasMgr::slot_selectMachineValidate(Jxen::_Jx_DEVICE_DATA device, int index)
{
    Common* common = Common::Instance();
    if (common->getCurrentDevice().isConnected) {
        emit sig_sendMsg(kMainPage, QStringLiteral("DeviceConnect"), QStringLiteral("0"));
        if (m_deviceMgr)
            m_deviceMgr->disconnectCurrentDevice(false);
    }
    common->setCurrentDeviceData(device);
    if (m_design)
        m_design->deviceChange(device);
    emit sig_updateSettingPageMachine(index);
}

void JxCanvasMgr::slot_deviceQT2WebChange(Jxen::_Jx_DEVICE_DATA device)
{
    Common* common = Common::Instance();
    const QList<Jxen::_Jx_DEVICE_DATA> known = common->getDevicesData();
    const auto found = std::find_if(known.cbegin(), known.cend(),
                                    [&device](const Jxen::_Jx_DEVICE_DATA& d) { return d.type == device.type; });
    if (found != known.cend()) {
        if (common->getCurrentDevice().isConnected)
            return;
        common->setCurrentDeviceData(*found);
        common->seralizeRecentUsedMachine(found->type);
        if (m_services.setUserCentreDevice)
            m_services.setUserCentreDevice(*found, true);
        if (m_design)
            m_design->deviceChange(*found);
    }
    const QJsonObject object{{QStringLiteral("deviceName"), device.name},
                             {QStringLiteral("series"), device.series},
                             {QStringLiteral("localName"), device.type}};
    emit sig_sendMsg(kMainPage, QStringLiteral("machineSelection"), indented(object));
}

void JxCanvasMgr::slot_sizeChange()
{
    if (m_design)
        m_design->updateLayerWarn();
}

void JxCanvasMgr::slot_changeLayerName(const QString&, STRUCT_ELEMENT_DATA) {}
