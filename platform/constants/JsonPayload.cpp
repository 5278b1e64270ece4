#include "JsonPayload.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

JsonPayload::JsonPayload(const QString& text)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.error;
        errorText = parseError.errorString();
        return;
    }
    object = document.object();  // empty for a top-level array
}

int JsonPayload::type() const
{
    const QJsonValue value = object.value(QStringLiteral("type"));
    return value.isDouble() ? value.toInt() : 0;
}

QString webMessageId(const QJsonObject& message)
{
    const QJsonValue value = message.value(QStringLiteral("id"));
    return value.isString() ? value.toString() : QString();
}

QString webMessageData(const QJsonObject& message)
{
    const QJsonValue value = message.value(QStringLiteral("data"));
    return value.isString() ? value.toString() : QString();
}

QString webMessageId(const JsonPayload& message)
{
    return webMessageId(message.object);
}

QString webMessageData(const JsonPayload& message)
{
    return webMessageData(message.object);
}
