#include "JsonMapping.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace CanvasJson {
namespace detail {

namespace {

template <typename F>
std::string shortest(F v)
{
    if (!std::isfinite(v))
        throw std::domain_error("a number that JSON cannot hold (NaN or infinity)");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

void appendEscaped(std::string* out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    out->push_back('"');
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out->append("\\\""); break;
        case '\\': out->append("\\\\"); break;
        case '\n': out->append("\\n"); break;
        case '\r': out->append("\\r"); break;
        case '\t': out->append("\\t"); break;
        case '\b': out->append("\\b"); break;
        case '\f': out->append("\\f"); break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out->append(escaped);
            } else {
                out->push_back(ch);
            }
        }
    }
    out->push_back('"');
}

}  // namespace

// --- Writer. ---

void Writer::newline()
{
    m_out.push_back('\n');
    m_out.append(4 * m_started.size(), ' ');
}

void Writer::separate()
{
    if (m_started.empty())
        return;
    if (m_started.back())
        m_out.push_back(',');
    m_started.back() = true;
    newline();
}

void Writer::beginObject()
{
    m_afterKey = false;
    m_out.push_back('{');
    m_started.push_back(false);
}

void Writer::endObject()
{
    const bool any = m_started.back();
    m_started.pop_back();
    if (any)
        newline();
    m_out.push_back('}');
}

void Writer::beginArray()
{
    m_afterKey = false;
    m_out.push_back('[');
    m_started.push_back(false);
}

void Writer::endArray()
{
    const bool any = m_started.back();
    m_started.pop_back();
    if (any)
        newline();
    m_out.push_back(']');
}

void Writer::key(const char* name)
{
    separate();
    appendEscaped(&m_out, QString::fromLatin1(name));
    m_out.append(": ");
    m_afterKey = true;
}

void Writer::value(int v)
{
    m_out.append(std::to_string(v));
}

void Writer::value(qint64 v)
{
    m_out.append(std::to_string(v));
}

void Writer::value(double v)
{
    m_out.append(shortest(v));
}

void Writer::value(float v)
{
    m_out.append(shortest(v));
}

void Writer::value(bool v)
{
    m_out.append(v ? "true" : "false");
}

void Writer::value(const QString& v)
{
    appendEscaped(&m_out, v);
}

// --- Reader. ---

bool Reader::take(const QJsonObject& o, const char* key, QJsonValue* value)
{
    if (failed())
        return false;
    const auto it = o.constFind(QLatin1String(key));
    if (it == o.constEnd() || it.value().isNull() || it.value().isUndefined())
        return false;
    *value = it.value();
    return true;
}

void Reader::fail(const char* what, const char* key)
{
    if (failed())
        return;
    QStringList path = m_path;
    path.append(QString::fromLatin1(key));
    m_error = QStringLiteral("%1 at \"%2\"").arg(QString::fromLatin1(what), path.join(QLatin1Char('.')));
}

bool Reader::integral(const QJsonValue& value, double low, double high, const char* key, double* out)
{
    if (!value.isDouble()) {
        fail("expected a number", key);
        return false;
    }
    const double d = value.toDouble();
    if (std::floor(d) != d || d < low || d > high) {
        fail("expected a whole number in range", key);
        return false;
    }
    *out = d;
    return true;
}

void Reader::field(const QJsonObject& o, const char* key, double& v)
{
    QJsonValue value;
    if (!take(o, key, &value))
        return;
    if (!value.isDouble())
        return fail("expected a number", key);
    const double d = value.toDouble();
    // The writer refuses what is not finite: a document that holds such a
    // number could be opened but never saved again.
    if (!std::isfinite(d))
        return fail("expected a finite number", key);
    v = d;
}

void Reader::field(const QJsonObject& o, const char* key, float& v)
{
    QJsonValue value;
    if (!take(o, key, &value))
        return;
    if (!value.isDouble())
        return fail("expected a number", key);
    // Past the largest float the conversion gives infinity, which the writer
    // refuses: such a document could be opened but never saved again.
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
        return fail("expected a number in the range of a float", key);
    v = static_cast<float>(d);
}

void Reader::field(const QJsonObject& o, const char* key, bool& v)
{
    QJsonValue value;
    if (!take(o, key, &value))
        return;
    if (!value.isBool())
        return fail("expected true or false", key);
    v = value.toBool();
}

void Reader::field(const QJsonObject& o, const char* key, QString& v)
{
    QJsonValue value;
    if (!take(o, key, &value))
        return;
    if (!value.isString())
        return fail("expected a string", key);
    v = value.toString();
}

}  // namespace detail
}  // namespace CanvasJson
