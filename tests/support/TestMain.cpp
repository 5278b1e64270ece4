// Entry of a test executable that holds the test classes of one folder. The
// first argument names the class to run (its CTest name); the arguments after
// it go to QtTest as usual, e.g. "<executable> tst_example -functions".

#include "TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::map<std::string, testsupport::TestEntry>& registry()
{
    static std::map<std::string, testsupport::TestEntry> tests;
    return tests;
}

// Whether the arguments choose QtTest's output themselves.
bool outputChosen(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-o") == 0)
            return true;
    return false;
}

// The failures of a run, told again after everything the program printed
// while it shut down: a long log shows its end, and the end names them.
void tellFailuresAgain(const char* test, const std::string& logPath)
{
    std::ifstream log(logPath);
    std::vector<std::string> failures;
    // A failure's line and the indented lines under it (values, place).
    bool inFailure = false;
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("FAIL!", 0) == 0 || line.rfind("XPASS", 0) == 0)
            inFailure = true;
        else if (line.empty() || line[0] != ' ')
            inFailure = false;
        if (inFailure)
            failures.push_back(line);
    }
    if (failures.empty())
        return;
    std::fprintf(stderr, "%s failed here:\n", test);
    for (const std::string& line : failures)
        std::fprintf(stderr, "  %s\n", line.c_str());
}

}  // namespace

bool testsupport::registerTest(const char* name, TestEntry entry)
{
    return registry().emplace(name, entry).second;
}

int main(int argc, char** argv)
{
    const auto& tests = registry();
    const auto found = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (found == tests.end()) {
        if (argc > 1)
            std::fprintf(stderr, "%s: no test named \"%s\"\n", argv[0], argv[1]);
        std::fprintf(stderr, "usage: %s <test> [QtTest arguments]\ntests:\n", argv[0]);
        for (const auto& test : tests)
            std::fprintf(stderr, "  %s\n", test.first.c_str());
        return 2;
    }
    const char* test = argv[1];
    testsupport::setRunningTestName(QString::fromLocal8Bit(test));
    // The class sees the executable as its program and the rest as its arguments.
    std::vector<char*> args(argv + 1, argv + argc);
    args.front() = argv[0];
    // Unless the arguments choose the output, QtTest writes its plain text
    // both to standard output and to a file whose failures are told again
    // at the end.
    char logPath[] = "/tmp/dorvik-test-log-XXXXXX";
    const int logFile = outputChosen(argc, argv) ? -1 : mkstemp(logPath);
    std::string toFile = std::string(logPath) + ",txt";
    char toStdout[] = "-,txt";
    char option[] = "-o";
    if (logFile >= 0) {
        close(logFile);
        args.insert(args.end(), {option, &toFile[0], option, toStdout});
    }
    args.push_back(nullptr);
    const int status = found->second(int(args.size()) - 1, args.data());
    if (logFile >= 0) {
        if (status != 0)
            tellFailuresAgain(test, logPath);
        std::remove(logPath);
    }
    return status;
}
