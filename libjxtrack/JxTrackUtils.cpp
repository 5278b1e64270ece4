#include "JxTrackUtils.h"

#include <QBluetoothLocalDevice>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace Jxen {

namespace {

constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QMutex g_randomMutex;
std::function<int()> g_randomSource;

int nextRandom()
{
    QMutexLocker lock(&g_randomMutex);
    return g_randomSource ? g_randomSource() : std::rand();
}

QString lastValue(const char* key)
{
    QSettings settings(JxTrackUtils::configPath(), QSettings::IniFormat);
    return settings.value(QLatin1String(key)).toString();
}

QString lastCharacters(const QString& text, int count)
{
    return text.right(count);
}

}  // namespace

JxTrackUtils::JxTrackUtils(QObject* parent) : QObject(parent) {}

std::int64_t JxTrackUtils::CurrentTimestamp()
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::int64_t JxTrackUtils::composeTrackId(int firstRandom, int secondRandom, std::int64_t millis)
{
    const QString a = lastCharacters(QString::number((firstRandom % 99) + 100), 2);
    const QString b = lastCharacters(QString::number((secondRandom % 999) + 1000), 3);
    const QString c = lastCharacters(QString::number(millis), 4);
    return std::int64_t((a + b + c).toInt(nullptr, 10));
}

std::int64_t JxTrackUtils::GenerateTrackId()
{
    const int first = nextRandom();
    const int second = nextRandom();
    return composeTrackId(first, second, CurrentTimestamp());
}

void JxTrackUtils::setRandomSource(std::function<int()> source)
{
    QMutexLocker lock(&g_randomMutex);
    g_randomSource = std::move(source);
}

QString JxTrackUtils::getAppDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString JxTrackUtils::configPath()
{
    return getAppDataPath() + QStringLiteral("/config.ini");
}

QString JxTrackUtils::getAppTrackDataPath()
{
    const QString base = getAppDataPath();
    if (base.isEmpty())
        return QString();
    const QString path = base + QStringLiteral("/track/data");
    if (!QFileInfo::exists(path) && QDir().mkpath(path)) {
        // The staging file holds this computer's identifiers: the folders
        // are the user's alone.
        QFile::setPermissions(base + QStringLiteral("/track"), kOwnerFolder);
        QFile::setPermissions(path, kOwnerFolder);
    }
    return path;
}

QString JxTrackUtils::getUUID()
{
    const QString path = QFileInfo(getAppDataPath()).absolutePath() + QStringLiteral("/cache_120120");
    const QString key = QStringLiteral("uuid");
    QString id = trackdetail::readRegistry(path, key);
    if (id.isEmpty()) {
        trackdetail::writeRegistry(path, QString::fromStdString(trackdetail::generateId()));
        id = trackdetail::readRegistry(path, key);
    }
    return id;
}

bool JxTrackUtils::isUsingWiFi()
{
    return false;
}

bool JxTrackUtils::isBluetoothOn()
{
    QBluetoothLocalDevice adapter;
    return adapter.isValid() && adapter.hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

void JxTrackUtils::setLastRecordTime()
{
    QSettings settings(configPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("last_record"),
                      QLocale::c().toString(QDate::currentDate(), QStringLiteral("yyyy-MM-dd")));
    settings.sync();
    QFile::setPermissions(configPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool JxTrackUtils::isFirstRecordTimeToday()
{
    const QString stored = lastValue("last_record");
    if (stored.isEmpty())
        return true;
    const QDate date = QLocale::c().toDate(stored, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return false;
    return date != QDate::currentDate();
}

QString JxTrackUtils::getLastMacAddress()
{
    return lastValue("last_connected_address");
}
QString JxTrackUtils::getLastFirmwareVer()
{
    return lastValue("last_firmware_ver");
}
QString JxTrackUtils::getLastModel()
{
    return lastValue("last_model");
}
QString JxTrackUtils::getLastTypeName()
{
    return lastValue("last_typename");
}
QString JxTrackUtils::getLastSN()
{
    return lastValue("last_sn");
}

namespace trackdetail {

std::string generateId(std::int64_t seconds)
{
    std::mt19937 generator(static_cast<std::mt19937::result_type>(seconds));
    std::uniform_int_distribution<int> draw(0, RAND_MAX);
    unsigned r[8];
    for (unsigned& value : r)
        value = static_cast<unsigned>(draw(generator));
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%x%x-%x-%x-%x-%x%x%x", r[0], r[1], r[2], (r[3] & 0xfffu) | 0x4000u,
                  (r[4] % 16383u) + 0x8000u, r[5], r[6], r[7]);
    return buffer;
}

std::string generateId()
{
    return generateId(static_cast<std::int64_t>(std::time(nullptr)));
}

QString readRegistry(const QString& path, const QString& key)
{
    QSettings settings(path, QSettings::NativeFormat);
    return settings.value(key).toString();
}

void writeRegistry(const QString& path, const QString& value)
{
    QSettings settings(path, QSettings::NativeFormat);
    settings.setValue(QStringLiteral("uuid"), value);
    settings.sync();
}

}  // namespace trackdetail

}  // namespace Jxen
