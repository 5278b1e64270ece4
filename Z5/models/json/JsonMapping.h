#pragma once
// The record mapper behind the label document (see LabelInfo.h for the rules).
//
// Writer appends members in the order they are given, pretty-printed, with
// numbers in their shortest round-trip form; it throws std::domain_error for a
// number JSON cannot hold (NaN, infinity). Reader reads one member at a time
// from a parsed object and remembers the first type error with the member's
// path; once it failed, further reads do nothing.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace CanvasJson {
namespace detail {

class Writer {
public:
    void beginObject();
    void endObject();
    void key(const char* name);
    void value(int v);
    void value(qint64 v);
    void value(double v);
    void value(float v);
    void value(bool v);
    void value(const QString& v);
    const std::string& text() const { return m_out; }

    template <typename T>
    void member(const char* name, const T& v)
    {
        key(name);
        writeValue(v);
    }
    template <typename T>
    void member(const char* name, const std::optional<T>& v)
    {
        if (!v)
            return;
        key(name);
        writeValue(*v);
    }

private:
    template <typename T>
    void writeValue(const T& v)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
            value(v);
        } else {
            beginObject();
            v.write(*this);
            endObject();
        }
    }
    template <typename T>
    void writeValue(const std::vector<T>& list)
    {
        beginArray();
        for (const T& item : list) {
            separate();
            writeValue(item);
        }
        endArray();
    }
    void beginArray();
    void endArray();
    void separate();
    void newline();

    std::string m_out;
    // Per open object or array: whether a member or element was written.
    std::vector<bool> m_started;
    bool m_afterKey = false;
};

class Reader {
public:
    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }

    void field(const QJsonObject& o, const char* key, int& v) { readNumber(o, key, v); }
    void field(const QJsonObject& o, const char* key, qint64& v) { readNumber(o, key, v); }
    void field(const QJsonObject& o, const char* key, double& v);
    void field(const QJsonObject& o, const char* key, float& v);
    void field(const QJsonObject& o, const char* key, bool& v);
    void field(const QJsonObject& o, const char* key, QString& v);

    template <typename T>
    void field(const QJsonObject& o, const char* key, T& record)
    {
        QJsonValue value;
        if (!take(o, key, &value))
            return;
        if (!value.isObject())
            return fail("expected an object", key);
        enter(key);
        record.read(value.toObject(), *this);
        leave();
    }

    template <typename T>
    void field(const QJsonObject& o, const char* key, std::optional<T>& v)
    {
        if (failed() || !o.contains(QLatin1String(key)))
            return;
        if (o.value(QLatin1String(key)).isNull()) {
            v.reset();
            return;
        }
        T value{};
        field(o, key, value);
        if (!failed())
            v = value;
    }

    template <typename T>
    void field(const QJsonObject& o, const char* key, std::vector<T>& list)
    {
        QJsonValue value;
        if (!take(o, key, &value))
            return;
        if (!value.isArray())
            return fail("expected a list", key);
        list.clear();
        const QJsonArray array = value.toArray();
        enter(key);
        for (int i = 0; i < array.size() && !failed(); ++i) {
            T item{};
            readElement(array.at(i), i, item);
            if (!failed())
                list.push_back(item);
        }
        leave();
    }

private:
    // False when the member is absent or null (the default stays), or after a failure.
    bool take(const QJsonObject& o, const char* key, QJsonValue* value);
    void fail(const char* what, const char* key);
    void enter(const char* key) { m_path.append(QString::fromLatin1(key)); }
    void leave() { m_path.removeLast(); }
    bool integral(const QJsonValue& value, double low, double high, const char* key, double* out);

    template <typename N>
    void readNumber(const QJsonObject& o, const char* key, N& v)
    {
        QJsonValue value;
        double d = 0;
        if (take(o, key, &value)
            && integral(value, double(std::numeric_limits<N>::min()), double(std::numeric_limits<N>::max()), key, &d))
            v = static_cast<N>(d);
    }

    template <typename T>
    void readElement(const QJsonValue& value, int index, T& item)
    {
        QJsonObject holder;
        const QByteArray name = QByteArray::number(index);
        holder.insert(QString::fromLatin1(name), value);
        field(holder, name.constData(), item);
    }

    QString m_error;
    QStringList m_path;
};

}  // namespace detail
}  // namespace CanvasJson
