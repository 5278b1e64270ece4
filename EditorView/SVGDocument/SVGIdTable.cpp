#include "SVGIdTable.h"

#include <algorithm>
#include <functional>

uint32_t CSVGIdTable::hashOf(const std::wstring& id)
{
    const size_t h = std::hash<std::wstring>{}(id);
    return static_cast<uint32_t>(h ^ (static_cast<uint64_t>(h) >> 32));
}

size_t CSVGIdTable::probe(uint32_t hash, const std::wstring& id) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (!slot.entry || (slot.hash == hash && m_entries[slot.entry - 1].id == id))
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
    entry.id.assign(id);
    entry.element = nullptr;
    entry.mapped = false;
    entry.held = false;
    entry.live = true;
    entry.hash = hash;
    entry.index = index;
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
    // The id's text is kept for the entry's next use.
    entry.id.clear();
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
