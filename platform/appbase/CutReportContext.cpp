#include "CutReportContext.h"

#include <QJsonArray>
#include <QMutex>
#include <QMutexLocker>

namespace {
struct Store {
    QMutex mutex;
    QJsonObject fields;
};

Store& store()
{
    static Store s;
    return s;
}
}  // namespace

void CutReportContext::set(const QString& key, const QString& value)
{
    QMutexLocker lock(&store().mutex);
    store().fields.insert(key, value);
}

void CutReportContext::setValue(const QString& key, const QVariant& value)
{
    QMutexLocker lock(&store().mutex);
    if (value.type() == QVariant::ByteArray)
        store().fields.insert(key, QString::fromUtf8(value.toByteArray()));
    else
        store().fields.insert(key, QJsonValue::fromVariant(value));
}

QVariant CutReportContext::value(const QString& key)
{
    QMutexLocker lock(&store().mutex);
    return store().fields.value(key).toVariant();
}

void CutReportContext::setArray(const QString& key, const QStringList& values)
{
    QMutexLocker lock(&store().mutex);
    store().fields.insert(key, QJsonArray::fromStringList(values));
}

QString CutReportContext::get(const QString& key)
{
    QMutexLocker lock(&store().mutex);
    return store().fields.value(key).toString();
}

QStringList CutReportContext::getArray(const QString& key)
{
    QMutexLocker lock(&store().mutex);
    QStringList out;
    const QJsonArray array = store().fields.value(key).toArray();
    for (const QJsonValue& v : array)
        out << v.toString();
    return out;
}

bool CutReportContext::contains(const QString& key)
{
    QMutexLocker lock(&store().mutex);
    return store().fields.contains(key);
}

void CutReportContext::remove(const QString& key)
{
    QMutexLocker lock(&store().mutex);
    store().fields.remove(key);
}

void CutReportContext::clear()
{
    QMutexLocker lock(&store().mutex);
    store().fields = QJsonObject();
}

QJsonObject CutReportContext::toJson()
{
    QMutexLocker lock(&store().mutex);
    return store().fields;
}

QStringList CutReportContext::parseVnAlarmInfo(const QString& text)
{
    QString body = text.trimmed();
    const int end = body.indexOf(QLatin1Char(';'));
    if (end >= 0)
        body.truncate(end);
    body = body.trimmed();
    QStringList items;
    for (const QString& part : body.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            items << item;
    }
    set(QStringLiteral("alarm_info"), body);
    setArray(QStringLiteral("alarm_items"), items);
    return items;
}
