#include "JxConfigManager.h"

#include "JxPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

namespace Jxen {

namespace {
const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString segment(QString text)
{
    // One settings key segment: no group separators, never empty.
    text.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return text.isEmpty() ? QStringLiteral("_") : text;
}
}  // namespace

JxConfigManager* JxConfigManager::instance()
{
    static JxConfigManager manager;
    return &manager;
}

JxConfigManager::JxConfigManager() = default;
JxConfigManager::~JxConfigManager() = default;

void JxConfigManager::openLocked() const
{
    if (m_settings)
        return;
    m_path = QDir(JxPath::getAppDataPath()).filePath(QStringLiteral("config.ini"));
    if (!QFileInfo::exists(m_path)) {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    secureFileLocked();
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
}

void JxConfigManager::secureFileLocked() const
{
    if (QFileInfo::exists(m_path) && QFile::permissions(m_path) != kOwnerOnly)
        QFile::setPermissions(m_path, kOwnerOnly);
}

QVariant JxConfigManager::value(const QString& key, const QVariant& defaultValue) const
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    return m_settings->value(key, defaultValue);
}

void JxConfigManager::setValue(const QString& key, const QVariant& value)
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    m_settings->setValue(key, value);
    m_settings->sync();
    secureFileLocked();
}

bool JxConfigManager::contains(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    return m_settings->contains(key);
}

void JxConfigManager::remove(const QString& key)
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    m_settings->remove(key);
    m_settings->sync();
    secureFileLocked();
}

QString JxConfigManager::filePath() const
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    return m_path;
}

void JxConfigManager::reload()
{
    QMutexLocker lock(&m_mutex);
    m_settings.reset();
    m_path.clear();
}

QString JxConfigManager::host() const
{
    return value(QStringLiteral("server/host"), QStringLiteral("https://api.dorvik.example")).toString();
}

QString JxConfigManager::fileHost() const
{
    return value(QStringLiteral("server/fileHost"), QStringLiteral("https://files.dorvik.example")).toString();
}

QString JxConfigManager::cosPreUrl() const
{
    return value(QStringLiteral("server/cosPreUrl"), QStringLiteral("https://storage.dorvik.example")).toString();
}

QString JxConfigManager::designHost() const
{
    return value(QStringLiteral("server/designHost"), QStringLiteral("https://design.dorvik.example")).toString();
}

QString JxConfigManager::midHost() const
{
    return value(QStringLiteral("server/midHost"), QStringLiteral("https://account.dorvik.example")).toString();
}

QString JxConfigManager::helpHost() const
{
    return value(QStringLiteral("server/helpHost"), QStringLiteral("help.dorvik.example")).toString();
}

QString JxConfigManager::aboutPageName() const
{
    return value(QStringLiteral("web/aboutPage"), QStringLiteral("AboutPage")).toString();
}

QString JxConfigManager::plainHttpTestHost() const
{
    return value(QStringLiteral("http/plainHttpTestHost")).toString().trimmed().toLower();
}

QString JxConfigManager::testPageUrl() const
{
    return value(QStringLiteral("server/testPageUrl")).toString();
}

bool JxConfigManager::isBeginnerGuide() const
{
    return value(QStringLiteral("guide/beginnerGuide"), true).toBool();
}
void JxConfigManager::setBeginnerGuide(bool on)
{
    setValue(QStringLiteral("guide/beginnerGuide"), on);
}
bool JxConfigManager::isTest() const
{
    return value(QStringLiteral("app/test"), false).toBool();
}
void JxConfigManager::setTest(bool on)
{
    setValue(QStringLiteral("app/test"), on);
}
bool JxConfigManager::isDesignToolModel() const
{
    return value(QStringLiteral("app/designToolMode"), false).toBool();
}
void JxConfigManager::setDesignToolModel(bool on)
{
    setValue(QStringLiteral("app/designToolMode"), on);
}
bool JxConfigManager::debugH5() const
{
    return value(QStringLiteral("app/debugH5"), false).toBool();
}

int JxConfigManager::getUserAlreadyLogged() const
{
    return value(QStringLiteral("userAlreadyLogged"), 0).toInt();
}
void JxConfigManager::setUserAlreadyLogged(int v)
{
    setValue(QStringLiteral("userAlreadyLogged"), v);
}

void JxConfigManager::setLastDeviceValue(const char* key, const char* analyticsKey, const QString& value)
{
    QMutexLocker lock(&m_mutex);
    openLocked();
    m_settings->setValue(QLatin1String(key), value);
    m_settings->setValue(QLatin1String(analyticsKey), value);
    m_settings->sync();
    secureFileLocked();
}

QString JxConfigManager::getLastConnectedModelType() const
{
    return value(QStringLiteral("lastDevice/modelType")).toString();
}
void JxConfigManager::setLastConnectedModelType(const QString& v)
{
    setLastDeviceValue("lastDevice/modelType", "last_typename", v);
}
QString JxConfigManager::getLastConnectedModel() const
{
    return value(QStringLiteral("lastDevice/model")).toString();
}
void JxConfigManager::setLastConnectedModel(const QString& v)
{
    setLastDeviceValue("lastDevice/model", "last_model", v);
}
QString JxConfigManager::getLastConnectedDeviceName() const
{
    return value(QStringLiteral("lastDevice/deviceName")).toString();
}
void JxConfigManager::setLastConnectedDeviceName(const QString& v)
{
    setValue(QStringLiteral("lastDevice/deviceName"), v);
}
QString JxConfigManager::getLastConnectedSN() const
{
    return value(QStringLiteral("lastDevice/sn")).toString();
}
void JxConfigManager::setLastConnectedSN(const QString& v)
{
    setLastDeviceValue("lastDevice/sn", "last_sn", v);
}
QString JxConfigManager::getLastConnectedAddress() const
{
    return value(QStringLiteral("lastDevice/address")).toString();
}
void JxConfigManager::setLastConnectedAddress(const QString& v)
{
    setLastDeviceValue("lastDevice/address", "last_connected_address", v);
}
QString JxConfigManager::getLastConnectedFirmwareVer() const
{
    return value(QStringLiteral("lastDevice/firmwareVer")).toString();
}
void JxConfigManager::setLastConnectedFirmwareVer(const QString& v)
{
    setLastDeviceValue("lastDevice/firmwareVer", "last_firmware_ver", v);
}
QString JxConfigManager::getLastConnectedModelToMake() const
{
    return value(QStringLiteral("lastDevice/modelToMake")).toString();
}
void JxConfigManager::setLastConnectedModelToMake(const QString& v)
{
    setValue(QStringLiteral("lastDevice/modelToMake"), v);
}

