#pragma once
// Our own crash and log reporting kit with the interface of the Parfait SDK
// that the crash bridge (libcrashbridge) stands on: a wrapper with its global
// and instance environments, crash context, event and log recorders, the
// alog, cloud messages and file uploads.
//
// There is no crash or log reporting service here: this layer keeps the call
// contract and records what it is given, in order, in memory
// (ReceivedCalls()), so a host and its tests can see what reached the kit.
// Nothing is written to disk or sent. What it chooses:
// - Text arguments are C strings; a null text is taken as empty.
// - InitCrashServer answers true for a non-empty path (no crash handler is
//   installed); LaunchReport and Upload answer true once both environments
//   are in force.
// - UploadCustomFile calls the request's callback at once with the path and
//   whether the file exists and can be read.
// - Handles are plain objects made by the Create* functions and released by
//   the Destroy* ones (which null the caller's pointer).
// - The call log keeps the latest kMaxReceivedCalls entries, each written
//   "<operation>" or "<operation>:<arguments joined by ','>". It is guarded
//   by a lock; everything else relies on the caller, as the bridge does.

#include <cstdint>
#include <string>
#include <vector>

namespace parfait {

constexpr int RECORD_INTERVAL = 10000;
constexpr int LOG_RECORD_LEVEL = 2;
constexpr int kMaxReceivedCalls = 2000;

class ParfaitGlobalEnvBuilderBase {
public:
    explicit ParfaitGlobalEnvBuilderBase(std::int64_t appId);
    ParfaitGlobalEnvBuilderBase& SetRootPathName(const char* value);
    ParfaitGlobalEnvBuilderBase& SetHost(const char* value);
    ParfaitGlobalEnvBuilderBase& SetDid(const char* value);
    ParfaitGlobalEnvBuilderBase& SetUid(const char* value);
    ParfaitGlobalEnvBuilderBase& SetAppVersion(const char* value);
    ParfaitGlobalEnvBuilderBase& SetChannel(const char* value);
    ParfaitGlobalEnvBuilderBase& SetSessionID(const char* value);
    // The kit's debug mode, for every environment.
    static void SetIsDebug(bool on);
    static bool IsDebug();

    std::int64_t appId() const { return m_appId; }
    std::string host() const { return m_host; }

private:
    std::int64_t m_appId;
    std::string m_host;
};

class ParfaitEnvBuilderBase {
public:
    ParfaitEnvBuilderBase(std::int64_t appId, const char* kind);
    ParfaitEnvBuilderBase& SetProcessName(const char* value);
    ParfaitEnvBuilderBase& SetPid(const char* value);

private:
    std::int64_t m_appId;
};

class ParfaitRecorderBase {
public:
    ParfaitRecorderBase(int interval, const char* name);
    ParfaitRecorderBase& WriteCategory(const char* value);
    ParfaitRecorderBase& WriteMetric(const char* value);
    ParfaitRecorderBase& WriteExtra(const char* value);
    // Stores the record written so far and starts the next one.
    void DoRecord();

private:
    std::string m_name;
    std::vector<std::string> m_fields;
};

class ParfaitLogRecorderBase {
public:
    ParfaitLogRecorderBase(int interval, int level);
    ParfaitLogRecorderBase& WriteCategory(const char* value);
    ParfaitLogRecorderBase& WriteLog(const char* value);
    void DoRecord();

private:
    std::vector<std::string> m_fields;
};

using FileUploadCallback = void (*)(const char* path, bool success);

struct CustomFileUploadRequest {
    std::int32_t kind = 0;
    FileUploadCallback callback = nullptr;
    std::string path;
    bool flag = false;
};

class ParfaitWrapperBase {
public:
    bool InitGlobalEnv(const ParfaitGlobalEnvBuilderBase& builder);
    bool InitInstanceEnv(const ParfaitEnvBuilderBase& builder);
    bool LaunchReport();
    bool Upload();
    bool InitCrashServer(const char* path);
    void AddCrashContext(const char* key, const char* value);
    void AddRecordContext(const char* key, const char* value);
    void RefreshCrashContextInCrashServer();
    ParfaitRecorderBase* CreateRecorder(int interval, const char* name);
    void DestroyRecorder(ParfaitRecorderBase* recorder);
    ParfaitLogRecorderBase* CreateLogRecorder(int interval, int level);
    void DestroyLogRecorder(ParfaitLogRecorderBase* recorder);
    void InitAlog(const char* first, const char* second);
    bool UploadAlogIfCrashed();
    void WriteAlog(const char* first, const char* second);
    void UploadAlog(std::int64_t first, std::int64_t second);
    void OpenCloudMessage(int interval);
    void UploadCustomFile(const CustomFileUploadRequest& request);

private:
    bool m_globalEnv = false;
    bool m_instanceEnv = false;
};

ParfaitWrapperBase* CreateParfaitWrapper();
void DestroyParfaitWrapper(ParfaitWrapperBase*& wrapper);
ParfaitGlobalEnvBuilderBase* CreateParfaitGlobalEnvBuilder(std::int64_t appId);
void DestroyParfaitGlobalEnvBuilder(ParfaitGlobalEnvBuilderBase*& builder);
ParfaitEnvBuilderBase* CreateParfaitEnvBuilder(std::int64_t appId, const char* kind);
void DestroyParfaitEnvBuilder(ParfaitEnvBuilderBase*& builder);

// What the kit received, oldest first.
std::vector<std::string> ReceivedCalls();
void ClearReceivedCalls();
// Makes the next CreateParfaitWrapper answer null (the kit failing to start).
void FailNextWrapperCreation();

}  // namespace parfait
