#pragma once
// Name-to-index dictionary of the SVG vocabulary tables (exact,
// case-sensitive). Hashed: every attribute read and write of the model looks
// its name up here.

#include <string>
#include <unordered_map>

class CStringHash
{
public:
    // Stores the index for the name (inserting it or replacing its index) and
    // makes the next index index + 1. Always true.
    bool AddHash(const std::wstring& name, int index)
    {
        m_entries[name] = index;
        m_nextIndex = index + 1;
        return true;
    }
    int GetNextIndex() const { return m_nextIndex; }
    // The stored index, or -1 when the name is absent.
    int FindIndex(const std::wstring& name) const
    {
        const auto it = m_entries.find(name);
        return it == m_entries.end() ? -1 : it->second;
    }
    int size() const { return static_cast<int>(m_entries.size()); }

private:
    int m_nextIndex = 0;
    std::unordered_map<std::wstring, int> m_entries;
};
