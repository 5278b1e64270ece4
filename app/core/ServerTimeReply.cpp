#include "ServerTimeReply.h"

#include "JxHelper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace ServerTimeReply {

Reading read(const QByteArray& body, qint64 localMs)
{
    Reading reading;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return reading;
    reading.isObject = true;
    const QJsonValue data = document.object().value(QStringLiteral("data"));
    if (data.isDouble()) {
        reading.difference = Jxen::JxHelper::serverTimeDifference(std::round(data.toDouble()), localMs);
        return reading;
    }
    qint64 serverMs = 0;
    if (data.isString()) {
        bool ok = false;
        const qint64 parsed = data.toString().toLongLong(&ok, 10);
        serverMs = ok ? parsed : 0;
    }
    reading.difference = Jxen::JxHelper::serverTimeDifference(serverMs, localMs);
    return reading;
}

}  // namespace ServerTimeReply
