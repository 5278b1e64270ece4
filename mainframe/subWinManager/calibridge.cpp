#include "calibridge.h"

#include "ButtonFactory.h"
#include "CNCTool.h"
#include "Common.h"
#include "FileUtil.h"
#include "GuideMaterial.h"
#include "JxCommonDialog.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxDeviceWindowHost.h"
#include "JxPath.h"
#include "JxWarningWidget.h"
#include "JsonPayload.h"
#include "JxWindowHost.h"
#include "device_adapter_text.h"
#include "device_manager.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "plt_manager.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSettings>

#include <cmath>

const char* const CaliBridge::PRESS_TEST_PATH =
    "M330,330;L1330,330;L1330,1330;L330,1330;L330,330;"
    "M1660,330;L2660,330;L2660,1330;L1660,1330;L1660,330;"
    "M2990,330;L3990,330;L3990,1330;L2990,1330;L2990,330;"
    "M330,1660;L1330,1660;L1330,2660;L330,2660;L330,1660;"
    "M1660,1660;L2660,1660;L2660,2660;L1660,2660;L1660,1660;"
    "M2990,1660;L3990,1660;L3990,2660;L2990,2660;L2990,1660;"
    "M330,2990;L1330,2990;L1330,3990;L330,3990;L330,2990;"
    "M1660,2990;L2660,2990;L2660,3990;L1660,3990;L1660,2990;"
    "M2990,2990;L3990,2990;L3990,3990;L2990,3990;L2990,2990;";

