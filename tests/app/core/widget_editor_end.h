#pragma once
// For the tests that run the program's end in-process: the frame of the
// widget editor started as main starts it (AppLauncher::start, the fake web
// pages, an M760 as the last machine), and end steps under which the end's
// hard way out (a worker still running after the bound) fails the test.

#include "AppLauncher.h"
#include "AppProcess.h"
#include "Common.h"
#include "FakeWindowPages.h"
#include "JxMainFrame.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

inline bool startWidgetEditor(QTranslator& translator, QString& machine)
{
    JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
    Common::Instance()->seralizeRecentUsedMachine(QStringLiteral("M760"));
    return AppLauncher::start(*qApp, translator, QStringLiteral("Mervo_en_US"), machine);
}

// The end's hard way out ends this process too: as a failure.
inline AppProcess::EndSteps endStepsFailingAHardEnd()
{
    AppProcess::EndSteps steps;
    steps.beforeHardEnd = [] {
        std::fputs("FAIL: a worker did not end within the bound of the program's end\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    };
    return steps;
}
