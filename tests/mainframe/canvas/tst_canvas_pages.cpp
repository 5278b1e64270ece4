// The canvas manager's New canvas and SVG import against a main window with
// its design window: the page is sent where to go, or asked first when the
// canvas holds a design; an imported file lands on the canvas.

#include "TestSupport.h"

#include "EditorFileDialogs.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "SVGDocument/SVGDocument.h"
#include "editorview.h"
#include "main_window_fixture.h"
#include "view_mainwindow.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestCanvasPages : public QObject {
    Q_OBJECT

    canvasfix::MainWindowFixture fixture;
    std::unique_ptr<JxCanvasMgr> mgr;
    QTemporaryDir folder;

    // "page:method:value" of every message the manager sent.
    static QStringList sent(const QSignalSpy& spy)
    {
        QStringList out;
        for (const QList<QVariant>& call : spy)
            out << call.at(0).toString() + QLatin1Char(':') + call.at(1).toString() + QLatin1Char(':')
                       + call.at(2).toString();
        return out;
    }

    QString writeSvg()
    {
        const QString path = folder.filePath(QStringLiteral("shapes.svg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                   R"(<rect x="10" y="10" width="30" height="20" ctype="_ct_jc"/>)"
                   R"(<circle cx="70" cy="50" r="10" ctype="_ct_jc"/></svg>)");
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        fixture.start();
        mgr = std::make_unique<JxCanvasMgr>();
        mgr->setMainWindow(fixture.window.get());
    }

    void cleanupTestCase()
    {
        EditorFileDialogs::reset();
        mgr.reset();
        fixture.stop();
    }

    void withoutDesignWindowNothingHappens()
    {
        JxCanvasMgr alone;  // no main window, so no design window
        QSignalSpy messages(&alone, &JxCanvasMgr::sig_sendMsg);
        int picked = 0;
        EditorFileDialogs::openFiles() = [&picked](QWidget*, const QString&, const QString&, const QString&,
                                                   const EditorFileDialogs::FilesChosen& chosen) {
            ++picked;
            chosen(QStringList());
        };
        alone.newCanvas(QStringLiteral("MainPage/Canvas/Image"));
        alone.slot_loadSVGFile();
        QVERIFY(messages.isEmpty());
        QCOMPARE(picked, 0);
    }

    void newCanvasOnAnEmptyCanvasJumpsThere()
    {
        fixture.window->showCanvasView();
        View_MainWindow* design = fixture.window->designWindow();
        QVERIFY(design);
        QVERIFY(design->getCanvasELementData().isEmpty());
        QSignalSpy messages(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        mgr->newCanvas(QStringLiteral("MainPage/Canvas/Image"));
        QCOMPARE(sent(messages), QStringList({"MainPage:JumpPage:MainPage/Canvas/Image"}));
    }

    void importedFileLandsOnTheCanvas()
    {
        View_MainWindow* design = fixture.window->designWindow();
        QVERIFY(design);
        const QString path = writeSvg();
        QString caption;
        EditorFileDialogs::openFiles() = [&](QWidget*, const QString& title, const QString&, const QString&,
                                             const EditorFileDialogs::FilesChosen& chosen) {
            caption = title;
            chosen(QStringList{path});
        };
        mgr->slot_loadSVGFile();
        QVERIFY(!caption.isEmpty());
        // The file comes in over several turns: read whole once the
        // document is no longer busy.
        QTRY_VERIFY(!design->editorView()->document()->isBusy() && !design->getCanvasELementData().isEmpty());
        QVERIFY(!design->getMakeELementData().isEmpty());

        // A cancelled dialog leaves the design as it is.
        EditorFileDialogs::openFiles() = [](QWidget*, const QString&, const QString&, const QString&,
                                            const EditorFileDialogs::FilesChosen& chosen) { chosen(QStringList()); };
        const int before = design->getCanvasELementData().size();
        mgr->slot_loadSVGFile();
        QCOMPARE(design->getCanvasELementData().size(), before);
    }

    // The text tool places a text at once and selects it.
    void textToolIsChosenOnTheDesignWindow()
    {
        View_MainWindow* design = fixture.window->designWindow();
        QVERIFY(design && design->editorView() && design->editorView()->document());
        CSVGDocument* doc = design->editorView()->document();
        const int before = doc->getCanvasELementData().size();
        mgr->drawText(false);
        QCOMPARE(doc->getCanvasELementData().size(), before + 1);
        QCOMPARE(doc->GetSelectElements().size(), 1);
        QCOMPARE(int(doc->GetSelectElements().first()->getNodeType()), 85);  // text

        // With the flag the canvas also takes the keyboard focus a moment
        // later (from a field of the window that had it).
        auto* field = new QLineEdit(design);
        field->show();
        field->setFocus();
        mgr->drawText(true);
        QCOMPARE(doc->getCanvasELementData().size(), before + 2);
        QVERIFY(design->window()->focusWidget() != design->editorView());
        QTRY_COMPARE(design->window()->focusWidget(), design->editorView());
    }

    // Runs after the import: the page asks before the design is replaced.
    void newCanvasOverADesignAsksFirst()
    {
        QVERIFY(!fixture.window->designWindow()->getCanvasELementData().isEmpty());
        QSignalSpy messages(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        mgr->newCanvas(QStringLiteral("MainPage/Canvas/Image"));
        QCOMPARE(sent(messages), QStringList({"MainPage:NewCanvas:MainPage/Canvas/Image"}));
    }
};

DORVIK_TEST_MAIN(TestCanvasPages)
#include "tst_canvas_pages.moc"
