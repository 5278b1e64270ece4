// A separate process for restart tests: reads or writes base-library state in
// Qt's test folders of the application named by the first argument.
//   appbase_probe <app name> uuid
//   appbase_probe <app name> set-config <key> <value> | get-config <key>
//   appbase_probe <app name> set-machine <code> | get-machine
//   appbase_probe <app name> config-path
#include "Common.h"
#include "JxConfigManager.h"
#include "JxHelper.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTextStream>

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QCoreApplication::setOrganizationName(QStringLiteral("DorvikTests"));
    QCoreApplication::setApplicationName(args.at(1));
    QTextStream out(stdout);
    const QString command = args.at(2);
    if (command == QLatin1String("uuid")) {
        out << Jxen::JxHelper::getDeviceUuid();
    } else if (command == QLatin1String("set-config") && args.size() == 5) {
        Jxen::JxConfigManager::instance()->setValue(args.at(3), args.at(4));
    } else if (command == QLatin1String("get-config") && args.size() == 4) {
        out << Jxen::JxConfigManager::instance()->value(args.at(3)).toString();
    } else if (command == QLatin1String("set-machine") && args.size() == 4) {
        Common::Instance()->seralizeRecentUsedMachine(args.at(3));
    } else if (command == QLatin1String("get-machine")) {
        QString machine = QStringLiteral("untouched");
        Common::Instance()->deseralizeRecentUsedMachine(machine);
        out << machine;
    } else if (command == QLatin1String("config-path")) {
        out << Jxen::JxConfigManager::instance()->filePath();
    } else {
        return 2;
    }
    return 0;
}
