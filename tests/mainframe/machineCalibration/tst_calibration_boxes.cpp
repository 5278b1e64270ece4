// The calibration's warning box (layout, buttons, Escape, following the main
// window) and the result boxes (entries, hint label, wheel, row painting,
// OK button).

#include "TestSupport.h"

#include "CalibrationFixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

using namespace calibrationtest;

namespace {

void press(QWidget* widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A warning box over the whole of a shown host of 900 x 600, with its
// message size and title.
JxCalibraWarningWidget* boxOver(QWidget& host, int messageHeight, const QString& title)
{
    host.resize(900, 600);
    host.show();
    auto* box = new JxCalibraWarningWidget(&host);
    box->setFixedSize(host.size());
    box->setMessageSize(480, messageHeight);
    box->setTitle(title);
    return box;
}

QLabel* hintOf(QComboBox* box)
{
    return qobject_cast<QLabel*>(box->property("label").value<QObject*>());
}

// Paints one list row of the box into an image and returns it.
QImage paintRow(QComboBox* box, int row, bool underMouse)
{
    QImage image(300, 30, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 30);
    option.font = box->font();
    option.state = underMouse ? QStyle::State_Selected : QStyle::State_None;
    box->itemDelegate()->paint(&painter, option, box->model()->index(row, 0));
    painter.end();
    return image;
}

}  // namespace

class TestCalibrationBoxes : public QObject {
    Q_OBJECT
private slots:
    void boxWithoutTextShowsTitleAndEnterOnly()
    {
        QWidget host;
        auto* box = boxOver(host, 172, QStringLiteral("cut_not_detected"));
        box->show();
        QVERIFY(box->titleLabel()->isVisible());
        QVERIFY(box->enterButton()->isVisible());
        QVERIFY(!box->contentLabel()->isVisible());
        QVERIFY(!box->movieLabel()->isVisible());
        QVERIFY(!box->cancelButton()->isVisible());
        QCOMPARE(box->enterButton()->objectName(), QStringLiteral("FIRST_BTN_SMALL"));
        QCOMPARE(box->objectName(), QStringLiteral("UPLOAD_MASK_FRAME"));
        // A short message keeps the message size and is centred.
        const QRect frame = box->messageFrame()->geometry();
        QCOMPARE(frame.size(), QSize(480, 172));
        QCOMPARE(frame.x(), (900 - 1) / 2 - 480 / 2);
        QCOMPARE(frame.y(), (600 - 1) / 2 - 172 / 2);
        QCOMPARE(box->closeButton()->geometry().right(), frame.x() + frame.width() - 11);
        QCOMPARE(box->closeButton()->geometry().top(), frame.y() + 10);
        box->close();
    }

    // The close button never sits on the title: not on the first letter of
    // a right-to-left title, nor on the end of a long left-to-right one.
    void titleKeepsClearOfTheCloseButton_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("Arabic") << QStringLiteral(
            "\u0648\u0638\u064a\u0641\u0629 \u0627\u0644\u0645\u0639\u0627\u064a\u0631\u0629 \u063a\u064a\u0631 "
            "\u0645\u062a\u0648\u0627\u0641\u0642\u0629 \u0645\u0639 \u0647\u0630\u0627 \u0627\u0644\u062c\u0647\u0627\u0632.");
        QTest::newRow("long English") << QStringLiteral(
            "The calibration function is not compatible with this device at all");
    }

