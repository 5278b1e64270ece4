#include "TestSupport.h"

#include "english_frame.h"

#include "FakeHttpServer.h"
#include "JxBeginner.h"
#include "jxfont_view.h"
#include "JxMainFrame.h"
#include "JxMainFrameDeviceHost.h"
#include "MaskBinder.h"
#include "MaskWidget.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"
#include "view_mainwindow.h"

#include <QLabel>
#include <QPointer>

// The device panels reach the main window, its masks, the beginner guide and
// the design window's font popup through the frame's device host: each call
// lands on the real window.
class TestMainFrameDeviceHost : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    JxMainFrame* frame = nullptr;
    JxMainWindow* window = nullptr;

    JxDevicePanelHost* host() const { return frame->m_deviceHost; }

private slots:
    void initTestCase()
    {
        frame = testsupport::startEnglishFrame(server, QStringLiteral("Dorvik-tst_mainframe_device_host"));
        QVERIFY(frame);
        window = frame->getMainWindow();
        QVERIFY(window);
        QVERIFY(host());
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // A panel shown with a mask sits over the window's frame behind a mask
    // that covers it; the second shadow mask comes and goes on the window.
    void masksAreTheMainWindows()
    {
        QWidget* windowFrame = window->findChild<QWidget*>(QStringLiteral("windowFrame"));
        QVERIFY(windowFrame);
        auto* panel = new QLabel(QStringLiteral("panel"), windowFrame);
        panel->hide();
        host()->showWithMask(panel, false);
        QVERIFY(panel->isVisible());
        QVERIFY(Jxen::MaskBinder::from(panel));
        const QList<Jxen::MaskWidget*> masks =
            windowFrame->findChildren<Jxen::MaskWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(masks.size(), 1);
        QVERIFY(masks.first()->isVisible());
        QCOMPARE(masks.first()->geometry(), QRect(QPoint(0, 0), windowFrame->size()));
        host()->hideWithMask(panel);
        QVERIFY(!panel->isVisible());

        host()->showShadowMask2(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
        QVERIFY(window->shadowMask2() && window->shadowMask2()->isVisible());
        host()->hideShadowMask2();
        QVERIFY(!window->shadowMask2()->isVisible());
    }

    // The connection dialog moves the guide to step 3; ending it removes the
    // overlay; during a guided job the overlay covers the make page with no
    // highlighted area; the make page's next-step control is pointed at from
    // above, towards the right.
    void beginnerGuideSteps()
    {
        host()->setBeginnerGuideStep(3);
        QVERIFY(Jxen::JxBeginner::exists());
        QCOMPARE(int(Jxen::JxBeginner::instance()->step()), 3);
        host()->destroyBeginnerGuide();
        QVERIFY(!Jxen::JxBeginner::exists());

        window->showMakeView(3);
        MakePageWindow* page = window->existingMakePage();
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        host()->coverMakePageWithGuide();
        QVERIFY(Jxen::JxBeginner::exists());
        Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
        QCOMPARE(guide->geometry(), QRect(0, 0, page->width(), page->height()));
        QVERIFY(guide->focusRect().isNull());
        QVERIFY(guide->clickThrough());
        QVERIFY(!guide->bubble() || !guide->bubble()->isVisible());

        const QRect next(600, 500, 120, 40);
        host()->focusBeginnerGuide(next, QStringLiteral("Confirm the mat"));
        guide = Jxen::JxBeginner::instance();
        QCOMPARE(guide->focusRect(), next);
        QVERIFY(guide->bubble());
        QCOMPARE(guide->bubble()->arrowDirection(), Jxen::JxBubbleWidget::ArrowBottomRight);
        host()->destroyBeginnerGuide();
        QVERIFY(!Jxen::JxBeginner::exists());
    }

    // The firmware offer hides the design window's font popup when it is open.
    void textFilterPopupIsHidden()
    {
        host()->hideTextFilterPopup();  // no popup yet: nothing happens
        window->showCanvasView();
        View_MainWindow* design = window->designWindow();
        QVERIFY(design);
        design->showTextFilterView(QStringLiteral("-1"), QString(), QPoint(300, 200));
        QPointer<JxFontWidget> popup = design->fontPanel();
        QVERIFY(popup && popup->isVisible());
        host()->hideTextFilterPopup();
        QVERIFY(popup && !popup->isVisible());
        delete popup.data();
    }
};

DORVIK_TEST_MAIN(TestMainFrameDeviceHost)
#include "tst_mainframe_device_host.moc"
