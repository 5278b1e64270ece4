#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component (main
// window and web bridge): the title-bar tooltip page manager.

#include <QObject>
#include <QStringList>

class JxTitleMgr : public QObject {
    Q_OBJECT
public:
    explicit JxTitleMgr(QObject* parent = nullptr) : QObject(parent) {}

    // The stand-in shows no tip: each call is recorded in m_callsForStandIn.
    void show(const QString& data) { m_callsForStandIn << QStringLiteral("show:") + data; }
    void hide() { m_callsForStandIn << QStringLiteral("hide"); }
    QStringList m_callsForStandIn;
};
