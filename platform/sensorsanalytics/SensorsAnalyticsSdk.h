#pragma once
// Our own analytics kit with the interface of the Sensors Analytics SDK that
// the analytics library (libjxtrack) stands on: one process-wide instance
// that keeps super properties, builds event, profile and sign-up records,
// queues them on disk and uploads them in batches through a sender that the
// library above provides (it owns the HTTP transport).
//
// Every operation is static and does nothing (false where it answers) while
// no instance exists: before a successful Init and after Shutdown.
//
// What this layer chooses where the kit's contract leaves it open:
// - Records are JSON objects: "type" ("track", "profile_set",
//   "track_signup"), "time" (milliseconds since the epoch; a "$time"
//   date-time property is taken out of the properties and used here),
//   "distinct_id", "properties" (super properties merged with the record's
//   own, which win; profile records carry their own alone; "$is_login_id":
//   true while the distinct id is a login id), "lib" ({"$lib": "cpp",
//   "$lib_version": "1.1.0", "$lib_method": "code"}), "identities"
//   ("$identity_anonymous_id" and "$identity_login_id" as far as known),
//   "_track_id" (a random number), "project" (a "$project" text property
//   taken out of the properties), "event" (events and the sign-up) and
//   "original_id" (the sign-up: the distinct id held before).
// - Names: an event name or property key must start with a letter, "$" or
//   "_", continue with letters, digits, "$" or "_", and hold at most 100
//   characters; a "$time" property must be a date-time and a "$project"
//   property a text. A record breaking these is refused whole with one line
//   on standard error. Super properties with such keys are left out one by
//   one (with a line each).
// - Ids: a distinct or login id must be non-empty, valid UTF-8 and at most
//   255 bytes; Init with a refused id makes no instance.
// - Queue: at most the given number of records wait (the oldest is dropped
//   when a new one would exceed it). They are kept in the staging file, one
//   compact JSON record per line, so unsent records survive a restart: Init
//   reads back what an earlier run left (the newest records up to the
//   limit). With records appended to disk (the default) each new record is
//   appended to the file at once; without, the file is brought up to date at
//   the end of every Flush and at Shutdown. The file is the owner's alone.
// - Flush sends the oldest records in batches of at most 30 ("[" + records
//   joined by "," + "]", no headers) until none is left or a batch fails;
//   a failed batch stays queued for the next Flush. Records added while a
//   batch is on its way are kept. Without a sender every Flush fails.
// - The console log (EnableLog) writes one line per accepted record to
//   standard error with its type and event name, never its properties.
// - One lock guards the whole instance; a Flush never holds it while a batch
//   is sent. Init seeds the C library's random generator (std::srand) with
//   the time in seconds; the "_track_id" numbers come from a generator of
//   the kit's own.

#include "PropertiesNode.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sensors_analytics {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Carries one batch to the collector; true when the collector received it.
class Sender {
public:
    virtual ~Sender();
    virtual bool Send(const std::string& data, const HeaderList& headers) = 0;
};

// Makes the sender for the collector URL given to Init.
using SenderFactory = std::function<std::unique_ptr<Sender>(const std::string& serverUrl)>;

class Sdk {
public:
    static constexpr int kFlushBatchSize = 30;
    static constexpr std::size_t kMaxNameLength = 100;
    static constexpr std::size_t kMaxIdLength = 255;

    // The sender factory that later Init calls use (the current instance
    // keeps its sender).
    static void SetSenderFactory(SenderFactory factory);

    // Creates the instance when distinctId is accepted and none exists;
    // true when an instance exists afterwards.
    static bool Init(const std::string& stagingFile, const std::string& serverUrl, const std::string& distinctId,
                     bool isLoginId, int maxStagingRecords);
    static void RegisterSuperProperties(const PropertiesNode& properties);
    // Removes every super property.
    static void ClearSuperProperties();
    static bool Track(const std::string& event);
    static bool Track(const std::string& event, const PropertiesNode& properties);
    static bool ProfileSet(const PropertiesNode& properties);
    static bool Login(const std::string& loginId);
    static void Identify(const std::string& id, bool isLoginId);
    // True when the queue ended empty.
    static bool Flush();
    static void EnableLog(bool on);
    static void AppendRecordsToDisk(bool on);
    // Brings the staging file up to date and destroys the instance.
    static void Shutdown();

    // What the instance holds (empty answers without one).
    static bool IsStarted();
    static std::string DistinctId();
    static bool IsLoginId();
    static PropertiesNode SuperProperties();
    // The queued records' JSON texts, oldest first.
    static std::vector<std::string> QueuedRecords();

    // Whether an event name or property key is accepted.
    static bool IsValidName(const std::string& name);
};

}  // namespace sensors_analytics
