#include "SVGIdTable.h"

#include <algorithm>
#include <cstring>

namespace {

// Characters per block of texts; a longer text than a quarter of it gets a
// block of its own.
constexpr size_t kBlock = 4096;
// Texts are packed anew once more than this many characters (and more than
// the live texts take) have been left unused since they last were.
constexpr size_t kUnusedBound = 4096;

// Rooms are made a little larger than their text, so that an erased
// entry's room also takes the next number of an id ("path_9", "path_10").
size_t roomFor(size_t length)
{
    return (length + 3) & ~size_t(3);
}

}  // namespace

uint32_t CSVGIdTable::hashOf(const std::wstring& id)
{
    // FNV-1a over the characters (ids are short: a few steps each, where
    // the library's hash of the bytes sets up a run of its own), its high
    // bits folded into the low ones that pick the slot.
    uint32_t h = 2166136261u;
    for (const wchar_t c : id)
        h = (h ^ static_cast<uint32_t>(c)) * 16777619u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    return h ^ (h >> 12);
}

size_t CSVGIdTable::probe(uint32_t hash, const std::wstring& id) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (!slot.entry || (slot.hash == hash && m_entries[slot.entry - 1].id() == id))
            return i;
    }
}

const CSVGIdTable::Entry* CSVGIdTable::find(const std::wstring& id) const
{
    if (m_size == 0)
        return nullptr;
    const Slot& slot = m_slots[probe(hashOf(id), id)];
    return slot.entry ? &m_entries[slot.entry - 1] : nullptr;
}

CSVGIdTable::Entry& CSVGIdTable::get(const std::wstring& id)
{
    // At most three quarters of the slots are taken: runs stay short.
    if ((m_size + 1) * 4 > m_slots.size() * 3)
        rehash(std::max<size_t>(16, m_slots.size() * 2));
    const uint32_t hash = hashOf(id);
    Slot& slot = m_slots[probe(hash, id)];
    if (slot.entry)
        return m_entries[slot.entry - 1];
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_entries.size());
        m_entries.emplace_back();
    }
    Entry& entry = m_entries[index];
    entry.element = nullptr;
    entry.mapped = false;
    entry.held = false;
    entry.live = true;
    entry.hash = hash;
    entry.index = index;
    // Live before its text is set: setting it may pack the live texts.
    setText(entry, id);
    slot.hash = hash;
    slot.entry = index + 1;
    ++m_size;
    return entry;
}

void CSVGIdTable::erase(Entry& entry)
{
    if (!entry.live)
        return;
    const size_t mask = m_slots.size() - 1;
    size_t i = entry.hash & mask;
    while (m_slots[i].entry != entry.index + 1)
        i = (i + 1) & mask;
    // The slots after it that may not stand past the gap move into it.
    for (size_t j = (i + 1) & mask; m_slots[j].entry; j = (j + 1) & mask) {
        const size_t home = m_slots[j].hash & mask;
        if (((j - home) & mask) >= ((j - i) & mask)) {
            m_slots[i] = m_slots[j];
            i = j;
        }
    }
    m_slots[i] = Slot();
    // The room of the id's text is kept for the entry's next use.
    m_used -= entry.length;
    m_unused += entry.room;
    entry.length = 0;
    entry.element = nullptr;
    entry.mapped = false;
    entry.held = false;
    entry.live = false;
    m_free.push_back(entry.index);
    --m_size;
}

void CSVGIdTable::clear()
{
    std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_entries.clear();
    m_free.clear();
    m_size = 0;
    m_blocks.clear();
    m_next = nullptr;
    m_left = 0;
    m_unused = 0;
    m_unusedPacked = 0;
    m_used = 0;
}

void CSVGIdTable::setText(Entry& entry, const std::wstring& id)
{
    const size_t length = id.size();
    // An entry made before has the room of its last text (erased entries
    // only are given a text anew); it takes that room again when it is
    // enough, or leaves it behind.
    if (length > entry.room) {
        const size_t room = roomFor(length);
        entry.text = takeRoom(room);
        entry.room = static_cast<uint32_t>(room);
    } else {
        m_unused -= entry.room;
    }
    if (length)
        std::memcpy(entry.text, id.data(), length * sizeof(wchar_t));
    entry.length = static_cast<uint32_t>(length);
    m_used += length;
    // Packing costs as much as the live texts take: it waits until at
    // least as much has been left unused since the last time.
    if (m_unused - m_unusedPacked > std::max(kUnusedBound, m_used))
        pack();
}

wchar_t* CSVGIdTable::takeRoom(size_t length)
{
    // Blocks are not cleared: every text is written before it is read.
    if (length > kBlock / 4) {
        m_blocks.emplace_back(new wchar_t[length]);
        return m_blocks.back().get();
    }
    if (length > m_left) {
        // The rest of the last block stays unused.
        m_unused += m_left;
        m_blocks.emplace_back(new wchar_t[kBlock]);
        m_next = m_blocks.back().get();
        m_left = kBlock;
    }
    wchar_t* at = m_next;
    m_next += length;
    m_left -= length;
    return at;
}

void CSVGIdTable::pack()
{
    std::vector<std::unique_ptr<wchar_t[]>> old;
    old.swap(m_blocks);
    m_next = nullptr;
    m_left = 0;
    m_unused = 0;
    for (Entry& entry : m_entries) {
        if (!entry.live) {
            // Erased entries take room again when they are reused.
            entry.text = nullptr;
            entry.room = 0;
            continue;
        }
        const size_t room = roomFor(entry.length);
        wchar_t* text = takeRoom(room);
        if (entry.length)
            std::memcpy(text, entry.text, entry.length * sizeof(wchar_t));
        entry.text = text;
        entry.room = static_cast<uint32_t>(room);
    }
    m_unusedPacked = m_unused;
}

void CSVGIdTable::reserve(size_t entries)
{
    size_t room = 16;
    while (room * 3 < entries * 4)
        room *= 2;
    if (room > m_slots.size())
        rehash(room);
}

void CSVGIdTable::rehash(size_t count)
{
    m_slots.assign(count, Slot());
    const size_t mask = count - 1;
    for (const Entry& entry : m_entries) {
        if (!entry.live)
            continue;
        size_t i = entry.hash & mask;
        while (m_slots[i].entry)
            i = (i + 1) & mask;
        m_slots[i] = Slot{entry.hash, entry.index + 1};
    }
}
