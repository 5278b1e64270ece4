#include "PropertiesNode.h"

#include <cstdio>

namespace sensors_analytics {

namespace {

void appendQuoted(std::string& out, const std::string& text)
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

struct ValueWriter {
    std::string& out;
    void operator()(const std::string& text) const { appendQuoted(out, text); }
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
            appendQuoted(out, list[i]);
        }
        out += ']';
    }
};

}  // namespace

void PropertiesNode::set(const std::string& key, Value value)
{
    for (auto& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(key, std::move(value));
}

void PropertiesNode::SetString(const std::string& key, const std::string& value) { set(key, value); }
void PropertiesNode::SetNumber(const std::string& key, std::int64_t value) { set(key, value); }
void PropertiesNode::SetNumber(const std::string& key, double value) { set(key, value); }
void PropertiesNode::SetBool(const std::string& key, bool value) { set(key, value); }
void PropertiesNode::SetList(const std::string& key, const std::vector<std::string>& value) { set(key, value); }

std::vector<std::string> PropertiesNode::keys() const
{
    std::vector<std::string> list;
    list.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        list.push_back(entry.first);
    return list;
}

bool PropertiesNode::contains(const std::string& key) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == key)
            return true;
    }
    return false;
}

PropertiesNode::Value PropertiesNode::value(const std::string& key) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    return Value();
}

void PropertiesNode::merge(const PropertiesNode& other)
{
    for (const auto& entry : other.m_entries)
        set(entry.first, entry.second);
}

std::string PropertiesNode::toJson() const
{
    std::string out = "{";
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (i)
            out += ',';
        appendQuoted(out, m_entries[i].first);
        out += ':';
        std::visit(ValueWriter{out}, m_entries[i].second);
    }
    out += '}';
    return out;
}

}  // namespace sensors_analytics
