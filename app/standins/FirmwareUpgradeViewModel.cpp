#include "FirmwareUpgradeViewModel.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};
}  // namespace

FirmwareUpgradeViewModel::FirmwareUpgradeViewModel(QObject* parent)
    : QObject(parent)
{
    ++g_live;
}

FirmwareUpgradeViewModel::~FirmwareUpgradeViewModel()
{
    --g_live;
}

void FirmwareUpgradeViewModel::checkUpgradeVersion(bool alsoSubWindows)
{
    if (checkHookForStandIn())
        checkHookForStandIn()(this, alsoSubWindows);
}

std::function<void(FirmwareUpgradeViewModel*, bool)>& FirmwareUpgradeViewModel::checkHookForStandIn()
{
    static std::function<void(FirmwareUpgradeViewModel*, bool)> hook;
    return hook;
}

int FirmwareUpgradeViewModel::liveCountForStandIn()
{
    return g_live.load();
}
