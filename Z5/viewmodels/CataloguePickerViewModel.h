#pragma once
// What the font and shape pickers share: a catalogue that comes in one
// request as categories and records, with a load state.
//
// States of `state`: "idle" (nothing asked yet), "loading", "ready" (the
// reply has categories), "empty" (it has none), "error". Every reply makes
// the first category current and sends currentCategoryIdChanged, also when
// the id stays the same; without categories the current id is empty.

#include <QString>
#include <QVariantList>

#include "Z5CanvasViewModel.h"

class CataloguePickerViewModel : public Z5CanvasViewModel {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY dataChanged)
    Q_PROPERTY(
        QString currentCategoryId READ currentCategoryId WRITE setCurrentCategoryId NOTIFY currentCategoryIdChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY dataChanged)

public:
    QString state() const { return m_state; }
    QVariantList categories() const { return m_categories; }
    QString currentCategoryId() const { return m_currentCategoryId; }
    void setCurrentCategoryId(const QString& id);
    bool hasData() const { return !m_categories.isEmpty(); }

    // Fetches the whole catalogue again.
    Q_INVOKABLE virtual void load() = 0;
    Q_INVOKABLE void reload() { load(); }

signals:
    void stateChanged();
    void dataChanged();
    void currentCategoryIdChanged();

protected:
    using Z5CanvasViewModel::Z5CanvasViewModel;

    void setState(const QString& state);
    // A reply: stores both lists, makes the first category current, sets
    // "ready" or "empty" and sends dataChanged.
    void applyCatalogue(const QVariantList& categories, const QVariantList& records);
    const QVariantList& records() const { return m_records; }
    // The records whose "categoryId" is the id, in list order.
    QVariantList recordsOfCategory(const QString& categoryId) const;
    // The first record whose "id" is the id, or an empty map.
    QVariantMap recordById(const QString& id) const;

private:
    QString m_state = QStringLiteral("idle");
    QVariantList m_categories;
    QVariantList m_records;
    QString m_currentCategoryId;
};
