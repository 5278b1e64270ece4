#pragma once
// A main window over fake web pages with a recording window host and the
// QML modules its pages import, for the canvas manager's window tests.

#include "FakeWindowPages.h"
#include "WindowHostRecorder.h"
#include "jxmainwindow.h"

#include <memory>

namespace canvasfix {

struct MainWindowFixture {
    WindowHostRecorder host;
    JxWebCommon shared;
    std::unique_ptr<JxMainWindow> window;

    void start()
    {
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
        window = std::make_unique<JxMainWindow>(nullptr, new FakeWindowPages);
        host.window = window.get();
    }
    void stop()
    {
        window.reset();
        WindowHostRecorder::uninstall();
    }
};

}  // namespace canvasfix
