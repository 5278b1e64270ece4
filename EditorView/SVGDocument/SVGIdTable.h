#pragma once

// The document's ids: for each id, the element it names (the id map) and
// whether it is taken (the id set), in one entry.
//
// Open addressing with linear probing over a flat array of (hash, entry
// number) slots: looking an id up reads one run of slots and reads an entry
// only where the hashes agree, where chained tables follow a pointer per
// entry of the bucket. Entries live in blocks (no allocation of their own)
// and keep their place until erased; an erased entry's place is reused.
// The ids' texts lie one after another in large blocks of characters kept
// by the table (no allocation per id); an erased entry keeps the room of
// its text for the next id it takes, and the texts are packed anew once
// more room is left unused than the live texts take.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CSVGElement;

class CSVGIdTable {
public:
    struct Entry {
        // The id's text, valid until the table next adds an entry.
        std::wstring_view id() const { return std::wstring_view(text, length); }
        // The element the id names while `mapped` (it may be null), null
        // otherwise.
        CSVGElement* element = nullptr;
        bool mapped = false;
        bool held = false;
        // The reading of SVG text that mapped the id (CSVGDocument's count
        // of them), 0 for an id mapped otherwise.
        uint32_t reading = 0;

    private:
        friend class CSVGIdTable;
        bool live = false;
        uint32_t hash = 0;
        uint32_t index = 0;
        wchar_t* text = nullptr;
        uint32_t length = 0;
        // The characters the text's place holds.
        uint32_t room = 0;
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
    // Gives `entry` the text `id`, in its own room when that is enough.
    void setText(Entry& entry, const std::wstring& id);
    // Room for `length` characters in the blocks.
    wchar_t* takeRoom(size_t length);
    // Moves the live texts into fresh blocks, one after another.
    void pack();
    // The slot of `hash` and `id`: the one holding it, or the empty one
    // where it would go.
    size_t probe(uint32_t hash, const std::wstring& id) const;
    void rehash(size_t count);

    std::vector<Slot> m_slots;
    std::deque<Entry> m_entries;
    std::vector<uint32_t> m_free;
    size_t m_size = 0;
    // The blocks of characters; texts are placed at the end of the last
    // one (a long text gets a block of its own).
    std::vector<std::unique_ptr<wchar_t[]>> m_blocks;
    wchar_t* m_next = nullptr;
    size_t m_left = 0;
    // Characters of the blocks in no live entry's room (rooms of erased
    // entries, ends of blocks), that many right after the last packing,
    // and the characters of the live texts.
    size_t m_unused = 0;
    size_t m_unusedPacked = 0;
    size_t m_used = 0;
};
