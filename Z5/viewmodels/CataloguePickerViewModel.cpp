#include "CataloguePickerViewModel.h"

#include <QVariantMap>

void CataloguePickerViewModel::setCurrentCategoryId(const QString& id)
{
    if (m_currentCategoryId == id)
        return;
    m_currentCategoryId = id;
    emit currentCategoryIdChanged();
}

void CataloguePickerViewModel::setState(const QString& state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void CataloguePickerViewModel::applyCatalogue(const QVariantList& categories, const QVariantList& records)
{
    m_categories = categories;
    m_records = records;
    m_currentCategoryId =
        m_categories.isEmpty() ? QString() : m_categories.first().toMap().value(QStringLiteral("id")).toString();
    emit currentCategoryIdChanged();
    setState(m_categories.isEmpty() ? QStringLiteral("empty") : QStringLiteral("ready"));
    emit dataChanged();
}

QVariantList CataloguePickerViewModel::recordsOfCategory(const QString& categoryId) const
{
    QVariantList result;
    for (const QVariant& record : m_records) {
        if (record.toMap().value(QStringLiteral("categoryId")).toString() == categoryId)
            result.append(record);
    }
    return result;
}

QVariantMap CataloguePickerViewModel::recordById(const QString& id) const
{
    for (const QVariant& record : m_records) {
        const QVariantMap map = record.toMap();
        if (map.value(QStringLiteral("id")).toString() == id)
            return map;
    }
    return {};
}
