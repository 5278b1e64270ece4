#pragma once
// SVGAttributeMap: the attributes (or style values) of one element, keyed by
// vocabulary index (CSVGGlobal::getIndexByAttrName) and kept in ascending
// index order, as an ordered map would keep them. An element holds a few
// dozen entries at most and every load sets each of them: the entries lie
// in one sorted array, so setting or reading one costs no allocation of its
// own, where a tree map allocated a node per entry.
//
// The indices below kIndexed (the vocabulary's own names and the first
// names added to it) are also marked in a small set of bits kept with the
// map: whether such an index has an entry, and where it stands, is read
// from those bits without walking the entries (a fresh element's entries
// are mostly not in the cache yet). Other indices are searched for.
//
// Up to kOrdered entries, the entries stay where they were added and a
// small table lists them in index order: adding an entry in the middle
// moves a few bytes of that table instead of the texts after it (each
// load adds a path's entries in file order, not in index order). A map
// that grows past that keeps its entries themselves in index order.
//
// The entries of the maps a thread makes lie in blocks it fills in turn
// (see SVGBlockRoom): a load makes two or three maps for each of thousands
// of elements, which an allocation of their own each scattered.
//
// Unlike a tree map, adding an entry may move the others: references to
// values and iterators hold only until the next entry is added or
// removed. Values given to assign() and operator[] may be values of the
// same map.

