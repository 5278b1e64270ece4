#pragma once
// One image of the user's image library, from the cloud library or from the
// local upload history. A value type, copied into signals and handlers.
// A default record holds "-1" in each of the six texts; every reader (history
// rows, server replies) assigns all seven data fields. The thumbnail is the
// decoded picture a library tile shows; it is never stored.

#include <QMetaType>
#include <QPixmap>
#include <QString>

struct SourceImageInfo {
    QString id = QStringLiteral("-1");
    QString materialFileKey = QStringLiteral("-1");
    QString materialNo = QStringLiteral("-1");
    QString name = QStringLiteral("-1");
    QString thumbnailFileUrl = QStringLiteral("-1");
    QString updateTime = QStringLiteral("-1");
    int userId = 0;
    QPixmap thumbnail;
};

Q_DECLARE_METATYPE(SourceImageInfo)