bool JxConfigManager::isPrinterThenCut() const
{
    return value(QStringLiteral("make/printerThenCut"), true).toBool();
}
void JxConfigManager::setPrinterThenCut(bool on)
{
    setValue(QStringLiteral("make/printerThenCut"), on);
}
bool JxConfigManager::isPressCalibration() const
{
    return value(QStringLiteral("make/pressCalibration"), true).toBool();
}
void JxConfigManager::setPressCalibration(bool on)
{
    setValue(QStringLiteral("make/pressCalibration"), on);
}
bool JxConfigManager::isShowDeviceSection() const
{
    return value(QStringLiteral("guide/showDeviceSection"), true).toBool();
}
void JxConfigManager::setShowDeviceSection(bool on)
{
    setValue(QStringLiteral("guide/showDeviceSection"), on);
}
void JxConfigManager::setExistenceProject(bool exists)
{
    setValue(QStringLiteral("app/existenceProject"), exists);
}
bool JxConfigManager::isExistenceProject() const
{
    return value(QStringLiteral("app/existenceProject"), false).toBool();
}
void JxConfigManager::setCanvasOpen(bool open)
{
    setValue(QStringLiteral("app/canvasOpen"), open);
}
bool JxConfigManager::isCanvasOpen() const
{
    return value(QStringLiteral("app/canvasOpen"), false).toBool();
}

QString JxConfigManager::getUnit() const
{
    return value(QStringLiteral("editor/unit"), QStringLiteral("mm")).toString();
}
void JxConfigManager::setUnit(const QString& unit)
{
    setValue(QStringLiteral("editor/unit"), unit);
}
bool JxConfigManager::getShowBleedLines() const
{
    return value(QStringLiteral("editor/showBleedLines"), true).toBool();
}
void JxConfigManager::setShowBleedLines(bool on)
{
    setValue(QStringLiteral("editor/showBleedLines"), on);
}

int JxConfigManager::uploadSetting() const
{
    return value(QStringLiteral("upload/setting"), 0).toInt();
}
bool JxConfigManager::hasUploadSetting() const
{
    return contains(QStringLiteral("upload/setting"));
}
void JxConfigManager::setUploadSetting(int v)
{
    setValue(QStringLiteral("upload/setting"), v);
}
bool JxConfigManager::isFirstUpload() const
{
    return value(QStringLiteral("upload/first"), true).toBool();
}
void JxConfigManager::setFirstUpload(bool first)
{
    setValue(QStringLiteral("upload/first"), first);
}

QString JxConfigManager::getNotUpdateAppVersion() const
{
    return value(QStringLiteral("update/skipAppVersion")).toString();
}
void JxConfigManager::setNotUpdateAppVersion(const QString& v)
{
    setValue(QStringLiteral("update/skipAppVersion"), v);
}
QString JxConfigManager::getNotUpdateFirmwareVersion() const
{
    return value(QStringLiteral("update/skipFirmwareVersion")).toString();
}
void JxConfigManager::setNotUpdateFirmwareVersion(const QString& v)
{
    setValue(QStringLiteral("update/skipFirmwareVersion"), v);
}
QString JxConfigManager::getNotUpdateBleVersion() const
{
    return value(QStringLiteral("update/skipBleVersion")).toString();
}
void JxConfigManager::setNotUpdateBleVersion(const QString& v)
{
    setValue(QStringLiteral("update/skipBleVersion"), v);
}

QString JxConfigManager::perSeriesKey(const QString& accountId, const QString& series, const QString& name)
{
    return QStringLiteral("outline/%1/%2/%3").arg(segment(accountId), segment(series), name);
}

QString JxConfigManager::getExternalOutlineMarginUnit(const QString& a, const QString& s) const
{
    return value(perSeriesKey(a, s, QStringLiteral("marginUnit")), QStringLiteral("mm")).toString();
}
void JxConfigManager::setExternalOutlineMarginUnit(const QString& a, const QString& s, const QString& unit)
{
    setValue(perSeriesKey(a, s, QStringLiteral("marginUnit")), unit);
}
int JxConfigManager::getExternalOutlineMarginValue(const QString& a, const QString& s) const
{
    return value(perSeriesKey(a, s, QStringLiteral("marginValue")), 0).toInt();
}
void JxConfigManager::setExternalOutlineMarginValue(const QString& a, const QString& s, int v)
{
    setValue(perSeriesKey(a, s, QStringLiteral("marginValue")), v);
}
bool JxConfigManager::getInternalOutlineCutFlag(const QString& a, const QString& s) const
{
    return value(perSeriesKey(a, s, QStringLiteral("internalCut")), false).toBool();
}
void JxConfigManager::setInternalOutlineCutFlag(const QString& a, const QString& s, bool on)
{
    setValue(perSeriesKey(a, s, QStringLiteral("internalCut")), on);
}

}  // namespace Jxen
