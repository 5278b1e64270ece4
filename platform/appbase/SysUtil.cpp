#include "SysUtil.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

QString SysUtil::getRegularSystemFont()
{
    QString family;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        if (family.isEmpty())
            family = QGuiApplication::font().family();
    }
    if (family.isEmpty())
        family = QStringLiteral("Sans Serif");
    return family;
}
