#pragma once
// Name-to-index dictionary of the SVG vocabulary tables (exact,
// case-sensitive). Hashed: every attribute read and write of the model looks
// its name up here. A name is found from any run of characters, so a
// reader looks up the names in its text without copying them first.

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

class CStringHash {
public:
    CStringHash() = default;
    CStringHash(const CStringHash&) = delete;
    CStringHash& operator=(const CStringHash&) = delete;

    // Stores the index for the name (inserting it or replacing its index) and
    // makes the next index index + 1. Always true.
    bool AddHash(const std::wstring& name, int index)
    {
        const auto it = m_entries.find(std::wstring_view(name));
        if (it != m_entries.end()) {
            it->second = index;
        } else {
            // The keys view the stored names, which never move.
            m_names.push_back(name);
            m_entries.emplace(std::wstring_view(m_names.back()), index);
        }
        m_nextIndex = index + 1;
        return true;
    }
    int GetNextIndex() const { return m_nextIndex; }
    // The stored index, or -1 when the name is absent.
    int FindIndex(std::wstring_view name) const
    {
        const auto it = m_entries.find(name);
        return it == m_entries.end() ? -1 : it->second;
    }
    int size() const { return static_cast<int>(m_entries.size()); }

private:
    int m_nextIndex = 0;
    std::deque<std::wstring> m_names;
    std::unordered_map<std::wstring_view, int> m_entries;
};
