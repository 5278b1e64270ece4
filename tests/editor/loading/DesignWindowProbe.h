#pragma once
// The design window with its pending content and font rows in reach of the
// tests, node builders and a recorder of the window's loading signals and
// web messages.

#include "TestSupport.h"

#include "CSVGParse/ProjectNodes.h"
#include "CCosManager.h"
#include "EditorHost.h"
#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "FontTaskPool.h"
#include "SVGDocument/SVGDocument.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QFile>
#include <QSignalSpy>

namespace designtest {

const QString kQueryPath = QStringLiteral("/font/app/queryFileByFontId");

// Points the application server and the object storage at the fake server.
inline void useFakeServices(const testsupport::FakeHttpServer& server)
{
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
    CCosManager::instance()->setPreUrl(server.url("/cos/").toString());
    CCosManager::instance()->setCosTempSecret("sid", "secret", "session", 0);
}

// The bytes of the small test font of the source tree.
inline QByteArray testFontBytes()
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WindowProbe : public View_MainWindow {
public:
    WindowProbe() : View_MainWindow(nullptr, nullptr) {}
    using View_MainWindow::m_bCanvasFontMode;
    using View_MainWindow::m_bEditProject;
    using View_MainWindow::m_fontFamilyList;
    using View_MainWindow::m_fontIdList;
    using View_MainWindow::m_fontNameList;
    using View_MainWindow::m_fontStyleList;
    using View_MainWindow::m_jsonFontIdList;
    using View_MainWindow::m_loadFontIdList;
    using View_MainWindow::m_nLoadFontCount;
    using View_MainWindow::m_projectJsonInfo;
    using View_MainWindow::m_projectNodeList;

    // The rows as "font-id|json-font-id|font-name|font-family|font-style".
    QStringList rows() const
    {
        QStringList result;
        for (int i = 0; i < m_fontIdList.size(); ++i)
            result << QStringList{m_fontIdList.value(i), m_jsonFontIdList.value(i), m_fontNameList.value(i),
                                  m_fontFamilyList.value(i), m_fontStyleList.value(i)}
                          .join(QLatin1Char('|'));
        return result;
    }
};

inline QSharedPointer<Node_JSON> text(const QString& fontId)
{
    TextNode_JSON* record = nullptr;
    QSharedPointer<Node_JSON> node = makeNode<TextNode_JSON>(&record);
    record->text = QStringLiteral("Hi");
    record->fontId = fontId;
    record->fontSize = 24;
    return node;
}

inline QSharedPointer<Node_JSON> shape()
{
    ShapeNode_JSON* record = nullptr;
    QSharedPointer<Node_JSON> node = makeNode<ShapeNode_JSON>(&record);
    record->path = QStringLiteral("M0,0;L10,0;L10,10;");
    return node;
}

inline QSharedPointer<Node_JSON> group(const QList<QSharedPointer<Node_JSON>>& children)
{
    GroupNode_JSON* record = nullptr;
    QSharedPointer<Node_JSON> node = makeNode<GroupNode_JSON>(&record);
    for (const QSharedPointer<Node_JSON>& child : children)
        record->contents.append(child);
    return node;
}

// The window's loading signals and web messages in the order they came.
class Recorder : public QObject {
public:
    explicit Recorder(View_MainWindow* window)
    {
        connect(window, &View_MainWindow::sig_showLoading, this, [this] { events << "show"; });
        connect(window, &View_MainWindow::sig_hideLoading, this, [this] { events << "hide"; });
        connect(window, &View_MainWindow::sig_loadProjectError, this, [this] { events << "error"; });
        EditorHost::instance()->sendMsgHook = [this](const QString& page, const QString& method,
                                                     const QString& payload) {
            // The tool bar's report of every design change is not a loading event.
            if (method == QLatin1String("MakeEnableCheck"))
                return;
            events << page + QLatin1Char('|') + method + QLatin1Char('|') + payload;
        };
    }
    ~Recorder() override { EditorHost::instance()->clearHooks(); }

    QStringList events;
};

}  // namespace designtest
