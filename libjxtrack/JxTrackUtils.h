#pragma once
// The toolbox of the analytics facade: track ids (session and make-session
// ids), the staging folder, the Wi-Fi and Bluetooth state, the last day
// analytics started, this computer's cached identifier and the values of the
// last connected machine. Stateless; every operation may be called from any
// thread.
//
// Files:
// - the analytics configuration, "<application data folder>/config.ini"
//   (INI): "last_record" (written here as "yyyy-MM-dd"),
//   "last_connected_address", "last_firmware_ver", "last_model",
//   "last_typename", "last_sn" (read here; the base library writes them when
//   a machine connects);
// - the identifier cache, "<parent of the application data folder>/cache_120120"
//   (the settings store's native format): "uuid".
// The application data folder is QStandardPaths::AppDataLocation.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace Jxen {

class JxTrackUtils : public QObject {
    Q_OBJECT
public:
    explicit JxTrackUtils(QObject* parent = nullptr);

    // Milliseconds since the Unix epoch.
    static std::int64_t CurrentTimestamp();
    // Two digits of (rand() % 99) + 100, three of (rand() % 999) + 1000 and
    // the last four of the clock in milliseconds, read as one decimal number.
    static std::int64_t GenerateTrackId();
    // This computer's identifier, made and cached on first use.
    static QString getUUID();
    static QString getAppDataPath();
    // "<application data folder>/track/data", created when missing.
    static QString getAppTrackDataPath();
    static bool isUsingWiFi();
    // Whether the default local Bluetooth adapter is not powered off (false
    // without an adapter).
    static bool isBluetoothOn();
    static void setLastRecordTime();
    // True when "last_record" does not name today (a text that does not
    // parse as a date counts as today).
    static bool isFirstRecordTimeToday();
    static QString getLastMacAddress();
    static QString getLastFirmwareVer();
    static QString getLastModel();
    static QString getLastTypeName();
    static QString getLastSN();

    // The analytics configuration file.
    static QString configPath();

    // The three parts GenerateTrackId joins, made from its two random
    // numbers and the clock in milliseconds.
    static std::int64_t composeTrackId(int firstRandom, int secondRandom, std::int64_t millis);
    // Replaces the C library's rand() for GenerateTrackId (an empty
    // function: rand() again).
    static void setRandomSource(std::function<int()> source);
};

// The helpers behind getUUID.
namespace trackdetail {
// Eight numbers from a generator seeded with the given time in seconds (the
// C library's generator is left alone), written "%x%x-%x-%x-%x-%x%x%x" with
// the fourth group (r4 & 0xfff) | 0x4000 and the fifth (r5 % 16383) + 0x8000.
std::string generateId(std::int64_t seconds);
// The same with the current time: equal within one second.
std::string generateId();
// The text under key in the settings store at path (native format).
QString readRegistry(const QString& path, const QString& key);
// Stores value under "uuid" in the settings store at path.
void writeRegistry(const QString& path, const QString& value);
}  // namespace trackdetail

}  // namespace Jxen
