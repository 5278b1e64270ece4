#include "FirmwareUpgradeViewModel.h"

#include "Common.h"
#include "JxDeviceNotifier.h"
#include "JxHttp.h"
#include "JxPath.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace {

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

// The firmware version as the server knows it: the text after the last "_V".
QString versionAfterMarker(const QString& text)
{
    const int at = text.lastIndexOf(QLatin1String("_V"));
    return at < 0 ? text : text.mid(at + 2);
}

// A block the machine sends as a text reply ("...;"), not a verdict.
bool isTextReply(const QByteArray& block)
{
    const QByteArray text = block.trimmed();
    if (!text.endsWith(';'))
        return false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E)
            return false;
    }
    return true;
}

}  // namespace

QString upgradeDownloadFolder()
{
    return Jxen::JxPath::ensurePrivateFolder(
        QDir(Jxen::JxPath::getAppUserDataPath()).filePath(QStringLiteral("firmware")));
}

FirmwareUpgradeViewModel::Timing& FirmwareUpgradeViewModel::timing()
{
    static Timing values;
    return values;
}

FirmwareUpgradeViewModel::FirmwareUpgradeViewModel(QObject* parent) : QObject(parent)
{
    m_timeoutTimer = new QTimer(this);
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &FirmwareUpgradeViewModel::slot_upgradeTimeout);
}

FirmwareUpgradeViewModel::~FirmwareUpgradeViewModel() = default;

void FirmwareUpgradeViewModel::setCurrentStatus(OperatorStatus status)
{
    m_status = status;
    emit sig_upgradeStatus(status);
}

void FirmwareUpgradeViewModel::stopUpgradeTimer()
{
    if (m_timeoutTimer->isActive())
        m_timeoutTimer->stop();
}

