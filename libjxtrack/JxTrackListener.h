#pragma once
// A listener that the analytics facade tells of every report the program
// asks of it, with the arguments as given, whether or not analytics runs
// (before init, after cleanup, or with the kit refusing the identity). Tests
// install one (JxTrack::setListener) to see what the program reported; the
// running program installs none.
//
// Calls come on the thread that called the facade;
// superPropertiesRegistered and regionLookupEnded also come from the worker
// thread of the region lookup. A listener must outlive its installation.

#include "PropertiesNode.h"

#include <string>

namespace Jxen {

class JxTrackListener {
public:
    virtual ~JxTrackListener() = default;

    // The program's calls, one each.
    virtual void languageUpdated(const std::string& /*label*/) {}
    virtual void registeredJson(const std::string& /*json*/) {}
    virtual void registeredProperties(const sensors_analytics::PropertiesNode& /*properties*/) {}
    virtual void tracked(const std::string& /*name*/) {}
    virtual void trackedJson(const std::string& /*name*/, const std::string& /*json*/) {}
    virtual void trackedProperties(const std::string& /*name*/, const sensors_analytics::PropertiesNode& /*properties*/)
    {}
    virtual void makeSessionRefreshed(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void connectedDeviceUpdated() {}
    virtual void identified(const std::string& /*userId*/, bool /*loggedIn*/) {}
    virtual void loggedIn(const std::string& /*userId*/) {}
    virtual void flushRequested() {}

    // Every set of super properties the facade registers (or would
    // register, while analytics does not run), including its own.
    virtual void superPropertiesRegistered(const sensors_analytics::PropertiesNode& /*properties*/) {}

    // A region lookup is over: `registered` when its answer named a region.
    virtual void regionLookupEnded(bool /*registered*/) {}
};

}  // namespace Jxen
