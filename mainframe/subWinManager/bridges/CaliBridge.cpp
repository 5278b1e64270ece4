#include "CaliBridge.h"

#include "FileUtil.h"

#include <QDir>
#include <QSettings>

int CaliBridge::load_cutPress(int a, int b) const
{
    const QSettings settings(FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("cutConfig.ini"),
                             QSettings::IniFormat);
    return settings.value(QStringLiteral("cutConfig/%1_%2").arg(a).arg(b), 0).toInt();
}
