#pragma once
// TEMPORARY MINIMAL STAND-IN for the analytics library: the facade
// Jxen::JxTrack with its calls, and nothing collected or sent. While call
// journals record (CallJournal.h: the test programs switch them on; off in
// the running program) every call is recorded in order (recordedCalls, and
// recordedEvents for events with a property node) so callers can see what
// they reported, up to the journal cap; init and cleanup only
// keep the values they were given. updateConnectedDeviceData registers the
// six connected-machine properties from the last-connected values of the
// configuration.

#include <string>
#include <vector>

#include "PropertiesNode.h"

namespace Jxen {

class JxTrack {
public:
    static std::string m_strDeviceUuid;

    static void init(const std::string& userId, bool isLogin, const std::string& httpPrefix,
                     const std::string& appVersion);
    static void cleanup();

    static void updateLanguage(const std::string& label);
    static void registerCommonProperties(const std::string& json);
    static void registerCommonProperties(const sensors_analytics::PropertiesNode& properties);
    static void trackEvent(const std::string& name);
    static void trackEvent(const std::string& name, const std::string& json);
    static void trackEvent(const std::string& name, const sensors_analytics::PropertiesNode& properties);
    static void flush();
    // Sets one super property (sent with every later event) and registers
    // the super properties again; recorded as "refreshMakeSessionId:<key>=<value>".
    static void refreshMakeSessionId(const std::string& key, const std::string& value);
    // Registers "is_connected", "connect_status", "firmware", "model", "MAC"
    // and "SN" from the last connected machine kept in the configuration.
    static void updateConnectedDeviceData();
    // Ties later events to a user id (loggedIn: an account, not a visitor);
    // recorded as "Identify:<id>,<0|1>".
    static void Identify(const std::string& id, bool loggedIn);

    // What the calls above received, in order, as "updateLanguage:<label>",
    // "registerCommonProperties:<json>", "trackEvent:<name>",
    // "trackEvent:<name>:<json>",
    // "updateConnectedDeviceData" and "flush" (nodes written as JSON text).
    static std::vector<std::string> recordedCalls();
    static void clearRecordedCalls();

    struct RecordedEvent {
        std::string name;
        sensors_analytics::PropertiesNode properties;
    };
    // Events tracked with a property node, in order (cleared with the calls).
    static std::vector<RecordedEvent> recordedEvents();
    // The common properties registered so far, merged.
    static sensors_analytics::PropertiesNode commonProperties();

    // Whether init ran and cleanup has not run since.
    static bool isStarted();
    static std::string requestPrefix();
};

}  // namespace Jxen
