#include "TrackRecorder.h"

#include "JxTrack.h"
#include "TestSupport.h"

#include <atomic>
#include <mutex>

namespace testsupport {

namespace {

class Recorder : public Jxen::JxTrackListener {
public:
    void languageUpdated(const std::string& label) override { call("updateLanguage:" + label); }
    void registeredJson(const std::string& json) override { call("registerCommonProperties:" + json); }
    void registeredProperties(const sensors_analytics::PropertiesNode& properties) override
    {
        call("registerCommonProperties:" + properties.toJson());
    }
    void tracked(const std::string& name) override { call("trackEvent:" + name); }
    void trackedJson(const std::string& name, const std::string& json) override
    {
        call("trackEvent:" + name + ":" + json);
    }
    void trackedProperties(const std::string& name, const sensors_analytics::PropertiesNode& properties) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        keep(events, TrackRecorder::Event{name, properties});
        keep(calls, "trackEvent:" + name + ":" + properties.toJson());
    }
    void makeSessionRefreshed(const std::string& key, const std::string& value) override
    {
        call("refreshMakeSessionId:" + key + "=" + value);
    }
    void connectedDeviceUpdated() override { call("updateConnectedDeviceData"); }
    void identified(const std::string& userId, bool loggedIn) override
    {
        call("Identify:" + userId + "," + (loggedIn ? "1" : "0"));
    }
    void loggedIn(const std::string& userId) override { call("login:" + userId); }
    void flushRequested() override { call("flush"); }
    void superPropertiesRegistered(const sensors_analytics::PropertiesNode& properties) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        superProperties.merge(properties);
    }
    void regionLookupEnded(bool) override { ++regionLookups; }

    template <typename List, typename Entry>
    static void keep(List& list, Entry&& entry)
    {
        list.push_back(std::forward<Entry>(entry));
        if (int(list.size()) > TrackRecorder::kMaxCalls)
            list.erase(list.begin());
    }
    void call(std::string text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        keep(calls, std::move(text));
    }

    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<TrackRecorder::Event> events;
    sensors_analytics::PropertiesNode superProperties;
    std::atomic<int> regionLookups{0};
};

Recorder& recorder()
{
    static Recorder instance;
    static const bool installed = (Jxen::JxTrack::setListener(&instance), true);
    (void)installed;
    return instance;
}

}  // namespace

void installTrackRecorder()
{
    recorder();
}

std::vector<std::string> TrackRecorder::calls()
{
    Recorder& r = recorder();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.calls;
}

std::vector<TrackRecorder::Event> TrackRecorder::events()
{
    Recorder& r = recorder();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.events;
}

sensors_analytics::PropertiesNode TrackRecorder::superProperties()
{
    Recorder& r = recorder();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.superProperties;
}

void TrackRecorder::clear()
{
    Recorder& r = recorder();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.calls.clear();
    r.events.clear();
}

int TrackRecorder::regionLookupsEnded()
{
    return recorder().regionLookups.load();
}

}  // namespace testsupport
