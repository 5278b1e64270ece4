#include "TestSupport.h"

#include "MaskBinder.h"
#include "MaskHelper.h"
#include "MaskWidget.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Jxen;

namespace {

// A window of fixed size with a button under where the veil goes.
struct Window {
    QWidget host;
    QPushButton* below = nullptr;

    Window()
    {
        host.resize(400, 300);
        below = new QPushButton(QStringLiteral("below"), &host);
        below->setGeometry(20, 20, 120, 40);
    }
};

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One turn of the event loop: queued calls run, deferred deletes too.
void oneTurn()
{
    QCoreApplication::processEvents();
    flushDeletes();
}

}  // namespace

class TestMasks : public QObject {
    Q_OBJECT

private slots:
    void veilLooksAndClosesOnce()
    {
        Window w;
        auto* mask = new MaskWidget(&w.host);
        QVERIFY(mask->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(mask->testAttribute(Qt::WA_StyledBackground));
        QVERIFY(mask->hasMouseTracking());
        QVERIFY(!mask->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(mask->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(mask->styleSheet(), QStringLiteral("background-color: rgba(0,0,0,76);"));

        QPointer<MaskWidget> guard(mask);
        mask->setGeometry(w.host.rect());
        mask->show();
        // Translucent black (alpha 76) over the whole of a white parent.
        w.host.setStyleSheet(QStringLiteral("QWidget#host{background: white;}"));
        w.host.setObjectName(QStringLiteral("host"));
        w.below->hide();
        w.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.host));
        const QImage image = w.host.grab().toImage();
        for (const QPoint& p : {QPoint(0, 0), QPoint(200, 150), QPoint(399, 299)}) {
            const QColor c = image.pixelColor(p);
            QVERIFY2(qAbs(c.red() - 179) <= 2 && c.red() == c.blue(), qPrintable(c.name()));
        }
        mask->safeClose();
        QVERIFY(mask->isHidden());
        flushDeletes();
        QVERIFY(guard.isNull());
    }

    void safeCloseTwiceClosesOnce()
    {
        Window w;
        auto* mask = new MaskWidget(&w.host);
        mask->show();
        int closes = 0;
        struct Counter : QObject {
            int* n;
            explicit Counter(int* c) : n(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Close)
                    ++*n;
                return false;
            }
        } counter(&closes);
        mask->installEventFilter(&counter);
        mask->safeClose();
        mask->safeClose();
        QCOMPARE(closes, 1);
        flushDeletes();
    }

