#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the telemetry library
// libjxtrack. Nothing is collected or sent; init and cleanup only keep the
// values they were given.

#include <string>

namespace Jxen {

class JxTrack {
public:
    static std::string m_strDeviceUuid;

    static void init(const std::string& userId, bool isLogin, const std::string& httpPrefix,
                     const std::string& appVersion);
    static void cleanup();

    // Stand-in only: whether init ran and cleanup has not run since.
    static bool isStarted();
    static std::string requestPrefix();
};

}  // namespace Jxen
