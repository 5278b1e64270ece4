#include "device_adapter_k7.h"

#include "CutReportContext.h"
#include "JxConfigManager.h"
#include "JxDeviceManagerBase.h"
#include "JxTrafficLog.h"
#include "ymodemfiletransmit.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>

#include <atomic>

namespace Jxen {

namespace {

constexpr char kTypeQuery = char(0xaa);
constexpr char kTypeSet = char(0xbb);
constexpr char kTypeCutData = char(0xcc);
constexpr quint8 kCutDataId = 0x30;
constexpr char kFirmwareRequest = 'C';

QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

quint8 byteAt(const QByteArray& bytes, int index)
{
    return quint8(bytes.at(index));
}

// Text of a fixed field up to its first zero byte, clamped to the reply.
QByteArray fieldUpToZero(const QByteArray& reply, int from, int size)
{
    QByteArray field = reply.mid(from, size);
    const int zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    return field;
}

QString nowText()
{
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

// Smallest plain reply holding the fields a handler reads; shorter replies
// are dropped before they are read.
bool longEnough(const QByteArray& reply, int needed, const char* what)
{
    if (reply.size() >= needed)
        return true;
    qCWarning(lcDorvik) << "K7 reply" << what << "too short:" << reply.size() << "bytes, needs" << needed
                        << "; dropped";
    return false;
}

}  // namespace

DeviceAdapterK7::DeviceAdapterK7(JxDeviceManagerBase* manager, QObject* parent)
    : DeviceAdapterK7(manager, linkKeyFromSettings(), parent)
{}

DeviceAdapterK7::DeviceAdapterK7(JxDeviceManagerBase* manager, const QByteArray& linkKey, QObject* parent)
    : DeviceAdapterBase(manager, parent), m_linkKey(linkKey)
{
    // Without the key (the usual case until it is configured) K7 machines are
    // out of reach; said once per run, as a note rather than a warning.
    static std::atomic<bool> keyNoticeGiven{false};
    if (!hasValidLinkKey() && !keyNoticeGiven.exchange(true))
        qCDebug(lcDorvik) << "K7: machines cannot be reached until the link key setting" << linkKeySettingName()
                          << "holds 16 bytes";
    m_resendTimer.setInterval(kDefaultResendIntervalMs);
    m_resendTimer.setSingleShot(false);
    connect(&m_resendTimer, &QTimer::timeout, this, &DeviceAdapterK7::onResendTimeout);
    if (manager) {
        // A new or ended connection starts with the heartbeat running (the
        // device manager does the same; doing it here keeps the adapter right
        // on any transport).
        connect(manager, &JxDeviceManagerBase::sig_connectStateChanged, this, [this] {
            m_heartbeatSuspended = false;
            m_linkProven = false;
            m_unansweredHeartbeats = 0;
            m_linkRefusalTold = false;
        });
    }
}

DeviceAdapterK7::~DeviceAdapterK7()
{
    if (m_firmwareTransmit)
        m_firmwareTransmit->deleteLater();
}

QString DeviceAdapterK7::linkKeySettingName()
{
    return QStringLiteral("device/k7LinkKey");
}

QByteArray DeviceAdapterK7::linkKeyFromSettings()
{
    return JxConfigManager::instance()->value(linkKeySettingName(), QString()).toString().toLatin1();
}

// ---------------------------------------------------------------- codec

QByteArray DeviceAdapterK7::encryptionECB(const QByteArray& plain) const
{
    return K7::encryptECB(plain, m_linkKey);
}

QByteArray DeviceAdapterK7::decryptionECB(const QByteArray& cipher) const
{
    return K7::decryptECB(cipher, m_linkKey);
}

QByteArray DeviceAdapterK7::getCheckCode(const QByteArray& command) const
{
    return K7::checkCode(command, m_linkKey);
}

QByteArray DeviceAdapterK7::splicingCommand(const QByteArray& command) const
{
    // The receive buffer is left alone: the start-mark search resynchronises
    // by itself, and a reply half received meanwhile must not be lost.
    return K7::commandFrame(command, m_linkKey);
}

void DeviceAdapterK7::parseData(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (bytes.at(0) == kFirmwareRequest && isFirmwareRequestChunk()) {
        // The firmware receiver asking for the file; never a frame.
        handleFirmwareRequest();
        return;
    }
    parseDeviceResponseData(bytes);
    tryStartFirmwareTransfer();
}

bool DeviceAdapterK7::isFirmwareRequestChunk()
{
    if (m_assembler.buffer().isEmpty())
        return true;
    // Once the cutter has accepted the upgrade it runs its firmware receiver,
    // which sends no more frames: whatever is left half received is stale
    // and must not swallow the receiver's requests.
    const bool upgrading = m_requestState == StateUpgradeRequested || m_requestState == StateUpgradeReceiverReady;
    if (upgrading && m_upgradeAccepted) {
        qCWarning(lcDorvik) << "K7: dropping" << m_assembler.buffer().size()
                            << "bytes of an unfinished frame; the firmware receiver is asking";
        m_assembler.clear();
        return true;
    }
    // Otherwise a frame is half received and the chunk is its continuation
    // (a cipher byte may well be 0x43), so the frame is not lost.
    return false;
}

void DeviceAdapterK7::parseDeviceResponseData(const QByteArray& bytes)
{
    // Frames are taken out first and decoded afterwards, so that a command a
    // reply handler sends cannot disturb the buffer being walked.
    const QList<QByteArray> frames = m_assembler.append(bytes);
    for (const QByteArray& frame : frames)
        processCompleteFrame(frame);
}

void DeviceAdapterK7::processCompleteFrame(const QByteArray& frame)
{
    if (frame.size() <= 5) {
        qCWarning(lcDorvik) << "frame is too short to be valid:" << frame.size() << "bytes";
        qCDebug(lcMachineTraffic) << "short frame:" << frame.toHex(' ');
        return;
    }
    const int length = byteAt(frame, 2) + 256 * byteAt(frame, 3);
    qCDebug(lcMachineTraffic) << "data length:" << length;
    if (frame.size() < length + 6) {
        qCWarning(lcDorvik) << "data length is not corrent" << frame.size();
        qCDebug(lcMachineTraffic) << "frame of a wrong length:" << frame.toHex(' ');
        return;
    }
    if (length == 0 || length % K7::kBlockSize != 0) {
        qCWarning(lcDorvik) << "K7: cipher text of" << length << "bytes is not a whole number of blocks; frame dropped";
        qCDebug(lcMachineTraffic) << "dropped frame:" << frame.toHex(' ');
        return;
    }
    bool ok = false;
    const QByteArray plain = K7::decryptECB(frame.mid(4, length), m_linkKey, &ok);
    if (!ok) {
        qCWarning(lcDorvik) << "K7: frame does not decipher to a well padded message; dropped";
        qCDebug(lcMachineTraffic) << "dropped frame:" << frame.toHex(' ');
        return;
    }
    parseDeviceResponseDetailData(plain);
}

void DeviceAdapterK7::parseDeviceResponseDetailData(const QByteArray& reply)
{
    if (reply.size() <= 2) {
        qCDebug(lcMachineTraffic) << "response bytes is wrong, bytes:" << reply.toHex(' ');
        return;
    }
    qCDebug(lcMachineTraffic) << "response detail data after decryption:" << reply.toHex(' ');
    m_linkProven = true;
    switch (reply.at(0)) {
    case kTypeQuery: handleQueryReply(reply); break;
    case kTypeSet: handleSetReply(reply); break;
    case kTypeCutData:
        if (byteAt(reply, 2) == kCutDataId)
            handleCutDataAck(reply);
        break;
    default:
        qCWarning(lcDorvik) << "unkown data(not read and write)" << reply.size() << "bytes";
        qCDebug(lcMachineTraffic) << "unkown data(not read and write)" << reply.toHex(' ');
        break;
    }
}

// ---------------------------------------------------------------- transport

bool DeviceAdapterK7::hasTransport() const
{
    return transport() != nullptr;
}

bool DeviceAdapterK7::sendDataProcess(const QByteArray& bytes, bool heartbeat)
{
    // Any send after the cutter accepted an upgrade withdraws the acceptance.
    m_upgradeAccepted = false;
    return DeviceAdapterBase::sendDataProcess(bytes, heartbeat);
}

bool DeviceAdapterK7::prepareFrame(const QByteArray& command, QByteArray& frame) const
{
    if (!hasTransport())
        return false;
    frame = splicingCommand(command);
    if (frame.isEmpty()) {
        qCWarning(lcDorvik) << "K7: no valid link key; command not sent";
        return false;
    }
    return true;
}

bool DeviceAdapterK7::sendRequest(const QByteArray& command, int state, const QString& note)
{
    QByteArray frame;
    if (!prepareFrame(command, frame))
        return false;
    m_requestState = state;
    qCDebug(lcDorvik).noquote() << note;
    qCDebug(lcMachineTraffic).noquote() << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterK7::sendCommand(const QByteArray& command, QByteArray* frameOut)
{
    QByteArray frame;
    if (!prepareFrame(command, frame))
        return false;
    if (frameOut)
        *frameOut = frame;
    sendDataProcess(frame, false);
    return true;
}

// ---------------------------------------------------------------- commands

bool DeviceAdapterK7::getMachineStatus()
{
    if (!hasTransport())
        return false;
    m_requestState = StateMachineStatus;
    qCDebug(lcDorvik) << "获取机器状态";
    QTimer::singleShot(kMachineStatusDelayMs, this, [this] { sendCommand(hexBytes("aa00200000")); });
    return true;
}

bool DeviceAdapterK7::getSNNumber(bool)
{
    if (!hasTransport())
        return false;
    m_requestState = StateSerialNumber;
    return sendCommand(hexBytes("aa00790000"));
}

bool DeviceAdapterK7::setSNNumber(const QByteArray& sn)
{
    if (!hasTransport())
        return false;
    m_requestState = StateSetSerialNumber;
    QByteArray payload = sn.left(15);
    payload.append(QByteArray(15 - payload.size(), '\0'));
    return sendCommand(hexBytes("bb00790f00") + payload);
}

bool DeviceAdapterK7::getFirmwareVersion()
{
    if (!hasTransport())
        return false;
    m_requestState = StateFirmwareVersion;
    return sendCommand(hexBytes("aa007a0000"));
}

bool DeviceAdapterK7::getBleVersion()
{
    // The K7 family has no Bluetooth module query.
    return false;
}

bool DeviceAdapterK7::prepareUpgradeFirmware(const QString& file)
{
    if (!hasTransport())
        return false;
    m_firmwarePath = file;
    m_requestState = StateUpgradeRequested;
    // A heartbeat between the acceptance and the receiver's "C" would clear
    // the acceptance; it stays off until the transfer ends.
    m_heartbeatSuspended = true;
    if (!sendCommand(hexBytes("bb00470000"))) {
        m_heartbeatSuspended = false;
        return false;
    }
    return true;
}

bool DeviceAdapterK7::stopUpgradeFirmware()
{
    if (!hasTransport())
        return false;
    sendDataProcess(QByteArray(1, char(0x04)), false);
    // The hand-off is over on this side: no sender keeps writing, and the
    // heartbeat that was held back for it runs again.
    const bool upgrading = m_requestState == StateUpgradeRequested || m_requestState == StateUpgradeReceiverReady
                           || m_requestState == StateUpgradeTransmitting;
    if (m_firmwareTransmit)
        m_firmwareTransmit->deleteLater();
    m_firmwareTransmit = nullptr;
    if (upgrading)
        endFirmwareTransfer();
    return true;
}

bool DeviceAdapterK7::readFeedPaperSwitchState()
{
    if (!hasTransport())
        return false;
    m_requestState = StateFeedSwitch;
    qCDebug(lcDorvik) << "读取进纸开关状态，读取进纸开关状态（AA 39）";
    return sendCommand(hexBytes("aa00390000"));
}

bool DeviceAdapterK7::requestReadyFeedPaper(int length)
{
    CutReportContext::set(QStringLiteral("cut_width"), QStringLiteral("0"));
    CutReportContext::set(QStringLiteral("cut_length"), QString::number(length));
    QByteArray command = hexBytes("bb00590200");
    command.append(char((length >> 8) & 0xff));
    command.append(char(length & 0xff));
    return sendRequest(command, StateReadyFeedPaper, QStringLiteral("检查纸张长度，设置准备进纸(BB 59):"));
}

bool DeviceAdapterK7::requestCancelFeedPaper()
{
    if (!hasTransport())
        return false;
    m_requestState = StateCancelFeedPaper;
    qCDebug(lcDorvik) << "取消进纸，设置取消进纸(BB 68)";
    return sendCommand(hexBytes("bb00680000"));
}

bool DeviceAdapterK7::requestPaperEjection()
{
    if (!hasTransport())
        return false;
    m_requestState = StatePaperEjection;
    qCDebug(lcDorvik) << "请求下位机退纸，设置退纸(BB 66)";
    return sendCommand(hexBytes("bb00660002"));
}

bool DeviceAdapterK7::requestPaperEjectionRightNow()
{
    if (!hasTransport())
        return false;
    m_requestState = StatePaperEjectionNow;
    qCDebug(lcDorvik) << "立即退纸，设置立即退纸(BB 6A)";
    return sendCommand(hexBytes("bb006a0000"));
}

bool DeviceAdapterK7::requestReadyCutPause()
{
    if (!hasTransport())
        return false;
    m_requestState = StatePause;
    qCDebug(lcDorvik) << "上报暂停切割（AA 63）";
    // The header declares two payload bytes that the cutter does not expect.
    return sendCommand(hexBytes("bb00630200"));
}

bool DeviceAdapterK7::setCuttingHead(int head)
{
    QByteArray frame;
    if (!prepareFrame(hexBytes("bb00480100") + QByteArray(1, char(head & 0xff)), frame))
        return false;
    m_requestState = StateCuttingHead;
    m_currentHead = head;
    qCDebug(lcDorvik) << "设置当前刀头（BB 48）" << head;
    qCDebug(lcMachineTraffic) << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterK7::checkBladeCode()
{
    return sendRequest(hexBytes("aa00530000"), StateCheckBladeCode, QStringLiteral("查询刀具编码（AA 53）:"));
}

bool DeviceAdapterK7::setBladeCode(const QString& code)
{
    if (!hasTransport())
        return false;
    // The code's Latin-1 bytes read as one unsigned 32-bit number: at most 4
    // characters, sent high byte first (shorter codes lead with zero bytes).
    const QByteArray bytes = code.toLatin1();
    if (bytes.isEmpty() || bytes.size() > 4) {
        qCWarning(lcDorvik) << "K7: blade code must have 1 to 4 characters; nothing sent";
        return false;
    }
    QByteArray payload(4 - bytes.size(), '\0');
    payload.append(bytes);
    return sendRequest(hexBytes("bb00530400") + payload, StateSetBladeCode,
                       QStringLiteral("设置刀具编码（BB 53） %1").arg(code));
}

bool DeviceAdapterK7::setCuttingToolType(int type)
{
    return sendRequest(
        hexBytes("bb00520100") + QByteArray(1, char(type & 0xff)), StateToolType,
        QStringLiteral("设置右刀刀头类型（BB 52） 0: 普通刀，1：旋转刀，2：旋转深切刀----> %1").arg(type));
}

bool DeviceAdapterK7::setCuttingToolPressure(int pressure)
{
    QByteArray command = hexBytes("bb00110200");
    command.append(char(pressure & 0xff));
    command.append(char((pressure >> 8) & 0xff));
    return sendRequest(command, StateToolPressure, QStringLiteral("设置刀压（BB 11）: %1").arg(pressure));
}

bool DeviceAdapterK7::requestReadyCut()
{
    return sendRequest(hexBytes("bb00610000"), StateReadyCut, QStringLiteral("设置准备切割(BB 61):"));
}

bool DeviceAdapterK7::sendCalibraData()
{
    if (!sendCommand(hexBytes("bb00510000")))
        return false;
    qCDebug(lcDorvik) << "设置旋转刀校准（BB、51）";
    return true;
}

bool DeviceAdapterK7::readCalibraStatus()
{
    if (!sendCommand(hexBytes("aa00460000")))
        return false;
    qCDebug(lcDorvik) << "读取校准状态（AA、46）";
    return true;
}

bool DeviceAdapterK7::readEccentricToolRadius()
{
    if (!sendCommand(hexBytes("aa00560000")))
        return false;
    qCDebug(lcDorvik) << "读取偏心刀半径（AA、56）";
    return true;
}

bool DeviceAdapterK7::setEccentricToolRadius(int radius)
{
    QByteArray command = hexBytes("bb00560200");
    command.append(char((radius >> 8) & 0xff));
    command.append(char(radius & 0xff));
    QByteArray frame;
    if (!prepareFrame(command, frame))
        return false;
    qCDebug(lcDorvik) << "设置偏心刀半径（BB、56）:" << radius;
    qCDebug(lcMachineTraffic) << frame.toHex(' ');
    sendDataProcess(frame, false);
    return true;
}

bool DeviceAdapterK7::CameraCalibration()
{
    if (!sendCommand(hexBytes("bb00270000")))
        return false;
    qCDebug(lcDorvik) << "摄像头校准（BB、27）";
    return true;
}

bool DeviceAdapterK7::readCameraCalibrationStatus()
{
    if (!sendCommand(hexBytes("aa00320000")))
        return false;
    qCDebug(lcDorvik) << "读取摄像头校准状态（AA、32）";
    return true;
}

// ---------------------------------------------------------------- replies

void DeviceAdapterK7::handleQueryReply(const QByteArray& reply)
{
    using Handler = void (DeviceAdapterK7::*)(const QByteArray&);
    static const struct {
        quint8 id;
        Handler handle;
    } kReplies[] = {
        {0x20, &DeviceAdapterK7::onMachineStateReply},      {0x32, &DeviceAdapterK7::onCameraCalibrationStatusReply},
        {0x39, &DeviceAdapterK7::onFeedPaperSwitchReply},   {0x45, &DeviceAdapterK7::onCutProgressReply},
        {0x46, &DeviceAdapterK7::onCalibrationStatusReply}, {0x53, &DeviceAdapterK7::onCuttingHeadReply},
        {0x56, &DeviceAdapterK7::onToolRadiusReply},        {0x60, &DeviceAdapterK7::onReadyFeedPaperReply},
        {0x62, &DeviceAdapterK7::onStartPressedReply},      {0x63, &DeviceAdapterK7::onPausePressedReply},
        {0x64, &DeviceAdapterK7::onContinuePressedReply},   {0x67, &DeviceAdapterK7::onCutFinishedReply},
        {0x69, &DeviceAdapterK7::onPaperEjectedReply},      {0x79, &DeviceAdapterK7::onSerialNumberReply},
        {0x7a, &DeviceAdapterK7::onFirmwareVersionReply},   {0x7c, &DeviceAdapterK7::onFeedPaperStatusReply},
    };
    const quint8 id = byteAt(reply, 2);
    for (const auto& entry : kReplies) {
        if (entry.id == id) {
            (this->*entry.handle)(reply);
            return;
        }
    }
}

void DeviceAdapterK7::onMachineStateReply(const QByteArray& reply)
{
    m_requestState = StateAnswered;
    if (reply.size() < 6) {
        qCInfo(lcDorvik) << "获取机器状态错误";
        emit sig_continueCutWhenReconnect(false);
    } else if (byteAt(reply, 5) == 1) {
        qCInfo(lcDorvik) << "继续之前未发完的数据包，继续切割或者绘制";
        emit sig_continueCutWhenReconnect(true);
    } else {
        qCInfo(lcDorvik) << "获取机器状态：不需要继续切割" << byteAt(reply, 5);
        emit sig_continueCutWhenReconnect(false);
    }
}

void DeviceAdapterK7::onCameraCalibrationStatusReply(const QByteArray& reply)
{
    // The camera calibration status is read but not reported.
    if (longEnough(reply, 8, "AA 32"))
        qCDebug(lcDorvik) << "K7 camera calibration status:" << byteAt(reply, 7);
}

void DeviceAdapterK7::onFeedPaperSwitchReply(const QByteArray& reply)
{
    m_requestState = StateAnswered;
    if (reply.size() <= 7) {
        qCInfo(lcDorvik) << "the machine returns insufficient data when read feed paper switch status";
        return;
    }
    const int result = byteAt(reply, 7);
    if (result == 1) {
        emit sig_feedPaperSwitchStatus(true);
    } else if (result == 2) {
        qCInfo(lcDorvik) << "the machine returns no paper when read feed paper switch status";
        emit sig_feedPaperSwitchStatus(false);
    } else {
        qCInfo(lcDorvik) << "the machine returns unkown result when read feed paper switch status, result:" << result;
    }
}

void DeviceAdapterK7::onCutProgressReply(const QByteArray& reply)
{
    if (!longEnough(reply, 8, "AA 45"))
        return;
    const int value = byteAt(reply, 7);
    qCDebug(lcDorvik) << "切割进度:" << value << "%";
    emit sig_updateCutCurrRate(value, false);
}

void DeviceAdapterK7::onCalibrationStatusReply(const QByteArray& reply)
{
    if (!longEnough(reply, 8, "AA 46"))
        return;
    if (byteAt(reply, 7) == 1) {
        qCDebug(lcDorvik) << "读取校准状态：成功";
        emit sig_readCalibraStatus(true);
    } else {
        qCDebug(lcDorvik) << "读取校准状态：失败";
        emit sig_readCalibraStatus(false);
    }
}

void DeviceAdapterK7::onCuttingHeadReply(const QByteArray& reply)
{
    if (!longEnough(reply, 4, "AA 53"))
        return;
    if (byteAt(reply, 3) == 2) {
        qCDebug(lcDorvik) << "上报刀具编码（AA 53）:"
                          << "刀具未安装";
        emit sig_checkCuttingHead(QString());
        return;
    }
    if (!longEnough(reply, 11, "AA 53"))
        return;
    QByteArray filtered = reply.mid(7, 4);
    filtered.replace(QByteArray(1, '\0'), QByteArray());
    const QString tool = QString::fromUtf8(filtered);
    qCDebug(lcMachineTraffic) << "Filtered bytes:" << filtered.toHex(' ') << "Tool string:" << tool;
    emit sig_checkCuttingHead(tool);
}

void DeviceAdapterK7::onToolRadiusReply(const QByteArray& reply)
{
    if (!longEnough(reply, 9, "AA 56"))
        return;
    const int radius = (byteAt(reply, 7) << 8) | byteAt(reply, 8);
    qCDebug(lcDorvik) << "当前机器偏心刀半径值:" << radius;
    emit sig_eccentricToolRadius(radius);
}

void DeviceAdapterK7::onReadyFeedPaperReply(const QByteArray& reply)
{
    m_requestState = StateAnswered;
    if (reply.size() < 8) {
        qCInfo(lcDorvik) << "the machine returns insufficient data when ready feed paper";
        return;
    }
    const int result = byteAt(reply, 7);
    if (result == 1) {
        emit sig_readyPaperSuccess(true);
    } else if (result == 2) {
        qCInfo(lcDorvik) << "the machine returns paper length is insufficient when ready feed paper";
        emit sig_readyPaperSuccess(false);
        reportCutLog();
    } else if (result == 3) {
        emit sig_cuttingStatus(5, 0);
        qCInfo(lcDorvik) << "the machine returns unkown result when ready feed paper, result:" << result;
    }
}

void DeviceAdapterK7::onStartPressedReply(const QByteArray&)
{
    qCDebug(lcDorvik) << "上报开始切割（AA 62）:"
                      << "下位机按了开始切割按钮";
    emit sig_responseStartCut();
}

void DeviceAdapterK7::onPausePressedReply(const QByteArray&)
{
    qCDebug(lcDorvik) << "上报暂停切割（AA 63）:"
                      << "下位机按了暂停切割按钮";
    m_requestState = StatePause;
    emit sig_pauseCutting();
}

void DeviceAdapterK7::onContinuePressedReply(const QByteArray&)
{
    qCDebug(lcDorvik) << "上报继续切割（AA 64）:"
                      << "下位机按了继续切割按钮";
    m_requestState = StateContinue;
    emit sig_continueCutting();
}

void DeviceAdapterK7::onCutFinishedReply(const QByteArray& reply)
{
    if (!longEnough(reply, 8, "AA 67"))
        return;
    const int result = byteAt(reply, 7);
    if (result == 4 && !longEnough(reply, 9, "AA 67 fault"))
        return;
    m_heartbeatSuspended = false;
    qCDebug(lcDorvik) << "上报完成切割（AA 67）:" << result;
    if (result == 1) {
        qCDebug(lcDorvik) << "成功切割";
        emit sig_cuttingStatus(1, 0);
    } else if (result == 2) {
        qCDebug(lcDorvik) << "扫描失败";
        emit sig_cuttingStatus(2, 0);
        reportCutLog();
    } else if (result == 3) {
        qCDebug(lcDorvik) << "取消切割";
        emit sig_cuttingStatus(3, 0);
        reportCutLog();
    } else if (result == 4) {
        const int fault = byteAt(reply, 8);
        static const char* const kFaults[] = {"x轴异常", "y轴异常", "z轴异常", "w轴异常", "蓝牙接收超时", "限位"};
        qCDebug(lcDorvik) << "切割故障" << fault << (fault >= 1 && fault <= 6 ? kFaults[fault - 1] : "未知错误");
        emit sig_cuttingStatus(4, fault);
        reportCutLog();
    }
}

void DeviceAdapterK7::onPaperEjectedReply(const QByteArray&)
{
    qCDebug(lcDorvik) << "退纸完成!";
    emit sig_requestPaperEjectionSuccess();
}

void DeviceAdapterK7::onSerialNumberReply(const QByteArray& reply)
{
    if (!longEnough(reply, 8, "AA 79"))
        return;
    if (m_requestState == StateSerialNumber)
        m_requestState = StateAnswered;
    const QString sn = QString::fromLatin1(fieldUpToZero(reply, 7, 15));
    qCInfo(lcDorvik) << "get sn(source):" << sn;
    emit sig_transportSN(sn);
}

void DeviceAdapterK7::onFirmwareVersionReply(const QByteArray& reply)
{
    if (!longEnough(reply, 8, "AA 7A"))
        return;
    if (m_requestState == StateFirmwareVersion)
        m_requestState = StateAnswered;
    QString version = QString::fromLatin1(fieldUpToZero(reply, 7, 6));
    qCInfo(lcDorvik) << "get firmware version(source):" << version;
    version.remove(QLatin1Char('v'), Qt::CaseInsensitive);
    emit sig_transportFirmwareVersion(version);
}

void DeviceAdapterK7::onFeedPaperStatusReply(const QByteArray& reply)
{
    if (!longEnough(reply, 8, "AA 7C"))
        return;
    if (byteAt(reply, 7) == 1) {
        qCDebug(lcDorvik) << "进纸开始";
        emit sig_feedPaperStatus(true);
    } else {
        qCDebug(lcDorvik) << "退纸开始";
        emit sig_feedPaperStatus(false);
    }
}

void DeviceAdapterK7::handleSetReply(const QByteArray& reply)
{
    const int id = byteAt(reply, 2);
    // These three do not read the result byte.
    switch (id) {
    case 0x47: m_upgradeAccepted = true; return;
    case 0x68: emit sig_cancelFeedPaperSuccess(); return;
    case 0x6a: emit sig_requestPaperEjectionRightNowSuccess(); return;
    case 0x11:
    case 0x27:
    case 0x48:
    case 0x51:
    case 0x52:
    case 0x56:
    case 0x59:
    case 0x61:
    case 0x66: break;
    default: return;
    }
    if (!longEnough(reply, 7, "BB"))
        return;
    const bool success = byteAt(reply, 6) == 0;
    switch (id) {
    case 0x11:
        m_requestState = StateAnswered;
        qCDebug(lcDorvik) << (success ? "压力设置成功！" : "压力设置失败！");
        emit sig_setCuttingToolPressureSuccess(success);
        break;
    case 0x27:
        m_requestState = StateAnswered;
        if (success) {
            qCDebug(lcDorvik) << "摄像头校准成功！";
            emit sig_cameraCalibrationSuccess(true);
        } else {
            emit sig_cameraCalibrationSuccess(false);
            qCDebug(lcDorvik) << "摄像头校准失败！";
        }
        break;
    case 0x48:
        m_requestState = StateAnswered;
        if (success) {
            qCDebug(lcDorvik) << "设置当前刀头成功！" << m_currentHead;
            emit sig_setCuttingHeadSuccess(true);
        } else {
            emit sig_setCuttingHeadSuccess(false);
            qCDebug(lcDorvik) << "设置当前刀头失败！";
        }
        break;
    case 0x51:
        m_requestState = StateAnswered;
        qCDebug(lcDorvik) << (success ? "设置旋转刀校准成功！" : "设置旋转刀校准失败！");
        emit sig_setRBCalibraSuccess(success);
        break;
    case 0x52:
        m_requestState = StateAnswered;
        if (success) {
            qCDebug(lcDorvik) << "设置右刀刀头类型成功！";
            emit sig_setCuttingToolTypeSuccess(true);
        } else {
            emit sig_setCuttingToolTypeSuccess(false);
            qCDebug(lcDorvik) << "设置右刀刀头类型失败！";
        }
        break;
    case 0x56:
        m_requestState = StateAnswered;
        if (success) {
            qCDebug(lcDorvik) << "设置偏心刀半径成功！";
            emit sig_setEccentricToolRadiusSuccess(true);
        } else {
            emit sig_setEccentricToolRadiusSuccess(false);
            qCDebug(lcDorvik) << "设置偏心刀半径失败！";
        }
        break;
    case 0x59:
        if (success) {
            qCDebug(lcDorvik) << "设置准备进纸成功!";
            if (m_requestState == StateReadyFeedPaper)
                m_requestState = StateFeedPaperAccepted;
        } else {
            qCDebug(lcDorvik) << "设置准备进纸失败！";
            requestCancelFeedPaper();
        }
        break;
    case 0x61:
        if (success)
            m_requestState = StateReadyCutAccepted;
        emit sig_requestReadyCutSuccess(success);
        break;
    case 0x66:
        m_requestState = StateAnswered;
        qCDebug(lcDorvik) << (success ? "设置退纸(BB 66)成功" : "设置退纸(BB 66)失败");
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- cut data

QByteArray DeviceAdapterK7::getFirstPackage(const QString& fileName, int totalSize)
{
    m_heartbeatSuspended = true;
    return K7::packageFrame(K7::firstPackagePlain(fileName, totalSize), m_linkKey);
}

QByteArray DeviceAdapterK7::getOtherPackage(const QByteArray& chunk, int index) const
{
    return K7::packageFrame(K7::otherPackagePlain(chunk, index), m_linkKey);
}

bool DeviceAdapterK7::sendCuttingData(const QByteArray& packet)
{
    if (!hasTransport())
        return false;
    m_requestState = StateCuttingData;
    qCDebug(lcMachineTraffic) << "发送切割数据: " << nowText() << packet.toHex(' ');
    sendDataProcess(packet, false);
    m_resendTimer.start();
    return true;
}

void DeviceAdapterK7::handleCutDataAck(const QByteArray& reply)
{
    if (!longEnough(reply, 7, "CC 30"))
        return;
    m_resendTimer.stop();
    m_resendCount = 0;
    const int sequence = byteAt(reply, 1);
    const int status = byteAt(reply, 5);
    const int result = byteAt(reply, 6);
    qCDebug(lcDorvik) << "发送包数据成功, 序号:" << sequence << ", 状态码:" << status << ", 结果码:" << result;
    if (result == 0 || result == 5)
        emit sig_sendCuttingDataSuccess(true);
    else
        emit sig_cuttingStatus(4, 0);
}

void DeviceAdapterK7::onResendTimeout()
{
    if (m_resendCount < kMaxResends) {
        qCDebug(lcDorvik) << "下位机未返回发送数据成功指令（CC30），重新发送数据！" << nowText();
        ++m_resendCount;
        emit sig_reSendCuttData();
        return;
    }
    qCDebug(lcDorvik) << "重发3次数据依然失败，结束切割！";
    m_resendTimer.stop();
    // The job is over: the next job starts with its full number of resends.
    m_resendCount = 0;
    emit sig_sendDataTimeout();
    emit sig_cuttingStatus(4, 0);
}

void DeviceAdapterK7::abandonTransfer()
{
    m_resendTimer.stop();
    m_resendCount = 0;
}

void DeviceAdapterK7::setResendInterval(int ms)
{
    m_resendTimer.setInterval(ms > 0 ? ms : kDefaultResendIntervalMs);
}

int DeviceAdapterK7::resendInterval() const
{
    return m_resendTimer.interval();
}

bool DeviceAdapterK7::getHeartbeatPacket()
{
    if (m_heartbeatSuspended)
        return true;
    if (!m_linkProven && !m_linkRefusalTold
        && (!hasValidLinkKey() || ++m_unansweredHeartbeats > kUnansweredHeartbeats)) {
        m_linkRefusalTold = true;
        qCWarning(lcDorvik) << "K7: the connection cannot be used:"
                            << (hasValidLinkKey() ? "no reply deciphers with the link key" : "no link key");
        emit sig_linkKeyRefused(!hasValidLinkKey());
        return false;
    }
    QByteArray frame;
    if (!prepareFrame(hexBytes("aa00490000"), frame))
        return false;
    sendDataProcess(frame, true);
    return true;
}

// ---------------------------------------------------------------- firmware

void DeviceAdapterK7::handleFirmwareRequest()
{
    if (m_requestState == StateUpgradeRequested)
        m_requestState = StateUpgradeReceiverReady;
    else if (m_requestState != StateUpgradeReceiverReady)
        return;
    tryStartFirmwareTransfer();
}

void DeviceAdapterK7::tryStartFirmwareTransfer()
{
    if (m_requestState != StateUpgradeReceiverReady || !m_upgradeAccepted)
        return;
    m_requestState = StateUpgradeTransmitting;
    if (m_firmwareTransmit)
        m_firmwareTransmit->deleteLater();
    auto* transmit = new YmodemFileTransmit(nullptr);
    m_firmwareTransmit = transmit;
    connect(transmit, &YmodemFileTransmit::transmitProgress, this, &DeviceAdapterK7::sig_updateFirmwareProgress);
    connect(transmit, &YmodemFileTransmit::transmitStatus, this, [this, transmit](Ymodem::Status status) {
        if (status == Ymodem::StatusDone) {
            emit sig_updateFirmwareFinished();
            transmit->deleteLater();
            endFirmwareTransfer();
        } else if (status == Ymodem::StatusAborted || status == Ymodem::StatusTimedOut
                   || status == Ymodem::StatusFailed) {
            transmit->deleteLater();
            endFirmwareTransfer();
        }
    });
    if (QFileInfo::exists(m_firmwarePath)) {
        transmit->setFileName(m_firmwarePath);
        const bool started = transmit->startTransmit();
        qCInfo(lcDorvik) << "start up firmware update status:" << (started ? "true" : "false");
        if (!started) {
            transmit->deleteLater();
            endFirmwareTransfer();
        }
    } else {
        emit sig_updateFirmwareProgress(0);
        emit sig_updateFirmwareFinished();
        transmit->deleteLater();
        endFirmwareTransfer();
    }
}

void DeviceAdapterK7::endFirmwareTransfer()
{
    m_heartbeatSuspended = false;
}

}  // namespace Jxen