namespace {

const char* const kJobStart = "IN;";
const char* const kJobEnd = "!PG;";
const char* const kPacketTag = "TOVA";
const char* const kSupportedSeries = "Velta Lumo";
const int kCustomMaterialType = -29;

// The last handled connection change (-1: none yet), process-wide.
qint64 s_lastConnectionChange = -1;

QString settingsPath()
{
    return Jxen::JxPath::getAppDataPath() + QStringLiteral("/cutConfig.ini");
}

QVariantMap toMap(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant().toMap();
    return value.toMap();
}

// Rounded to two decimals the way the text form does it.
double twoDecimals(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

JxMainWindow* mainWindow()
{
    return JxWindowHost::instance()->mainWindow();
}

QWidget* dialogParent()
{
    JxMainWindow* window = mainWindow();
    return window ? window->windowFrame() : nullptr;
}

bool deviceConnected()
{
    return Common::Instance()->getCurrentDevice().isConnected;
}

void showConnectionOverMainWindow(bool reconnectInMake, bool fromAlign)
{
    if (JxDeviceMgr* devices = JxDeviceMgr::programManager())
        devices->showDeviceConnectionView(mainWindow(), reconnectInMake, fromAlign);
}

}  // namespace

CaliBridge::CaliBridge(QObject* parent) : QObject(parent)
{
    JxWindowHost* host = JxWindowHost::instance();
    connect(host, &JxWindowHost::accountLoggedIn, this, [this] {
        m_login = true;
        emit loginChanged();
    });
    connect(host, &JxWindowHost::accountLoggedOut, this, [this] {
        m_login = false;
        emit loginChanged();
    });
    initCutData();
    initPlateData();
}

CaliBridge::~CaliBridge()
{
    disConnect();
    // A dialog still open would offer choices nobody can carry out.
    for (const QPointer<QDialog>& dialog : qAsConst(m_dialogs))
        delete dialog.data();
}

// ---- properties

void CaliBridge::setCurrentLocale(const QString& locale)
{
    m_currentLocale = locale;
    emit currentLocaleChanged();
}

void CaliBridge::setSubplateCode(const QString& code)
{
    m_subplateCode = code;
    emit subplateCodeChanged();
}

void CaliBridge::setOperateList(const QStringList& list)
{
    m_operateList = list;
    emit operateListChanged();
}

void CaliBridge::setSelectIndex(const QVariant& value)
{
    m_selectIndex = QVariant(toMap(value));
    emit selectIndexChanged();
}

void CaliBridge::setInMake(bool value)
{
    m_inMake = value;
    emit inMakeChanged();
}

void CaliBridge::setCanNext(bool value)
{
    m_canNext = value;
    emit canNextChanged(value);
}

void CaliBridge::setChcekingLoad(bool value)
{
    m_chcekingLoad = value;
    emit chcekingLoadChanged();
}

void CaliBridge::setLogin(bool value)
{
    m_login = value;
    emit loginChanged();
}

void CaliBridge::setAlign(bool value)
{
    m_isAlign = value;
    emit isAlignChanged();
}

void CaliBridge::writeAlignFromQml(bool value)
{
    if (m_isAlign == value)
        return;
    m_isAlign = value;
    emit isAlignChanged();
}

void CaliBridge::setPlateData(const STRUCT_BASE_PLATE_DATA& plate)
{
    m_plateData = plate;
    m_isAlign = true;
    emit isAlignChanged();
}

// ---- pattern, mat, rectangle

void CaliBridge::initCutData()
{
    m_cutPathParts.clear();
    const QString pattern = QString::fromLatin1(PRESS_TEST_PATH);
    int from = pattern.indexOf(QLatin1Char('M'));
    while (from >= 0) {
        const int next = pattern.indexOf(QLatin1Char('M'), from + 1);
        const QString piece = next < 0 ? pattern.mid(from) : pattern.mid(from, next - from);
        m_cutPathParts << piece.trimmed().toUtf8();
        from = next;
    }
}

void CaliBridge::initPlateData()
{
    const QList<STRUCT_BASE_PLATE_DATA> plates = Common::Instance()->getSBasePlateData();
    for (const STRUCT_BASE_PLATE_DATA& plate : plates) {
        if (plate.type == QLatin1String("General")) {
            m_plateData = plate;
            m_plateLength =
                plate.height
                - (plate.border.top + plate.border.bottom + plate.contentOffset.top + plate.contentOffset.bottom);
            return;
        }
    }
    m_plateLength = 0;
}

QString CaliBridge::buildRectML(const QRectF& rect)
{
    const double x = rect.x();
    const double y = rect.y();
    const double right = x + rect.width() * 400.0;
    const double bottom = y + rect.height() * 400.0;
    const QList<QPair<double, double>> corners{{x, y}, {right, y}, {right, bottom}, {x, bottom}, {x, y}};
    QString text;
    for (int i = 0; i < corners.size(); ++i) {
        text += (i == 0 ? QLatin1Char('M') : QLatin1Char('L'))
                + QStringLiteral("%1,%2;")
                      .arg(qint64(std::trunc(corners[i].first)))
                      .arg(qint64(std::trunc(corners[i].second)));
    }
    return text;
}

// ---- page messages

void CaliBridge::sendToCanvas(const QString& data)
{
    const JsonPayload message(data);
    emit recvFromCali(webMessageId(message), webMessageData(message));
}

// ---- saved offsets

void CaliBridge::save_cutPress(int index)
{
    qCDebug(lcDorvik) << "选择的是这个压力索引" << index;
    if (!m_gridCut) {
        qCWarning(lcDorvik) << "save_cutPress: no test grid was cut, nothing stored";
        return;
    }
    if (!m_pressOffsets.contains(index))
        m_pressOffsets.insert(index, 0);
    qCDebug(lcDorvik) << "选择的是这个索引压力偏移为" << m_pressOffsets.value(index);
    m_pressOffset = m_pressOffsets.value(index);
    // The settings file keeps the rights of the file it replaces.
    FileUtil::keepPrivate(settingsPath());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    const QString key = QStringLiteral("cutConfig/%1_%2").arg(m_materialTypeId).arg(m_materialId);
    settings.setValue(key, m_pressOffset);
    settings.sync();
    qCDebug(lcDorvik) << "保存成功:" << key << m_pressOffset;
}

int CaliBridge::load_cutPress(int a, int b) const
{
    const QString key = QStringLiteral("cutConfig/%1_%2").arg(a).arg(b);
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    const int value = settings.value(key, 0).toInt();
    qCDebug(lcDorvik) << "读取cutPress:" << key << "值 =" << value;
    return value;
}

// ---- mat check and unload

void CaliBridge::checkedPlate(bool makeFromAlign)
{
    Common* common = Common::Instance();
    if (!m_isAlign) {
        double length = m_plateLength;
        if (common->currentMachineIsK9())
            length = m_plateLength * kPointsPerCm * kUnitsPerPoint;
        qCDebug(lcDorvik) << "进入垫板检测==========="
                          << "常规垫板的长度: " << m_plateLength << length;
        PLT_Manager::Instance(nullptr)->checkedPlate(1.0f, float(length));
        return;
    }
    if (makeFromAlign) {
        JxWindowHost::call(JxWindowHost::instance()->plateToAlignHook);
        return;
    }
    if (m_plateData.type != QLatin1String("General") || !common->currentMachineIsK9())
        return;
    const STRUCT_EDGE_DATA& border = m_plateData.border;
    const double width = m_plateData.width * kPointsPerCm - border.right * kPointsPerCm - border.left * kPointsPerCm;
    const double height = m_plateData.height * kPointsPerCm - border.bottom * kPointsPerCm - border.top * kPointsPerCm;
    const double checkWidth = twoDecimals(width);
    const double checkLength = twoDecimals(height * kUnitsPerPoint);
    Jxen::DeviceManager::instance().checkedPlate(float(checkWidth), float(checkLength), QString());
}

void CaliBridge::uploadPlate()
{
    PLT_Manager::Instance(nullptr)->execCommand(CMD_UNLOAD);
}

// ---- the two cut jobs

int CaliBridge::clampPressure(int pressure, int min, int max)
{
    if (pressure > max)
        return max;
    if (pressure > min)
        return pressure;
    return min;
}

int CaliBridge::countCommands(const QString& plt)
{
    return plt.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
}

QString CaliBridge::pltOfPath(const QByteArray& path, int radius, int passes, float angle, float closure) const
{
    std::string text = path.toStdString();
    const std::string plt = CNCTool::getPLTString(text, CNCDeviceType(0), CNCToolType(3), radius, passes, false, angle,
                                                  closure, {}, {}, true);
    return QString::fromUtf8(plt.data(), int(plt.size()));
}

void CaliBridge::start_cut(QVariant data)
{
    if (!deviceConnected()) {
        jxSubWinManager::instance()->showDeviceConnectionView(false);
        return;
    }
    const QVariantMap map = toMap(data);
    m_cutCount = 0;
    const int type = map.value(QStringLiteral("materialTypeId")).toInt();
    const int material = type == kCustomMaterialType ? map.value(QStringLiteral("id")).toInt()
                                                     : map.value(QStringLiteral("materialId")).toInt();
    const int min = map.value(QStringLiteral("minCutPressure")).toInt();
    const int max = map.value(QStringLiteral("maxCutPressure")).toInt();
    const int passes = map.value(QStringLiteral("defaultCutTimes")).toInt();
    m_materialTypeId = type;
    m_materialId = material;
    m_materialName = map.value(QStringLiteral("localizedName")).toString();
    m_pressOffset = 0;
    m_gridCut = true;
    const int defaultPressure = map.value(QStringLiteral("defaultCutPressure")).toInt();
    const float angle = map.value(QStringLiteral("shapeAngleCompensation")).toFloat();
    const float closure = map.value(QStringLiteral("closureCompensation")).toFloat();
    qCDebug(lcDorvik) << "=================开始刀压校准" << defaultPressure << angle << closure;
    const int radius = map.contains(QStringLiteral("toolRadius")) ? map.value(QStringLiteral("toolRadius")).toInt()
                                                                  : kDefaultToolRadius;
    m_caliPackets.clear();

    PLT_Manager* plt = PLT_Manager::Instance(nullptr);
    const int count = m_cutPathParts.size();
    for (int k = 0; k < count; ++k) {
        const int offset = -60 + 15 * k;
        qCDebug(lcDorvik) << "Part" << k << ":" << m_cutPathParts[k];
        QString text = pltOfPath(m_cutPathParts[k], radius, passes, angle, closure);
        const int commands = countCommands(text);
        if (k == 0)
            text.prepend(QLatin1String(kJobStart));
        if (k == count - 1)
            text.append(QLatin1String(kJobEnd));
        qCDebug(lcDorvik) << "=================刀压数据:" << text;
        QList<QByteArray> packets = plt->getPltData(QLatin1String(kPacketTag), text);
        m_pressOffsets.insert(k, offset);
        const int pressure = clampPressure(defaultPressure + offset, min, max);
        qCDebug(lcDorvik) << "第 " << k + 1 << "份数据设置的压力值为:" << pressure;
        if (!packets.isEmpty())
            packets.first().prepend(QStringLiteral("SP%1;").arg(pressure).toUtf8());
        m_caliPackets += packets;
        m_cutCount += commands;
    }

    emit canStartCalirate(true);
    plt->setCutCount(m_cutCount);
    plt->execCommand(CMD_ADJUST_KNIFE_TIP);
    if (!m_caliPackets.isEmpty())
        plt->sendData(m_caliPackets.takeFirst());
}

void CaliBridge::start_Aligncut(QVariant data)
{
    if (!deviceConnected()) {
        showConnectionOverMainWindow(false, false);
        return;
    }
    const QVariantMap map = toMap(data);
    const int min = map.value(QStringLiteral("minCutPressure")).toInt();
    const int max = map.value(QStringLiteral("maxCutPressure")).toInt();
    const int defaultPressure = map.value(QStringLiteral("defaultCutPressure")).toInt();
    const int offset = map.value(QStringLiteral("cutPressureOffset")).toInt();
    const float angle = map.value(QStringLiteral("shapeAngleCompensation")).toFloat();
    const float closure = map.value(QStringLiteral("closureCompensation")).toFloat();
    qCDebug(lcDorvik) << "=================开始对位辅助切割" << defaultPressure << angle << closure;
    const int radius = map.contains(QStringLiteral("toolRadius")) ? map.value(QStringLiteral("toolRadius")).toInt()
                                                                  : kDefaultToolRadius;

    const STRUCT_EDGE_DATA& border = m_plateData.border;
    const QRectF rect(0, 0, m_plateData.width - border.left - border.right,
                      m_plateData.height - border.top - border.bottom);
    const QByteArray path = buildRectML(rect).toUtf8();
    QString text = pltOfPath(path, radius, 1, angle, closure);
    text.prepend(QLatin1String(kJobStart));
    text.append(QLatin1String(kJobEnd));
    qCDebug(lcDorvik) << "矩形路径数据:" << text;
    QList<QByteArray> packets = PLT_Manager::Instance(nullptr)->getPltData(QLatin1String(kPacketTag), text);
    const int pressure = clampPressure(defaultPressure + offset, min, max);
    qCDebug(lcDorvik) << "矩形路径刀压:" << pressure;
    m_cutCount = countCommands(text);

    emit canStartCalirate(true);
    Jxen::DeviceManager& device = Jxen::DeviceManager::instance();
    device.setCutCount(m_cutCount);
    device.setSP(pressure);
    device.execCommand(CMD_ADJUST_KNIFE_TIP);
    if (!packets.isEmpty()) {
        device.sendCuttingData(packets.takeFirst());
        // A rectangle longer than one packet goes on one packet per
        // acknowledgement, as the test grid does.
        m_caliPackets = packets;
    }
}

// ---- subscriptions

void CaliBridge::initConnect()
{
    if (!m_connections.isEmpty())
        return;
    Jxen::registerDeviceDataMetaType();
    PLT_Manager* plt = PLT_Manager::Instance(nullptr);
    Jxen::DeviceManager* device = &Jxen::DeviceManager::instance();
    m_connections << connect(Common::Instance(), &Common::sig_subplateCode, this, &CaliBridge::onSubplateCode)
                  << connect(plt, &PLT_Manager::sig_cutNextCali, this, &CaliBridge::sendNextCali)
                  << connect(plt, &PLT_Manager::sig_cutFinish, this,
                             [this](bool finished, bool) { onCutFinish(finished); })
                  << connect(device, &Jxen::DeviceManager::sig_updateCutCurrRateK8, this,
                             [this](float percent, bool) { onCutRate(percent); })
                  << connect(
                         device, &Jxen::JxDeviceManagerBase::sig_connectStateChanged, this,
                         [this](const Jxen::_Jx_DEVICE_DATA& record, bool connected, bool passive, bool automatic,
                                bool) { slot_connectStateChanged(record, connected, passive, automatic); },
                         Qt::QueuedConnection)
                  << connect(device, &Jxen::DeviceManager::sig_error, this, &CaliBridge::slot_readyPaperSuccess)
                  << connect(device, &Jxen::DeviceManager::sig_materialChecking, this,
                             [this](bool ok, bool) { onMaterialChecking(ok); });
}

void CaliBridge::disConnect()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void CaliBridge::clear()
{
    disConnect();
    m_cutFinished = false;
    m_isAlign = false;
    m_inMake = false;
    m_canNext = false;
    m_selectIndex = QVariant();
}

void CaliBridge::onSubplateCode(const QString& code)
{
    m_subplateCode = code;
    emit subplateCodeChanged();
}

// ---- relays

void CaliBridge::sendNextCali()
{
    if (m_caliPackets.isEmpty())
        return;
    PLT_Manager::Instance(nullptr)->sendData(m_caliPackets.takeFirst());
}

void CaliBridge::onCutFinish(bool finished)
{
    if (finished) {
        qCDebug(lcDorvik) << "=================刀压校准完成";
        emit caliFnish();
    }
    m_cutFinished = finished;
}

void CaliBridge::onCutRate(float percent)
{
    slot_cutCurrRate(int(percent));
}

void CaliBridge::slot_cutCurrRate(int value, bool)
{
    if (value == 100)
        emit caliFnish();
    m_cutFinished = value == 100;
}

void CaliBridge::onMaterialChecking(bool ok)
{
    if (!ok) {
        m_chcekingLoad = true;
        emit chcekingLoadChanged();
        return;
    }
    qCDebug(lcDorvik) << "===========校准功能检测垫板完成";
    m_canNext = true;
    emit canNextChanged(true);
    m_chcekingLoad = false;
    emit chcekingLoadChanged();
}

std::function<qint64()>& CaliBridge::debounceClock()
{
    static std::function<qint64()> clock = [] { return QDeadlineTimer::current().deadline(); };
    return clock;
}

void CaliBridge::resetDebounce()
{
    s_lastConnectionChange = -1;
}

void CaliBridge::slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device_data, bool connected, bool, bool)
{
    if (!Common::Instance()->m_isCalibration.load())
        return;
    const qint64 now = debounceClock()();
    if (s_lastConnectionChange >= 0 && now - s_lastConnectionChange < kDebounceMs)
        return;
    s_lastConnectionChange = now;
    qCDebug(lcDorvik) << "刀压校准接收连接信号=================";
    QString series = device_data.series;
    if (series.isEmpty())
        series = QLatin1String(kSupportedSeries);
    if (connected) {
        emit connectOnCuting();
    } else {
        emit disconnectOnCuting();
        if (!m_cutFinished)
            showConnectWarnView();
    }
    if (series != QLatin1String(kSupportedSeries))
        showConectIncompatible(device_data, connected);
}

