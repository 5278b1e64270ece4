#pragma once
// Property nodes of the analytics kit: an ordered map from key to a typed
// value (text, integer, floating number, boolean, list of texts, date-time).
// Setting a key that is present replaces its value in place; new keys go to
// the end, so a node keeps the order in which its properties were first set.
//
// What this layer chooses where the kit's contract leaves it open:
// - SetString refuses, with one line on the standard error stream, a value
//   longer than 8192 bytes or one that is not valid UTF-8, SetList a list
//   with such an entry and SetNumber a floating number that is not finite
//   (JSON has none); the key then keeps its previous value or stays absent.
//   The other setters take any value.
// - Nested objects are not offered: no caller sets one.
// - toJson writes compact JSON in key order; a date-time is written as the
//   text "yyyy-MM-dd HH:mm:ss.zzz" in local time, floating numbers with 17
//   significant digits.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sensors_analytics {

namespace utils {

class ObjectNode {
public:
    // A point in time, in milliseconds since the Unix epoch.
    struct DateTime {
        std::int64_t msecsSinceEpoch = 0;
        bool operator==(const DateTime& other) const { return msecsSinceEpoch == other.msecsSinceEpoch; }
        bool operator!=(const DateTime& other) const { return !(*this == other); }
    };
    using Value = std::variant<std::string, std::int64_t, double, bool, std::vector<std::string>, DateTime>;

    static constexpr std::size_t kMaxStringBytes = 8192;

    // False (and a line on standard error) when the value is refused.
    bool SetString(const std::string& key, const std::string& value);
    void SetNumber(const std::string& key, std::int64_t value);
    void SetNumber(const std::string& key, int value) { SetNumber(key, std::int64_t(value)); }
    void SetNumber(const std::string& key, double value);
    void SetBool(const std::string& key, bool value);
    bool SetList(const std::string& key, const std::vector<std::string>& value);
    void SetDateTime(const std::string& key, std::int64_t msecsSinceEpoch);

    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    // Keys in order.
    std::vector<std::string> keys() const;
    bool contains(const std::string& key) const;
    // The value of a key (a default Value, the empty text, when absent).
    Value value(const std::string& key) const;
    // Removes the key; false when it was absent.
    bool remove(const std::string& key);
    void clear() { m_entries.clear(); }

    // Merges another node: its keys replace the same keys, other keys stay.
    void merge(const ObjectNode& other);

    // Compact JSON object text, keys in order.
    std::string toJson() const;
    // Appends the JSON text of one value / one quoted string to out.
    static void appendJson(std::string& out, const Value& value);
    static void appendQuoted(std::string& out, const std::string& text);
    // Whether the bytes are valid UTF-8.
    static bool isValidUtf8(const std::string& text);

private:
    void set(const std::string& key, Value value);

    std::vector<std::pair<std::string, Value>> m_entries;
};

}  // namespace utils

// The properties of one event, profile record or super-property set.
class PropertiesNode : public utils::ObjectNode {};

}  // namespace sensors_analytics
