#pragma once
// A one-request HTTP client of the login manager: a child of the owner whose
// reply and transport error go to the given handlers, released after either.

#include "JxHttp.h"

#include <QObject>

#include <functional>

inline JxHttp* newLoginClient(QObject* owner, bool appServer, std::function<void(const QByteArray&)> onReply,
                              std::function<void(const QString&)> onError)
{
    auto* http = new JxHttp(owner, appServer);
    QObject::connect(http, &JxHttp::signalReceiveResults, owner,
                     [http, onReply](const QString&, const QByteArray& reply) {
                         http->deleteLater();
                         onReply(reply);
                     });
    QObject::connect(http, &JxHttp::signalHttpError, owner, [http, onError](const QString& text) {
        http->deleteLater();
        onError(text);
    });
    return http;
}