QString CaliBridge::matSizeText() const
{
    const bool inch = Common::Instance()->getMetric();
    const QSizeF size = m_plateData.usableSize(inch);
    return QStringLiteral("%1*%2%3").arg(Common::formatDouble(size.width(), 2), Common::formatDouble(size.height(), 2),
                                         inch ? tr("cut_inch") : tr("cut_cm"));
}

void CaliBridge::slot_readyPaperSuccess(const QString& error)
{
    m_chcekingLoad = false;
    emit chcekingLoadChanged();

    struct Box {
        const char* name;
        const char* title;
        const char* content;
        int height;
        const char* okText;  // null: the box's own
    };
    static const Box boxes[] = {
        {"Length", QT_TRANSLATE_NOOP("CaliBridge", "cut_make_checking_fail2"),
         QT_TRANSLATE_NOOP("CaliBridge", "cut_MatLengthError"), 176, nullptr},
        {"X_Motor", QT_TRANSLATE_NOOP("CaliBridge", "cut_cutError_title"),
         QT_TRANSLATE_NOOP("CaliBridge", "cut_XaxisError"), 152, nullptr},
        {"Y_Motor", QT_TRANSLATE_NOOP("CaliBridge", "cut_cutError_title"),
         QT_TRANSLATE_NOOP("CaliBridge", "cut_YaxisError"), 152, nullptr},
        {"M_Sensor", QT_TRANSLATE_NOOP("CaliBridge", "cut_Material_Error"),
         QT_TRANSLATE_NOOP("CaliBridge", "cut_centerError"), 152, QT_TRANSLATE_NOOP("CaliBridge", "cut_Confirm")},
        {"L&R_Sensor", QT_TRANSLATE_NOOP("CaliBridge", "cut_Material_Error"),
         QT_TRANSLATE_NOOP("CaliBridge", "cut_leftRightError"), 152, QT_TRANSLATE_NOOP("CaliBridge", "cut_Confirm")},
        {"X_PLimit", QT_TRANSLATE_NOOP("CaliBridge", "cut_cutError_title"),
         QT_TRANSLATE_NOOP("CaliBridge", "cut_XthanError"), 152, nullptr},
    };
    const Box* box = nullptr;
    for (const Box& candidate : boxes) {
        if (error == QLatin1String(candidate.name))
            box = &candidate;
    }
    if (!box)
        return;
    QString content = tr(box->content);
    if (error == QLatin1String("Length"))
        content = content.arg(matSizeText());

    JxMainWindow* window = mainWindow();
    auto* warning = new MakeWarningWidgetK7(window, false);
    warning->setObjectName(QStringLiteral("caliErrorBox"));
    if (window) {
        warning->setFixedSize(window->size());
        warning->move(0, 0);
    }
    warning->setMessageSize(480, box->height);
    warning->setTitle(tr(box->title));
    warning->setWarnContent(content);
    if (box->okText)
        warning->setOkPbText(tr(box->okText));
    connect(warning, &MakeWarningWidgetK7::sig_I_know, this, [this, warning] {
        if (Common::Instance()->currentMachineIsK9())
            checkedPlate(false);
        warning->close();
    });
    warning->show();
}

