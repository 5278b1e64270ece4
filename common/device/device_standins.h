#pragma once
// TEMPORARY minimal stand-ins for two neighbours the device manager needs
// before their owners exist. Each has exactly the interface the device code
// uses and is to be replaced by the owning component (this file goes away
// with them):
// - JxMainFrame: the main frame's web-page messages (install, sendMsg).
//   Until the real frame exists, sendMsg only logs the message and reports
//   it through messageSent, so that its callers can be observed.
// - PLT_Manager: the cut-job stream manager's process-wide accessor. Its
//   creation is guarded by a lock and the pointer is an atomic, so concurrent
//   first calls build exactly one object; later calls read it without the
//   lock. The parent of the first call is kept, later ones are ignored; the
//   object is never deleted.

#include <QObject>
#include <QString>

#include <atomic>

class JxMainFrame : public QObject
{
    Q_OBJECT
public:
    static JxMainFrame* install();

    void sendMsg(const QString& page, const QString& name, const QString& value);

signals:
    void messageSent(const QString& page, const QString& name, const QString& value);

private:
    JxMainFrame() = default;
};

class PLT_Manager : public QObject
{
    Q_OBJECT
public:
    static PLT_Manager* Instance(QObject* parent = nullptr);

private:
    explicit PLT_Manager(QObject* parent);

    static std::atomic<PLT_Manager*> _instance;
};
