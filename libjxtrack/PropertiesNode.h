#pragma once
// The property node of an analytics event: an ordered map from key to a
// typed value (text, integer, floating number, boolean, list of texts).
// Setting a key that is present replaces its value in place; new keys go to
// the end, so the node keeps the order in which its properties were first set.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sensors_analytics {

class PropertiesNode
{
public:
    using Value = std::variant<std::string, std::int64_t, double, bool, std::vector<std::string>>;

    void SetString(const std::string& key, const std::string& value);
    void SetNumber(const std::string& key, std::int64_t value);
    void SetNumber(const std::string& key, int value) { SetNumber(key, std::int64_t(value)); }
    void SetNumber(const std::string& key, double value);
    void SetBool(const std::string& key, bool value);
    void SetList(const std::string& key, const std::vector<std::string>& value);

    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    // Keys in order.
    std::vector<std::string> keys() const;
    bool contains(const std::string& key) const;
    // The value of a key (a default Value, the empty text, when absent).
    Value value(const std::string& key) const;

    // Merges another node: its keys replace the same keys, other keys stay.
    void merge(const PropertiesNode& other);

    // Compact JSON object text, keys in order.
    std::string toJson() const;

private:
    void set(const std::string& key, Value value);

    std::vector<std::pair<std::string, Value>> m_entries;
};

}  // namespace sensors_analytics
