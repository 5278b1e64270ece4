// The font panel in the program's real frame: the tool bar's font button
// opens it beside the canvas, it lists the server's fonts, and choosing a
// card downloads the font, registers it and applies it to the selected text
// as one undoable change; hiding the design canvas forgets the filter.

#include "TestSupport.h"

#include "english_frame.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "CCosManager.h"
#include "CanvasToolBar.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "FontCache.h"
#include "JxFontCard.h"
#include "JxMainFrame.h"
#include "JxPushButton.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElementText.h"
#include "ToolBarItem.h"
#include "editorview.h"
#include "jxfont_view.h"
#include "jxmainwindow.h"
#include "JxWebEngine.h"
#include "view_mainwindow.h"

#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

using testsupport::FakeResponse;

class TestMainFrameFontPanel : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    JxMainFrame* frame = nullptr;
    JxMainWindow* window = nullptr;
    View_MainWindow* design = nullptr;

    static QByteArray ok(const QJsonValue& data)
    {
        return QJsonDocument(QJsonObject{{"ok", true}, {"code", 0}, {"data", data}}).toJson(QJsonDocument::Compact);
    }

private slots:
    void initTestCase()
    {
        QFile font(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
        QVERIFY(font.open(QIODevice::ReadOnly));
        const QByteArray fontBytes = font.readAll();
        server.route("POST", "/materialGroup/queryList", FakeResponse::json(ok(QJsonArray{})));
        server.route(
            "POST", "/font/app/queryPage",
            FakeResponse::json(ok(QJsonObject{
                {"list", QJsonArray{QJsonObject{
                             {"id", "501"}, {"name", "Mono Library"}, {"updateTime", "2024-05-01 10:00:00"}}}}})));
        server.route("POST", "/font/app/queryFileByFontId",
                     FakeResponse::json(ok(QJsonObject{{"id", "501"},
                                                       {"name", "Mono Library"},
                                                       {"updateTime", "2024-05-01 10:00:00"},
                                                       {"fontRegularStyleFileKey", "fonts/mono.ttf"}})));
        server.route("GET", "/cos/fonts/mono.ttf", FakeResponse::bytes(fontBytes));
        frame = testsupport::startEnglishFrame(server, QStringLiteral("Dorvik-tst_mainframe_font_panel"));
        QVERIFY(frame);
        CCosManager::instance()->setPreUrl(server.url("/cos/").toString());
        CCosManager::instance()->setCosTempSecret("sid", "secret", "session", 0);
        FileUtil::deleteDir(fontcache::cacheRoot());
        window = frame->getMainWindow();
        QVERIFY(window);
        window->resize(1400, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showCanvasView();
        design = window->designWindow();
        QVERIFY(design);
    }

    void chosenFontReachesTheSelectedText()
    {
        CSVGDocument* doc = design->editorView()->document();
        auto* text = static_cast<CSVGElementText*>(doc->createElement(L"text"));
        doc->GetRootSVGElement()->addChild(text, true, false);
        text->setAttribute(L"font-size", L"20", false);
        text->setNodeValue(L"Hello", false);
        text->resetPath(true);
        doc->AddToSelect(text);

        // The user opens the panel from the tool bar's font button.
        JxPushButton* fontButton = design->canvasToolBar()->item(BarItem_Text)->fontButton();
        emit fontButton->clicked(false);
        QPointer<JxFontWidget> panel = design->fontPanel();
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        QTRY_COMPARE(panel->grid(JxFontWidget::TabAll)->count(), 1);
        QTRY_VERIFY(!panel->loadingOverlay());

        auto* card = qobject_cast<Jxen::JxFontCard*>(panel->grid(JxFontWidget::TabAll)->itemAt(0)->widget());
        QVERIFY(card);
        QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QTRY_COMPARE(QString::fromStdWString(text->getAttribute(L"json-font-id")), QStringLiteral("501"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-name")), QStringLiteral("Mono Library"));
        QCOMPARE(QString::fromStdWString(text->getAttribute(L"font-family")), QStringLiteral("DejaVu Sans Mono"));
        // The font now lies enciphered in its cache folder.
        const QString folder = fontcache::cacheRoot() + QStringLiteral("/Mono Library");
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Regular_1")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/fontList.ini")));
        // The main window's loading mask is gone again.
        QTRY_VERIFY(!window->checkMask());

        // One undo step gives the text its previous font back.
        QVERIFY(design->editorView()->CanUndo());
        design->editorView()->OnUndo();
        QVERIFY(QString::fromStdWString(text->getAttribute(L"json-font-id")) != QStringLiteral("501"));
    }

    void hidingTheCanvasForgetsTheFilter()
    {
        JxFontWidget::m_styleIds = {4};
        JxFontWidget::m_languageIds = {5};
        // The web pages ask the frame to hide the design canvas.
        emit JxWebEngine::install()->hideQtView();
        QVERIFY(JxFontWidget::m_styleIds.isEmpty());
        QVERIFY(JxFontWidget::m_languageIds.isEmpty());
    }
};

DORVIK_TEST_MAIN(TestMainFrameFontPanel)
#include "tst_mainframe_font_panel.moc"