void FirmwareUpgradeViewModel::checkUpgradeVersion(bool thenModuleCheck)
{
    const Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    const QString version = versionAfterMarker(device.firmwareVer);
    const QString sn = device.snNumber;
    if (version.isEmpty() || sn.isEmpty()) {
        qCInfo(lcDorvik) << "deviceVer or deviceSN is empty:" << boolText(!version.isEmpty())
                         << boolText(!sn.isEmpty());
        emit sig_checkUpgradeFinish();
        // Without its serial number the server cannot be asked about the
        // machine: that is no answer.
        if (version.isEmpty())
            emit sig_noLocalVersionInfo();
        else
            emit sig_checkUpgradeFailed(QStringLiteral("the machine gave no serial number"));
        return;
    }

    auto* http = newFirmwareLookupClient();
    QPointer<FirmwareUpgradeViewModel> self(this);
    connect(http, &JxHttp::signalHttpError, this, [this, http](const QString& error) {
        emit sig_checkUpgradeFinish();
        emit sig_checkUpgradeFailed(error);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalReceiveResults, this,
            [this, http, version, thenModuleCheck](const QString&, const QByteArray& reply) {
                http->deleteLater();
                qCDebug(lcDorvik) << "firmware file response:" << reply;
                const FirmwareOffer offer = parseFirmwareOffer(reply);
                if (!offer.answered) {
                    qCWarning(lcDorvik) << "the firmware lookup got no answer of the server";
                    emit sig_checkUpgradeFinish();
                    emit sig_checkUpgradeFailed(QStringLiteral("no answer of the server"));
                    return;
                }
                const QString url = offer.fileUrl;
                const QString latest = offer.version;
                const bool forced = offer.forced;
                if (url.isEmpty()) {
                    emit sig_checkUpgradeFinish();
                    emit sig_alreadyLatestVersion(version);
                    if (thenModuleCheck)
                        emit JxDeviceNotifier::instance()->requestModuleUpgradeCheck();
                    return;
                }
                const QString folder = upgradeDownloadFolder();
                const QString path = QDir(folder).filePath(upgradeFileNameForUrl(url));
                auto* download = new JxHttp(this, false);
                connect(download, &JxHttp::signalHttpError, this, [this, download](const QString& error) {
                    qCWarning(lcDorvik) << "download file failed:" << error;
                    emit sig_checkUpgradeFinish();
                    emit sig_checkUpgradeFailed(error);
                    download->deleteLater();
                });
                connect(download, &JxHttp::signalDownloadFinish, this, [this, download, path, forced, latest] {
                    download->deleteLater();
                    if (QFileInfo(path).size() <= 0) {
                        qCWarning(lcDorvik) << "download file failed: empty file" << path;
                        QFile::remove(path);
                        emit sig_checkUpgradeFinish();
                        emit sig_checkUpgradeFailed(QStringLiteral("empty file"));
                        return;
                    }
                    qCInfo(lcDorvik) << "download file finished:" << path;
                    emit sig_upgradeVersion(path, forced, latest);
                });
                deleteFilesInDirectory(folder);
                download->downloadFile(url, path);
            });
    qCInfo(lcDorvik) << "get lastest firmware version info";
    QJsonObject body;
    body.insert(QStringLiteral("version"), version);
    body.insert(QStringLiteral("sn"), sn);
    http->post(QStringLiteral("HTTP_REQUEST_FIRMWARE_FILE"), Common::Instance()->getHost() + "/firmware/version/latest",
               body);
}

void FirmwareUpgradeViewModel::upgradeFirmware(const QString& filePath)
{
    setCurrentStatus(Status_Upgrade_Doing);
    m_fileCrc.clear();
    m_verdict.clear();
    const QByteArray data = readUpgradeFile(filePath, "the firmware format is incorrect");
    if (data.isEmpty()) {
        setCurrentStatus(Status_Upgrade_Failed);
        return;
    }
    emit sig_updateProcess(20);
    m_timeoutTimer->start(timing().verdictTimeoutMs);
    m_fileCrc = getCrc32(data);
    const QByteArray frame = m_portData.getBeginUpdate() + littleEndian32(static_cast<quint32>(data.size()));
    if (!m_readConnected) {
        m_readConnected = true;
        connect(&Jxen::DeviceManager::instance(), &Jxen::DeviceManager::sig_readData, this,
                &FirmwareUpgradeViewModel::onReadData, Qt::DirectConnection);
    }
    emit sig_updateProcess(50);
    Jxen::DeviceManager::instance().sendData(frame, false);
    QTimer::singleShot(timing().fileDelayMs, this, [this, data] {
        if (m_status != Status_Upgrade_Doing)
            return;
        emit sig_updateProcess(80);
        Jxen::DeviceManager::instance().sendData(data, false);
    });
}

void FirmwareUpgradeViewModel::onReadData(const QByteArray& bytes)
{
    if (QString::fromUtf8(bytes.constData(), qstrnlen(bytes.constData(), uint(bytes.size())))
            .contains(QLatin1String("SSSGETVER:")))
        return;
    if (m_status != Status_Upgrade_Doing || m_fileCrc.isEmpty())
        return;
    if (m_verdict.isEmpty() && isTextReply(bytes))
        return;
    m_verdict += bytes;
    if (m_verdict.size() < 6)
        return;
    const QString reported = QString::fromLatin1(m_verdict.mid(2, 4).toHex());
    qCDebug(lcDorvik) << "firmware verdict:" << m_verdict.toHex();
    m_verdict.clear();
    stopUpgradeTimer();
    if (reported == m_fileCrc) {
        Jxen::DeviceManager::instance().sendData(m_portData.updateSuccess(), false);
        m_fileCrc.clear();
        qCInfo(lcDorvik) << "firmware upgrade success";
        setCurrentStatus(Status_Upgrade_Success);
        emit sig_updateProcess(100);
    } else {
        qCInfo(lcDorvik) << "firmware upgrade failed";
        failTransfer();
    }
}

void FirmwareUpgradeViewModel::failTransfer()
{
    m_fileCrc.clear();
    setCurrentStatus(Status_Upgrade_Failed);
    Jxen::DeviceManager::instance().sendData(m_portData.updateFail(), false);
}

void FirmwareUpgradeViewModel::slot_upgradeTimeout()
{
    if (m_status != Status_Upgrade_Doing)
        return;
    qCInfo(lcDorvik) << "upgrade firmware timeout...";
    m_verdict.clear();
    failTransfer();
}
