#include "Z5Api.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace Z5Api {

qint64 idNumber(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double: {
        const double rounded = std::floor(value.toDouble() + 0.5);
        // Beyond the 64-bit range (or not a number): no id.
        if (!std::isfinite(rounded) || rounded < -9.2e18 || rounded > 9.2e18)
            return 0;
        return qint64(rounded);
    }
    case QJsonValue::String: {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok, 10);
        return ok ? number : 0;
    }
    case QJsonValue::Bool: return value.toBool() ? 1 : 0;
    default: return 0;
    }
}

QString idText(const QJsonValue& value)
{
    return QString::number(idNumber(value));
}

QString text(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

int integer(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        return 0;
    return int(number);
}

QString firstText(const QJsonObject& object, const QStringList& keys)
{
    for (const QString& key : keys) {
        const QString value = text(object.value(key));
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

ReplyState readReply(const QByteArray& reply, QJsonObject* object)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        return ReplyState::Invalid;
    *object = document.object();
    return object->value(QStringLiteral("ok")).toBool(false) ? ReplyState::Ok : ReplyState::Refused;
}

}  // namespace Z5Api
