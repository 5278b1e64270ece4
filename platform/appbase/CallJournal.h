#pragma once
// The call journals that stand-ins of missing neighbours keep, so that
// tests can read what the program asked of them. In the
// running program they stay empty: nothing is recorded unless the process
// asks for it (the test programs do, with the environment variable
// DORVIK_RECORD_CALLS=1 or setRecording), and a journal keeps only its
// latest kMaxEntries entries, so none grows for the whole run.
//
// Journals are touched by the thread that owns their object; the switch is
// read once and may be flipped from any thread.

#include <atomic>
#include <utility>

namespace CallJournal {

constexpr int kMaxEntries = 2000;

// Whether journals record (DORVIK_RECORD_CALLS=1 at start, or setRecording).
bool recording();
void setRecording(bool on);

// Appends `entry` to `journal` (a QStringList, std::vector ...) when
// journals record, dropping the oldest entries beyond kMaxEntries.
template <typename Journal, typename Entry>
void record(Journal& journal, Entry&& entry)
{
    if (!recording())
        return;
    journal.push_back(std::forward<Entry>(entry));
    while (static_cast<int>(journal.size()) > kMaxEntries)
        journal.erase(journal.begin());
}

}  // namespace CallJournal
