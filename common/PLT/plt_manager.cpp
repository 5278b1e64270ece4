#include "plt_manager.h"

#include "Common.h"
#include "JxDeviceManagerBase.h"
#include "StrUtil.h"
#include "device_manager.h"
#include "tagged_packet.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>
#include <QtMath>

namespace {

const QString kPauseTag = QStringLiteral("TOVA");
const QString kPauseCommand = QStringLiteral("SSSPAUSE");

// Translation keys and the English texts shown while no translation has them.
struct TextEntry {
    const char* key;
    const char* english;
};
const TextEntry kTexts[] = {
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_CutFailed"), "Cutting failed. Please try again."},
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_MatLengthError"),
     "The mat size is unsuitable. Please replace it with a %1 mat."},
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_XaxisError"), "X-axis motor error"},
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_YaxisError"), "Y-axis motor error"},
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_centerError"), "The material center cannot be detected."},
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_leftRightError"), "The material left or right cannot be detected."},
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_XthanError"),
     "The machine is malfunctioning and cannot operate normally. Please contact customer service. "
     "(Error: Positive blade X-axis has exceeds the limit.)"},
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_otherError"), "Unknow Error"},
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_inch"), "Inch"},
    {QT_TRANSLATE_NOOP("PLT_Manager", "cut_cm"), "cm"},
};

bool followingReplies()
{
    Common* common = Common::Instance();
    return common->m_isCalibration.load() && common->currentMachineIsK9();
}

}  // namespace

PLT_Manager* PLT_Manager::_instance = nullptr;

PLT_Manager* PLT_Manager::Instance(QObject* parent)
{
    // The function-local static makes the one creation thread-safe.
    static PLT_Manager* const manager = _instance = createInstance(parent);
    return manager;
}

PLT_Manager* PLT_Manager::createInstance(QObject* parent)
{
    QThread* home = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    if (parent && parent->thread() != QThread::currentThread()) {
        // A parent can only be adopted in its own thread.
        qCWarning(lcDorvik) << "PLT_Manager::Instance: the parent lives in another thread and is not used";
        home = parent->thread();
        parent = nullptr;
    }
    auto* manager = new PLT_Manager(parent);
    if (!parent && home && manager->thread() != home)
        manager->moveToThread(home);
    return manager;
}

PLT_Manager::PLT_Manager(QObject* parent) : QObject(parent)
{
    initialise(&Jxen::DeviceManager::instance());
}

PLT_Manager::PLT_Manager(Jxen::JxDeviceManagerBase* device, QObject* parent) : QObject(parent)
{
    initialise(device);
}

PLT_Manager::~PLT_Manager() = default;

void PLT_Manager::initialise(Jxen::JxDeviceManagerBase* device)
{
    if (device) {
        connect(device, &Jxen::JxDeviceManagerBase::sig_readData, this, &PLT_Manager::slot_readData);
        connect(this, &PLT_Manager::sig_sendData, device,
                [device](const QByteArray& bytes) { device->sendData(bytes, false); });
    }

    m_watchdogTimer = new QTimer(this);
    m_watchdogTimer->setInterval(kDefaultWatchdogMs);
    connect(m_watchdogTimer, &QTimer::timeout, this, &PLT_Manager::onWatchdog);

    const QList<int> empty = PltPacket::emptySecretIndexes(Common::Instance()->getSecrets());
    if (!empty.isEmpty()) {
        qCCritical(lcDorvik) << "PLT_Manager: the packet secrets of these key indexes are empty, packets"
                                " drawing them will not be built:"
                             << empty;
    }
}

// ---------------------------------------------------------------- packets

QByteArray PLT_Manager::getPackageData(const QString& tag, const QString& payload)
{
    return PltPacket::build(tag.toLatin1(), payload.toLatin1(), Common::Instance()->getSecrets(), &StrUtil::calcCRC32);
}

QList<QByteArray> PLT_Manager::getPltData(const QString& tag, const QString& text)
{
    return PltPacket::buildText(tag.toLatin1(), text, Common::Instance()->getSecrets(), &StrUtil::calcCRC32);
}

// ---------------------------------------------------------------- commands

void PLT_Manager::sendText(const QString& text)
{
    emit sig_sendData(text.toLatin1());
}

