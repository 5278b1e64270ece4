#pragma once
// The warnings and errors web pages wrote to their console (the "js" log
// category), for tests with web engine views (WebEngineTestSupport.cpp).
// Collecting starts with the first call of collectScriptProblems(), which
// puts a message handler in front of the current one (later calls do
// nothing), and ends with stopCollectingScriptProblems(), which puts the
// previous handler back.

#include <QStringList>

namespace testsupport {

void collectScriptProblems();
void stopCollectingScriptProblems();
QStringList& scriptProblems();

}  // namespace testsupport
