#include "caliqml.h"

#include "Common.h"
#include "JxHttp.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUuid>
#include <QtQml>

#include <memory>

CaliHttp::CaliHttp(QObject* parent) : QObject(parent) {}

void CaliHttp::post(const QString& path, const QVariant& body, const QJSValue& callback)
{
    send(true, path, body, callback);
}

void CaliHttp::get(const QString& path, const QVariant& query, const QJSValue& callback)
{
    send(false, path, query, callback);
}

QVariant CaliHttp::parseReply(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return QVariant();
    QVariantMap reply = document.object().toVariantMap();
    const QVariant data = reply.value(QStringLiteral("data"));
    if (data.userType() == QMetaType::QString) {
        const QJsonDocument inner = QJsonDocument::fromJson(data.toString().toUtf8());
        if (inner.isObject() || inner.isArray())
            reply.insert(QStringLiteral("data"), inner.toVariant());
    }
    return reply;
}

void CaliHttp::send(bool post, const QString& path, const QVariant& payload, const QJSValue& callback)
{
    QVariant value = payload;
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    const QString url = Common::Instance()->getHost() + path;
    const QString code = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto* http = new JxHttp(this);
    auto done = std::make_shared<bool>(false);
    QPointer<CaliHttp> self(this);
    auto finish = [self, http, callback, done](const QVariant& reply) {
        if (*done)
            return;
        *done = true;
        http->deleteLater();
        if (!self || !callback.isCallable())
            return;
        QJSEngine* engine = qjsEngine(self.data());
        QJSValue function = callback;
        function.call({engine && reply.isValid() ? engine->toScriptValue(reply) : QJSValue(QJSValue::NullValue)});
    };
    connect(http, &JxHttp::signalReceiveResults, this,
            [finish](const QString&, const QByteArray& body) { finish(parseReply(body)); });
    connect(http, &JxHttp::signalHttpError, this, [finish](const QString&) { finish(QVariant()); });
    const QJsonObject json = QJsonObject::fromVariantMap(value.toMap());
    if (post)
        http->post(code, url, json);
    else
        http->get(code, url, json);
}

QString CaliI18n::tr(const QString& key) const
{
    return QCoreApplication::translate("I18n", key.toUtf8().constData());
}

void registerCalibrationQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterSingletonType<CaliHttp>("Dorvik.Calibration", 1, 0, "Http",
                                       [](QQmlEngine*, QJSEngine*) -> QObject* { return new CaliHttp; });
    qmlRegisterSingletonType<CaliI18n>("Dorvik.Calibration", 1, 0, "I18n",
                                       [](QQmlEngine*, QJSEngine*) -> QObject* { return new CaliI18n; });
}
