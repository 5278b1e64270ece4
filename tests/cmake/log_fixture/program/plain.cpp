// qDebug() in a comment is no call.
#include "DorvikLog.h"

void a()
{
    qCDebug(lcDorvik) << "fine";
    qDebug() << "plain";
    /* qWarning("in a block comment"); */
    int x[2] = {0, 1};
    qInfo("after a semicolon and brackets; %d", x[0]);
}
