#include "AppConstants.h"

// Generated at configure time from the deployment's cipher settings.
#include "DeploymentCipher.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

QString toolText(const char* key)
{
    return QCoreApplication::translate("I18n", key);
}

}  // namespace

QString toolDisplayName(const QString& knifeName, const QString& knifeCode)
{
    for (const ToolName& tool : toolNames) {
        if (knifeName == QLatin1String(tool.key))
            return toolText(tool.key);
    }
    if (knifeCode == QLatin1String("Pen"))
        return toolText("cut_pen");
    if (knifeName.isEmpty())
        return toolText("cut_fine_blade");
    return knifeName;
}

QString holderToolDisplayName(const QString& holderCode)
{
    for (const ToolName& tool : toolNames) {
        if (*tool.holderCode && holderCode == QLatin1String(tool.holderCode))
            return toolText(tool.key);
    }
    return toolText("cut_fine_blade");
}

namespace appconstants::deployment {

const char* keyReq()
{
    return DORVIK_DEPLOYMENT_KEY_REQ;
}
const char* ivReq()
{
    return DORVIK_DEPLOYMENT_IV_REQ;
}
const char* keyProject()
{
    return DORVIK_DEPLOYMENT_KEY_PROJECT;
}
const char* ivProject()
{
    return DORVIK_DEPLOYMENT_IV_PROJECT;
}
const char* keyFont()
{
    return DORVIK_DEPLOYMENT_KEY_FONT;
}
const char* ivFont()
{
    return DORVIK_DEPLOYMENT_IV_FONT;
}

}  // namespace appconstants::deployment

// The default mat and paper tables are compiled into this static library.
// Every unit that includes AppConstants.h refers to the functions above, which
// pulls this object into the program, and with it this registration.
static void registerDefaultTables()
{
    Q_INIT_RESOURCE(default_tables);
}

namespace {
struct StartupRegistration {
    StartupRegistration()
    {
        registerDefaultTables();
        // The machine kind travels in queued signals and in connections made
        // by signature text.
        qRegisterMetaType<DEVICETYPE>("DEVICETYPE");
    }
};
const StartupRegistration startupRegistration;
}  // namespace
