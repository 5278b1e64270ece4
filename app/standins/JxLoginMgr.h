#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the login manager (account,
// login and user centre): it has the interface the application frame calls,
// records the calls and shows no page.

#include <QObject>
#include <QStringList>

class JxLoginMgr : public QObject {
    Q_OBJECT
public:
    explicit JxLoginMgr(QObject* parent = nullptr) : QObject(parent) {}

    void showView() { m_callsForStandIn << QStringLiteral("showView"); }
    void hideView() { m_callsForStandIn << QStringLiteral("hideView"); }
    void showViewByType(const QString& page, bool isEmail)
    {
        m_callsForStandIn << QStringLiteral("showViewByType:") + page + QStringLiteral(",%1").arg(isEmail);
    }

    // True once showView opened the account window as the first-start login.
    bool m_firstStart = false;

    // Stand-in only: the calls made, in order.
    QStringList m_callsForStandIn;
};
