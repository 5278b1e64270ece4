// TEMPORARY minimal stand-ins; see device_standins.h.
#include "device_standins.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

JxMainFrame* JxMainFrame::install()
{
    static JxMainFrame* frame = new JxMainFrame;
    return frame;
}

void JxMainFrame::sendMsg(const QString& page, const QString& name, const QString& value)
{
    qDebug() << "web message" << page << name << value;
    emit messageSent(page, name, value);
}

std::atomic<PLT_Manager*> PLT_Manager::_instance{nullptr};

PLT_Manager::PLT_Manager(QObject* parent) : QObject(parent) {}

PLT_Manager* PLT_Manager::Instance(QObject* parent)
{
    PLT_Manager* instance = _instance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    instance = _instance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new PLT_Manager(parent);
        _instance.store(instance, std::memory_order_release);
    }
    return instance;
}
