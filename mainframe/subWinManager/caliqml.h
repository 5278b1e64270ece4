#pragma once
// The QML services of the pressure calibration page, module
// "Dorvik.Calibration" 1.0:
// - singleton Http: JSON requests to the application server (Common's host)
//   with the application's headers (JxHttp). Each request calls its callback
//   once, on the GUI thread, with the parsed reply object, whose "data" text
//   is parsed again when it holds a JSON object or array; a failed request
//   or an unreadable reply calls it with null.
// - singleton I18n: tr(key) translates a text key in the context "I18n";
//   knifeKey(name) gives the display key of a knife name (the names are
//   text keys already: the name itself).
// registerCalibrationQmlTypes() registers both (once per process).

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>

class CaliHttp : public QObject {
    Q_OBJECT
public:
    explicit CaliHttp(QObject* parent = nullptr);

    Q_INVOKABLE void post(const QString& path, const QVariant& body, const QJSValue& callback);
    Q_INVOKABLE void get(const QString& path, const QVariant& query, const QJSValue& callback);

    // The reply body as handed to the page (null: unreadable).
    static QVariant parseReply(const QByteArray& body);

private:
    void send(bool post, const QString& path, const QVariant& payload, const QJSValue& callback);
};

class CaliI18n : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QString tr(const QString& key) const;
    Q_INVOKABLE QString knifeKey(const QString& name) const { return name; }
};

void registerCalibrationQmlTypes();
