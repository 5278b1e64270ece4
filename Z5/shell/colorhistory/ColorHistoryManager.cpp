#include "ColorHistoryManager.h"

#include "Common.h"

#include <QJsonDocument>
#include <QSettings>

namespace {

QColor colorOf(const QVariant& entry)
{
    return entry.canConvert<QColor>() ? entry.value<QColor>() : QColor();
}

}  // namespace

ColorHistoryManager::ColorHistoryManager(QObject* parent) : QObject(parent)
{
    load();
}

void ColorHistoryManager::setScopeId(const QString& scopeId)
{
    QString id = scopeId.trimmed();
    if (id.isEmpty())
        id = QStringLiteral("default");
    if (id == m_scopeId)
        return;
    m_scopeId = id;
    emit scopeIdChanged();
    emit projectIdChanged();
    load();
}

QJsonObject ColorHistoryManager::loadHistoryObject() const
{
    QString text;
    Common::Instance()->deseralizeRecentUsedColorHistory(text);
    if (text.isEmpty())
        return QJsonObject();
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

void ColorHistoryManager::saveHistoryObject(const QJsonObject& root) const
{
    Common::Instance()->seralizeRecentUsedColorHistory(
        QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)));
}

void ColorHistoryManager::migrateFromRegistryIfNeeded(QJsonObject& /*root*/)
{
    QSettings older(QStringLiteral("ZaviruZuvu"), QStringLiteral("ColorHistory"));
    const bool holdsSomething = !older.childGroups().isEmpty()
                                || !older.value(QStringLiteral("colors")).toString().isEmpty()
                                || !older.allKeys().isEmpty();
    if (!holdsSomething)
        return;
    older.clear();
    older.sync();
}

QVariantList ColorHistoryManager::colorsFromArray(const QJsonArray& array) const
{
    QVariantList list;
    for (const QJsonValue& value : array) {
        QColor color;
        color.setNamedColor(value.toString());
        list << QVariant::fromValue(color);
    }
    return list;
}

QJsonArray ColorHistoryManager::colorsToArray(const QVariantList& list) const
{
    QJsonArray array;
    for (const QVariant& entry : list)
        array.append(colorOf(entry).name(QColor::HexArgb));
    return array;
}

void ColorHistoryManager::load()
{
    QJsonObject root = loadHistoryObject();
    migrateFromRegistryIfNeeded(root);
    QVariantList list = colorsFromArray(root.value(m_scopeId).toArray());
    if (list.isEmpty() && m_scopeId == QLatin1String("app")) {
        QVariantList longest;
        for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
            if (!it.key().startsWith(QLatin1String("tab:")))
                continue;
            const QVariantList candidate = colorsFromArray(it.value().toArray());
            if (candidate.size() > longest.size())
                longest = candidate;
        }
        if (!longest.isEmpty()) {
            while (longest.size() > kMaxCount)
                longest.removeLast();
            m_colors = longest;
            save();
            emit colorsChanged();
            return;
        }
    }
    m_colors = list;
    emit colorsChanged();
}

void ColorHistoryManager::save()
{
    QJsonObject root = loadHistoryObject();
    root.insert(m_scopeId, colorsToArray(m_colors));
    saveHistoryObject(root);
}

void ColorHistoryManager::addColor(const QColor& color)
{
    const int index = indexOf(color);
    if (index >= 0) {
        m_colors.move(index, 0);
    } else {
        m_colors.prepend(QVariant::fromValue(color));
        while (m_colors.size() > kMaxCount)
            m_colors.removeLast();
    }
    save();
    emit colorsChanged();
}

int ColorHistoryManager::indexOf(const QColor& color) const
{
    const QRgb wanted = color.rgba();
    for (int i = 0; i < m_colors.size(); ++i) {
        if (colorOf(m_colors.at(i)).rgba() == wanted)
            return i;
    }
    return -1;
}
