#include "PropertiesNode.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace sensors_analytics {
namespace utils {

namespace {

struct ValueWriter {
    std::string& out;
    void operator()(const std::string& text) const { ObjectNode::appendQuoted(out, text); }
    void operator()(std::int64_t number) const { out += std::to_string(number); }
    void operator()(double number) const
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", number);
        out += buffer;
    }
    void operator()(bool flag) const { out += flag ? "true" : "false"; }
    void operator()(const std::vector<std::string>& list) const
    {
        out += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i)
                out += ',';
            ObjectNode::appendQuoted(out, list[i]);
        }
        out += ']';
    }
    void operator()(const ObjectNode::DateTime& time) const
    {
        const std::time_t seconds = static_cast<std::time_t>(time.msecsSinceEpoch / 1000);
        const int millis = static_cast<int>(time.msecsSinceEpoch % 1000);
        std::tm local{};
        localtime_r(&seconds, &local);
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                      millis < 0 ? 0 : millis);
        ObjectNode::appendQuoted(out, buffer);
    }
};

}  // namespace

void ObjectNode::appendQuoted(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void ObjectNode::appendJson(std::string& out, const Value& value)
{
    std::visit(ValueWriter{out}, value);
}

bool ObjectNode::isValidUtf8(const std::string& text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode.
        if ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000)
            || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

void ObjectNode::set(const std::string& key, Value value)
{
    for (auto& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(key, std::move(value));
}

bool ObjectNode::SetString(const std::string& key, const std::string& value)
{
    if (value.size() > kMaxStringBytes) {
        std::fprintf(stderr, "sensors_analytics: the value of property '%s' is longer than %zu bytes\n", key.c_str(),
                     kMaxStringBytes);
        return false;
    }
    if (!isValidUtf8(value)) {
        std::fprintf(stderr, "sensors_analytics: the value of property '%s' is not valid UTF-8\n", key.c_str());
        return false;
    }
    set(key, value);
    return true;
}

void ObjectNode::SetNumber(const std::string& key, std::int64_t value)
{
    set(key, value);
}
void ObjectNode::SetNumber(const std::string& key, double value)
{
    // JSON has no infinities and no NaN: such a record would be unreadable.
    if (!std::isfinite(value)) {
        std::fprintf(stderr, "sensors_analytics: the value of property '%s' is not a finite number\n", key.c_str());
        return;
    }
    set(key, value);
}
void ObjectNode::SetBool(const std::string& key, bool value)
{
    set(key, value);
}
bool ObjectNode::SetList(const std::string& key, const std::vector<std::string>& value)
{
    for (const std::string& entry : value) {
        if (entry.size() > kMaxStringBytes || !isValidUtf8(entry)) {
            std::fprintf(stderr,
                         "sensors_analytics: an entry of property '%s' is longer than %zu bytes or not valid UTF-8\n",
                         key.c_str(), kMaxStringBytes);
            return false;
        }
    }
    set(key, value);
    return true;
}
void ObjectNode::SetDateTime(const std::string& key, std::int64_t msecsSinceEpoch)
{
    set(key, DateTime{msecsSinceEpoch});
}

std::vector<std::string> ObjectNode::keys() const
{
    std::vector<std::string> list;
    list.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        list.push_back(entry.first);
    return list;
}

bool ObjectNode::contains(const std::string& key) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == key)
            return true;
    }
    return false;
}

ObjectNode::Value ObjectNode::value(const std::string& key) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    return Value();
}

bool ObjectNode::remove(const std::string& key)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->first == key) {
            m_entries.erase(it);
            return true;
        }
    }
    return false;
}

void ObjectNode::merge(const ObjectNode& other)
{
    for (const auto& entry : other.m_entries)
        set(entry.first, entry.second);
}

std::string ObjectNode::toJson() const
{
    std::string out = "{";
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (i)
            out += ',';
        appendQuoted(out, m_entries[i].first);
        out += ':';
        appendJson(out, m_entries[i].second);
    }
    out += '}';
    return out;
}

}  // namespace utils
}  // namespace sensors_analytics
