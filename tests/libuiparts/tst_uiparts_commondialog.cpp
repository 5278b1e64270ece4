#include "TestSupport.h"

#include "ButtonFactory.h"
#include "CommonCloseButton.h"
#include "JxCommonDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace Jxen;

namespace {

QWidget* boxOf(JxCommonDialog& dialog)
{
    return dialog.findChild<QWidget*>(QStringLiteral("box"));
}

// The widgets of the button row, in order (null for the stretch).
QList<QWidget*> rowOf(JxCommonDialog& dialog)
{
    QList<QWidget*> items;
    QHBoxLayout* row = dialog.buttonLayout();
    for (int i = 0; i < row->count(); ++i)
        items << row->itemAt(i)->widget();
    return items;
}


}  // namespace

class TestCommonDialog : public QObject {
    Q_OBJECT

private slots:
    void freshDialogLooksAsSpecified()
    {
        JxCommonDialog dialog;
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dialog.title(), QStringLiteral("title"));
        QVERIFY(!dialog.contentWidget());

        QWidget* box = boxOf(dialog);
        QVERIFY(box);
        QCOMPARE(dialog.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(dialog.layout()->spacing(), 0);
        QCOMPARE(box->layout()->contentsMargins(), QMargins(24, 20, 24, 20));

        QLabel* title = box->findChild<QLabel*>();
        QCOMPARE(title->font().pixelSize(), 16);
        QCOMPARE(title->font().weight(), 75);
        QCOMPARE(title->styleSheet(), QStringLiteral("line-height: 24px;"));

        QPushButton* close = dialog.closeButton();
        QCOMPARE(close->size(), QSize(20, 20));
        QCOMPARE(close->cursor().shape(), Qt::PointingHandCursor);
        // The × of the message boxes and the connection dialog.
        QVERIFY(testsupport::showsTheCommonClose(close));

        QCOMPARE(dialog.buttonLayout()->contentsMargins(), QMargins(0, 20, 0, 0));
        QCOMPARE(dialog.buttonLayout()->spacing(), 12);
        QCOMPARE(rowOf(dialog), QList<QWidget*>{nullptr});

        dialog.setTitle(QStringLiteral("Calibrate first"));
        QCOMPARE(dialog.title(), QStringLiteral("Calibrate first"));
        dialog.setDialogSize(480);
        QCOMPARE(dialog.minimumWidth(), 480);
    }

