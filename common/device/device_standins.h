#pragma once
// TEMPORARY minimal stand-in for the main frame, which the device manager
// needs before its owner exists. It has exactly the interface the device code
// uses and is to be replaced by the owning component (this file goes away
// with it):
// - JxMainFrame: the main frame's web-page messages (install, sendMsg).
//   Until the real frame exists, sendMsg only logs the message and reports
//   it through messageSent, so that its callers can be observed.

#include <QObject>
#include <QString>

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
