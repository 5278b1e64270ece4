#include "device_adapter_k8.h"

#include "AppConstants.h"
#include "Common.h"
#include "JxDeviceManagerBase.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QRegularExpression>

namespace Jxen {

namespace {

const char* const kScanKeys[] = {
    "P0-X0Y0-X=", "P0-Y0X0-Y=", "P1-X1Y0-X=", "P1-Y0X1-Y=", "P2-X0Y1-X=", "P2-Y1X0-Y=", "P3-X1Y1-X=", "P3-Y1X1-Y="};

}  // namespace

DeviceAdapterK8::DeviceAdapterK8(JxDeviceManagerBase* manager, QObject* parent)
    : DeviceAdapterText(Family::K8, manager, parent), m_langThreads(lcDorvik, "language pack: the transfer worker")
{}

DeviceAdapterK8::~DeviceAdapterK8() = default;

bool DeviceAdapterK8::isCurrentFamily() const
{
    return Common::Instance()->currentMachineIsK8();
}

// Every command and LCD item but the Bluetooth module's version.
bool DeviceAdapterK8::hasCommand(TYPE_COMMAND command) const
{
    return command != CMD_GET_BLUE_VERSION;
}

bool DeviceAdapterK8::hasLcdItem(TYPE_MACHINE) const
{
    return true;
}

bool DeviceAdapterK8::makstrXYWL(int x, int y, int width, int length)
{
    m_scanX = x;
    m_scanY = y;
    m_scanWidth = width;
    m_scanLength = length;
    qCDebug(lcDorvik).noquote() << QStringLiteral("发送巡边扫描");
    return sendCommand(commandTexts()[T_MAKSTRXYWL] + QByteArray::number(x) + ',' + QByteArray::number(y) + ','
                       + QByteArray::number(width) + ',' + QByteArray::number(length) + ';');
}

bool DeviceAdapterK8::setOffest(int x, int y)
{
    qCDebug(lcDorvik).noquote() << QStringLiteral("K8 偏移设置") << x << y;
    return sendCommand(commandTexts()[T_SETXYMRKZEROPOSOFT] + QByteArray::number(x) + ',' + QByteArray::number(y)
                       + ';');
}

QByteArray DeviceAdapterK8::getBeginUpdate() const
{
    return QByteArray::fromHex("1f1414");
}

void DeviceAdapterK8::logPlateCheck(float width, float length) const
{
    qCDebug(lcDorvik).noquote() << QStringLiteral("K8 检测垫板") << width << length;
}

QString DeviceAdapterK8::firmwareVersionFrom(const QString& field) const
{
    // Trailing letters are build marks ("1.2.3B").
    QString version = field;
    while (!version.isEmpty() && version.back().isLetter())
        version.chop(1);
    return version;
}

// ---------------------------------------------------------------- parsing

void DeviceAdapterK8::beforeBuffering()
{
    // Any bytes from the machine answer the packet in flight.
    m_replyWatchdog->stop();
}

bool DeviceAdapterK8::takeAcceptance()
{
    if (!m_langTransferActive)
        return false;
    emit sig_requestNextChunk();
    return true;
}

void DeviceAdapterK8::afterMatCheckError()
{
    reportCutLog();
    m_alarmLogPending = true;  // fetched once the mat is out
}

void DeviceAdapterK8::handleOtherMatCheck(const QString& field)
{
    if (field.contains(ERR_SCAN_MRK)) {
        emit sig_cuttingStatus(2, 0);
        reportCutLog();
        return;
    }
    m_alarmLogPending = true;
}

bool DeviceAdapterK8::handleEarlyReply(const QString& text)
{
    if (!text.contains(QLatin1String("LCD:")))
        return false;
    handleLcd(text);
    return true;
}

void DeviceAdapterK8::handleLcd(const QString& text)
{
    QString body = text;
    body.remove(QStringLiteral("LCD:"));
    body.chop(1);  // the ";"
    QMap<QString, int> info;
    for (const QString& piece : body.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        QString key = parts.at(0).trimmed();
        if (key.startsWith(QLatin1String("System:")))
            key = key.section(QLatin1Char(':'), 1, 1);
        const int value = parts.at(1).trimmed().toInt();
        qCDebug(lcDorvik) << "Lcd key++++++++++" << key << value;
        info.insert(key, value);
    }
    emit sig_transportLcd(info);
}

DeviceAdapterText::Handled DeviceAdapterK8::handleLateReply(const QString& text)
{
    auto has = [&text](const char* tag) { return text.contains(QLatin1String(tag)); };
    if (has("SSSSTART;")) {
        handleStartAcknowledged();
    } else if (has("SSSCANCEL;")) {
        emit sig_cuttingStatus(3, 0);
    } else if (has("SSSCANCELFINISH;")) {
        emit sig_cancelFinish();
    } else if (has("SSSUPLOADFINISH;") || has("SSSUPLOAD;")) {
        emit sig_unloadFinish();
        if (m_alarmLogPending) {
            m_alarmLogPending = false;
            requestMachineErrorLog();
        }
    } else if (has("SSSCONTINUE;")) {
        handleStartAcknowledged();
    } else if (has("SSSPAUSE;")) {
        m_paused = !m_paused;
        if (m_paused) {
            stopFallbackTimers();
            emit sig_pauseCutting();
        } else {
            emit sig_continueCutting();
        }
    } else if (has("SCNGRPPST:")) {
        if (!handleScanResult(text))
            return Handled::StopParsing;
    } else if (has("UPGRADE:") || has("0180")) {
        handleLangResult(text);
    } else if (has("MrkZroPOft")) {
        handleOffsets(text);
    } else {
        return Handled::No;
    }
    return Handled::Yes;
}

void DeviceAdapterK8::handleStartAcknowledged()
{
    m_paused = false;
    emit sig_responseStartCut();
}

QStringList DeviceAdapterK8::getDestinationPoints(const QString& text) const
{
    QString copy = text;
    copy.remove(QStringLiteral("SCNGRPPST:"));
    copy.remove(QLatin1Char(' '));
    copy.remove(QLatin1Char(';'));
    for (const char* key : kScanKeys)
        copy.remove(QLatin1String(key));
    return copy.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

bool DeviceAdapterK8::handleScanResult(const QString& text)
{
    const QStringList pieces = getDestinationPoints(text);
    if (pieces.size() < 8) {
        qCWarning(lcDorvik) << "Invalid destination points data";
        return false;
    }
    // Corners of the scanned area, summed as 32-bit integers (wrapping, never
    // undefined, for absurd areas).
    auto sum = [](int a, int b) { return qint32(quint32(a) + quint32(b)); };
    const QVector<QPointF> source = {
        QPointF(m_scanX, m_scanY),
        QPointF(sum(m_scanX, m_scanWidth), m_scanY),
        QPointF(m_scanX, sum(m_scanY, m_scanLength)),
        QPointF(sum(m_scanX, m_scanWidth), sum(m_scanY, m_scanLength)),
    };
    QVector<QPointF> dest;
    for (int i = 0; i < 8; i += 2)
        dest.append(QPointF(pieces.at(i).toDouble(), pieces.at(i + 1).toDouble()));
    emit sig_scanSuccess(dest, source);
    qCDebug(lcDorvik).noquote() << QStringLiteral("扫描成功！");
    return true;
}

void DeviceAdapterK8::handleLangResult(const QString& text)
{
    m_langTransferActive = false;
    if (text.contains(QLatin1String("0180"))) {
        qCDebug(lcDorvik).noquote() << QStringLiteral("K8 下位机返回0180异常！");
        emit sig_upgradeLangStatu(false);
        return;
    }
    QString rest = text;
    rest.remove(QStringLiteral("UPGRADE:"));
    rest.chop(1);
    qCDebug(lcDorvik).noquote() << QStringLiteral("语言包升级状态: ") << rest;
    emit sig_upgradeLangStatu(rest.contains(QLatin1String("OK")));
}

void DeviceAdapterK8::handleOffsets(const QString& text)
{
    static const QRegularExpression pair(QStringLiteral("(\\w+)\\s*=\\s*(-?\\d+)"));
    QMap<QString, int> info;
    QRegularExpressionMatchIterator it = pair.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        bool ok = false;
        const int value = match.captured(2).toInt(&ok);
        info.insert(match.captured(1), ok ? value : 0);
    }
    emit sig_machineOffest(info);
}

}  // namespace Jxen
