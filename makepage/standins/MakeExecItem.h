#pragma once
// TEMPORARY MINIMAL STAND-IN for the execution step panel of the make page.
// It shows nothing: it only keeps the material lists it was given last and
// the bookmark states handed to its popular tiles.

#include "MaterInfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class MakeExecItem : public QWidget {
    Q_OBJECT
public:
    explicit MakeExecItem(QWidget* parent = nullptr) : QWidget(parent) {}

    void setStoreData(const QList<MATER_INFO>& list) { m_store = list; ++m_storeCalls; }
    void setPopularData(const QList<MATER_INFO>& list) { m_popular = list; }
    void setAllMaterData(const QMap<QString, QList<MATER_INFO>>& map) { m_all = map; }
    void updatePopularMaterButton(const QString& name, bool state) { m_popularStates.insert(name, state); }

    QList<MATER_INFO> storeData() const { return m_store; }
    QList<MATER_INFO> popularData() const { return m_popular; }
    QMap<QString, QList<MATER_INFO>> allMaterData() const { return m_all; }
    QMap<QString, bool> popularStates() const { return m_popularStates; }
    int storeCalls() const { return m_storeCalls; }

private:
    QList<MATER_INFO> m_store;
    QList<MATER_INFO> m_popular;
    QMap<QString, QList<MATER_INFO>> m_all;
    QMap<QString, bool> m_popularStates;
    int m_storeCalls = 0;
};
