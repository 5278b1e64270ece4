#pragma once
// Helpers of the picker tests: the fake application server's catalogue and
// object-storage answers, and a text item that records the fonts it is given.

#include "FakeHttpServer.h"
#include "TestSupport.h"

#include "CanvasImageCache.h"
#include "CanvasItem.h"
#include "CCosManager.h"
#include "JxConfigManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

namespace pickertest {

// The application server and object storage ("/cos/<file key>") of the
// program at the fake server.
inline void useServer(const testsupport::FakeHttpServer& server)
{
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
    CCosManager::instance()->setPreUrl(server.baseUrl() + QStringLiteral("/cos"));
}

inline QByteArray okReply(const QJsonValue& data)
{
    return QJsonDocument(QJsonObject{{"ok", true}, {"code", 0}, {"msg", "success"}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

inline QByteArray refusedReply()
{
    return QByteArrayLiteral("{\"ok\":false,\"code\":500,\"msg\":\"server says no\"}");
}

inline QByteArray pngBytes(const QColor& color = Qt::red, int side = 4)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray svgBytes(int width = 10)
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 10\"><rect width=\"%1\" "
               "height=\"10\"/></svg>")
        .arg(width)
        .toUtf8();
}

// The values under the key of each record.
inline QStringList ids(const QVariantList& records, const QString& key = QStringLiteral("id"))
{
    QStringList out;
    for (const QVariant& record : records)
        out << record.toMap().value(key).toString();
    return out;
}

// The source texts of the asset library's failures (no translator is
// installed in these tests).
inline QString loadText()
{
    return QStringLiteral("加载失败，请稍后重试");
}
inline QString networkText()
{
    return QStringLiteral("网络异常，请检查网络设置");
}

// A catalogue of a few texts, installed while it lives: each text of its
// table ("context" and source) reads as given there; installing it and
// letting it go each tell the application that its language changed.
class TableTranslator : public QTranslator {
public:
    explicit TableTranslator(const QHash<QPair<QString, QString>, QString>& table) : m_table(table)
    {
        QCoreApplication::installTranslator(this);
    }
    ~TableTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return m_table.isEmpty(); }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        return m_table.value({QString::fromUtf8(context), QString::fromUtf8(source)});
    }

private:
    QHash<QPair<QString, QString>, QString> m_table;
};

}  // namespace pickertest

// A text item of the canvas as the font picker sees it: a CanvasItem of the
// kind "CanvasText" with applyLoadedFont.
class RecordingText : public CanvasItem {
    Q_OBJECT
public:
    QString itemType() const override { return QStringLiteral("CanvasText"); }
    Q_INVOKABLE void applyLoadedFont(const QString& renderFamily, const QString& displayName)
    {
        applied.append({renderFamily, displayName});
    }

    QList<QPair<QString, QString>> applied;
};
