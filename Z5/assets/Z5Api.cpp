#include "Z5Api.h"

#include "JsonNumber.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace Z5Api {

qint64 idNumber(const QJsonValue& value)
{
    return Jxen::jsonInt64(value);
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
