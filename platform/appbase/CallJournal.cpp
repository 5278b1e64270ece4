#include "CallJournal.h"

#include <QtGlobal>

namespace {

std::atomic<bool>& switchState()
{
    static std::atomic<bool> on{qEnvironmentVariableIntValue("DORVIK_RECORD_CALLS") == 1};
    return on;
}

}  // namespace

bool CallJournal::recording()
{
    return switchState().load(std::memory_order_relaxed);
}

void CallJournal::setRecording(bool on)
{
    switchState().store(on, std::memory_order_relaxed);
}
