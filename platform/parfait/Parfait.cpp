#include "Parfait.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace parfait {

namespace {

std::mutex g_callsLock;
std::vector<std::string> g_calls;
std::atomic<bool> g_debug{false};
std::atomic<bool> g_failNextWrapper{false};

std::string text(const char* value)
{
    return value ? std::string(value) : std::string();
}

void receive(const std::string& operation, const std::vector<std::string>& arguments = {})
{
    std::string entry = operation;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        entry += (i == 0 ? ":" : ",") + arguments[i];
    std::lock_guard<std::mutex> lock(g_callsLock);
    g_calls.push_back(std::move(entry));
    if (int(g_calls.size()) > kMaxReceivedCalls)
        g_calls.erase(g_calls.begin());
}

bool readable(const std::string& path)
{
    if (path.empty())
        return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

}  // namespace

ParfaitGlobalEnvBuilderBase::ParfaitGlobalEnvBuilderBase(std::int64_t appId) : m_appId(appId) {}

ParfaitGlobalEnvBuilderBase& ParfaitGlobalEnvBuilderBase::SetRootPathName(const char* value)
{
    receive("SetRootPathName", {text(value)});
    return *this;
}

ParfaitGlobalEnvBuilderBase& ParfaitGlobalEnvBuilderBase::SetHost(const char* value)
{
    m_host = text(value);
    receive("SetHost", {m_host});
    return *this;
}

ParfaitGlobalEnvBuilderBase& ParfaitGlobalEnvBuilderBase::SetDid(const char* value)
{
    receive("SetDid", {text(value)});
    return *this;
}

ParfaitGlobalEnvBuilderBase& ParfaitGlobalEnvBuilderBase::SetUid(const char* value)
{
    receive("SetUid", {text(value)});
    return *this;
}

ParfaitGlobalEnvBuilderBase& ParfaitGlobalEnvBuilderBase::SetAppVersion(const char* value)
{
    receive("SetAppVersion", {text(value)});
    return *this;
}

ParfaitGlobalEnvBuilderBase& ParfaitGlobalEnvBuilderBase::SetChannel(const char* value)
{
    receive("SetChannel", {text(value)});
    return *this;
}

ParfaitGlobalEnvBuilderBase& ParfaitGlobalEnvBuilderBase::SetSessionID(const char* value)
{
    receive("SetSessionID", {text(value)});
    return *this;
}

void ParfaitGlobalEnvBuilderBase::SetIsDebug(bool on)
{
    g_debug.store(on);
    receive("SetIsDebug", {on ? "true" : "false"});
}

bool ParfaitGlobalEnvBuilderBase::IsDebug()
{
    return g_debug.load();
}

ParfaitEnvBuilderBase::ParfaitEnvBuilderBase(std::int64_t appId, const char* /*kind*/) : m_appId(appId) {}

ParfaitEnvBuilderBase& ParfaitEnvBuilderBase::SetProcessName(const char* value)
{
    receive("SetProcessName", {text(value)});
    return *this;
}

ParfaitEnvBuilderBase& ParfaitEnvBuilderBase::SetPid(const char* value)
{
    receive("SetPid", {text(value)});
    return *this;
}

ParfaitRecorderBase::ParfaitRecorderBase(int /*interval*/, const char* name) : m_name(text(name)) {}

ParfaitRecorderBase& ParfaitRecorderBase::WriteCategory(const char* value)
{
    m_fields.push_back(text(value));
    return *this;
}

ParfaitRecorderBase& ParfaitRecorderBase::WriteMetric(const char* value)
{
    m_fields.push_back(text(value));
    return *this;
}

ParfaitRecorderBase& ParfaitRecorderBase::WriteExtra(const char* value)
{
    m_fields.push_back(text(value));
    return *this;
}

void ParfaitRecorderBase::DoRecord()
{
    std::vector<std::string> record{m_name};
    record.insert(record.end(), m_fields.begin(), m_fields.end());
    receive("DoRecord", record);
    m_fields.clear();
}

ParfaitLogRecorderBase::ParfaitLogRecorderBase(int /*interval*/, int /*level*/) {}

ParfaitLogRecorderBase& ParfaitLogRecorderBase::WriteCategory(const char* value)
{
    m_fields.push_back(text(value));
    return *this;
}

ParfaitLogRecorderBase& ParfaitLogRecorderBase::WriteLog(const char* value)
{
    m_fields.push_back(text(value));
    return *this;
}

void ParfaitLogRecorderBase::DoRecord()
{
    std::vector<std::string> record{"log"};
    record.insert(record.end(), m_fields.begin(), m_fields.end());
    receive("DoRecord", record);
    m_fields.clear();
}

bool ParfaitWrapperBase::InitGlobalEnv(const ParfaitGlobalEnvBuilderBase& builder)
{
    receive("InitGlobalEnv", {std::to_string(builder.appId())});
    m_globalEnv = true;
    return true;
}

bool ParfaitWrapperBase::InitInstanceEnv(const ParfaitEnvBuilderBase& /*builder*/)
{
    receive("InitInstanceEnv");
    m_instanceEnv = true;
    return true;
}

bool ParfaitWrapperBase::LaunchReport()
{
    receive("LaunchReport");
    return m_globalEnv && m_instanceEnv;
}

bool ParfaitWrapperBase::Upload()
{
    receive("Upload");
    return m_globalEnv && m_instanceEnv;
}

bool ParfaitWrapperBase::InitCrashServer(const char* path)
{
    receive("InitCrashServer", {text(path)});
    return !text(path).empty();
}

void ParfaitWrapperBase::AddCrashContext(const char* key, const char* value)
{
    receive("AddCrashContext", {text(key), text(value)});
}

void ParfaitWrapperBase::AddRecordContext(const char* key, const char* value)
{
    receive("AddRecordContext", {text(key), text(value)});
}

void ParfaitWrapperBase::RefreshCrashContextInCrashServer()
{
    receive("RefreshCrashContextInCrashServer");
}

ParfaitRecorderBase* ParfaitWrapperBase::CreateRecorder(int interval, const char* name)
{
    receive("CreateRecorder", {std::to_string(interval), text(name)});
    return new ParfaitRecorderBase(interval, name);
}

void ParfaitWrapperBase::DestroyRecorder(ParfaitRecorderBase* recorder)
{
    receive("DestroyRecorder");
    delete recorder;
}

ParfaitLogRecorderBase* ParfaitWrapperBase::CreateLogRecorder(int interval, int level)
{
    receive("CreateLogRecorder", {std::to_string(interval), std::to_string(level)});
    return new ParfaitLogRecorderBase(interval, level);
}

void ParfaitWrapperBase::DestroyLogRecorder(ParfaitLogRecorderBase* recorder)
{
    receive("DestroyLogRecorder");
    delete recorder;
}

void ParfaitWrapperBase::InitAlog(const char* first, const char* second)
{
    receive("InitAlog", {text(first), text(second)});
}

bool ParfaitWrapperBase::UploadAlogIfCrashed()
{
    receive("UploadAlogIfCrashed");
    return false;
}

void ParfaitWrapperBase::WriteAlog(const char* first, const char* second)
{
    receive("WriteAlog", {text(first), text(second)});
}

void ParfaitWrapperBase::UploadAlog(std::int64_t first, std::int64_t second)
{
    receive("UploadAlog", {std::to_string(first), std::to_string(second)});
}

void ParfaitWrapperBase::OpenCloudMessage(int interval)
{
    receive("OpenCloudMessage", {std::to_string(interval)});
}

void ParfaitWrapperBase::UploadCustomFile(const CustomFileUploadRequest& request)
{
    receive("UploadCustomFile", {std::to_string(request.kind), request.path, request.flag ? "true" : "false"});
    if (request.callback)
        request.callback(request.path.c_str(), readable(request.path));
}

ParfaitWrapperBase* CreateParfaitWrapper()
{
    if (g_failNextWrapper.exchange(false)) {
        receive("CreateParfaitWrapper", {"failed"});
        return nullptr;
    }
    receive("CreateParfaitWrapper");
    return new ParfaitWrapperBase;
}

void DestroyParfaitWrapper(ParfaitWrapperBase*& wrapper)
{
    receive("DestroyParfaitWrapper");
    delete wrapper;
    wrapper = nullptr;
}

ParfaitGlobalEnvBuilderBase* CreateParfaitGlobalEnvBuilder(std::int64_t appId)
{
    receive("CreateParfaitGlobalEnvBuilder", {std::to_string(appId)});
    return new ParfaitGlobalEnvBuilderBase(appId);
}

void DestroyParfaitGlobalEnvBuilder(ParfaitGlobalEnvBuilderBase*& builder)
{
    receive("DestroyParfaitGlobalEnvBuilder");
    delete builder;
    builder = nullptr;
}

ParfaitEnvBuilderBase* CreateParfaitEnvBuilder(std::int64_t appId, const char* kind)
{
    receive("CreateParfaitEnvBuilder", {std::to_string(appId), text(kind)});
    return new ParfaitEnvBuilderBase(appId, kind);
}

void DestroyParfaitEnvBuilder(ParfaitEnvBuilderBase*& builder)
{
    receive("DestroyParfaitEnvBuilder");
    delete builder;
    builder = nullptr;
}

std::vector<std::string> ReceivedCalls()
{
    std::lock_guard<std::mutex> lock(g_callsLock);
    return g_calls;
}

void ClearReceivedCalls()
{
    std::lock_guard<std::mutex> lock(g_callsLock);
    g_calls.clear();
}

void FailNextWrapperCreation()
{
    g_failNextWrapper.store(true);
}

}  // namespace parfait