// ---- dialogs

std::function<void(QDialog*)>& CaliBridge::dialogRunner()
{
    static std::function<void(QDialog*)> runner = [](QDialog* dialog) { dialog->open(); };
    return runner;
}

QList<QDialog*> CaliBridge::openDialogs() const
{
    QList<QDialog*> open;
    for (const QPointer<QDialog>& dialog : m_dialogs) {
        if (dialog)
            open << dialog;
    }
    return open;
}

void CaliBridge::runChoiceDialog(const QString& title, const QString& content, const QString& first,
                                 const QString& second, const std::function<void(int)>& choice)
{
    auto* dialog = new Jxen::JxCommonDialog(dialogParent());
    m_dialogs.removeAll(QPointer<QDialog>());
    m_dialogs << dialog;
    dialog->setDialogSize(480);
    dialog->setTitle(title);
    auto* label = new QLabel(content, dialog);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    dialog->setContentWidget(label);
    QPushButton* button1 = Jxen::ButtonFactory::createCalibrateBtn(first, dialog, QStringLiteral("SECOND_BTN_SMALL"));
    QPushButton* button2 = Jxen::ButtonFactory::createCalibrateBtn(second, dialog, QStringLiteral("FIRST_BTN_SMALL"));
    dialog->setButtons({button1, button2});
    auto* group = new QButtonGroup(dialog);
    group->addButton(button1, 1);
    group->addButton(button2, 2);
    // The button's id is the dialog's result; the close button's is 0.
    connect(group, &QButtonGroup::idClicked, dialog, &QDialog::done);
    connect(dialog, &QDialog::finished, this, [choice](int result) {
        if (result == 1 || result == 2)
            choice(result);
    });
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->raise();
    dialogRunner()(dialog);
}