    void titleKeepsClearOfTheCloseButton()
    {
        QFETCH(QString, title);
        QWidget host;
        auto* box = boxOver(host, 152, title);
        box->setContent(QStringLiteral("content"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QLabel* label = box->titleLabel();
        const QRect titleInBox(label->mapTo(box, label->contentsRect().topLeft()), label->contentsRect().size());
        const QRect close = box->closeButton()->geometry();
        QVERIFY2(!titleInBox.intersects(close), qPrintable(QStringLiteral("title %1,%2 %3x%4, close %5,%6")
                                                               .arg(titleInBox.x())
                                                               .arg(titleInBox.y())
                                                               .arg(titleInBox.width())
                                                               .arg(titleInBox.height())
                                                               .arg(close.x())
                                                               .arg(close.y())));
        box->close();
    }

    // A button holds its words with room at both ends, also where the
    // program's style gives the box's buttons no padding of their own and a
    // language's word is long; a short word keeps the least width.
    void buttonsHoldTheirWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("Russian") << QStringLiteral(
            "\u041f\u0435\u0440\u0435\u043f\u043e\u0434\u043a\u043b\u044e\u0447\u0438\u0442\u044c");
        QTest::newRow("short") << QStringLiteral("OK");
    }

    void buttonsHoldTheirWords()
    {
        QFETCH(QString, word);
        QWidget host;
        host.setStyleSheet(
            QStringLiteral("QPushButton#FIRST_BTN_SMALL, QPushButton#SECOND_BTN_SMALL "
                           "{ border: none; font-size: 16px; padding: 0px; }"));
        auto* box = boxOver(host, 152, QStringLiteral("title"));
        box->setCancelPbText(word);
        box->setEnterPbText(word);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        for (QPushButton* button : {box->cancelButton(), box->enterButton()}) {
            const int text = button->fontMetrics().horizontalAdvance(word);
            QVERIFY2(button->width() >= qMax(104, text + 24),
                     qPrintable(QStringLiteral("%1 wide for %2 of text").arg(button->width()).arg(text)));
        }
        box->close();
    }

    void longTextGrowsTheFrameAndStaysCentred()
    {
        QWidget host;
        host.resize(900, 700);
        host.show();
        auto* box = new JxCalibraWarningWidget(&host);
        box->setFixedSize(host.size());
        box->setMessageSize(480, 152);
        box->setTitle(QStringLiteral("title"));
        box->setContent(QString(QStringLiteral("a long explanation of the fault ")).repeated(40));
        box->setCancelPbText(QStringLiteral("cut_exit"));
        box->show();
        const QRect frame = box->messageFrame()->geometry();
        QVERIFY(frame.height() > 152);
        QCOMPARE(frame.y(), (700 - 1) / 2 - frame.height() / 2);
        QVERIFY(box->cancelButton()->isVisible());
        QCOMPARE(box->cancelButton()->text(), QStringLiteral("cut_exit"));
        box->close();
    }

    void buttonsCloseTheBoxWithTheirSignal_data()
    {
        QTest::addColumn<int>("button");  // 0 enter, 1 cancel, 2 close, 3 Escape
        QTest::addColumn<int>("know");
        QTest::addColumn<int>("cancel");
        QTest::addColumn<int>("closed");
        QTest::newRow("enter") << 0 << 1 << 0 << 0;
        QTest::newRow("cancel") << 1 << 0 << 1 << 0;
        QTest::newRow("close button") << 2 << 0 << 0 << 1;
        QTest::newRow("Escape") << 3 << 0 << 0 << 1;
    }
    void buttonsCloseTheBoxWithTheirSignal()
    {
        QFETCH(int, button);
        QFETCH(int, know);
        QFETCH(int, cancel);
        QFETCH(int, closed);
        QWidget host;
        host.resize(800, 600);
        host.show();
        QPointer<JxCalibraWarningWidget> box = new JxCalibraWarningWidget(&host);
        box->setFixedSize(host.size());
        box->setCancelPbText(QStringLiteral("cut_Cancel"));
        box->show();
        QSignalSpy knowSpy(box.data(), &JxCalibraWarningWidget::sig_I_know);
        QSignalSpy cancelSpy(box.data(), &JxCalibraWarningWidget::sig_cancel);
        QSignalSpy closeSpy(box.data(), &JxCalibraWarningWidget::sig_close);
        switch (button) {
        case 0: box->enterButton()->click(); break;
        case 1: box->cancelButton()->click(); break;
        case 2: box->closeButton()->click(); break;
        default: press(box, Qt::Key_Escape); break;
        }
        QCOMPARE(knowSpy.count(), know);
        QCOMPARE(cancelSpy.count(), cancel);
        QCOMPARE(closeSpy.count(), closed);
        QTRY_VERIFY(box.isNull());
    }

    // Whichever way the box goes, the keys go back to what had them (a
    // dialog under the box), not to the next widget of the window.
    void closingGivesTheKeysBack_data() { buttonsCloseTheBoxWithTheirSignal_data(); }
    void closingGivesTheKeysBack()
    {
        QFETCH(int, button);
        QWidget host;
        host.resize(800, 600);
        // The first of the window's focus chain, then the dialog.
        new QLineEdit(&host);
        auto* dialog = new QLineEdit(&host);
        dialog->move(0, 40);
        host.show();
        dialog->setFocus();
        QCOMPARE(host.focusWidget(), dialog);
        QPointer<JxCalibraWarningWidget> box = new JxCalibraWarningWidget(&host);
        box->setFixedSize(host.size());
        box->setCancelPbText(QStringLiteral("cut_Cancel"));
        box->show();
        QCOMPARE(host.focusWidget(), box.data());
        switch (button) {
        case 0: box->enterButton()->click(); break;
        case 1: box->cancelButton()->click(); break;
        case 2: box->closeButton()->click(); break;
        default: press(box, Qt::Key_Escape); break;
        }
        QTRY_VERIFY(box.isNull());
        QCOMPARE(host.focusWidget(), dialog);
    }

    void maskFollowsTheMainWindowAndRecentres()
    {
        QWidget host;
        host.resize(800, 600);
        host.show();
        auto* box = new JxCalibraWarningWidget(&host);
        box->setFixedSize(host.size());
        box->setMessageSize(480, 152);
        box->show();
        emit JxWindowHost::instance()->mainWindowResized(QSize(1200, 900));
        QCOMPARE(box->size(), QSize(1200, 900));
        const QRect frame = box->messageFrame()->geometry();
        QCOMPARE(frame.x(), (1200 - 1) / 2 - frame.width() / 2);
        QCOMPARE(frame.y(), (900 - 1) / 2 - frame.height() / 2);
        QCOMPARE(box->closeButton()->geometry().right(), frame.x() + frame.width() - 11);
        box->close();
    }

    void bladeBoxOffersSevenLinesAndStartsEmpty()
    {
        Fixture f(MachCal_CuttingTool, k7());
        QComboBox* box = f.window->resultBox();
        QCOMPARE(f.window->resultBoxes(), QList<QComboBox*>{box});
        QCOMPARE(box->count(), 7);
        QCOMPARE(box->itemText(0), QStringLiteral("1"));
        QCOMPARE(box->itemData(6).toInt(), 7);
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(!f.window->okButton()->isEnabled());
        QCOMPARE(f.window->okButton()->text(), QStringLiteral("cut_Ok"));
        QCOMPARE(hintOf(box)->text(), QStringLiteral("cut_best_line2"));
        box->setCurrentIndex(2);
        QCOMPARE(hintOf(box)->text(), QStringLiteral("3"));
        QCOMPARE(hintOf(box)->styleSheet(), QStringLiteral("QLabel{color:#464747;}"));
        QVERIFY(f.window->okButton()->isEnabled());
    }

    void k8BoxesCarryTheLineOffsets()
    {
        Fixture f(MachCal_PrintCutK8, k8());
        QComboBox* top = f.window->topResultBox();
        QComboBox* right = f.window->resultBox();
        QCOMPARE(f.window->resultBoxes(), (QList<QComboBox*>{top, right}));
        QCOMPARE(top->count(), 16);
        QCOMPARE(right->count(), 16);
        QCOMPARE(top->itemData(0).toDouble(), 1.6);
        QCOMPARE(top->itemText(8), QStringLiteral("9"));
        QCOMPARE(top->itemData(8).toDouble(), 0.0);
        QCOMPARE(top->itemData(15).toDouble(), -1.4);
        QCOMPARE(right->itemText(0), QStringLiteral("A"));
        QCOMPARE(right->itemData(0).toDouble(), -1.6);
        QCOMPARE(right->itemText(8), QStringLiteral("I"));
        QCOMPARE(right->itemData(8).toDouble(), 0.0);
        QCOMPARE(right->itemText(15), QStringLiteral("P"));
        QCOMPARE(hintOf(right)->text(), QStringLiteral("cut_selectBestLetter"));
        QCOMPARE(f.window->okButton()->text(), QStringLiteral("cut_Next"));

        top->setCurrentIndex(0);
        QVERIFY(!f.window->okButton()->isEnabled());
        right->setCurrentIndex(0);
        QVERIFY(f.window->okButton()->isEnabled());

        // Reset for a new print: both hints grey "cut_best_line2", OK disabled.
        f.window->clearToPrint();
        for (QComboBox* box : {top, right}) {
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(hintOf(box)->text(), QStringLiteral("cut_best_line2"));
            QCOMPARE(hintOf(box)->styleSheet(), QStringLiteral("QLabel{color:#BEC2C2;}"));
        }
        QVERIFY(!f.window->okButton()->isEnabled());
    }

    void wheelLeavesTheChoiceAlone()
    {
        Fixture f(MachCal_CuttingTool, k7());
        QComboBox* box = f.window->resultBox();
        box->setCurrentIndex(3);
        QWheelEvent wheel(QPointF(10, 10), QPointF(box->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &wheel);
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(box->currentIndex(), 3);
    }

    void rowsArePaintedAsRoundedEntries()
    {
        Fixture f(MachCal_CuttingTool, k7());
        QComboBox* box = f.window->resultBox();
        box->setCurrentIndex(1);
        const QImage hovered = paintRow(box, 0, true);
        // Inset 8 px: the left edge stays unpainted, the row body is #F7F7F7.
        QCOMPARE(hovered.pixelColor(2, 15), QColor(Qt::red));
        QCOMPARE(hovered.pixelColor(150, 15), QColor("#F7F7F7"));
        QCOMPARE(hovered.pixelColor(297, 15), QColor(Qt::red));
        // The current entry is white even under the mouse.
        const QImage current = paintRow(box, 1, true);
        QCOMPARE(current.pixelColor(150, 15), QColor("#FFFFFF"));
        const QImage plain = paintRow(box, 2, false);
        QCOMPARE(plain.pixelColor(150, 15), QColor("#FFFFFF"));
        // The entry's text is drawn in #464747 near the left.
        bool text = false;
        for (int x = 20; x < 40 && !text; ++x)
            for (int y = 8; y < 28 && !text; ++y)
                text = plain.pixelColor(x, y) != QColor("#FFFFFF") && plain.pixelColor(x, y) != QColor(Qt::red);
        QVERIFY(text);
    }
};

DORVIK_TEST_MAIN(TestCalibrationBoxes)
#include "tst_calibration_boxes.moc"
