#ifndef DORVIK_CRASHBRIDGE_H
#define DORVIK_CRASHBRIDGE_H
/*
 * The crash and log reporting bridge, libcrashbridge.so: a flat interface,
 * most of it with C linkage, over the crash and log reporting kit (Parfait).
 * A host starts the kit with one configuration record, starts crash
 * monitoring, adds context, writes custom events and logs through two
 * recorders made on first use, drives the alog, opens the cloud message
 * channel and uploads files. The bridge reports its outcome as plain lines on
 * standard output; nothing allocated crosses the interface.
 *
 * Lifecycle: empty until InitParfaitSDK succeeds (calls that need the kit do
 * nothing, the two start-up calls print their "lack of necessary
 * parameters" line); started; empty again after DestroyParfaitSDK. Each
 * recorder is made once per process, on the first write of its kind while
 * the kit runs; after DestroyParfaitSDK writes of a kind already written are
 * skipped. Start-up and teardown must not overlap other calls.
 */

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ParfaitConfig {
    const char* host;         /* required */
    int32_t appId;            /* required, not 0 */
    const char* rootPathName; /* passed on as it is */
    const char* did;          /* required */
    const char* uid;          /* null: empty */
    const char* appVersion;   /* null: empty */
    const char* channel;      /* null: empty */
    const char* sessionId;    /* null: empty */
    const char* processName;  /* required */
    const char* pid;          /* required */
} ParfaitConfig;

bool InitParfaitSDK(ParfaitConfig config);
void DestroyParfaitSDK(void);
void EnableParfaitDebugMode(bool on);
bool InitCrashMonitor(const char* path);
void AddCrashContext(const char* key, const char* value);
void FlushCrashContext(void);
void AddRecordContext(const char* key, const char* value);
void WriteACustomEvent(const char* category, const char* metric, const char* extra);
void WriteACustomLog(const char* category, const char* log);
void WriteAlog(const char* first, const char* second);
void UploadAlog(int64_t first, int64_t second);
void OpenCloudMessage(void);
void UploadCustomFile(const char* path);

#ifdef __cplusplus
}

/* The building blocks, exported with C++ names. */
void InitAlog(const char* first, const char* second);
void InitParfaitGlobalEnv(const ParfaitConfig& config);
void InitParfaitInstanceEnv(const ParfaitConfig& config);
void CreateEventRecorder();
void CreateLogRecorder();
void DestroyEventRecorder();
void DestroyLogRecorder();
void PostInitActions(bool success);
void GetFileUploadRes(const char* path, bool success);
#endif

#endif