void PLT_Manager::execCommand(TYPE_COMMAND command)
{
    switch (int(command)) {
    case 0:
        qCDebug(lcDorvik) << "获取设备SN号";
        sendText(QStringLiteral("SSSGETSN"));
        break;
    case 1:
        qCDebug(lcDorvik) << "获取设备版本号";
        sendText(QStringLiteral("SSSGETVER"));
        break;
    case 2:
        qCDebug(lcDorvik) << "获取设备蓝牙MAC地址";
        sendText(QStringLiteral("SSSGETBLUEMAC"));
        break;
    case 3:
        qCDebug(lcDorvik) << "执行退纸指令";
        sendText(QStringLiteral("SSSUPLOAD;"));
        break;
    case 4:
        qCDebug(lcDorvik) << "执行清除USB缓存指令";
        sendText(QStringLiteral("SSSUSBCLRALLBUF"));
        break;
    case 5:
        qCDebug(lcDorvik) << "执行正刀指令";
        sendText(QStringLiteral("SSSAJTKNFTIP;"));
        break;
    default:
        // No such command: an empty write, which puts nothing on the link.
        emit sig_sendData(QByteArray());
        break;
    }
}

void PLT_Manager::setCutCount(int count)
{
    qCDebug(lcDorvik) << "设置切割个数：" << count;
    sendText(QStringLiteral("SSSDDDTOTALCUT:%1;").arg(count));
}

void PLT_Manager::checkedPlate(float a, float b)
{
    qCDebug(lcDorvik) << "检测垫板/材料：宽 - " << a << " 长 - " << b;
    sendText(QStringLiteral("SSSSTART:%1,%2;").arg(qCeil(b)).arg(qCeil(a)));
}

void PLT_Manager::requestMachineErrorLog()
{
    sendText(QStringLiteral("SSSGETALARMIFO;"));
}

void PLT_Manager::sendData(const QByteArray& bytes)
{
    m_currentPacket = bytes;
    emit sig_sendData(bytes);
}

void PLT_Manager::pause(bool resume)
{
    const QByteArray packet = getPackageData(kPauseTag, kPauseCommand);
    if (resume) {
        qCDebug(lcDorvik) << "继续切割";
        if (!m_isRunning && !packet.isEmpty()) {
            emit sig_sendData(packet);
            m_isRunning = true;
            m_watchdogTimer->start();
        }
        return;
    }
    qCDebug(lcDorvik) << "暂停切割";
    emit sig_pauseChanged(false, false);
    m_pausePacket = packet;
    if (m_isRunning && !packet.isEmpty()) {
        emit sig_sendData(packet);
        m_isRunning = false;
        m_watchdogTimer->start();
    }
}

void PLT_Manager::clear()
{
    m_replyBuffer.clear();
    m_currentPacket.clear();
    m_sendAttempts = 1;
    m_isRunning = true;
    m_watchdogTimer->stop();
    if (m_finishTimer)
        m_finishTimer->stop();
}

void PLT_Manager::setPlateData(const STRUCT_BASE_PLATE_DATA& plate)
{
    m_plate = plate;
    m_hasPlate = true;
}

void PLT_Manager::clearPlateData()
{
    m_plate = STRUCT_BASE_PLATE_DATA();
    m_hasPlate = false;
}

// ---------------------------------------------------------------- timers

bool PLT_Manager::isWatchdogActive() const
{
    return m_watchdogTimer->isActive();
}

bool PLT_Manager::isFinishFallbackActive() const
{
    return m_finishTimer && m_finishTimer->isActive();
}

void PLT_Manager::setWatchdogInterval(int ms)
{
    m_watchdogTimer->setInterval(qMax(0, ms));
}

int PLT_Manager::watchdogInterval() const
{
    return m_watchdogTimer->interval();
}

void PLT_Manager::setFinishFallbackInterval(int ms)
{
    m_finishIntervalMs = qMax(0, ms);
    if (m_finishTimer)
        m_finishTimer->setInterval(m_finishIntervalMs);
}

void PLT_Manager::onWatchdog()
{
    m_watchdogTimer->stop();
    if (Common::Instance()->getCurrentDevice().isConnected)
        emit sig_showWarn(text("cut_CutFailed"), false);
}

void PLT_Manager::onFinishFallback()
{
    qCDebug(lcDorvik) << "进度返回有偏差，实际已切割完成！";
    if (!Common::Instance()->m_isCalibration.load())
        emit sig_cutRate(0, false);
    emit sig_cutFinish(true, false);
    m_finishTimer->stop();
}

// ---------------------------------------------------------------- replies

