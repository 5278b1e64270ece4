// TEMPORARY minimal stand-in; see device_standins.h.
#include "device_standins.h"

#include <QDebug>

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
