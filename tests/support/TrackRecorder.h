#pragma once
// What the program reported through the analytics facade, as the tests read
// it: a listener (JxTrackListener) installed in every test program before
// its test class runs, keeping the facade's calls in order, the events
// tracked with property nodes and the super properties registered.
//
// Calls read "updateLanguage:<label>", "registerCommonProperties:<json>",
// "trackEvent:<name>", "trackEvent:<name>:<json>" (property nodes written as
// JSON text), "refreshMakeSessionId:<key>=<value>",
// "updateConnectedDeviceData", "Identify:<id>,<0|1>", "login:<id>" and
// "flush". Only the latest kMaxCalls calls (and events) are kept.

#include "PropertiesNode.h"

#include <string>
#include <vector>

namespace testsupport {

class TrackRecorder {
public:
    static constexpr int kMaxCalls = 5000;

    struct Event {
        std::string name;
        sensors_analytics::PropertiesNode properties;
    };

    static std::vector<std::string> calls();
    // Events tracked with a property node, in order.
    static std::vector<Event> events();
    // Every super property registered in this process, merged.
    static sensors_analytics::PropertiesNode superProperties();
    // Forgets the calls and events (not the super properties).
    static void clear();
    // How many region lookups have ended in this process (not a call).
    static int regionLookupsEnded();
};

}  // namespace testsupport
