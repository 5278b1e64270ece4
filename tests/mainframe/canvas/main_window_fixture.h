#pragma once
// A main window over fake web pages with a recording window host and the
// QML modules its pages import, for the canvas manager's window tests.

#include "CSVGParse/ProjectNodes.h"
#include "FakeWindowPages.h"
#include "WindowHostRecorder.h"
#include "jxmainwindow.h"

#include <memory>

namespace canvasfix {

// The nodes of a project holding one text in the built-in font.
inline QList<QSharedPointer<Node_JSON>> oneText(const QString& text)
{
    TextNode_JSON* node = nullptr;
    QList<QSharedPointer<Node_JSON>> nodes{makeNode(&node)};
    node->text = text;
    node->fontId = QStringLiteral("-1");
    node->fontSize = 30;
    node->visable = true;
    node->cutType = NodeCutType::Base;
    return nodes;
}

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
