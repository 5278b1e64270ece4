#pragma once
// The time-outs of the program's machine links as tests set them: a packet
// nobody answers ends the job after `replyMs` (K8, K9) or after three
// resends `k7ResendMs` apart (K7). Tests about such a time-out shorten them
// only while the machine is quiet, and give healthy steps the program's own
// (or longer), so that a loaded machine never turns a slow answer into a
// fault. For tests that link the device library.

#include "device_manager.h"

namespace testsupport {

struct MachineTimeOuts {
    int k7ResendMs = 0;
    int replyMs = 0;
};

inline MachineTimeOuts machineTimeOuts(Jxen::DeviceManager& manager)
{
    return {manager.k7Adapter()->resendInterval(), manager.k8Adapter()->timings().replyTimeoutMs};
}

inline void setMachineTimeOuts(Jxen::DeviceManager& manager, const MachineTimeOuts& timeOuts)
{
    manager.k7Adapter()->setResendInterval(timeOuts.k7ResendMs);
    for (Jxen::DeviceAdapterText* adapter : {static_cast<Jxen::DeviceAdapterText*>(manager.k8Adapter()),
                                             static_cast<Jxen::DeviceAdapterText*>(manager.k9Adapter())}) {
        Jxen::DeviceAdapterText::Timings timings = adapter->timings();
        timings.replyTimeoutMs = timeOuts.replyMs;
        adapter->setTimings(timings);
    }
}

}  // namespace testsupport