    void clicksOnTheVeilNeverReachWidgetsBelow()
    {
        Window w;
        QSignalSpy clicked(w.below, &QPushButton::clicked);
        QSignalSpy pressed(w.below, &QPushButton::pressed);
        auto* mask = new MaskWidget(&w.host);
        mask->setGeometry(w.host.rect());
        mask->show();
        w.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.host));

        // Delivered the way the window system does: to the topmost widget at the point.
        const QPoint at(60, 40);
        QCOMPARE(w.host.childAt(at), mask);
        QTest::mouseClick(mask, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(mask, QPoint(70, 45));
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(clicked.count(), 0);

        // The parent does not see the events either (they stay accepted).
        struct Watch : QObject {
            int seen = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)
                    ++seen;
                return false;
            }
        } watch;
        w.host.installEventFilter(&watch);
        QTest::mouseClick(mask, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(watch.seen, 0);

        // Without the veil the same click reaches the button.
        mask->safeClose();
        flushDeletes();
        QTest::mouseClick(w.below, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void nullArgumentsGiveNoVeil()
    {
        Window w;
        QWidget content;
        QVERIFY(!MaskHelper::showWithMask(nullptr, &content));
        QVERIFY(!MaskHelper::showWithMask(&w.host, nullptr));
        QVERIFY(!MaskHelper::showWithMaskLayout(nullptr, &content));
        QVERIFY(!MaskHelper::showWithMaskLayout(&w.host, nullptr));
        QVERIFY(w.host.findChildren<MaskWidget*>().isEmpty());
        QVERIFY(!MaskBinder::from(&content));
    }

    void showWithMaskBindsContentAndVeil()
    {
        Window w;
        auto* content = new QWidget(&w.host);
        content->setGeometry(100, 80, 200, 120);
        content->hide();
        MaskWidget* mask = MaskHelper::showWithMask(&w.host, content);
        QVERIFY(mask);
        QCOMPARE(mask->parentWidget(), &w.host);
        QVERIFY(!mask->isHidden());
        QVERIFY(!content->isHidden());
        // Content keeps its parent and geometry and sits above the veil.
        QCOMPARE(content->parentWidget(), &w.host);
        QCOMPARE(content->geometry(), QRect(100, 80, 200, 120));
        const QObjectList order = w.host.children();
        QVERIFY(order.indexOf(content) > order.indexOf(mask));

        MaskBinder* binder = MaskBinder::from(content);
        QVERIFY(binder);
        QCOMPARE(binder->parent(), content);
        QCOMPARE(binder->mask(), mask);
        const QVariant stored = content->property("_mask_binder_");
        QCOMPARE(QByteArray(stored.typeName()), QByteArray("Jxen::MaskBinder*"));
    }

    void fromIgnoresForeignProperties()
    {
        QWidget plain;
        QVERIFY(!MaskBinder::from(nullptr));
        QVERIFY(!MaskBinder::from(&plain));
        plain.setProperty("_mask_binder_", 42);
        QVERIFY(!MaskBinder::from(&plain));
        QObject other;
        plain.setProperty("_mask_binder_", QVariant::fromValue(&other));
        QVERIFY(!MaskBinder::from(&plain));
    }

    void showWithMaskLayoutCentresContent()
    {
        Window w;
        auto* content = new QWidget;
        content->setFixedSize(120, 80);
        MaskWidget* mask = MaskHelper::showWithMaskLayout(&w.host, content);
        QVERIFY(mask);
        QCOMPARE(content->parentWidget(), mask);
        mask->setGeometry(w.host.rect());
        w.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.host));
        mask->layout()->activate();
        QCOMPARE(mask->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(content->geometry(), QRect(140, 110, 120, 80));
        QVERIFY(MaskBinder::from(content));
    }

    void plainHideLeavesTheVeil()
    {
        Window w;
        auto* content = new QWidget(&w.host);
        QPointer<MaskWidget> mask = MaskHelper::showWithMask(&w.host, content);
        content->hide();
        oneTurn();
        QVERIFY(!mask.isNull());
        QVERIFY(!mask->isHidden());
    }

    void requestHideClosesOneTurnLater()
    {
        Window w;
        auto* content = new QWidget(&w.host);
        w.host.show();
        QPointer<MaskWidget> mask = MaskHelper::showWithMask(&w.host, content);
        MaskBinder* binder = MaskBinder::from(content);
        binder->requestHide();
        QVERIFY(content->isHidden());
        QVERIFY(!mask.isNull());
        QVERIFY(!mask->isHidden());  // still open until the queued close runs
        QVERIFY(!binder->mask());
        oneTurn();
        QVERIFY(mask.isNull());

        // The flag was cleared by that Hide: showing again and a plain hide
        // leave a new veil alone.
        QPointer<MaskWidget> second = new MaskWidget(&w.host);
        second->show();
        content->show();
        content->hide();
        oneTurn();
        QVERIFY(!second.isNull());
    }

    // A veil opened over a window that was not shown yet (a loading view
    // while the program starts) closes on requestHide, although its content
    // never gets a hide event; else it stays over the window once it shows
    // and takes every click there.
    void requestHideClosesAVeilOpenedBeforeTheWindowShowed()
    {
        Window w;
        auto* content = new QWidget(&w.host);
        QPointer<MaskWidget> mask = MaskHelper::showWithMaskLayout(&w.host, content);
        mask->setGeometry(w.host.rect());
        MaskBinder::from(content)->requestHide();
        oneTurn();
        QVERIFY(mask.isNull());
        w.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.host));
        QCOMPARE(w.host.childAt(w.below->geometry().center()), w.below);
    }

    void requestHideClearsFlagEvenWhenHiddenAlready()
    {
        Window w;
        auto* content = new QWidget(&w.host);
        w.host.show();
        QPointer<MaskWidget> mask = MaskHelper::showWithMask(&w.host, content);
        // The veil is already gone when the queued close would run.
        MaskBinder::from(content)->requestHide();
        mask->safeClose();
        oneTurn();
        QVERIFY(mask.isNull());
    }

    void deletingContentClosesTheVeilAndReports()
    {
        Window w;
        auto* content = new QWidget(&w.host);
        QPointer<MaskWidget> mask = MaskHelper::showWithMask(&w.host, content);
        QSignalSpy resize(MaskBinder::from(content), &MaskBinder::sig_activeResize);
        int emitted = 0;
        connect(MaskBinder::from(content), &MaskBinder::sig_activeResize, this, [&] {
            ++emitted;
            QVERIFY(!mask.isNull());  // emitted just before the close
        });
        delete content;
        QCOMPARE(emitted, 1);
        QVERIFY(mask.isNull() || mask->isHidden());
        flushDeletes();
        QVERIFY(mask.isNull());
    }

    void deletingContentAfterVeilClosedIsQuiet()
    {
        Window w;
        auto* content = new QWidget(&w.host);
        QPointer<MaskWidget> mask = MaskHelper::showWithMask(&w.host, content);
        int emitted = 0;
        connect(MaskBinder::from(content), &MaskBinder::sig_activeResize, this, [&] { ++emitted; });
        mask->safeClose();
        flushDeletes();
        delete content;
        QCOMPARE(emitted, 0);
    }

    void deletingContentAfterRequestHideIsQuiet()
    {
        Window w;
        w.host.show();
        auto* content = new QWidget(&w.host);
        QPointer<MaskWidget> mask = MaskHelper::showWithMask(&w.host, content);
        int emitted = 0;
        connect(MaskBinder::from(content), &MaskBinder::sig_activeResize, this, [&] { ++emitted; });
        MaskBinder::from(content)->requestHide();
        delete content;
        QCOMPARE(emitted, 0);
        oneTurn();
        QVERIFY(mask.isNull());
    }
};

DORVIK_TEST_MAIN(TestMasks)
#include "tst_uiparts_masks.moc"
