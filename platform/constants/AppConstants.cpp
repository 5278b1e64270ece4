#include "AppConstants.h"

// Generated at configure time from the deployment's cipher settings.
#include "DeploymentCipher.h"

#include <QtGlobal>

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
