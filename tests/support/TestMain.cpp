// Entry of a test executable that holds the test classes of one folder. The
// first argument names the class to run (its CTest name); the arguments after
// it go to QtTest as usual, e.g. "<executable> tst_example -functions".

#include "TestSupport.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, testsupport::TestEntry>& registry()
{
    static std::map<std::string, testsupport::TestEntry> tests;
    return tests;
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
    // The class sees the executable as its program and the rest as its arguments.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}
