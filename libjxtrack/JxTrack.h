#pragma once
// The usage analytics facade of the program. Every operation is static; the
// state lives in static members. init starts the analytics kit
// (SensorsAnalyticsSdk.h) against the collector, registers the super
// properties every later event carries, and hands every upload to a worker
// thread of its own (TrackWorker); cleanup stops that thread. Before init
// and after the kit is shut down the reports reach no kit and are lost;
// after cleanup they stay queued (on disk) and are not sent.
//
// Settings (the analytics configuration, JxTrackUtils::configPath(), read
// in one place, trackSetting(), and never logged):
//   analytics/collector      scheme and host of the collector
//                            ["http://collector.dorvik.example"]; records
//                            go to it + "/sa?project=default"
//   analytics/sendTimeoutMs  time a batch may take [3000]
//   analytics/regionTimeoutMs time the region lookup may wait without an
//                            answering byte [10000]
//
// Threads: the program calls from any of its threads; every registration
// and recording is serialised by one lock of the facade (the region lookup
// registers from the worker thread). The flush and the region lookup run on
// the worker thread, the lookup as an ordinary request whose answer comes
// through the thread's event loop; cleanup's end of the thread aborts a
// lookup still on its way. Nothing starts once the program's end has begun
// (Jxen::programEnded): init and the region lookup are then ignored. Debug
// lines go to the category "dorvik.jxtrack"; neither the region reply nor
// the collector address is logged.
//
// Tests see what the program reported through a listener
// (JxTrackListener.h, setListener).

#include "JxTrackListener.h"
#include "JxTrackUtils.h"
#include "PropertiesNode.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

class QThread;

namespace Jxen {

class TrackWorker;

class JxTrack : public QObject {
    Q_OBJECT
public:
    // Switches the kit's console log and its append-to-disk mode on (the
    // program never makes an instance).
    explicit JxTrack(QObject* parent = nullptr);

    // This computer's identifier; the program sets it before init.
    static std::string m_strDeviceUuid;
    // Events tracked without a debug line.
    static const std::vector<std::string> filterEvents;
    // Tool-type code to display name (16 entries).
    static const QHash<QString, QString> toolTypeMap;

    static constexpr int kMaxStagingRecords = 200;

    // Starts analytics for the process; ignored while a worker runs.
    static void init(const std::string& userId, bool isLogin, const std::string& httpPrefix,
                     const std::string& appVersion);
    // Starts the kit and registers the start-up properties.
    static void init(const std::string& stagingFile, const std::string& serverUrl, const std::string& distinctId,
                     bool isLoginId, int maxStagingRecords, const std::string& appVersion);
    static void enableLog(bool on);

    // The twelve session properties, the connected machine and (on the
    // global pool) the region.
    static void registerCommonProperties();
    static void registerCommonProperties(const sensors_analytics::PropertiesNode& properties);
    static void registerCommonProperties(const std::string& json);
    static void updateLanguage(const std::string& label);
    // Asks the application server for the caller's region on the worker
    // thread and returns; the answer registers "tova_ip", "tova_country",
    // "tova_city" and "tova_province" later (the listener hears when the
    // lookup is over). Nothing without a worker.
    static void updateIpRegionProperties();
    // "is_connected", "connect_status", "firmware", "model", "MAC", "SN"
    // from the last connected machine.
    static void updateConnectedDeviceData();
    // Sets key to value among the session properties and registers all of
    // them again.
    static void refreshMakeSessionId(const std::string& key, const std::string& value);
    // A JSON object as properties: keys in ascending order; booleans, numbers
    // (as floating numbers), texts and the text elements of arrays; null and
    // objects left out. Invalid JSON gives an empty node and a warning.
    static sensors_analytics::PropertiesNode jsonToPropertiesNode(const std::string& json);

    static void trackEvent(const std::string& name);
    static void trackEvent(const std::string& name, const sensors_analytics::PropertiesNode& properties);
    // "exposure_batch" is unpacked by handleExposureBatch.
    static void trackEvent(const std::string& name, const std::string& json);
    // {"list": [{"event": name, "params": {...}}, ...]}: one event per entry.
    static void handleExposureBatch(const std::string& json);

    // Marks the user signed in ("dorvik_" is put before the id).
    static void login(const std::string& userId);
    // Binds the analytics identity to a user (isLogin) or to this computer;
    // a leading "dorvik_" is taken off the id.
    static void Identify(const std::string& userId, bool isLogin);

    // Asks the worker thread to upload; nothing before init or after cleanup.
    static void flush();
    // Destroys the kit's instance.
    static void shutdown();
    // At the program's end: stops and deletes the worker thread. An upload
    // in progress is told to end and waited for at most boundMs (the
    // program's worker stop bound); a worker still busy after that is left
    // to end and delete itself on its own. False when it is still busy.
    static bool cleanup(unsigned long boundMs);

    // The listener told of every report (nullptr: none).
    static void setListener(JxTrackListener* listener);

    // The collector URL, "<analytics/collector>/sa?project=default".
    static std::string collectorUrl();
    // A setting of the analytics configuration ("analytics/<key>").
    static QVariant trackSetting(const QString& key, const QVariant& defaultValue);
    // The text without a leading "dorvik_".
    static std::string withoutUserPrefix(const std::string& id);
    // -60 × the whole hours of an offset from UTC in seconds, as text.
    static std::string timezoneOffsetText(int offsetSeconds);
    // Whether the worker thread runs.
    static bool isRunning();
    // The worker thread (nullptr before init and after cleanup).
    static QThread* workerThread();

private:
    static void registerSuper(const sensors_analytics::PropertiesNode& properties);
    // Registers the region of a lookup's answer; false when it names none.
    static bool registerRegion(const QByteArray& body);
    static void recordEvent(const std::string& name, const sensors_analytics::PropertiesNode& properties);
    static void setProfile(bool loggedIn);
    static void registerConnectedDevice();
    // Asks the worker for an upload (nothing without one).
    static void requestFlush();

    static std::string m_strHttpPrefix;
    static std::string m_strLanguage;
    static sensors_analytics::PropertiesNode m_superProperties;
    static QThread* m_pWorkerThread;
    static TrackWorker* m_pWorker;
};

}  // namespace Jxen
