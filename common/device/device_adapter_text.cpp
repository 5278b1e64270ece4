#include "device_adapter_text.h"

#include "AppConstants.h"
#include "Common.h"
#include "CutReportContext.h"
#include "JxDeviceManagerBase.h"
#include "DorvikLog.h"
#include "JxTrafficLog.h"

#include <QDebug>
#include <QMetaType>
#include <QRegularExpression>

#include <cmath>

namespace Jxen {

namespace {

// Tags of the reply kinds after the acknowledgements. A reply carrying one of
// them is that report, never an acknowledgement, whatever numbers it holds.
const char* const kReportTags[] = {
    "SSSPAPERERR:", "SSSRATE:",     "SSSSTART;", "SSSCANCEL;", "SSSCANCELFINISH;", "SSSUPLOADFINISH;",
    "SSSUPLOAD;",   "SSSCONTINUE;", "SSSPAUSE;", "SCNGRPPST:", "UPGRADE:",         "MrkZroPOft",
};

// Machine errors of the mat check other than the length / width error, in
// the order they are looked for.
const QString* const kMachineErrors[] = {&ERR_X_MOTOR, &ERR_Y_MOTOR, &ERR_M_SENSOR, &ERR_L_R_SENSOR, &ERR_X_PLIMIT};

void registerTextAdapterTypes()
{
    static const bool done = [] {
        qRegisterMetaType<QVector<QPointF>>("QVector<QPointF>");
        qRegisterMetaType<QMap<QString, int>>("QMap<QString,int>");
        return true;
    }();
    Q_UNUSED(done)
}

}  // namespace

const QList<QByteArray>& DeviceAdapterText::commandTexts()
{
    static const QList<QByteArray> table = {
        "SSSGETSN",
        "SSSGETSN;",
        "SSSGETVER",
        "SSSGETVER;",
        "SSSGETBLUEMAC",
        "SSSGETBLUEMAC;",
        "SSSGETBLUEVER",
        "SSSUPLOAD;",
        "SSSUSBCLRALLBUF",
        "SSSAJTKNFTIP;",
        "SSSCUTGTORPCPOS",
        "SSSGETALARMIFO;",
        "SSSGETALL;",
        "SSSLSHRUN;",
        "SSSLSHPASBTNPRS",
        "SSSLSHPASBTNRPCPEN",
        "SSSLSHPASBTNRPCSCOR",
        "SSSLSHPASBTNRPCCUT",
        "SSSLSHIOBTNPRS",
        "SSSLSHIOBTNUPL",
        "SSSLSHIOBTNMAKFNS",
        "SSSGETXYMRKZEROPOSOFT;",
        "SSSGETLCDSHOIFO;",
        "SSSDDDLCDSHOBRT:",
        "SSSDDDLCDSHOLUG:",
        "SSSDDDCUTRPCTYP:",
        "SSSSTART:",
        "SSSDDDMAKSTRXYWL:",
        "SSSDDDSETXYMRKZEROPOSOFT:",
        "SSSPAUSE",
    };
    return table;
}

QByteArray DeviceAdapterText::commandText(TYPE_COMMAND command) const
{
    // The text of every fixed command; a family sends those it has.
    static const QMap<int, int> texts = {
        {CMD_GET_SN, T_GETSN},
        {CMD_GET_VERSION, T_GETVER},
        {CMD_GET_BLUE_MAC, T_GETBLUEMAC},
        {CMD_UNLOAD, T_UPLOAD},
        {CMD_CLEAR_USB_BUFFER, T_USBCLRALLBUF},
        {CMD_ADJUST_KNIFE_TIP, T_AJTKNFTIP},
        {CMD_GET_ALL, T_GETALL},
        {CMD_LCD_RUN, T_LSHRUN},
        {CMD_LCD_PAUSE_PRESSED, T_LSHPASBTNPRS},
        {CMD_LCD_PAUSE_REPLACE_PEN, T_LSHPASBTNRPCPEN},
        {CMD_LCD_PAUSE_REPLACE_SCORE, T_LSHPASBTNRPCSCOR},
        {CMD_LCD_PAUSE_REPLACE_CUTTER, T_LSHPASBTNRPCCUT},
        {CMD_LCD_IO_PRESSED, T_LSHIOBTNPRS},
        {CMD_LCD_IO_UNLOAD, T_LSHIOBTNUPL},
        {CMD_LCD_IO_MAKE_FINISHED, T_LSHIOBTNMAKFNS},
        {CMD_TOOL_TO_REPLACE_POSITION, T_CUTGTORPCPOS},
        {CMD_GET_BLUE_VERSION, T_GETBLUEVER},
        {CMD_GET_MARK_ZERO_OFFSET, T_GETXYMRKZEROPOSOFT},
    };
    const auto text = texts.constFind(command);
    if (text == texts.cend() || !hasCommand(command))
        return QByteArray();
    return commandTexts()[*text];
}

QByteArray DeviceAdapterText::lcdCommandText(TYPE_MACHINE item, int value) const
{
    if (!hasLcdItem(item))
        return QByteArray();
    const QList<QByteArray>& t = commandTexts();
    switch (item) {
    case LCD_GET_INFO: return t[T_GETLCDSHOIFO];
    case LCD_SET_BRIGHTNESS: return t[T_LCDSHOBRT] + QByteArray::number(value) + ';';
    case LCD_SET_LANGUAGE: return t[T_LCDSHOLUG] + QByteArray::number(value) + ';';
    case LCD_SET_REPLACE_TYPE: return t[T_CUTRPCTYP] + QByteArray::number(value) + ';';
    }
    return QByteArray();
}

DeviceAdapterText::DeviceAdapterText(Family family, JxDeviceManagerBase* manager, QObject* parent)
    : DeviceAdapterBase(manager, parent), m_family(family)
{
    registerTextAdapterTypes();
    m_replyWatchdog = new QTimer(this);
    m_replyWatchdog->setInterval(m_timings.replyTimeoutMs);
    connect(m_replyWatchdog, &QTimer::timeout, this, &DeviceAdapterText::onReplyTimeout);
}

DeviceAdapterText::~DeviceAdapterText() = default;

void DeviceAdapterText::setTimings(const Timings& timings)
{
    m_timings = timings;
    m_replyWatchdog->setInterval(m_timings.replyTimeoutMs);
    if (m_overallTimer)
        m_overallTimer->setInterval(m_timings.fallbackMs);
    if (m_singleTimer)
        m_singleTimer->setInterval(m_timings.fallbackMs);
}

// ---------------------------------------------------------------- sending

bool DeviceAdapterText::sendCommand(const QByteArray& text)
{
    if (text.isEmpty()) {
        qCWarning(lcDorvik) << familyName() << "adapter: this machine has no such command; nothing sent";
        return false;
    }
    if (!m_transport)
        return false;
    return m_transport->sendData(text, false);
}

bool DeviceAdapterText::isCurrentDeviceConnected() const
{
    return Common::Instance()->getCurrentDevice().isConnected;
}

bool DeviceAdapterText::sendDataProcess(const QByteArray& bytes, bool flag)
{
    const bool written = DeviceAdapterBase::sendDataProcess(bytes, flag);
    m_replyWatchdog->start();
    return written;
}

bool DeviceAdapterText::getSNNumber(bool flag)
{
    auto query = [this] {
        if (!isCurrentDeviceConnected())
            return;
        sendCommand(QByteArrayLiteral("SSSGETSN;"));
    };
    if (flag) {
        QTimer::singleShot(m_timings.serialQueryDelayMs, this, query);
        QTimer::singleShot(m_timings.macQueryDelayMs, this, [this] { getMacAddress(); });
    } else {
        QTimer::singleShot(m_timings.shortSerialQueryDelayMs, this, query);
    }
    return true;
}

bool DeviceAdapterText::getFirmwareVersion()
{
    return sendCommand(QByteArrayLiteral("SSSGETVER;"));
}

bool DeviceAdapterText::getBleVersion()
{
    return sendCommand(QByteArrayLiteral("SSSGETBLUEVER"));
}

bool DeviceAdapterText::getMacAddress()
{
    if (!isCurrentDeviceConnected())
        return false;
    return sendCommand(QByteArrayLiteral("SSSGETBLUEMAC;"));
}

bool DeviceAdapterText::stopUpgradeFirmware()
{
    if (!isCurrentDeviceConnected())
        return false;
    return sendCommand(QByteArray::fromHex("1f1116"));
}

void DeviceAdapterText::requestMachineErrorLog()
{
    sendCommand(QByteArrayLiteral("SSSGETALARMIFO;"));
}

bool DeviceAdapterText::execCommand(TYPE_COMMAND command)
{
    if (isK8() && command >= CMD_LCD_PAUSE_PRESSED && command <= CMD_LCD_PAUSE_REPLACE_CUTTER
        && isSingleFallbackActive())
        m_singleTimer->stop();
    static const QMap<int, const char*> logLines = {
        {CMD_GET_SN, "获取设备SN号"},
        {CMD_GET_VERSION, "获取设备版本号"},
        {CMD_GET_BLUE_MAC, "获取设备蓝牙MAC地址"},
        {CMD_UNLOAD, "执行退纸指令"},
        {CMD_CLEAR_USB_BUFFER, "执行清除USB缓存指令"},
        {CMD_ADJUST_KNIFE_TIP, "执行正刀指令"},
        {CMD_TOOL_TO_REPLACE_POSITION, "设置刀具移动到替换位置"},
    };
    static const QMap<int, const char*> k8LogLines = {
        {CMD_LCD_PAUSE_PRESSED, "执行Lcp显示暂停按钮指令"},
        {CMD_LCD_PAUSE_REPLACE_PEN, "执行LCD显示暂停替换笔指令"},
        {CMD_LCD_PAUSE_REPLACE_SCORE, "执行LcD显示暂停替换刻痕指令"},
        {CMD_LCD_PAUSE_REPLACE_CUTTER, "执行LCD显示暂停替换切刀指令"},
        {CMD_LCD_IO_PRESSED, "执行LCD显示进出按钮按压指令"},
        {CMD_LCD_IO_UNLOAD, "执行LCD显示进出上载指令"},
        {CMD_LCD_IO_MAKE_FINISHED, "执行LCD显示进出按钮制作完成指令"},
    };
    if (const char* line = logLines.value(command, nullptr))
        qCDebug(lcDorvik).noquote() << QString::fromUtf8(line);
    else if (isK8() && k8LogLines.contains(command))
        qCDebug(lcDorvik).noquote() << QString::fromUtf8(k8LogLines.value(command));
    else if (!isK8() && command == CMD_GET_BLUE_VERSION)
        qCDebug(lcDorvik).noquote() << QStringLiteral("获取蓝牙版本");
    return sendCommand(commandText(command));
}

bool DeviceAdapterText::checkedK8Lcd(TYPE_MACHINE item, int value)
{
    const QByteArray text = lcdCommandText(item, value);
    qCDebug(lcDorvik).noquote() << QStringLiteral("获取/设置LCD信息：") << QString::fromLatin1(text);
    return sendCommand(text);
}

bool DeviceAdapterText::checkedPlate(float width, float length)
{
    // Length first, then width, each rounded up to the next whole number.
    const int roundedLength = int(std::ceil(length));
    const int roundedWidth = int(std::ceil(width));
    logPlateCheck(width, length);
    return sendCommand("SSSSTART:" + QByteArray::number(roundedLength) + ',' + QByteArray::number(roundedWidth) + ';');
}

bool DeviceAdapterText::setSP(int pressure)
{
    const QByteArray text = "SP" + QByteArray::number(pressure) + ';';
    if (isK8())
        qCDebug(lcDorvik).noquote() << QStringLiteral("设置压力：") << QString::fromLatin1(text);
    else
        qCDebug(lcDorvik).noquote() << QStringLiteral("设置设备压力：") << pressure;
    return sendCommand(text);
}

bool DeviceAdapterText::setCutCount(int count)
{
    // A fallback armed for the old count would compare with the new one.
    stopFallbackTimers();
    m_cutCount = count;
    const QByteArray text = "SSSDDDTOTALCUT:" + QByteArray::number(count) + ';';
    if (!isK8())
        qCDebug(lcDorvik).noquote() << QStringLiteral("设置切割个数：") << count;
    const bool sent = sendCommand(text);
    if (isK8())
        qCDebug(lcDorvik).noquote() << QStringLiteral("设置切割总数：") << QString::fromLatin1(text);
    return sent;
}

bool DeviceAdapterText::setCutTYP(int type)
{
    qCDebug(lcDorvik).noquote() << QStringLiteral("设置切割TYP：") << type;
    return sendCommand("SSSDDDSETPPRTYP:" + QByteArray::number(type) + ';');
}

bool DeviceAdapterText::setCutSpeed(int first, int second)
{
    qCDebug(lcDorvik).noquote() << QStringLiteral("设置切割速度：") << first << second;
    return sendCommand("SSSDDDSETXYAZSPDMM:" + QByteArray::number(first) + ',' + QByteArray::number(second) + ';');
}

// ---------------------------------------------------------------- job state

void DeviceAdapterText::setProgressBarValue(int value)
{
    qCDebug(lcDorvik).noquote() << QStringLiteral("当前切割占比") << value;
    m_progressValue = value;
    if (isOverallFallbackActive())
        m_overallTimer->stop();
}

void DeviceAdapterText::stopSingleRateTimer()
{
    qCDebug(lcDorvik) << "stop Single Rate Timer check!";
    if (isSingleFallbackActive())
        m_singleTimer->stop();
}

void DeviceAdapterText::clearCache()
{
    qCDebug(lcDorvik) << "clear" << familyName() << "cutting cache!";
    stopFallbackTimers();
    m_cutCount = 0;
    m_progressValue = 0;
}

void DeviceAdapterText::abandonTransfer()
{
    m_replyWatchdog->stop();
    stopFallbackTimers();
}

void DeviceAdapterText::stopFallbackTimers()
{
    if (isOverallFallbackActive())
        m_overallTimer->stop();
    if (isSingleFallbackActive())
        m_singleTimer->stop();
}

void DeviceAdapterText::onReplyTimeout()
{
    m_replyWatchdog->stop();
    qCWarning(lcDorvik) << familyName() << "adapter: no answer to the cut-data packet";
    emit sig_sendDataTimeout();
    emit sig_cuttingStatus(4, 0);
}

void DeviceAdapterText::armOverallFallback()
{
    if (!m_overallTimer) {
        m_overallTimer = new QTimer(this);
        m_overallTimer->setInterval(m_timings.fallbackMs);
        connect(m_overallTimer, &QTimer::timeout, this,
                [this] {
                    qCDebug(lcDorvik).noquote()
                        << QStringLiteral("%1 进度返回有偏差，实际已切割完成！").arg(QLatin1String(familyName()));
                    m_overallTimer->stop();
                    emit sig_updateCutCurrRate(100.0f, false);
                });
    }
    m_overallTimer->start();
}

void DeviceAdapterText::armSingleFallback(const QString& rateText)
{
    m_singleRateText = rateText;
    if (!m_singleTimer) {
        m_singleTimer = new QTimer(this);
        m_singleTimer->setInterval(m_timings.fallbackMs);
        connect(m_singleTimer, &QTimer::timeout, this, [this] {
            const float rate = float(m_progressValue) / float(m_cutCount) * 100.0f;
            qCDebug(lcDorvik).noquote()
                << QStringLiteral("%1 单个刀具切割进度返回有偏差，实际已切割完成！").arg(QLatin1String(familyName()))
                << m_singleRateText << rate << m_progressValue << m_cutCount;
            m_singleTimer->stop();
            emit sig_updateCutCurrRate(rate, true);
            onSingleFallbackFired();
        });
    }
    m_singleTimer->start();
}

// ---------------------------------------------------------------- parsing

QString DeviceAdapterText::secondField(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    return parts.size() > 1 ? parts.at(1) : QString();
}

void DeviceAdapterText::parseData(const QByteArray& bytes)
{
    if (!isCurrentFamily())
        return;
    beforeBuffering();
    m_buffer.append(bytes);
    if (isK8() && m_buffer.contains("UPGRADE") && !m_buffer.endsWith(';'))
        m_buffer.append(';');  // the language-pack result may come without its ";"
    int end;
    while ((end = m_buffer.indexOf(';')) >= 0) {
        const QByteArray reply = m_buffer.left(end + 1);
        m_buffer.remove(0, end + 1);
        bool stop = false;
        handleReply(reply, &stop);
        if (stop)
            break;  // the rest waits for the next block, within the cap
    }
    if (m_buffer.size() > kMaxReceiveBuffer) {
        qCWarning(lcDorvik) << familyName() << "adapter:" << m_buffer.size() << "bytes without a reply end dropped";
        m_buffer.clear();
    }
}

bool DeviceAdapterText::isAcknowledgementCandidate(const QString& text) const
{
    for (const char* tag : kReportTags) {
        if (text.contains(QLatin1String(tag)))
            return false;
    }
    return true;
}

void DeviceAdapterText::handleReply(const QByteArray& reply, bool* stop)
{
    qCDebug(lcMachineTraffic) << "complete frame:" << reply;
    const int zero = reply.indexOf('\0');
    const QString text = QString::fromUtf8(zero >= 0 ? reply.left(zero) : reply);

    if (text.contains(QLatin1String("SSSGETSN:"), Qt::CaseInsensitive)
        && !text.contains(QLatin1String("Num"), Qt::CaseInsensitive)) {
        handleSerialNumber(text);
    } else if (text.contains(QLatin1String("SSSGETBLUEVER:"), Qt::CaseInsensitive)) {
        handleBlueVersion(text);
    } else if (text.contains(QLatin1String("SSSGETVER:"), Qt::CaseInsensitive)) {
        handleFirmwareVersion(text);
    } else if (text.contains(QLatin1String("Num04.AlarmInfo:"))) {
        handleAlarmReport(text);
    } else if (text.contains(QLatin1String("SSSGETBLUEMAC:"))) {
        handleMacAddress(text);
    } else if (handleEarlyReply(text)) {
        // handled by the family (LCD settings)
    } else if (text.contains(QLatin1String("0100")) && isAcknowledgementCandidate(text)) {
        handleAcceptance();
    } else if (text.contains(QLatin1String("0800")) && isAcknowledgementCandidate(text)) {
        handleRejection();
    } else if (text.contains(QLatin1String("SSSPAPERERR:"))) {
        handleMatCheck(text);
    } else if (text.contains(QLatin1String("SSSRATE:"))) {
        handleProgress(text);
    } else if (handleLateReply(text) == Handled::StopParsing) {
        *stop = true;
    }
}

void DeviceAdapterText::handleSerialNumber(const QString& text)
{
    QString serial = secondField(text);
    serial.remove(QLatin1Char(';'));
    qCInfo(lcDorvik) << "current device sn number:" << serial;
    emit sig_transportSN(serial);
}

void DeviceAdapterText::handleBlueVersion(const QString& text)
{
    QString field = secondField(text);
    field.remove(QLatin1Char(';'));
    qCInfo(lcDorvik) << "current device blue version:" << field;
    static const QRegularExpression pattern(QStringLiteral("V(\\d+(?:\\.\\d+)+)"));
    const QRegularExpressionMatch match = pattern.match(field);
    emit sig_transportBlueVer(match.hasMatch() ? match.captured(1) : QString());
}

void DeviceAdapterText::handleFirmwareVersion(const QString& text)
{
    QString field = secondField(text);
    field.remove(QLatin1Char(';'));
    const QString version = firmwareVersionFrom(field.split(QStringLiteral("_V")).last());
    qCInfo(lcDorvik) << "current device firmware version:" << version;
    emit sig_transportFirmwareVersion(version);
}

void DeviceAdapterText::handleAlarmReport(const QString& text)
{
    static const QString tag = QStringLiteral("Num04.AlarmInfo:");
    if (isK8())
        qCDebug(lcDorvik) << "Num04===============" << text;
    CutReportContext::parseVnAlarmInfo(text.mid(text.indexOf(tag) + tag.size()));
    const QStringList pieces = text.split(tag);
    if (pieces.size() == 2)
        qCInfo(lcDorvik) << "alarm info(from machine):" << pieces.at(1);
    reportCutLog();
    emit sig_transportMachineError();
}

void DeviceAdapterText::handleMacAddress(const QString& text)
{
    const QStringList pieces = text.split(QStringLiteral("SSSGETBLUEMAC:"));
    if (pieces.size() != 2)
        return;
    QString digits = pieces.at(1);
    digits.remove(QLatin1Char(';'));
    QString address;
    for (int i = 0; i < digits.size(); ++i) {
        address += digits.at(i);
        if (i % 2 == 1 && i != digits.size() - 1)
            address += QLatin1Char(':');
    }
    emit sig_transportMacAddr(address);
}

void DeviceAdapterText::handleAcceptance()
{
    if (takeAcceptance())
        return;
    m_attempt = 1;
    m_replyWatchdog->stop();
    emit sig_sendCuttingDataSuccess(true);
}

void DeviceAdapterText::handleRejection()
{
    const int attempt = m_attempt;
    m_attempt = attempt + 1;
    if (attempt < kMaxAttempts) {
        m_replyWatchdog->stop();
        emit sig_reSendCuttData();
    } else {
        emit sig_sendCuttingDataSuccess(false);
    }
}

void DeviceAdapterText::handleMatCheck(const QString& text)
{
    QString field = secondField(text);
    field.remove(QLatin1Char(';'));
    auto reportError = [this](const QString& word) {
        // The machine ended the job: no answer comes to a packet in flight.
        m_replyWatchdog->stop();
        stopSingleRateTimer();
        emit sig_error(word);
        afterMatCheckError();
    };
    if (field == QLatin1String("OK")) {
        emit sig_materialChecking(true, false);
        return;
    }
    if (field.contains(ERR_LENGTH) || field.contains(ERR_WIDTH)) {
        reportError(ERR_LENGTH);  // a width error is reported with the length word
        return;
    }
    for (const QString* word : kMachineErrors) {
        if (field.contains(*word)) {
            reportError(*word);
            return;
        }
    }
    if (field.contains(QLatin1String("Checking"))) {
        emit sig_materialChecking(false, false);
        return;
    }
    handleOtherMatCheck(field);
}

void DeviceAdapterText::handleProgress(const QString& text)
{
    stopFallbackTimers();
    QString rateText = secondField(text);
    rateText.remove(QLatin1Char(';'));
    const float rate = float(rateText.toInt());
    qCInfo(lcDorvik) << "current cutting rate:" << rateText << rate << m_progressValue << m_cutCount;
    emit sig_updateCutCurrRate(rate, false);
    if (rate == 100.0f)
        return;
    if (rate >= 95.0f && m_cutCount == m_progressValue && m_cutCount != 0) {
        armOverallFallback();
        return;
    }
    // Without a cut count there is no expectation to compare with.
    if (m_cutCount == 0)
        return;
    const float expected = float(m_progressValue) / float(m_cutCount) * 100.0f;
    const float diff = expected - rate;
    if (!isK8())
        qCDebug(lcDorvik).noquote() << QStringLiteral("单个刀具切割进度返回:") << diff << expected << rate;
    if (diff > 0.0f && diff <= 5.0f && m_progressValue != 0)
        armSingleFallback(rateText);
}

}  // namespace Jxen