void PLT_Manager::slot_readData(const QByteArray& byte)
{
    if (!followingReplies())
        return;

    const int nul = byte.indexOf('\0');
    const QString received = QString::fromLatin1(nul < 0 ? byte : byte.left(nul));
    qCDebug(lcDorvik).noquote() << "制作页接收指令：" << received;
    if (m_watchdogTimer->isActive())
        m_watchdogTimer->stop();

    if (!received.endsWith(QLatin1Char(';'))) {
        m_replyBuffer = received;
        return;
    }
    m_replyBuffer += received;
    qCDebug(lcDorvik).noquote() << "数据包切割状态反馈指令：" << m_replyBuffer << (m_isRunning ? "true" : "false");

    // Taken out before handling: a handler may lead to further reads.
    const QStringList parts = m_replyBuffer.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    m_replyBuffer.clear();
    for (const QString& part : parts)
        handlePart(part);
}

void PLT_Manager::handlePart(const QString& part)
{
    if (part.size() == 4) {
        if (part.contains(QLatin1String("0100"))) {
            m_sendAttempts = 1;
            emit sig_cutNextCali();
        } else if (part.contains(QLatin1String("0800"))) {
            handleRejection();
        }
        return;
    }
    if (part.contains(QLatin1String("SSSPAPERERR:")))
        handleMatCheck(part);
    else if (part.contains(QLatin1String("SSSRATE:")))
        handleProgress(part);
}

void PLT_Manager::handleRejection()
{
    const int before = m_sendAttempts++;
    if (before >= 3) {
        failJob();
        return;
    }
    if (!m_currentPacket.isEmpty())
        emit sig_sendData(m_currentPacket);
    m_watchdogTimer->start();
}

void PLT_Manager::failJob()
{
    m_currentPacket.clear();
    pause(false);
    emit sig_showWarn(text("cut_CutFailed"), false);
    emit sig_cutFailed(false);
}

void PLT_Manager::showMachineError(const QString& message)
{
    pause(false);
    emit sig_showWarn(message, false);
    requestMachineErrorLog();
}

void PLT_Manager::handleMatCheck(const QString& part)
{
    const QStringList fields = part.split(QLatin1Char(':'));
    if (fields.size() < 2)
        return;
    QString value = fields.at(1);
    value.remove(QLatin1Char(';'));

    if (value == QLatin1String("OK")) {
        emit sig_materialChecking(true, false);
        return;
    }
    auto has = [&value](const char* word) { return value.contains(QLatin1String(word)); };
    if (has("Length") || has("Width_Err")) {
        if (m_hasPlate)
            showMachineError(text("cut_MatLengthError").arg(matSizeText()));
        else
            showMachineError(text("cut_otherError"));
    } else if (has("X_Motor")) {
        showMachineError(text("cut_XaxisError"));
    } else if (has("Y_Motor")) {
        showMachineError(text("cut_YaxisError"));
    } else if (has("M_Sensor")) {
        showMachineError(text("cut_centerError"));
    } else if (has("L&R_Sensor")) {
        showMachineError(text("cut_leftRightError"));
    } else if (has("X_PLimit")) {
        showMachineError(text("cut_XthanError"));
    } else if (has("Checking")) {
        emit sig_materialChecking(false, false);
    } else {
        showMachineError(text("cut_otherError"));
    }
}

void PLT_Manager::handleProgress(const QString& part)
{
    if (m_finishTimer)
        m_finishTimer->stop();
    const QStringList fields = part.split(QLatin1Char(':'));
    if (fields.size() < 2)
        return;
    QString value = fields.at(1);
    value.remove(QLatin1Char(';'));
    const int rate = value.toInt();  // 0 when not a number

    emit sig_cutRate(0, false);
    qCDebug(lcDorvik) << "===============进度条当前为：" << rate << ", " << 0;

    if (rate == 100) {
        emit sig_cutFinish(true, false);
    } else if (rate >= 95) {
        if (!m_finishTimer) {
            m_finishTimer = new QTimer(this);
            m_finishTimer->setInterval(m_finishIntervalMs);
            connect(m_finishTimer, &QTimer::timeout, this, &PLT_Manager::onFinishFallback);
        }
        m_finishTimer->start();
    }
}

QString PLT_Manager::matSizeText() const
{
    const bool inch = Common::Instance()->getMetric();
    const QSizeF size = m_plate.usableSize(inch);
    return QStringLiteral("%1*%2%3").arg(Common::formatDouble(size.width(), 2), Common::formatDouble(size.height(), 2),
                                         text(inch ? "cut_inch" : "cut_cm"));
}

QString PLT_Manager::text(const char* key)
{
    const QString translated = QCoreApplication::translate("PLT_Manager", key);
    if (translated != QLatin1String(key))
        return translated;
    for (const TextEntry& entry : kTexts) {
        if (qstrcmp(entry.key, key) == 0)
            return QString::fromUtf8(entry.english);
    }
    return translated;
}
