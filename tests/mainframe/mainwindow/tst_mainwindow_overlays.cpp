#include "TestSupport.h"

#include "Common.h"
#include "FakeWindowPages.h"
#include "JxErrorPopup.h"
#include "MaskBinder.h"
#include "QuickWholeRepaint.h"
#include "WindowHostRecorder.h"
#include "jxmainwindow.h"

#include <QLayout>
#include <QPushButton>
#include <QQuickWidget>

#include <memory>

namespace {

const QString kBase = QStringLiteral("file:///pages/index.html");
const QString kMsgBox = kBase + QStringLiteral("?page=MsgBox");
const QString kPage = kBase + QStringLiteral("?page=Toast");
const char kDim[] = "background-color: rgba(0, 0, 0, 76);";

}  // namespace

// Overlays over the main window's central frame: shadow masks and masked
// widgets with their frame-resize blocks, the web message box, pooled web
// pages and the page error pop-up.
class TestMainWindowOverlays : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    FakeWindowPages* pages = nullptr;
    std::unique_ptr<JxMainWindow> window;

    bool locked() const { return window->minimumSize() == window->size() && window->maximumSize() == window->size(); }

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
        JxMainWindow::Timing timing;
        timing.msgBoxInfoMs = 10;
        timing.reusedViewShowMs = 10;
        timing.titleHideMs = 10;
        JxMainWindow::setTiming(timing);
    }

    void init()
    {
        JxMainWindow::setDelayScheduler({});
        Common::Instance()->setGuide(false);
        window.reset();
        pages = new FakeWindowPages;
        window = std::make_unique<JxMainWindow>(nullptr, pages);
        host.window = window.get();
        window->setMinimumSize(200, 150);
        window->setGeometry(50, 40, 900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        host.calls.clear();
    }

    void cleanupTestCase()
    {
        window.reset();
        WindowHostRecorder::uninstall();
    }

    void frameResizeBlocks_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("blocks");
        QTest::newRow("mask 1 twice") << "mask1 mask1" << 1;
        QTest::newRow("mask 1 shown and hidden twice") << "mask1 hide1 hide1" << 0;
        QTest::newRow("hiding a mask never shown") << "hide1 hide2" << 0;
        QTest::newRow("both masks") << "mask1 mask2" << 2;
        QTest::newRow("mask 1 during the guide") << "guide mask1" << 0;
        QTest::newRow("mask 2 during the guide") << "guide mask2" << 1;
        QTest::newRow("masked widget") << "withMask" << 1;
        QTest::newRow("masked widget in a layout, hidden") << "withMaskLayout hideWithMask" << 0;
        QTest::newRow("hiding a widget without mask") << "mask1 hidePlain" << 1;
        QTest::newRow("content destroyed") << "withMask destroyContent" << 0;
        QTest::newRow("resize-active alone") << "resizeActive resizeActive" << 0;
        QTest::newRow("raise drag, then pop") << "raiseDrag mask2 pop" << 1;
        QTest::newRow("pops below zero") << "pop pop mask1" << 1;
        QTest::newRow("message box adds none") << "msgbox" << 0;
    }

    void frameResizeBlocks()
    {
        QFETCH(QString, steps);
        QFETCH(int, blocks);
        QPointer<QWidget> content;
        QWidget plain(window->windowFrame());
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == "guide")
                Common::Instance()->setGuide(true);
            else if (step == "mask1")
                window->showShadowMask(false, kDim);
            else if (step == "mask2")
                window->showShadowMask2(false, kDim);
            else if (step == "hide1")
                window->hideShadowMask();
            else if (step == "hide2")
                window->hideShadowMask2();
            else if (step == "withMask" || step == "withMaskLayout") {
                content = new QWidget(window->windowFrame());
                window->showWithMask(content, step == "withMaskLayout");
            } else if (step == "hideWithMask")
                window->hideWithMask(content);
            else if (step == "hidePlain")
                window->hideWithMask(&plain);
            else if (step == "destroyContent")
                delete content.data();
            else if (step == "resizeActive")
                window->Resizeactive();
            else if (step == "raiseDrag")
                window->raiseDrag();
            else if (step == "pop")
                window->popFrameResizeBlock();
            else if (step == "msgbox") {
                window->showMsgBox(QStringLiteral("{\"type\":2}"));
                window->hideMsgBox();
            } else
                QFAIL(qPrintable("unknown step " + step));
        }
        QCOMPARE(window->frameResizeBlocks(), blocks);
        QCOMPARE(locked(), blocks > 0);
        if (steps == "hidePlain" || steps.endsWith("hidePlain"))
            QVERIFY(plain.isHidden());
        Common::Instance()->setGuide(false);
    }

    void shadowMasks()
    {
        QVERIFY(!window->checkMask());
        window->showShadowMask(false, QStringLiteral("background: red;"));
        QWidget* mask = window->shadowMask();
        QVERIFY(mask && mask->isVisible());
        QCOMPARE(mask->parentWidget(), window->windowFrame());
        QCOMPARE(mask->geometry(), QRect(0, 0, 900, 600));
        QCOMPARE(mask->styleSheet(), QStringLiteral("background: red;"));
        QVERIFY(mask->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!mask->isWindow());
        QVERIFY(window->checkMask());

        // Masks follow the window's size; unlock first so it can change.
        window->hideShadowMask();
        QVERIFY(!window->checkMask());
        window->resize(1000, 640);
        QCOMPARE(mask->geometry(), QRect(0, 0, 1000, 640));

        window->showShadowMask2(false, kDim);
        QVERIFY(window->checkMask());
        QVERIFY(!window->shadowMask2()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void maskRaisesTheDragStripAndHidesTheTitleTip()
    {
        auto* strip = new QWidget(window->windowFrame());
        window->setDraggableWidget(strip);
        JxTitleMgr titles;
        titles.setMainWindow([this]() -> QWidget* { return window.get(); });
        titles.show(QStringLiteral("{\"text\":\"tip\"}"));
        host.titles = &titles;
        window->showShadowMask(true, kDim);
        const QObjectList children = window->windowFrame()->children();
        QCOMPARE(children.last(), strip);
        QTRY_VERIFY(titles.description().isEmpty());
        host.titles = nullptr;
    }

    void msgBoxLayout_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QRect>("content");
        QTest::addColumn<QRect>("view");
        QTest::newRow("type 2 covers the frame")
            << "{\"type\":2,\"contentWidth\":10,\"webWidth\":20}" << QRect(0, 0, 900, 600) << QRect(0, 0, 900, 600);
        QTest::newRow("centred, odd differences")
            << "{\"type\":1,\"contentWidth\":301,\"contentHeight\":201,\"webWidth\":500,\"webHeight\":299}"
            << QRect(299, 199, 301, 201) << QRect(200, 150, 500, 299);
        QTest::newRow("missing sizes") << "{}" << QRect(450, 300, 0, 0) << QRect(450, 300, 0, 0);
    }

    void msgBoxLayout()
    {
        QFETCH(QString, description);
        QFETCH(QRect, content);
        QFETCH(QRect, view);
        window->resizeMsgBox(description);
        // The box keeps its place once its container is laid out (shown,
        // the second time too).
        for (int shown = 0; shown < 2; ++shown) {
            QCOMPARE(window->msgBoxContainer()->geometry(), QRect(0, 0, 900, 600));
            QCOMPARE(window->msgBoxContent()->geometry(), content);
            QCOMPARE(window->msgBoxView()->geometry(), view);
            window->msgBoxContainer()->show();
            if (QLayout* layout = window->msgBoxContainer()->layout())
                layout->activate();
            QCoreApplication::sendPostedEvents();
        }
        window->msgBoxContainer()->hide();
    }

    void msgBoxOnItsExistingPageIsFilledAtOnce()
    {
        JxWebCommon* bridge = pages->getWebCommon(kMsgBox);
        QSignalSpy sent(bridge, &JxWebCommon::qtToJs);
        // The Qt Quick widget a web view draws its page with.
        auto* drawn = new QQuickWidget(pages->getWebViewFromUrl(kMsgBox));
        QVERIFY(!QuickWholeRepaint::isInstalled(drawn));
        window->showMsgBox(
            QStringLiteral("{\"contentText\":\"Sure?\",\"isClickHide\":true,"
                           "\"contentStyleSheet\":\"color: red;\"}"));
        QCOMPARE(sentTo(sent), QStringList{"MsgBoxInfo:Sure?"});
        // Its rows past the page clear at a scale that is no whole number.
        QVERIFY(QuickWholeRepaint::isInstalled(drawn));
        QVERIFY(window->msgBoxContainer()->isVisible());
        QCOMPARE(window->msgBoxContainer()->styleSheet(), QString::fromLatin1(kDim));
        QCOMPARE(window->msgBoxContent()->styleSheet(), QStringLiteral("color: red;"));

        // isClickHide counts only for a container made by that call.
        QTest::mouseClick(window->msgBoxContainer(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(!host.calls.contains(QStringLiteral("sendMsg:MsgBox:hideMsgBox:")));

        window->showMsgBox(QStringLiteral("{\"styleSheet\":\"background: blue;\",\"contentText\":\"2\"}"));
        QCOMPARE(window->msgBoxContainer()->styleSheet(), QStringLiteral("background: blue;"));
        QCOMPARE(sentTo(sent).last(), QStringLiteral("MsgBoxInfo:2"));
    }

    // The box page is made with the window and may still be loading when
    // the first box comes: what it was sent before it announced itself is
    // lost, so the box showing then is posted again; a box already hidden,
    // or one posted after the announcement, is not.
    void msgBoxPostedBeforeThePageAnnouncedItselfComesAgain_data()
    {
        QTest::addColumn<bool>("hiddenFirst");
        QTest::newRow("still showing") << false;
        QTest::newRow("hidden meanwhile") << true;
    }

    void msgBoxPostedBeforeThePageAnnouncedItselfComesAgain()
    {
        QFETCH(bool, hiddenFirst);
        JxWebCommon* bridge = pages->getWebCommon(kMsgBox);
        QSignalSpy sent(bridge, &JxWebCommon::qtToJs);
        window->showMsgBox(QStringLiteral("{\"contentText\":\"Early\"}"));
        QCOMPARE(sentTo(sent), QStringList{"MsgBoxInfo:Early"});
        if (hiddenFirst)
            window->hideMsgBox();

        pages->pageReady(kMsgBox);
        QCOMPARE(sentTo(sent),
                 hiddenFirst ? QStringList{"MsgBoxInfo:Early"} : (QStringList{"MsgBoxInfo:Early", "MsgBoxInfo:Early"}));
        const int before = sent.count();
        window->showMsgBox(QStringLiteral("{\"contentText\":\"Later\"}"));
        pages->pageReady(kMsgBox);
        QCOMPARE(sent.count(), before + 1);
        QCOMPARE(sentTo(sent).last(), QStringLiteral("MsgBoxInfo:Later"));
    }

    void msgBoxOnANewPageWaitsForThePage_data()
    {
        QTest::addColumn<bool>("clickHide");
        QTest::newRow("plain") << false;
        QTest::newRow("click hides") << true;
    }

    void msgBoxOnANewPageWaitsForThePage()
    {
        QFETCH(bool, clickHide);
        // The pool dropped the message box page.
        window->closeWebView(kMsgBox);
        pages->closeView(kMsgBox);
        QTRY_VERIFY(!window->msgBoxContainer());

        const QString box = QStringLiteral("{\"contentText\":\"Later\",\"isClickHide\":%1}")
                                .arg(clickHide ? QStringLiteral("true") : QStringLiteral("false"));
        window->showMsgBox(box);
        QVERIFY(window->msgBoxContainer());
        JxWebCommon* bridge = pages->getWebCommon(kMsgBox);
        QSignalSpy sent(bridge, &JxWebCommon::qtToJs);
        QVERIFY(window->msgBoxContainer()->isHidden());

        // The box's delay after the page's jsInit runs when the test says.
        QList<QPair<int, std::function<void()>>> delayed;
        JxMainWindow::setDelayScheduler(
            [&delayed](int ms, std::function<void()> step) { delayed << qMakePair(ms, std::move(step)); });
        pages->finishLoad(kMsgBox);
        QVERIFY(window->msgBoxContainer()->isHidden());
        // No jsInit yet: nothing sent, nothing on its way.
        QVERIFY(sent.isEmpty());
        QVERIFY(delayed.isEmpty());

        pages->pageReady(kMsgBox);
        QVERIFY(sent.isEmpty());  // 100 ms later
        QCOMPARE(delayed.size(), 1);
        QCOMPARE(delayed.first().first, JxMainWindow::timing().msgBoxInfoMs);
        delayed.takeFirst().second();
        QCOMPARE(sentTo(sent), QStringList{"MsgBoxInfo:Later"});
        QVERIFY(window->msgBoxContainer()->isVisible());

        host.calls.clear();
        QTest::mouseClick(window->msgBoxContainer(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(host.calls.contains(QStringLiteral("sendMsg:MsgBox:hideMsgBox:")), clickHide);

        // A later load does not post the box again.
        pages->finishLoad(kMsgBox);
        pages->pageReady(kMsgBox);
        QVERIFY(delayed.isEmpty());
        QCOMPARE(sent.count(), 1);
        JxMainWindow::setDelayScheduler({});
    }

    void msgBoxPageMessages()
    {
        JxWebCommon* bridge = pages->getWebCommon(kMsgBox);
        const QString show = QStringLiteral("{\"type\":1,\"contentText\":\"x\"}");
        emit bridge->recvFromJs(QStringLiteral("showMsgBox"), show);
        QVERIFY(window->msgBoxContainer()->isVisible());
        QCOMPARE(window->msgBoxJson(), show);
        emit bridge->recvFromJs(QStringLiteral("hideMsgBox"), QStringLiteral("{\"type\":0}"));
        QVERIFY(window->msgBoxContainer()->isVisible());  // left to the router
        emit bridge->recvFromJs(QStringLiteral("showMsgBox"), QStringLiteral("{\"type\":0}"));
        QVERIFY(window->msgBoxContainer()->isHidden());
        QCOMPARE(window->msgBoxJson(), show);
    }

    void sendMsgPostsUpToTheFirstZeroByte()
    {
        JxWebCommon* bridge = pages->getWebCommon(kMsgBox);
        QSignalSpy sent(bridge, &JxWebCommon::qtToJs);
        pages->loadStatus = true;
        QVERIFY(window->_sendMsg(kMsgBox, QStringLiteral("m"), QByteArray("abc\0def", 7)));
        pages->loadStatus = false;
        QVERIFY(!window->_sendMsg(kMsgBox, QStringLiteral("n"), QByteArray("Größe")));
        QVERIFY(!window->_sendMsg(kBase + QStringLiteral("?page=None"), QStringLiteral("o"), QByteArray("x")));
        QCOMPARE(sentTo(sent), (QStringList{"m:abc", QString::fromUtf8("n:Größe")}));
    }

    void showWebViewGeometry_data()
    {
        QTest::addColumn<QString>("xRatio");
        QTest::addColumn<QString>("yRatio");
        QTest::addColumn<int>("inset");
        QTest::addColumn<bool>("updateWindow");
        QTest::addColumn<QRect>("container");
        QTest::addColumn<QRect>("view");
        // Window 1000 x 700 at (50, 40); container 300 x 200 asked at (10, 20); view 250 x 150.
        QTest::newRow("given position") << ""
                                        << "" << 0 << false << QRect(10, 20, 300, 200) << QRect(25, 25, 250, 150);
        QTest::newRow("x ratio 0.5") << "0.5"
                                     << "" << 0 << false << QRect(350, 20, 300, 200) << QRect(25, 25, 250, 150);
        QTest::newRow("both ratios") << "0.25"
                                     << "0.1" << 0 << false << QRect(100, -30, 300, 200) << QRect(25, 25, 250, 150);
        QTest::newRow("left inset") << ""
                                    << "" << 40 << false << QRect(10, 20, 300, 200) << QRect(40, 25, 210, 150);
        QTest::newRow("update window") << "0.5"
                                       << "0.5" << 0 << true << QRect(400, 290, 300, 200) << QRect(25, 25, 250, 150);
    }

    void showWebViewGeometry()
    {
        QFETCH(QString, xRatio);
        QFETCH(QString, yRatio);
        QFETCH(int, inset);
        QFETCH(bool, updateWindow);
        QFETCH(QRect, container);
        QFETCH(QRect, view);
        window->setGeometry(50, 40, 1000, 700);
        QWidget update;
        bool created = false;
        QWidget* shown = window->showWebView(10, 20, 300, 200, QStringLiteral("background: white;"), 250, 150, kPage,
                                             QStringLiteral("first"), QStringLiteral("{}"), xRatio, yRatio, created,
                                             updateWindow ? &update : nullptr, false, inset);
        QVERIFY(created);
        QCOMPARE(shown, pages->getContainer(kPage));
        QCOMPARE(shown->styleSheet(), QStringLiteral("background: white;"));
        QCOMPARE(shown->geometry(), container);
        QCOMPARE(pages->getWebViewFromUrl(kPage)->geometry(), view);
        // Laid out, the page keeps its place inside the container.
        shown->show();
        if (QLayout* layout = shown->layout())
            layout->activate();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(pages->getWebViewFromUrl(kPage)->geometry(), view);
    }

    void showWebViewGreetsANewPageOnceItIsReady()
    {
        QSignalSpy loaded(window.get(), &JxMainWindow::sig_loadFinished);
        bool created = false;
        QWidget* container =
            window->showWebView(0, 0, 300, 200, QString(), 300, 200, kPage, QStringLiteral("hello"),
                                QStringLiteral("{\"a\":1}"), QString(), QString(), created, nullptr, false, 0);
        QVERIFY(created);
        JxWebCommon* bridge = pages->getWebCommon(kPage);
        QVERIFY(host.connected.contains(bridge));
        QSignalSpy sent(bridge, &JxWebCommon::qtToJs);
        QVERIFY(container->isHidden());

        pages->finishLoad(kPage, true);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(0).toString(), kPage);
        QVERIFY(loaded.at(0).at(1).toBool());
        QVERIFY(sent.isEmpty());
        pages->pageReady(kPage);
        QCOMPARE(sentTo(sent), QStringList{"hello:{\"a\":1}"});
        QVERIFY(container->isHidden());  // shown on the next turn
        QTRY_VERIFY(container->isVisible());

        // The page again: greeted at once, shown a moment later.
        container->hide();
        window->showWebView(0, 0, 300, 200, QString(), 300, 200, kPage, QStringLiteral("again"), QString(), QString(),
                            QString(), created, nullptr, false, 0);
        QVERIFY(!created);
        QCOMPARE(sentTo(sent).last(), QStringLiteral("again:"));
        QVERIFY(container->isHidden());
        QTRY_VERIFY(container->isVisible());
        // A reloaded page is greeted again, once.
        pages->pageReady(kPage);
        QCOMPARE(sent.count(), 3);
    }

    void showWebViewWithoutPool()
    {
        pages->poolAlive = false;
        bool created = true;
        QVERIFY(!window->showWebView(0, 0, 1, 1, QString(), 1, 1, kPage, QString(), QString(), QString(), QString(),
                                     created, nullptr, false, 0));
        QVERIFY(!created);
        pages->poolAlive = true;
    }

    void hideCloseAndCheckWebViews()
    {
        bool created = false;
        QWidget* container = window->showWebView(0, 0, 300, 200, QString(), 300, 200, kPage, QString(), QString(),
                                                 QString(), QString(), created, nullptr, false, 0);
        container->show();
        QVERIFY(window->checkWebView(kPage));
        QVERIFY(!window->checkWebView(kBase + QStringLiteral("?page=Nope")));

        // Without a mask binder: only hidden, no block change.
        window->pushFrameResizeBlock();
        window->hideWebView(kPage);
        QVERIFY(container->isHidden());
        QCOMPARE(window->frameResizeBlocks(), 1);
        QVERIFY(!window->checkWebView(kPage));

        // Over a mask: one block less and the mask closes with it.
        container->show();
        window->showWithMask(container, false);
        QCOMPARE(window->frameResizeBlocks(), 2);
        window->hideWebView(kPage);
        QCOMPARE(window->frameResizeBlocks(), 1);
        QVERIFY(container->isHidden());

        window->closeWebView(kMsgBox);
        QCOMPARE(pages->releasedUrls, QStringList{kMsgBox});
        window->closeWebView(kPage);
        QCOMPARE(pages->closedUrls, QStringList{kPage});
        window->closeWebView();
        QCOMPARE(pages->closeCurrentCount, 1);
    }

    void namedWebViews()
    {
        const QString url = kBase + QStringLiteral("?page=Help");
        window->setWebView(url, 10, 10, 5, 5);  // unknown: nothing
        QVERIFY(!window->getWebView(QStringLiteral("Help")));
        bool created = false;
        QWidget* container = window->showWebView(0, 0, 300, 200, QString(), 300, 200, url, QString(), QString(),
                                                 QString(), QString(), created, nullptr, false, 0);
        QVERIFY(!window->getWebView(QStringLiteral("Help")));  // not shown yet
        container->show();
        QCOMPARE(window->getWebView(QStringLiteral("Help")), container);
        window->setWebView(url, 400, 300, 380, 280);
        QCOMPARE(container->size(), QSize(400, 300));
        QCOMPARE(pages->getWebViewFromUrl(url)->size(), QSize(380, 280));
    }

    void errorPopupRunsItsCallback_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("close") << true;
        QTest::newRow("reload") << false;
    }

    void errorPopupRunsItsCallback()
    {
        QFETCH(bool, closeButton);
        int reloads = 0;
        window->showWebErrorPopup(QStringLiteral("Broken"), [&] { ++reloads; });
        auto* popup = window->findChild<JxErrorPopup*>();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->size(), QSize(400, 200));
        QCOMPARE(popup->pos(), QPoint(250, 200));
        QCOMPARE(popup->message(), QStringLiteral("Broken"));
        QCOMPARE(popup->reloadButton()->text(), QStringLiteral("cut_FontNetworkRefresh"));
        QVERIFY(window->shadowMask2()->isVisible());
        QCOMPARE(window->shadowMask2()->styleSheet(), QString::fromLatin1(kDim));
        QCOMPARE(window->frameResizeBlocks(), 1);

        (closeButton ? popup->closeButton() : popup->reloadButton())->click();
        QCOMPARE(reloads, 1);
        QVERIFY(popup->isHidden());
        QVERIFY(window->shadowMask2()->isHidden());
        QCOMPARE(window->frameResizeBlocks(), 0);

        // Shown again: the same pop-up, the new message and callback.
        int others = 0;
        window->showWebErrorPopup(QStringLiteral("Again"), [&] { ++others; });
        QCOMPARE(window->findChildren<JxErrorPopup*>().size(), 1);
        popup->reloadButton()->click();
        QCOMPARE(reloads, 1);
        QCOMPARE(others, 1);
    }
};

DORVIK_TEST_MAIN(TestMainWindowOverlays)
#include "tst_mainwindow_overlays.moc"
