#include "TestSupport.h"

namespace {

QString& runningName()
{
    static QString name;
    return name;
}

}  // namespace

QString testsupport::runningTestName()
{
    return runningName();
}

void testsupport::setRunningTestName(const QString& name)
{
    runningName() = name;
}
