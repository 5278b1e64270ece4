#pragma once

// The document's ids: for each id, the element it names (the id map) and
// whether it is taken (the id set), in one entry.
//
// Open addressing with linear probing over a flat array of (hash, entry
// number) slots: looking an id up reads one run of slots and reads an entry
// only where the hashes agree, where chained tables follow a pointer per
// entry of the bucket. Entries live in blocks (no allocation of their own)
// and keep their place until erased; an erased entry's place is reused.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class CSVGElement;

class CSVGIdTable {
public:
    struct Entry {
        std::wstring id;
        // The element the id names while `mapped` (it may be null), null
        // otherwise.
        CSVGElement* element = nullptr;
        bool mapped = false;
        bool held = false;

    private:
        friend class CSVGIdTable;
        bool live = false;
        uint32_t hash = 0;
        uint32_t index = 0;
    };

    // The entry of `id`, or null.
    const Entry* find(const std::wstring& id) const;
    Entry* find(const std::wstring& id) { return const_cast<Entry*>(static_cast<const CSVGIdTable*>(this)->find(id)); }
    // The entry of `id`, made (neither mapped nor held) when there is none.
    // References to entries stay valid until those entries are erased.
    Entry& get(const std::wstring& id);
    void erase(Entry& entry);
    void clear();
    // Makes room for `entries` entries in all.
    void reserve(size_t entries);
    size_t size() const { return m_size; }

    // Calls `f` with every entry; `f` may erase the entry it is given.
    template <typename F>
    void forEach(F&& f)
    {
        for (Entry& entry : m_entries)
            if (entry.live)
                f(entry);
    }
    template <typename F>
    void forEach(F&& f) const
    {
        for (const Entry& entry : m_entries)
            if (entry.live)
                f(entry);
    }

private:
    struct Slot {
        uint32_t hash = 0;
        // One more than the entry's index; 0 for an empty slot.
        uint32_t entry = 0;
    };
    static uint32_t hashOf(const std::wstring& id);
    // The slot of `hash` and `id`: the one holding it, or the empty one
    // where it would go.
    size_t probe(uint32_t hash, const std::wstring& id) const;
    void rehash(size_t count);

    std::vector<Slot> m_slots;
    std::deque<Entry> m_entries;
    std::vector<uint32_t> m_free;
    size_t m_size = 0;
};
