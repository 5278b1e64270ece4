#include "TestSupport.h"

#include "english_frame.h"

#include "AIChatController.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "JxMainFrame.h"
#include "JxQuickWidget.h"
#include "QmlRegistration.h"
#include "SVGDocument/SVGDocument.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWidget>

using testsupport::FakeResponse;

namespace {

QByteArray blackSquarePng()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// The AI chat in the running program: the canvas page opens the panel, a
// prompt brings a picture from the server, and adding it puts a traced
// cut outline (or, with a pen style, its centre lines) into the design of the
// real design window.
class TestMainFrameAiChat : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    JxMainFrame* frame = nullptr;
    JxMainWindow* window = nullptr;

private slots:
    void initTestCase()
    {
        Jxen::qmlregisteralltype();
        const QJsonArray styles{QJsonObject{{"id", 10}, {"sort", 1}, {"name", "Line"}, {"previewUrl", ""}}};
        const QJsonArray penStyles{QJsonObject{{"id", 20}, {"sort", 1}, {"name", "Pen"}, {"previewUrl", ""}}};
        server.route(
            "GET", "/ai/preset/style/queryTypeGroupList",
            FakeResponse::json(
                QJsonDocument(QJsonObject{{"ok", true},
                                          {"code", 0},
                                          {"data", QJsonArray{QJsonObject{{"type", 0}, {"styleList", styles}},
                                                              QJsonObject{{"type", 1}, {"styleList", penStyles}}}}})
                    .toJson(QJsonDocument::Compact)));
        frame = testsupport::startEnglishFrame(server, QStringLiteral("Dorvik-tst_mainframe_ai_chat"));
        QVERIFY(frame);
        window = frame->getMainWindow();
        QVERIFY(window);
        window->resize(1400, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // The page the main web page opens for "AI creation": the canvas with
    // the chat panel beside it, its QML loaded with the catalogue.
    void canvasPageOpensThePanel()
    {
        window->showTargetPage(PAGE_CANVAS_AI, QString());
        QVERIFY(window->aiPanelShown());
        window->resizeWeb(QStringLiteral("{\"width\": 80}"));
        QTRY_VERIFY(window->aiChatWidget()->isVisible());
        QCOMPARE(window->aiChatWidget()->width(), 380);
        AIChatController* chat = window->aiChatController();
        QVERIFY(chat);
        QQuickWidget* panel = chat->attachedWidget();
        QCOMPARE(panel->status(), QQuickWidget::Ready);
        QTRY_COMPARE_WITH_TIMEOUT(chat->imageStyleList().size(), 2, 30000);
        QCOMPARE(chat->selectImgStyleId(), 10LL);
        QCOMPARE(window->getStyleItemForId(10).name, QStringLiteral("Line"));
    }

    void generatedPictureGoesOnTheCanvas()
    {
        AIChatController* chat = window->aiChatController();
        server.route(
            "POST", "/ai/preset/style/textToImage",
            FakeResponse::json(
                QJsonDocument(QJsonObject{{"ok", true},
                                          {"code", 0},
                                          {"data", QJsonObject{{"taskId", 321},
                                                               {"imageList",
                                                                QJsonArray{QJsonObject{
                                                                    {"imageUrl", server.baseUrl() + "/pic/square.png"},
                                                                    {"imageId", "p1"}}}}}}})
                    .toJson(QJsonDocument::Compact)));
        server.route("GET", "/pic/square.png", FakeResponse::bytes(blackSquarePng(), "image/png"));
        window->showCanvasView();
        View_MainWindow* design = window->designWindow();
        QVERIFY(design);
        CSVGDocument* document = design->document();
        QVERIFY(document);
        const int before = document->getCanvasELementData().size();

        chat->sendMessage(QStringLiteral("a black square"));
        QTRY_VERIFY_WITH_TIMEOUT(!chat->generationInFlight(), 30000);
        // The picture comes into the cache and the conversation shows it from there.
        QTRY_VERIFY_WITH_TIMEOUT(chat->imageCacheDownloadKeys().isEmpty(), 30000);
        const QVariantMap answer = chat->findReceiveMessage(chat->messageList(), 321, chat->shownUserKey());
        QVERIFY(!answer.isEmpty());
        const QString shown = answer.value("imageUrls").toStringList().value(0);
        QVERIFY2(shown.startsWith(QLatin1String("file:")), qPrintable(shown));

        chat->addToCanvas(321, 10, server.baseUrl() + "/pic/square.png");
        QTRY_COMPARE_WITH_TIMEOUT(document->getCanvasELementData().size(), before + 1, 30000);
        CSVGElement* added = document->GetAloneSelectElement(true);
        QVERIFY(added);
        // It carries the AI style it was made with.
        QVERIFY(!added->getAttribute(L"ai-make").empty() || !added->getAttribute(L"aiStyleInfo").empty());
    }

    // A pen style draws the picture's centre lines: the design gets a pen
    // path, not a cut outline.
    void penPictureGoesOnTheCanvasAsCentreLines()
    {
        AIChatController* chat = window->aiChatController();
        CSVGDocument* document = window->designWindow()->document();
        const int before = document->getCanvasELementData().size();
        chat->addToCanvas(321, 20, server.baseUrl() + "/pic/square.png");
        QTRY_COMPARE_WITH_TIMEOUT(document->getCanvasELementData().size(), before + 1, 30000);
        CSVGElement* added = document->GetAloneSelectElement(true);
        QVERIFY(added);
        QCOMPARE(QString::fromStdWString(added->getAttribute(L"ctype")), QStringLiteral("_ct_hb"));
    }

    // The preview opens over the main window and Escape closes it.
    void previewClosesWithEscape()
    {
        AIChatController* chat = window->aiChatController();
        const QString file = QDir(FileUtil::getAppdataDir()).filePath(QStringLiteral("preview.png"));
        QVERIFY(FileUtil::writeToFile(file, blackSquarePng()));
        chat->showImagePreview(321, 10, 0, QUrl::fromLocalFile(file).toString(), 1, QStringLiteral("chat"));
        auto* preview = qobject_cast<JxQuickWidget*>(chat->previewWindow());
        QVERIFY(preview);
        QCOMPARE(preview->parentWidget(), window);
        QTRY_VERIFY(preview->rootObject());
        QCOMPARE(preview->rootObject()->property("imageScale").toInt(), 1);
        QSignalSpy changed(chat, &AIChatController::previewImageChanged);
        QPointer<JxQuickWidget> guard(preview);
        QTest::keyClick(preview, Qt::Key_Escape);
        QTRY_VERIFY(!guard);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(chat->previewImageUrl(), QString());
        QCOMPARE(chat->previewImageScale(), 0);
    }
};

DORVIK_TEST_MAIN(TestMainFrameAiChat)
#include "tst_mainframe_ai_chat.moc"