void CaliBridge::showExitCalibration()
{
    const bool align = m_isAlign;
    runChoiceDialog(align ? tr("cut_skipAlign_title") : tr("cut_Prompt"),
                    align ? tr("cut_skipAlign_content") : tr("cut_calibration_exit_prompt"), tr("cut_Exit"),
                    align ? tr("cut_continueAlign") : tr("cut_continue_calibration"), [this, align](int id) {
                        if (id != 1) {
                            qCDebug(lcDorvik) << "继续校准";
                            return;
                        }
                        qCDebug(lcDorvik) << "退出";
                        if (align) {
                            emit closeFromAlign();
                            Jxen::JxConfigManager::instance()->setPrinterThenCut(false);
                            return;
                        }
                        const bool fromMake = m_inMake;
                        if (fromMake) {
                            returnMake(false);
                            jxSubWinManager::instance()->hidePressCalibration();
                        } else {
                            jxSubWinManager::instance()->hidePressCalibration();
                            PLT_Manager::Instance(nullptr)->execCommand(CMD_UNLOAD);
                        }
                    });
}

void CaliBridge::showConnectWarnView()
{
    JxDeviceMgr* devices = JxDeviceMgr::programManager();
    if (devices && devices->isDeviceConnectionVisible())
        return;
    runChoiceDialog(tr("cut_DeviceDisconnect"), tr("cut_calibration_disconnect"), tr("cut_Cancel"), tr("cut_Reconnect"),
                    [this](int id) {
                        if (id == 2) {
                            qCDebug(lcDorvik) << "重新连接";
                            if (m_isAlign)
                                showConnectionOverMainWindow(false, false);
                            else
                                jxSubWinManager::instance()->showDeviceConnectionView(false);
                            return;
                        }
                        qCDebug(lcDorvik) << "取消";
                        // The exit confirmation follows; the warning has
                        // closed by now.
                        showExitCalibration();
                    });
}

