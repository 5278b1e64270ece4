#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component
// (account, login and user centre). The QML account bridge with only the
// interface the application frame uses.

#include <QObject>
#include <QString>

class SubBridge : public QObject {
    Q_OBJECT
public:
    explicit SubBridge(QObject* parent = nullptr) : QObject(parent) {}

    // Stand-in only: the locale last handed over by the sub-window manager.
    QString m_locale;

signals:
    // The login token was refused.
    void relogin();
};
