#pragma once
// SVGAttributeMap: the attributes (or style values) of one element, keyed by
// vocabulary index (CSVGGlobal::getIndexByAttrName) and kept in ascending
// index order, as an ordered map would keep them. An element holds a few
// dozen entries at most and every load sets each of them: the entries lie
// in one sorted array, so setting or reading one costs a short search and
// no allocation of its own, where a tree map allocated a node per entry.
//
// Unlike a tree map, adding an entry moves the others: references to values
// and iterators hold only until the next entry is added or removed. Values
// given to assign() and operator[] may be values of the same map.

#include <algorithm>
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
    void clear() { m_entries.clear(); }
    void reserve(size_t n) { m_entries.reserve(n); }

    iterator find(int key)
    {
        const iterator it = lowerBound(key);
        return it != m_entries.end() && it->first == key ? it : m_entries.end();
    }
    const_iterator find(int key) const
    {
        const const_iterator it = lowerBound(key);
        return it != m_entries.end() && it->first == key ? it : m_entries.end();
    }
    size_t count(int key) const { return find(key) != end() ? 1 : 0; }
    bool contains(int key) const { return find(key) != end(); }

    // The value of `key`, an empty entry being added first when there is
    // none.
    std::wstring& operator[](int key)
    {
        const iterator it = lowerBound(key);
        if (it != m_entries.end() && it->first == key)
            return it->second;
        return m_entries.emplace(roomAt(it), key, std::wstring())->second;
    }
    // Sets the value of `key`, adding the entry when there is none, and
    // answers the value stored (valid as references to values are).
    std::wstring& assign(int key, const std::wstring& value)
    {
        const iterator it = lowerBound(key);
        if (it != m_entries.end() && it->first == key) {
            it->second = value;
            return it->second;
        }
        // Copied before the entries move: `value` may be one of them.
        std::wstring copy(value);
        return m_entries.emplace(roomAt(it), key, std::move(copy))->second;
    }
    std::wstring& assign(int key, std::wstring&& value)
    {
        const iterator it = lowerBound(key);
        if (it != m_entries.end() && it->first == key) {
            it->second = std::move(value);
            return it->second;
        }
        return m_entries.emplace(roomAt(it), key, std::move(value))->second;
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
        const const_iterator it = find(key);
        return it == end() ? none : it->second;
    }

    size_t erase(int key)
    {
        const iterator it = find(key);
        if (it == m_entries.end())
            return 0;
        m_entries.erase(it);
        return 1;
    }
    iterator erase(const_iterator it) { return m_entries.erase(it); }

    bool operator==(const SVGAttributeMap& other) const { return m_entries == other.m_entries; }
    bool operator!=(const SVGAttributeMap& other) const { return m_entries != other.m_entries; }

private:
    // Up to this many entries a straight walk finds a key faster than a
    // binary search.
    static constexpr size_t kWalked = 24;
    // Room for the attributes a shape carries after its import, made at the
    // first entry instead of growing one by one.
    static constexpr size_t kFirstRoom = 8;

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
    iterator lowerBound(int key) { return lowerBound(m_entries.begin(), m_entries.end(), key); }
    // Where an entry goes in at `it`: the first entry makes room for more.
    iterator roomAt(iterator it)
    {
        if (m_entries.capacity() != 0)
            return it;
        m_entries.reserve(kFirstRoom);
        return m_entries.begin();  // an array without room is empty
    }
    const_iterator lowerBound(int key) const { return lowerBound(m_entries.begin(), m_entries.end(), key); }

    std::vector<value_type> m_entries;
};