void CaliBridge::showConectIncompatible(const Jxen::_Jx_DEVICE_DATA& device, bool connected)
{
    const Jxen::_Jx_DEVICE_DATA kept = device;
    runChoiceDialog(tr("cut_incompatible_calibration_title"), tr("cut_incompatible_calibration").arg(kept.type),
                    tr("cut_Exit"), tr("cut_Reconnect"), [this, kept, connected](int id) {
                        if (id == 2) {
                            qCDebug(lcDorvik) << "重新连接" << (m_inMake ? "true" : "false");
                            if (m_isAlign)
                                showConnectionOverMainWindow(true, true);
                            else
                                jxSubWinManager::instance()->showDeviceConnectionView(m_inMake);
                            return;
                        }
                        qCDebug(lcDorvik) << "退出";
                        jxSubWinManager::instance()->hidePressCalibration();
                        JxDeviceMgr* devices = JxDeviceMgr::programManager();
                        if (!connected || !devices || !mainWindow() || !mainWindow()->existingMakePage())
                            return;
                        JxDeviceWindowHost* host = devices->windowHost();
                        if (host && host->makeViewIsVisible())
                            devices->showDeviceStatusTipsView(kept, true);
                    });
}

// ---- navigation

void CaliBridge::closeCalibrationWindow()
{
    jxSubWinManager::instance()->hidePressCalibration();
}

