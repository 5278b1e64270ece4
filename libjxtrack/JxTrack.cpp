#include "JxTrack.h"

#include "CallJournal.h"
#include "JxConfigManager.h"

namespace Jxen {

std::string JxTrack::m_strDeviceUuid;

namespace {

bool g_started = false;
std::string g_prefix;

std::vector<std::string>& calls()
{
    static std::vector<std::string> list;
    return list;
}

std::vector<JxTrack::RecordedEvent>& events()
{
    static std::vector<JxTrack::RecordedEvent> list;
    return list;
}

sensors_analytics::PropertiesNode& common()
{
    static sensors_analytics::PropertiesNode node;
    return node;
}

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

void JxTrack::updateLanguage(const std::string& label)
{
    CallJournal::record(calls(), "updateLanguage:" + label);
}

void JxTrack::registerCommonProperties(const std::string& json)
{
    CallJournal::record(calls(), "registerCommonProperties:" + json);
}

void JxTrack::registerCommonProperties(const sensors_analytics::PropertiesNode& properties)
{
    common().merge(properties);
    CallJournal::record(calls(), "registerCommonProperties:" + properties.toJson());
}

void JxTrack::refreshMakeSessionId(const std::string& key, const std::string& value)
{
    sensors_analytics::PropertiesNode node;
    node.SetString(key, value);
    common().merge(node);
    CallJournal::record(calls(), "refreshMakeSessionId:" + key + "=" + value);
}

void JxTrack::trackEvent(const std::string& name)
{
    CallJournal::record(calls(), "trackEvent:" + name);
}

void JxTrack::trackEvent(const std::string& name, const std::string& json)
{
    CallJournal::record(calls(), "trackEvent:" + name + ":" + json);
}

void JxTrack::trackEvent(const std::string& name, const sensors_analytics::PropertiesNode& properties)
{
    CallJournal::record(events(), RecordedEvent{name, properties});
    CallJournal::record(calls(), "trackEvent:" + name + ":" + properties.toJson());
}

void JxTrack::flush()
{
    CallJournal::record(calls(), "flush");
}

void JxTrack::Identify(const std::string& id, bool loggedIn)
{
    calls().push_back("Identify:" + id + "," + (loggedIn ? "1" : "0"));
}

void JxTrack::updateConnectedDeviceData()
{
    JxConfigManager* config = JxConfigManager::instance();
    const std::string address = config->getLastConnectedAddress().toStdString();
    sensors_analytics::PropertiesNode node;
    node.SetBool("is_connected", !address.empty());
    node.SetBool("connect_status", false);
    node.SetString("firmware", config->getLastConnectedFirmwareVer().toStdString());
    node.SetString("model", config->getLastConnectedModelType().toStdString());
    node.SetString("MAC", address);
    node.SetString("SN", config->getLastConnectedSN().toStdString());
    common().merge(node);
    CallJournal::record(calls(), "updateConnectedDeviceData");
}

std::vector<std::string> JxTrack::recordedCalls()
{
    return calls();
}

void JxTrack::clearRecordedCalls()
{
    calls().clear();
    events().clear();
}

std::vector<JxTrack::RecordedEvent> JxTrack::recordedEvents()
{
    return events();
}

sensors_analytics::PropertiesNode JxTrack::commonProperties()
{
    return common();
}

}  // namespace Jxen
