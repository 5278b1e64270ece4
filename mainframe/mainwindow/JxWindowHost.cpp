#include "JxWindowHost.h"

JxWindowHost* JxWindowHost::instance()
{
    static JxWindowHost host;
    return &host;
}

void JxWindowHost::sendMsg(const QString& page, const QString& method, const QString& payload) const
{
    sendMsgHook(page, method, payload);
}
