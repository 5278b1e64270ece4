#pragma once
// Name-to-index dictionary of the SVG vocabulary tables (exact,
// case-sensitive). Hashed: every attribute read and write of the model looks
// its name up here. A name is found from any run of characters, so a
// reader looks up the names in its text without copying them first.
//
// The table is open-addressed (linear probing, at most half full) over a
// short hash of the characters themselves: the names are a few characters
// long, and a look-up costs a handful of steps and no allocation.

#include <cstdint>
#include <cwchar>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class CStringHash {
public:
    CStringHash() = default;
    CStringHash(const CStringHash&) = delete;
    CStringHash& operator=(const CStringHash&) = delete;

    // Stores the index for the name (inserting it or replacing its index) and
    // makes the next index index + 1. Always true.
    bool AddHash(const std::wstring& name, int index)
    {
        const std::wstring_view key(name);
        const uint32_t hash = hashOf(key);
        if (Slot* slot = findSlot(key, hash)) {
            slot->index = index;
        } else {
            if (2 * (m_count + 1) > m_slots.size())
                grow();
            // The slots view the stored names, which never move.
            m_names.push_back(name);
            place(Slot{m_names.back().data(), m_names.back().size(), hash, index});
            ++m_count;
        }
        m_nextIndex = index + 1;
        return true;
    }
    int GetNextIndex() const { return m_nextIndex; }
    // The stored index, or -1 when the name is absent.
    int FindIndex(std::wstring_view name) const
    {
        const Slot* slot = findSlot(name, hashOf(name));
        return slot ? slot->index : -1;
    }
    int size() const { return static_cast<int>(m_count); }

private:
    struct Slot {
        const wchar_t* text = nullptr;  // null: an empty slot
        size_t length = 0;
        uint32_t hash = 0;
        int index = -1;
    };

    // FNV-1a over the character codes (the names are short).
    static uint32_t hashOf(std::wstring_view name)
    {
        uint32_t h = 2166136261u;
        for (const wchar_t c : name)
            h = (h ^ static_cast<uint32_t>(c)) * 16777619u;
        return h;
    }

    const Slot* findSlot(std::wstring_view name, uint32_t hash) const
    {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (!slot.text)
                return nullptr;
            if (slot.hash == hash && slot.length == name.size()
                && std::wmemcmp(slot.text, name.data(), name.size()) == 0)
                return &slot;
        }
    }
    Slot* findSlot(std::wstring_view name, uint32_t hash)
    {
        return const_cast<Slot*>(static_cast<const CStringHash*>(this)->findSlot(name, hash));
    }

    // Puts an entry of a name not in the table into its first free slot.
    void place(const Slot& entry)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = entry.hash & mask;
        while (m_slots[i].text)
            i = (i + 1) & mask;
        m_slots[i] = entry;
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.empty() ? 64 : 2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.text)
                place(slot);
    }

    int m_nextIndex = 0;
    size_t m_count = 0;
    std::deque<std::wstring> m_names;
    std::vector<Slot> m_slots;
};
