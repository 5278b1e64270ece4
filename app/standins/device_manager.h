#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the protocol device manager
// (common/device). Only the interface the application frame uses: the
// process-wide instance, the language-pack close signal and the connection
// state (set by tests through the stand-in setter).

#include <QObject>

namespace Jxen {

class DeviceManager : public QObject {
    Q_OBJECT
public:
    static DeviceManager& instance()
    {
        static DeviceManager manager;
        return manager;
    }

    virtual bool isDeviceConnected() { return m_connectedForStandIn; }

    // Stand-in only.
    void setConnectedForStandIn(bool connected) { m_connectedForStandIn = connected; }

signals:
    void sig_closeLangUpdate();

private:
    DeviceManager() = default;
    bool m_connectedForStandIn = false;
};

}  // namespace Jxen
