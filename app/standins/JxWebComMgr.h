#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component (main
// window and web bridge): the web-message router with its 5000 ms page
// heartbeat, reduced to what the application frame uses.

#include <QObject>
#include <QTimer>

class JxWebCommon;

class JxWebComMgr : public QObject {
    Q_OBJECT
public:
    explicit JxWebComMgr(QObject* parent = nullptr)
        : QObject(parent)
    {
        m_heartbeat.setInterval(5000);
        m_heartbeat.start();
    }

    void stopTimer()
    {
        if (m_heartbeat.isActive())
            m_heartbeat.stop();
    }

    // Stand-in only.
    bool isHeartbeatRunning() const { return m_heartbeat.isActive(); }

signals:
    void hideQtView();
    void recreateWebView(JxWebCommon* bridge);

private:
    QTimer m_heartbeat;
};
