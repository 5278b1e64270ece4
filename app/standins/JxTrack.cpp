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
