// Reference-counted values of our report client.

#include "sentry_internal.h"
#include "sentry_inspection.h"

#include <QJsonArray>
#include <QJsonObject>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

struct sentry_value_node_s {
    std::atomic<int> refs{1};
    sentry_value_type_t type = SENTRY_VALUE_TYPE_NULL;
    bool boolean = false;
    int32_t int32 = 0;
    double number = 0.0;
    std::string text;
    std::vector<sentry_value_t> items;
    std::vector<std::pair<std::string, sentry_value_t>> members;  // in insertion order
};

namespace {

std::atomic<int> g_liveValues{0};

sentry_value_t make(sentry_value_type_t type)
{
    auto* node = new sentry_value_node_s;
    node->type = type;
    ++g_liveValues;
    return sentry_value_t{node};
}

void release(sentry_value_t value)
{
    sentry_value_node_s* node = value._node;
    if (!node || --node->refs > 0)
        return;
    for (sentry_value_t item : node->items)
        release(item);
    for (auto& member : node->members)
        release(member.second);
    delete node;
    --g_liveValues;
}

}  // namespace

namespace sentryinspection {

int liveValueCount()
{
    return g_liveValues.load();
}

namespace detail {

QJsonValue toJson(sentry_value_t value)
{
    const sentry_value_node_s* node = value._node;
    if (!node)
        return QJsonValue(QJsonValue::Null);
    switch (node->type) {
    case SENTRY_VALUE_TYPE_NULL: return QJsonValue(QJsonValue::Null);
    case SENTRY_VALUE_TYPE_BOOL: return QJsonValue(node->boolean);
    case SENTRY_VALUE_TYPE_INT32: return QJsonValue(node->int32);
    case SENTRY_VALUE_TYPE_DOUBLE: return QJsonValue(node->number);
    case SENTRY_VALUE_TYPE_STRING: return QJsonValue(QString::fromStdString(node->text));
    case SENTRY_VALUE_TYPE_LIST: {
        QJsonArray array;
        for (sentry_value_t item : node->items)
            array.append(toJson(item));
        return array;
    }
    case SENTRY_VALUE_TYPE_OBJECT: {
        QJsonObject object;
        for (const auto& member : node->members)
            object.insert(QString::fromStdString(member.first), toJson(member.second));
        return object;
    }
    }
    return QJsonValue(QJsonValue::Null);
}

}  // namespace detail
}  // namespace sentryinspection

using sentryinspection::detail::journal;

extern "C" {

sentry_value_t sentry_value_new_null(void)
{
    journal("sentry_value_new_null");
    return sentry_value_t{nullptr};
}

sentry_value_t sentry_value_new_bool(int value)
{
    journal("sentry_value_new_bool");
    sentry_value_t v = make(SENTRY_VALUE_TYPE_BOOL);
    v._node->boolean = value != 0;
    return v;
}

sentry_value_t sentry_value_new_int32(int32_t value)
{
    journal("sentry_value_new_int32");
    sentry_value_t v = make(SENTRY_VALUE_TYPE_INT32);
    v._node->int32 = value;
    return v;
}

sentry_value_t sentry_value_new_double(double value)
{
    journal("sentry_value_new_double");
    sentry_value_t v = make(SENTRY_VALUE_TYPE_DOUBLE);
    v._node->number = value;
    return v;
}

sentry_value_t sentry_value_new_string(const char* value)
{
    journal("sentry_value_new_string");
    if (!value)
        return sentry_value_t{nullptr};
    sentry_value_t v = make(SENTRY_VALUE_TYPE_STRING);
    v._node->text = value;
    return v;
}

sentry_value_t sentry_value_new_list(void)
{
    journal("sentry_value_new_list");
    return make(SENTRY_VALUE_TYPE_LIST);
}

sentry_value_t sentry_value_new_object(void)
{
    journal("sentry_value_new_object");
    return make(SENTRY_VALUE_TYPE_OBJECT);
}

sentry_value_t sentry_value_new_event(void)
{
    journal("sentry_value_new_event");
    return make(SENTRY_VALUE_TYPE_OBJECT);
}

void sentry_value_incref(sentry_value_t value)
{
    if (value._node)
        ++value._node->refs;
}

void sentry_value_decref(sentry_value_t value)
{
    release(value);
}

sentry_value_type_t sentry_value_get_type(sentry_value_t value)
{
    return value._node ? value._node->type : SENTRY_VALUE_TYPE_NULL;
}

int sentry_value_is_null(sentry_value_t value)
{
    return sentry_value_get_type(value) == SENTRY_VALUE_TYPE_NULL ? 1 : 0;
}

int sentry_value_set_by_key(sentry_value_t value, const char* key, sentry_value_t v)
{
    journal("sentry_value_set_by_key");
    sentry_value_node_s* node = value._node;
    // A value put into itself would keep itself alive forever.
    if (!node || node->type != SENTRY_VALUE_TYPE_OBJECT || !key || v._node == node) {
        release(v);
        return 1;
    }
    for (auto& member : node->members) {
        if (member.first == key) {
            release(member.second);
            member.second = v;
            return 0;
        }
    }
    node->members.emplace_back(key, v);
    return 0;
}

int sentry_value_append(sentry_value_t value, sentry_value_t v)
{
    journal("sentry_value_append");
    sentry_value_node_s* node = value._node;
    if (!node || node->type != SENTRY_VALUE_TYPE_LIST || v._node == node) {
        release(v);
        return 1;
    }
    node->items.push_back(v);
    return 0;
}

}  // extern "C"
