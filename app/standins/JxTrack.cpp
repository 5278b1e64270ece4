#include "JxTrack.h"

namespace Jxen {

std::string JxTrack::m_strDeviceUuid;

namespace {
bool g_started = false;
std::string g_prefix;
}  // namespace

void JxTrack::init(const std::string& /*userId*/, bool /*isLogin*/, const std::string& httpPrefix,
                   const std::string& /*appVersion*/)
{
    g_prefix = httpPrefix;
    g_started = true;
}

void JxTrack::cleanup()
{
    g_started = false;
}

bool JxTrack::isStarted()
{
    return g_started;
}

std::string JxTrack::requestPrefix()
{
    return g_prefix;
}

}  // namespace Jxen

namespace Jxen {

namespace {
std::vector<std::string>& calls()
{
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void JxTrack::updateLanguage(const std::string& label)
{
    calls().push_back("updateLanguage:" + label);
}

void JxTrack::registerCommonProperties(const std::string& json)
{
    calls().push_back("registerCommonProperties:" + json);
}

void JxTrack::trackEvent(const std::string& name)
{
    calls().push_back("trackEvent:" + name);
}

void JxTrack::trackEvent(const std::string& name, const std::string& json)
{
    calls().push_back("trackEvent:" + name + ":" + json);
}

void JxTrack::flush()
{
    calls().push_back("flush");
}

std::vector<std::string> JxTrack::recordedCalls()
{
    return calls();
}

void JxTrack::clearRecordedCalls()
{
    calls().clear();
}

}  // namespace Jxen
