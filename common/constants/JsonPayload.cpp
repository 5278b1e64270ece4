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

QString webMessageId(const JsonPayload& message)
{
    const QJsonValue value = message.object.value(QStringLiteral("id"));
    return value.isString() ? value.toString() : QString();
}

QString webMessageData(const JsonPayload& message)
{
    const QJsonValue value = message.object.value(QStringLiteral("data"));
    return value.isString() ? value.toString() : QString();
}
