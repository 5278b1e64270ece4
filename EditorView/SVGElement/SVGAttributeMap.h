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
// Unlike a tree map, adding an entry moves the others: references to values
// and iterators hold only until the next entry is added or removed. Values
// given to assign() and operator[] may be values of the same map.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class SVGAttributeMap {
public:
    using value_type = std::pair<int, std::wstring>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    SVGAttributeMap() = default;
    SVGAttributeMap(std::initializer_list<value_type> entries)
    {
        for (const value_type& e : entries)
            assign(e.first, e.second);
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    const_iterator cbegin() const { return m_entries.begin(); }
    const_iterator cend() const { return m_entries.end(); }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool isEmpty() const { return m_entries.empty(); }
    void clear()
    {
        m_entries.clear();
        m_marks = Marks();
    }
    void reserve(size_t n) { m_entries.reserve(n); }

    iterator find(int key) { return m_entries.begin() + static_cast<std::ptrdiff_t>(findAt(key)); }
    const_iterator find(int key) const { return m_entries.begin() + static_cast<std::ptrdiff_t>(findAt(key)); }
    size_t count(int key) const { return find(key) != end() ? 1 : 0; }
    bool contains(int key) const { return find(key) != end(); }

    // The value of `key`, an empty entry being added first when there is
    // none.
    std::wstring& operator[](int key)
    {
        const Place at = placeOf(key);
        if (at.found)
            return m_entries[at.index].second;
        return addAt(at.index, key, std::wstring());
    }
    // Sets the value of `key`, adding the entry when there is none, and
    // answers the value stored (valid as references to values are).
    std::wstring& assign(int key, const std::wstring& value)
    {
        const Place at = placeOf(key);
        if (at.found)
            return m_entries[at.index].second = value;
        // Copied before the entries move: `value` may be one of them.
        std::wstring copy(value);
        return addAt(at.index, key, std::move(copy));
    }
    std::wstring& assign(int key, std::wstring&& value)
    {
        const Place at = placeOf(key);
        if (at.found)
            return m_entries[at.index].second = std::move(value);
        return addAt(at.index, key, std::move(value));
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
        static const std::wstring none;
        const size_t at = findAt(key);
        return at == m_entries.size() ? none : m_entries[at].second;
    }

    size_t erase(int key)
    {
        const iterator it = find(key);
        if (it == m_entries.end())
            return 0;
        erase(it);
        return 1;
    }
    iterator erase(const_iterator it)
    {
        m_marks.forget(it->first);
        return m_entries.erase(it);
    }

    bool operator==(const SVGAttributeMap& other) const { return m_entries == other.m_entries; }
    bool operator!=(const SVGAttributeMap& other) const { return m_entries != other.m_entries; }

private:
    // Indices from 0 up to this one are marked in the bits.
    static constexpr int kIndexed = 256;
    // Up to this many entries a straight walk finds an unmarked index
    // faster than a binary search.
    static constexpr size_t kWalked = 24;
    // Room for the attributes a shape carries after its import, made at the
    // first entry instead of growing one by one.
    static constexpr size_t kFirstRoom = 8;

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
                for (int w = (key >> 6) + 1; w < kWords; ++w)
                    ++before[w];
            }
        }
        void forget(int key)
        {
            if (key < 0) {
                --negative;
            } else if (key < kIndexed) {
                bits[key >> 6] &= ~(uint64_t(1) << (key & 63));
                for (int w = (key >> 6) + 1; w < kWords; ++w)
                    --before[w];
            }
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
        const size_t first = key < 0 ? 0 : m_marks.negative + m_marks.count();
        const size_t last = key < 0 ? m_marks.negative : m_entries.size();
        const auto begin = m_entries.begin();
        const size_t at = static_cast<size_t>(
            lowerBound(begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(last), key)
            - begin);
        return {at, at < m_entries.size() && m_entries[at].first == key};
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
    std::wstring& addAt(size_t index, int key, std::wstring&& value)
    {
        // The first entry makes room for more.
        if (m_entries.capacity() == 0)
            m_entries.reserve(kFirstRoom);
        std::wstring& added =
            m_entries.emplace(m_entries.begin() + static_cast<std::ptrdiff_t>(index), key, std::move(value))->second;
        m_marks.note(key);
        return added;
    }

    template <typename It>
    static It lowerBound(It first, It last, int key)
    {
        if (static_cast<size_t>(last - first) <= kWalked) {
            while (first != last && first->first < key)
                ++first;
            return first;
        }
        return std::lower_bound(first, last, key, [](const value_type& e, int k) { return e.first < k; });
    }

    std::vector<value_type> m_entries;
    Marks m_marks;
};
