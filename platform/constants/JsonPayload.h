#pragma once
// The text of a message from an embedded web page (or a QML bridge) parsed
// into a JSON object, keeping the parse error if there was one. A stack value
// used within one handler.

#include <QJsonObject>
#include <QString>

class JsonPayload {
public:
    explicit JsonPayload(const QString& text);
    ~JsonPayload() = default;
    JsonPayload(const JsonPayload&) = delete;
    JsonPayload& operator=(const JsonPayload&) = delete;

    // The member "type" as an integer; 0 when missing or not a number.
    int type() const;

    // The parsed message: empty when parsing failed or the text held no object.
    QJsonObject object;
    // QJsonParseError code (0 when the text parsed).
    qint32 error = 0;
    // The parser's description of the error (empty when the text parsed).
    QString errorText;
};

// The members "id" and "data" of a parsed page message as text; empty when
// missing or not a string. Shared by the web router and the calibration bridge.
QString webMessageId(const JsonPayload& message);
QString webMessageData(const JsonPayload& message);
QString webMessageId(const QJsonObject& message);
QString webMessageData(const QJsonObject& message);
