#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the QML account bridge: it keeps
// the locale it is handed and carries the relogin signal, nothing else.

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
