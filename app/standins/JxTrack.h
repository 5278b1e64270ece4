#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the telemetry client: nothing is
// collected or sent; init and cleanup only keep the values they were given.

#include <string>
#include <vector>

namespace Jxen {

class JxTrack {
public:
    static std::string m_strDeviceUuid;

    static void init(const std::string& userId, bool isLogin, const std::string& httpPrefix,
                     const std::string& appVersion);
    static void cleanup();

    static void updateLanguage(const std::string& label);
    static void registerCommonProperties(const std::string& json);
    static void trackEvent(const std::string& name);
    static void trackEvent(const std::string& name, const std::string& json);
    static void flush();

    // Stand-in only: what the calls above received, in order, as
    // "updateLanguage:<label>", "registerCommonProperties:<json>",
    // "trackEvent:<name>", "trackEvent:<name>:<json>" and "flush".
    static std::vector<std::string> recordedCalls();
    static void clearRecordedCalls();

    // Stand-in only: whether init ran and cleanup has not run since.
    static bool isStarted();
    static std::string requestPrefix();
};

}  // namespace Jxen