    // The box as painted: white, a border of one pixel in #dddddd, corners
    // of 12; each setter changes its own part alone.
    void boxIsPaintedWithItsColoursAndCorners()
    {
        JxCommonDialog dialog;
        dialog.setFixedSize(300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto drawn = [&dialog] {
            QImage image(dialog.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            dialog.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QColor grey(0xDD, 0xDD, 0xDD);
        // (4, 4) lies inside corners of 12 and outside corners of 20.
        QImage image = drawn();
        QCOMPARE(image.pixelColor(150, 100), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 100), grey);
        QCOMPARE(image.pixelColor(299, 100), grey);
        QCOMPARE(image.pixelColor(150, 199), grey);
        QCOMPARE(image.pixelColor(1, 100), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // outside the rounded corner
        QCOMPARE(image.pixelColor(4, 4).alpha(), 255);

        dialog.setBorderRadius(20);
        image = drawn();
        QCOMPARE(image.pixelColor(4, 4).alpha(), 0);
        QCOMPARE(image.pixelColor(0, 100), grey);

        dialog.setBackgroundColor(QStringLiteral("#102030"));
        image = drawn();
        QCOMPARE(image.pixelColor(150, 100), QColor(0x10, 0x20, 0x30));
        QCOMPARE(image.pixelColor(0, 100), grey);

        dialog.setBorderColor(QStringLiteral("red"));
        image = drawn();
        QCOMPARE(image.pixelColor(0, 100), QColor(Qt::red));
        QCOMPARE(image.pixelColor(150, 100), QColor(0x10, 0x20, 0x30));
        QCOMPARE(image.pixelColor(4, 4).alpha(), 0);
        // The sheet names the same colours and corners.
        QCOMPARE(
            dialog.styleSheet(),
            QStringLiteral("QWidget#box {   background: #102030;   border-radius: 20px;   border: 1px solid red; }"));
    }

    void buttonsReplaceEachOtherRightAligned()
    {
        JxCommonDialog dialog;
        QPointer<QPushButton> old1 = new QPushButton(QStringLiteral("old 1"));
        QPointer<QPushButton> old2 = new QPushButton(QStringLiteral("old 2"));
        dialog.setButtons({old1, old2});
        QCOMPARE(rowOf(dialog), (QList<QWidget*>{nullptr, old1, old2}));

        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        auto* ok = new QPushButton(QStringLiteral("OK"));
        dialog.setButtons({cancel, ok});
        QCOMPARE(rowOf(dialog), (QList<QWidget*>{nullptr, cancel, ok}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old1.isNull());
        QVERIFY(old2.isNull());

        dialog.setFixedWidth(500);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.layout()->activate();
        QCOMPARE(ok->x() - (cancel->x() + cancel->width()), 12);
        const QWidget* row = ok->parentWidget();
        QCOMPARE(ok->x() + ok->width(), row->width());

        // Giving the same buttons again keeps them.
        dialog.setButtons({cancel, ok});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(rowOf(dialog), (QList<QWidget*>{nullptr, cancel, ok}));

        dialog.setButtons({});
        QCOMPARE(rowOf(dialog), QList<QWidget*>{nullptr});
    }

    void buttonsMayBeReplacedFromTheirOwnClick()
    {
        JxCommonDialog dialog;
        QPointer<QPushButton> first = new QPushButton(QStringLiteral("Next"));
        dialog.setButtons({first});
        auto* done = new QPushButton(QStringLiteral("Done"));
        connect(first.data(), &QPushButton::clicked, &dialog, [&] { dialog.setButtons({done}); });
        first->click();
        QVERIFY(first->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(rowOf(dialog), (QList<QWidget*>{nullptr, done}));
    }

    void contentSitsBetweenHeaderAndButtons()
    {
        JxCommonDialog dialog;
        QWidget* box = boxOf(dialog);
        QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
        dialog.setContentWidget(first);
        QCOMPARE(dialog.contentWidget(), first.data());
        auto* boxLayout = box->layout();
        QCOMPARE(boxLayout->indexOf(first), 1);
        QCOMPARE(boxLayout->count(), 3);
        QVERIFY(box->isAncestorOf(first));

        auto* second = new QLabel(QStringLiteral("second"));
        dialog.setContentWidget(second);
        QCOMPARE(boxLayout->indexOf(second), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(boxLayout->count(), 3);

        // Setting the same widget again keeps it; null removes it.
        dialog.setContentWidget(second);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dialog.contentWidget(), second);
        QPointer<QLabel> guard(second);
        dialog.setContentWidget(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(boxLayout->count(), 2);
    }

    // Shown, the prompt stands centred on its parent's window, also when its
    // content made it grow after it was made.
    void opensCentredOnItsWindow()
    {
        QWidget window;
        window.setGeometry(300, 200, 900, 600);
        auto* inside = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Jxen::JxCommonDialog dialog(inside);
        dialog.setTitle(QStringLiteral("Replace the mat?"));
        auto* content = new QLabel(QStringLiteral("A text long enough to make the prompt wider than it starts"));
        content->setMinimumSize(420, 160);
        dialog.setContentWidget(content);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint off = dialog.frameGeometry().center() - window.frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }

    void closeEmitsOnceAndRejects()
    {
        JxCommonDialog dialog;
        QSignalSpy closed(&dialog, &JxCommonDialog::sig_close);
        QTimer::singleShot(0, dialog.closeButton(), &QPushButton::click);
        const int result = dialog.exec();
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(closed.count(), 1);
        QVERIFY(dialog.isHidden());
    }

    void factoryButtons()
    {
        QWidget parent;
        QPushButton* calibrate =
            ButtonFactory::createCalibrateBtn(QStringLiteral("Calibrate"), &parent, QStringLiteral("btnCalibrate"));
        QCOMPARE(calibrate->parent(), &parent);
        QCOMPARE(calibrate->text(), QStringLiteral("Calibrate"));
        QCOMPARE(calibrate->objectName(), QStringLiteral("btnCalibrate"));
        QCOMPARE(calibrate->height(), 36);
        QCOMPARE(calibrate->minimumHeight(), 36);
        QCOMPARE(calibrate->maximumHeight(), 36);
        QCOMPARE(calibrate->minimumWidth(), 100);
        QVERIFY(calibrate->width() >= 100);
        QCOMPARE(calibrate->cursor().shape(), Qt::PointingHandCursor);

        BtnConfig config;
        config.height = 28;
        config.minWidth = 64;
        config.cursorShape = Qt::IBeamCursor;
        config.objectName = QStringLiteral("btnSmall");
        QPushButton* small = ButtonFactory::createButton(QStringLiteral("x"), &parent, config);
        QCOMPARE(small->height(), 28);
        QCOMPARE(small->minimumWidth(), 64);
        QCOMPARE(small->cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(small->objectName(), QStringLiteral("btnSmall"));
    }
};

DORVIK_TEST_MAIN(TestCommonDialog)
#include "tst_uiparts_commondialog.moc"
