// Windows of their own placed over their owner: centred on it where they
// fit, always wholly on the owner's screen.

#include "TestSupport.h"

#include "WindowOwner.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

class TestUipartsWindowOwner : public QObject {
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("centred on the owner")
            << QSize(800, 600) << QRect(491, 196, 937, 625) << QRect(560, 209, 800, 600);
        QTest::newRow("owner at the bottom right")
            << QSize(800, 600) << QRect(1500, 800, 937, 625) << QRect(1120, 480, 800, 600);
        QTest::newRow("owner above and left of the screen")
            << QSize(800, 600) << QRect(-600, -500, 900, 700) << QRect(0, 0, 800, 600);
        QTest::newRow("larger than the screen") << QSize(2400, 1200) << QRect(491, 196, 937, 625) << screen;
        QTest::newRow("as large as the screen") << QSize(1920, 1080) << QRect(100, 100, 400, 300) << screen;
    }

    void placement()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, owner);
        QFETCH(QRect, placed);
        QCOMPARE(Jxen::placedOverOwner(size, owner, QRect(0, 0, 1920, 1080)), placed);
    }

    // A pop-up made as a plain window becomes a dialog of its owner's
    // window (the window system keeps only those above their owner); a
    // tool window stays one.
    void popUpBecomesTheOwnersDialog_data()
    {
        QTest::addColumn<int>("made");
        QTest::addColumn<int>("kept");
        QTest::newRow("plain window") << int(Qt::Window) << int(Qt::Dialog);
        QTest::newRow("frameless window") << int(Qt::Window | Qt::FramelessWindowHint) << int(Qt::Dialog);
        QTest::newRow("tool window") << int(Qt::Tool) << int(Qt::Tool);
    }

    void popUpBecomesTheOwnersDialog()
    {
        QFETCH(int, made);
        QFETCH(int, kept);
        QWidget owner;
        auto* child = new QWidget(&owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QWindow popup;
        popup.setFlags(Qt::WindowFlags(made));
        Jxen::keepAboveOwner(&popup, child);
        QCOMPARE(int(popup.type()), kept);
        QCOMPARE(popup.flags() & ~Qt::WindowType_Mask, Qt::WindowFlags(made) & ~Qt::WindowType_Mask);
        QCOMPARE(popup.transientParent(), owner.windowHandle());
        // A widget made as a window: the widget is told so as well.
        QWidget widget(nullptr, Qt::WindowFlags(made));
        Jxen::keepAboveOwner(&widget, child);
        QCOMPARE(int(widget.windowType()), kept);
        QCOMPARE(int(widget.windowHandle()->type()), kept);
        QCOMPARE(widget.windowHandle()->transientParent(), owner.windowHandle());
    }

    void aScreenOffsetIsKept()
    {
        // A second screen to the right of the first.
        const QRect second(1920, 0, 1280, 1024);
        QCOMPARE(Jxen::placedOverOwner(QSize(800, 600), QRect(3000, 900, 400, 300), second),
                 QRect(2400, 424, 800, 600));
    }

    // A shown window over an owner near the screen's corner lies wholly on
    // the screen with its frame, as close to the owner's centre as that
    // allows.
    void aWindowLandsOnTheOwnersScreen()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        QWidget owner;
        owner.resize(area.width() / 2, area.height() / 2);
        owner.move(area.right() - owner.width() / 2, area.bottom() - owner.height() / 2);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        std::unique_ptr<QWidget> popup(new QWidget(nullptr, Qt::Window));
        popup->resize(area.width() / 3, area.height() / 3);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
        Jxen::centreOverOwner(popup.get(), &owner);
        QTRY_VERIFY2(area.contains(popup->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                           .arg(popup->x())
                                                                           .arg(popup->y())
                                                                           .arg(popup->frameGeometry().width())
                                                                           .arg(popup->frameGeometry().height())));
        QCOMPARE(popup->frameGeometry().bottomRight(), area.bottomRight());

        // Over an owner in the middle it is centred on the owner.
        const QPoint cornerCentre = owner.frameGeometry().center();
        owner.move(area.center() - QPoint(owner.width() / 2, owner.height() / 2));
        QTRY_VERIFY(owner.frameGeometry().center() != cornerCentre);
        Jxen::centreOverOwner(popup.get(), &owner);
        QTRY_VERIFY(qAbs(popup->frameGeometry().center().x() - owner.frameGeometry().center().x()) <= 1);
        QVERIFY(qAbs(popup->frameGeometry().center().y() - owner.frameGeometry().center().y()) <= 1);
    }
};

DORVIK_TEST_MAIN(TestUipartsWindowOwner)
#include "tst_uiparts_windowowner.moc"
