#include "crashbridge.h"

#include "Parfait.h"

#include <cstdio>
#include <mutex>

namespace {

parfait::ParfaitWrapperBase* g_wrapper = nullptr;
parfait::ParfaitRecorderBase* g_eventRecorder = nullptr;
parfait::ParfaitLogRecorderBase* g_logRecorder = nullptr;
std::once_flag g_eventRecorderOnce;
std::once_flag g_logRecorderOnce;

// Thrown inside a once-only creation that found no kit, so the creation is
// not spent before the kit starts.
struct NotStarted {};

const char* orEmpty(const char* text)
{
    return text ? text : "";
}

void line(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

template <typename Create, typename Recorder>
void createOnce(std::once_flag& flag, Create create, Recorder*& recorder)
{
    try {
        std::call_once(flag, [&] {
            create();
            if (!recorder)
                throw NotStarted{};
        });
    } catch (const NotStarted&) {
    }
}

}  // namespace

void InitParfaitGlobalEnv(const ParfaitConfig& config)
{
    if (!g_wrapper)
        return;
    parfait::ParfaitGlobalEnvBuilderBase* builder = parfait::CreateParfaitGlobalEnvBuilder(config.appId);
    builder->SetRootPathName(config.rootPathName)
        .SetHost(config.host)
        .SetDid(config.did)
        .SetUid(orEmpty(config.uid))
        .SetAppVersion(orEmpty(config.appVersion))
        .SetChannel(orEmpty(config.channel))
        .SetSessionID(orEmpty(config.sessionId));
    g_wrapper->InitGlobalEnv(*builder);
    parfait::DestroyParfaitGlobalEnvBuilder(builder);
}

void InitParfaitInstanceEnv(const ParfaitConfig& config)
{
    if (!g_wrapper)
        return;
    parfait::ParfaitEnvBuilderBase* builder = parfait::CreateParfaitEnvBuilder(config.appId, "instance");
    builder->SetProcessName(config.processName).SetPid(config.pid);
    g_wrapper->InitInstanceEnv(*builder);
    parfait::DestroyParfaitEnvBuilder(builder);
}

extern "C" bool InitParfaitSDK(ParfaitConfig config)
{
    if (!config.host || !config.did || !config.processName || !config.pid || config.appId == 0) {
        line("Error: lack of necessary parameters when initialize Parfait SDK.");
        return false;
    }
    // A second start keeps the running kit instead of leaking it.
    if (g_wrapper)
        return true;
    g_wrapper = parfait::CreateParfaitWrapper();
    if (!g_wrapper)
        return false;
    InitParfaitGlobalEnv(config);
    InitParfaitInstanceEnv(config);
    g_wrapper->LaunchReport();
    g_wrapper->Upload();
    return true;
}

void CreateEventRecorder()
{
    if (g_wrapper && !g_eventRecorder)
        g_eventRecorder = g_wrapper->CreateRecorder(parfait::RECORD_INTERVAL, "test");
}

void CreateLogRecorder()
{
    if (g_wrapper && !g_logRecorder)
        g_logRecorder = g_wrapper->CreateLogRecorder(parfait::RECORD_INTERVAL, parfait::LOG_RECORD_LEVEL);
}

void DestroyEventRecorder()
{
    if (!g_eventRecorder)
        return;
    if (g_wrapper)
        g_wrapper->DestroyRecorder(g_eventRecorder);
    g_eventRecorder = nullptr;
}

void DestroyLogRecorder()
{
    if (!g_logRecorder)
        return;
    if (g_wrapper)
        g_wrapper->DestroyLogRecorder(g_logRecorder);
    g_logRecorder = nullptr;
}

extern "C" void DestroyParfaitSDK(void)
{
    DestroyEventRecorder();
    DestroyLogRecorder();
    if (g_wrapper)
        parfait::DestroyParfaitWrapper(g_wrapper);
}

extern "C" void EnableParfaitDebugMode(bool on)
{
    parfait::ParfaitGlobalEnvBuilderBase::SetIsDebug(on);
}

void PostInitActions(bool success)
{
    line(success ? "Init crashpad succeed." : "Init crashpad fail.");
}

extern "C" bool InitCrashMonitor(const char* path)
{
    if (!path || !g_wrapper) {
        line("Error: lack of necessary parameters when initialize crash monitor.");
        return false;
    }
    const bool started = g_wrapper->InitCrashServer(path);
    PostInitActions(started);
    return started;
}

extern "C" void AddCrashContext(const char* key, const char* value)
{
    if (key && value && g_wrapper)
        g_wrapper->AddCrashContext(key, value);
}

extern "C" void FlushCrashContext(void)
{
    if (g_wrapper)
        g_wrapper->RefreshCrashContextInCrashServer();
}

extern "C" void AddRecordContext(const char* key, const char* value)
{
    if (key && value && g_wrapper)
        g_wrapper->AddRecordContext(key, value);
}

extern "C" void WriteACustomEvent(const char* category, const char* metric, const char* extra)
{
    createOnce(g_eventRecorderOnce, CreateEventRecorder, g_eventRecorder);
    if (!g_eventRecorder)
        return;
    g_eventRecorder->WriteCategory(orEmpty(category)).WriteMetric(orEmpty(metric)).WriteExtra(orEmpty(extra));
    g_eventRecorder->DoRecord();
}

extern "C" void WriteACustomLog(const char* category, const char* log)
{
    createOnce(g_logRecorderOnce, CreateLogRecorder, g_logRecorder);
    if (!g_logRecorder)
        return;
    g_logRecorder->WriteCategory(orEmpty(category)).WriteLog(orEmpty(log));
    g_logRecorder->DoRecord();
}

void InitAlog(const char* first, const char* second)
{
    if (!first || !second || !g_wrapper) {
        line("Error: lack of necessary parameters when initialize alog.");
        return;
    }
    g_wrapper->InitAlog(first, second);
    g_wrapper->UploadAlogIfCrashed();
}

extern "C" void WriteAlog(const char* first, const char* second)
{
    if (first && second && g_wrapper)
        g_wrapper->WriteAlog(first, second);
}

extern "C" void UploadAlog(int64_t first, int64_t second)
{
    if (g_wrapper)
        g_wrapper->UploadAlog(first, second);
}

extern "C" void OpenCloudMessage(void)
{
    if (g_wrapper)
        g_wrapper->OpenCloudMessage(300000);
}

void GetFileUploadRes(const char* path, bool success)
{
    std::printf("%s custom file: %s\n", success ? "Uploaded" : "Failed to upload", orEmpty(path));
    std::fflush(stdout);
}

extern "C" void UploadCustomFile(const char* path)
{
    if (!path || !g_wrapper)
        return;
    parfait::CustomFileUploadRequest request;
    request.kind = 32;
    request.callback = &GetFileUploadRes;
    request.path = path;
    request.flag = true;
    g_wrapper->UploadCustomFile(request);
}