void CaliBridge::showToast(const QString& content, int type)
{
    jxSubWinManager::instance()->showToast(content, Jxen::JxToastEx::ToastType(type), false, 3000);
}

void CaliBridge::openHelpCenter()
{
    JxWindowHost::call(JxWindowHost::instance()->openHelpCenterHook);
}

void CaliBridge::returnMake(bool finish)
{
    if (m_inMake) {
        qCDebug(lcDorvik) << "======================return from make";
        QJsonObject message;
        message.insert(QStringLiteral("id"), QStringLiteral("restart"));
        sendToCanvas(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
        if (mainWindow()) {
            JxWindowHost::call(JxWindowHost::instance()->showMakeViewHook);
            JxWindowHost::call(JxWindowHost::instance()->calicationReturnToMakeHook, finish);
        }
    }
    if (finish) {
        jxSubWinManager::instance()->hidePressCalibration();
        Jxen::JxConfigManager::instance()->setPressCalibration(false);
    }
}

void CaliBridge::onQmlHeightChanged(int newHeight)
{
    emit qmlHeightChanged(newHeight);
}

void CaliBridge::returnPadSetting()
{
    jxSubWinManager::instance()->hidePressCalibration();
    PLT_Manager::Instance(nullptr)->execCommand(CMD_UNLOAD);
    JxWindowHost::call(JxWindowHost::instance()->makeBtnClickedHook);
}

void CaliBridge::initAlign()
{
    m_inMake = false;
    emit inMakeChanged();
    m_canNext = false;
    emit canNextChanged(false);
    setSelectIndex(QVariant());
}

void CaliBridge::checkDeviceConnectInAlign(bool makeFromAlign)
{
    if (deviceConnected()) {
        emit enterAlignPre();
        checkedPlate(makeFromAlign);
        return;
    }
    showConnectionOverMainWindow(false, false);
}

void CaliBridge::cutStop()
{
    const QList<QByteArray> packets =
        PLT_Manager::Instance(nullptr)->getPltData(QLatin1String(kPacketTag), QStringLiteral("SSSPAUSE"));
    if (!packets.isEmpty())
        Jxen::DeviceManager::instance().sendCuttingData(packets.first());
}

QVariant CaliBridge::getBundledMaterials()
{
    QJsonArray groups;
    const QJsonObject material = guidematerial::bundledMaterial(Common::Instance()->currentMachineType());
    if (!material.isEmpty()) {
        QJsonObject group;
        group.insert(QStringLiteral("materialTypeId"), material.value(QStringLiteral("materialTypeId")));
        group.insert(QStringLiteral("localizedMaterialType"), material.value(QStringLiteral("localizedMaterialType")));
        group.insert(QStringLiteral("sourceMaterialVOList"), QJsonArray{material});
        groups.append(group);
    }
    QJsonObject result;
    result.insert(QStringLiteral("data"), groups);
    return QVariant(result.toVariantMap());
}

QVariant CaliBridge::getLocalCustomMaterials()
{
    QJsonArray data;
    const QString model = Common::Instance()->getCurrentDevice().type;
    const bool safeName =
        !model.contains(QLatin1Char('/')) && !model.contains(QLatin1Char('\\')) && !model.contains(QLatin1String(".."));
    if (!safeName)
        qCWarning(lcDorvik) << "getLocalCustomMaterials: model code refused as file name part";
    const QString path = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("material") + QDir::separator()
                         + QStringLiteral("customMater_%1_.json").arg(model);
    QFile file(path);
    if (safeName && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error == QJsonParseError::NoError) {
            const QJsonArray items = document.array();
            for (const QJsonValue& item : items) {
                if (item.toObject().value(QStringLiteral("materialTypeId")).toInt() == kCustomMaterialType)
                    data.append(item);
            }
        }
    }
    QJsonObject result;
    result.insert(QStringLiteral("data"), data);
    return QVariant(result.toVariantMap());
}