#include "SVGBlockRoom.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class SVGAttributeMap {
public:
    using value_type = std::pair<int, std::wstring>;

    // The entries in index order: a position in that order.
    template <typename Map, typename Value>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SVGAttributeMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        Iterator(Map* map, size_t at) : m_map(map), m_at(at) {}
        // An iterator of a map is one of a const map as well.
        template <typename OtherMap, typename OtherValue>
        Iterator(const Iterator<OtherMap, OtherValue>& other) : m_map(other.m_map), m_at(other.m_at)
        {}

        reference operator*() const { return m_map->entryAt(m_at); }
        pointer operator->() const { return &m_map->entryAt(m_at); }
        Iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_at;
            return before;
        }
        // The entry `n` places on, and how many places lie between two.
        Iterator operator+(difference_type n) const
        {
            return Iterator(m_map, static_cast<size_t>(static_cast<difference_type>(m_at) + n));
        }
        difference_type operator-(const Iterator& other) const
        {
            return static_cast<difference_type>(m_at) - static_cast<difference_type>(other.m_at);
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const Iterator& other) const { return m_at != other.m_at; }

    private:
        template <typename, typename>
        friend class Iterator;
        friend class SVGAttributeMap;

        Map* m_map = nullptr;
        size_t m_at = 0;
    };
    using iterator = Iterator<SVGAttributeMap, value_type>;
    using const_iterator = Iterator<const SVGAttributeMap, const value_type>;

    SVGAttributeMap() = default;
    SVGAttributeMap(std::initializer_list<value_type> entries)
    {
        for (const value_type& e : entries)
            assign(e.first, e.second);
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, m_entries.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_entries.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool isEmpty() const { return m_entries.empty(); }
    void clear()
    {
        m_entries.clear();
        m_marks = Marks();
        m_sorted = false;
    }
    void reserve(size_t n) { m_entries.reserve(n); }
    // The array the entries lie in (null while there is none) and its bytes.
    const void* entriesData() const { return m_entries.empty() ? nullptr : m_entries.data(); }
    size_t entriesBytes() const { return m_entries.size() * sizeof(value_type); }

    iterator find(int key) { return iterator(this, findAt(key)); }
    const_iterator find(int key) const { return const_iterator(this, findAt(key)); }
    size_t count(int key) const { return find(key) != end() ? 1 : 0; }
    bool contains(int key) const { return find(key) != end(); }

    // The value of `key`, an empty entry being added first when there is
    // none.
    std::wstring& operator[](int key)
    {
        const Place at = placeOf(key);
        if (at.found)
            return entryAt(at.index).second;
        return addAt(at.index, key, std::wstring());
    }
    // Sets the value of `key`, adding the entry when there is none, and
    // answers the value stored (valid as references to values are).
    std::wstring& assign(int key, const std::wstring& value)
    {
        const Place at = placeOf(key);
        if (at.found)
            return entryAt(at.index).second = value;
        // Copied before the entries move: `value` may be one of them.
        std::wstring copy(value);
        return addAt(at.index, key, std::move(copy));
    }
    // As assign(key, value), a new entry's copy made with room for at
    // least `room` characters: a value known to be replaced by a longer
    // one soon takes it in place.
    std::wstring& assignWithRoom(int key, const std::wstring& value, size_t room)
    {
        const Place at = placeOf(key);
        if (at.found)
            return entryAt(at.index).second = value;
        std::wstring copy;
        copy.reserve(std::max(room, value.size()));
        copy.append(value);
        return addAt(at.index, key, std::move(copy));
    }
    std::wstring& assign(int key, std::wstring&& value)
    {
        const Place at = placeOf(key);
        if (at.found)
            return entryAt(at.index).second = std::move(value);
        return addAt(at.index, key, std::move(value));
    }
    // Gives `key` the `length` characters at `text` (which lie outside the
    // map) where it has no value or an empty one.
    void assignIfEmpty(int key, const wchar_t* text, size_t length)
    {
        const Place at = placeOf(key);
        if (!at.found)
            addAt(at.index, key, std::wstring(text, length));
        else if (std::wstring& value = entryAt(at.index).second; value.empty())
            value.assign(text, length);
    }
    const std::wstring& at(int key) const
    {
        const const_iterator it = find(key);
        if (it == end())
            throw std::out_of_range("SVGAttributeMap::at");
        return it->second;
    }
    // A copy of the value of `key`, an empty text when there is none.
    std::wstring value(int key) const
    {
        const const_iterator it = find(key);
        return it == end() ? std::wstring() : it->second;
    }
    // The value of `key` without a copy, or an empty text.
    const std::wstring& valueRef(int key) const
    {
        // A marked index is answered from its bits without the entries'
        // count.
        if (Marks::marked(key))
            return m_marks.has(key) ? entryAt(m_marks.rank(key)).second : kNone;
        const Place at = placeOfUnmarked(key);
        return at.found ? entryAt(at.index).second : kNone;
    }

    size_t erase(int key)
    {
        const iterator it = find(key);
        if (it == end())
            return 0;
        erase(it);
        return 1;
    }
    iterator erase(const_iterator it)
    {
        const size_t at = it.m_at;
        m_marks.forget(entryAt(at).first);
        if (m_sorted) {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
            return iterator(this, at);
        }
        // The last entry takes the place of the one removed.
        const size_t slot = m_order[at];
        const size_t last = m_entries.size() - 1;
        if (slot != last) {
            m_entries[slot] = std::move(m_entries[last]);
            *std::find(m_order, m_order + last + 1, static_cast<uint8_t>(last)) = static_cast<uint8_t>(slot);
        }
        m_entries.pop_back();
        std::copy(m_order + at + 1, m_order + last + 1, m_order + at);
        return iterator(this, at);
    }

    bool operator==(const SVGAttributeMap& other) const
    {
        return size() == other.size() && std::equal(begin(), end(), other.begin());
    }
    bool operator!=(const SVGAttributeMap& other) const { return !(*this == other); }

private:
    // The value of an index without an entry.
    static inline const std::wstring kNone;

    // The room of the entries, from the blocks of the thread that makes
    // or grows a map.
    template <typename T>
    struct Room {
        using value_type = T;
        Room() = default;
        template <typename U>
        Room(const Room<U>&)
        {}
        T* allocate(size_t n) { return static_cast<T*>(SVGBlockRoom::take(t_filling, n * sizeof(T), kShape)); }
        void deallocate(T* p, size_t n) { SVGBlockRoom::give(p, n * sizeof(T), kShape); }
        friend bool operator==(const Room&, const Room&) { return true; }
        friend bool operator!=(const Room&, const Room&) { return false; }
    };
    static constexpr SVGBlockRoom::Shape kShape{32768, alignof(value_type)};
    static inline thread_local SVGBlockRoom::Filling t_filling;
    using Entries = std::vector<value_type, Room<value_type>>;

    // Indices from 0 up to this one are marked in the bits.
    static constexpr int kIndexed = 256;
    // Up to this many entries a straight walk finds an unmarked index
    // faster than a binary search.
    static constexpr size_t kWalked = 24;
    // Room for the attributes a shape carries after its import, made at the
    // first entry instead of growing one by one.
    static constexpr size_t kFirstRoom = 8;
    // Up to this many entries, they stay in the order they were added.
    static constexpr size_t kOrdered = 32;

    // Which marked indices have an entry, how many entries stand before
    // each word of bits, and how many entries have a negative index (they
    // come first). The entries of marked indices follow those, and the
    // entries of indices from kIndexed on come last.
    struct Marks {
        static constexpr int kWords = kIndexed / 64;
        uint64_t bits[kWords] = {};
        uint8_t before[kWords] = {};
        uint32_t negative = 0;

        static bool marked(int key) { return key >= 0 && key < kIndexed; }
        static unsigned ones(uint64_t v)
        {
            // Counted without a processor instruction of its own, which
            // the oldest processors the program runs on lack.
            v = v - ((v >> 1) & 0x5555555555555555ULL);
            v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
            v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
            return static_cast<unsigned>((v * 0x0101010101010101ULL) >> 56);
        }
        bool has(int key) const { return (bits[key >> 6] >> (key & 63)) & 1; }
        // Where the entry of the marked index `key` stands or would stand.
        size_t rank(int key) const
        {
            const int word = key >> 6;
            const uint64_t below = (uint64_t(1) << (key & 63)) - 1;
            return negative + before[word] + ones(bits[word] & below);
        }
        // Entries of marked indices.
        size_t count() const { return before[kWords - 1] + ones(bits[kWords - 1]); }
        void note(int key)
        {
            if (key < 0) {
                ++negative;
            } else if (key < kIndexed) {
                bits[key >> 6] |= uint64_t(1) << (key & 63);
                addBefore(key >> 6, 1);
            }
        }
        void forget(int key)
        {
            if (key < 0) {
                --negative;
            } else if (key < kIndexed) {
                bits[key >> 6] &= ~(uint64_t(1) << (key & 63));
                addBefore(key >> 6, -1);
            }
        }
        // Adds `step` to the counts of the words after `word`, all in one
        // addition (a count stays below 256: no carry reaches the next).
        void addBefore(int word, int step)
        {
            static_assert(kWords == 4 && sizeof before == sizeof(uint32_t), "the counts are added as one word");
            const uint32_t ones = static_cast<uint32_t>(uint64_t(0x01010101) << (8 * (word + 1)));
            uint32_t counts;
            std::memcpy(&counts, before, sizeof counts);
            counts += static_cast<uint32_t>(step) * ones;
            std::memcpy(before, &counts, sizeof counts);
        }
    };

    struct Place {
        size_t index;
        bool found;
    };

    // The entry of `key` (where it stands or would go in).
    Place placeOf(int key) const
    {
        if (Marks::marked(key))
            return {m_marks.rank(key), m_marks.has(key)};
        return placeOfUnmarked(key);
    }
    Place placeOfUnmarked(int key) const
    {
        size_t first = key < 0 ? 0 : m_marks.negative + m_marks.count();
        size_t last = key < 0 ? m_marks.negative : m_entries.size();
        // Up to kWalked entries a straight walk, past that a binary search.
        if (last - first <= kWalked) {
            while (first != last && entryAt(first).first < key)
                ++first;
        } else {
            while (first < last) {
                const size_t middle = first + (last - first) / 2;
                if (entryAt(middle).first < key)
                    first = middle + 1;
                else
                    last = middle;
            }
        }
        return {first, first < m_entries.size() && entryAt(first).first == key};
    }
    // The position of the entry of `key`, or size() when there is none: a
    // marked index without an entry is answered from its bit alone.
    size_t findAt(int key) const
    {
        if (Marks::marked(key))
            return m_marks.has(key) ? m_marks.rank(key) : m_entries.size();
        const Place at = placeOfUnmarked(key);
        return at.found ? at.index : m_entries.size();
    }
    // The entry at `at` in index order.
    value_type& entryAt(size_t at) { return m_entries[m_sorted ? at : m_order[at]]; }
    const value_type& entryAt(size_t at) const { return m_entries[m_sorted ? at : m_order[at]]; }

    std::wstring& addAt(size_t index, int key, std::wstring&& value)
    {
        // The first entry makes room for more.
        if (m_entries.capacity() == 0)
            m_entries.reserve(kFirstRoom);
        const size_t count = m_entries.size();
        if (!m_sorted && count == kOrdered)
            sortEntries();
        m_marks.note(key);
        if (m_sorted)
            return m_entries.emplace(m_entries.begin() + static_cast<std::ptrdiff_t>(index), key, std::move(value))
                ->second;
        std::copy_backward(m_order + index, m_order + count, m_order + count + 1);
        m_order[index] = static_cast<uint8_t>(count);
        return m_entries.emplace_back(key, std::move(value)).second;
    }

    // The entries themselves go into index order, for good.
    void sortEntries()
    {
        Entries sorted;
        sorted.reserve(m_entries.size() * 2);
        for (size_t at = 0; at < m_entries.size(); ++at)
            sorted.push_back(std::move(m_entries[m_order[at]]));
        m_entries.swap(sorted);
        m_sorted = true;
    }

    Entries m_entries;
    Marks m_marks;
    // While the entries are not sorted: the place of each in m_entries, in
    // index order.
    uint8_t m_order[kOrdered] = {};
    bool m_sorted = false;
};
