#include "TestSupport.h"

#include "toolbar_fixtures.h"

#include "CanvasToolBar.h"
#include "Common.h"
#include "JxPushButton.h"
#include "NumberText.h"
#include "ProgramLanguage.h"
#include "ToolBarItem.h"
#include "TypedNumbers.h"

#include <QLineEdit>
#include <QRectF>

using namespace toolbartest;

// The user's edits of the layout, size and position groups become requests.
class TestToolBarEdits : public QObject {
    Q_OBJECT

    // A tool bar showing a selection of width w and height h (display unit).
    static void showSize(CanvasToolBar& bar, double w, double h, bool locked, bool heightEditable = true)
    {
        const double factor = 28.35 / (Common::Instance()->getMetric() ? 0.39375 : 1.0);
        bar.setToolBarChange({{"size", true},
                              {"sizeWH", QRectF(0, 0, w * factor, h * factor)},
                              {"sizeW", true},
                              {"sizeH", heightEditable},
                              {"size_lock", locked}});
    }

private slots:
    void init() { Common::Instance()->setMetric(false); }

    void widthEdits_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("heightEditable");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("sx");
        QTest::addColumn<float>("sy");
        QTest::addColumn<double>("shownWidth");
        QTest::addColumn<double>("shownHeight");

        QTest::newRow("unlocked") << false << true << 10.0 << 5.0 << "20" << 2.0f << 1.0f << 20.0 << 5.0;
        QTest::newRow("locked") << true << true << 10.0 << 5.0 << "20" << 2.0f << 2.0f << 20.0 << 10.0;
        // The height would pass 500: it stops there and the width follows.
        QTest::newRow("locked above 500") << true << true << 10.0 << 100.0 << "80" << 5.0f << 5.0f << 50.0 << 500.0;
        QTest::newRow("locked below 0.15") << true << true << 10.0 << 1.0 << "1" << 0.15f << 0.15f << 1.5 << 0.15;
        // A height that may not be edited turns the lock off.
        QTest::newRow("locked, height not editable")
            << true << false << 10.0 << 5.0 << "20" << 2.0f << 1.0f << 20.0 << 5.0;
    }

    void widthEdits()
    {
        QFETCH(bool, locked);
        QFETCH(bool, heightEditable);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, typed);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* size = bar.item(BarItem_Size);
        showSize(bar, width, height, locked, heightEditable);
        QSignalSpy sizes(&bar, &CanvasToolBar::sig_sizeChange);
        typeInto(size->widthField(), typed);
        QCOMPARE(sizes.count(), 1);
        QTEST(sizes.first().at(0).toFloat(), "sx");
        QTEST(sizes.first().at(1).toFloat(), "sy");
        QTEST(size->widthField()->value(), "shownWidth");
        QTEST(size->heightField()->value(), "shownHeight");
        QCOMPARE(size->lastWidth(), float(size->widthField()->value()));
    }

    // The height edit mirrors the width edit.
    void heightEditWithLock()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* size = bar.item(BarItem_Size);
        showSize(bar, 4.0, 2.0, true);
        QSignalSpy sizes(&bar, &CanvasToolBar::sig_sizeChange);
        typeInto(size->heightField(), QStringLiteral("3"));
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.first().at(0).toFloat(), 1.5f);
        QCOMPARE(sizes.first().at(1).toFloat(), 1.5f);
        QCOMPARE(size->widthField()->value(), 6.0);
        QCOMPARE(size->lastHeight(), 3.0f);
    }

    // A selection reported with no size: no ratio can be formed, so the
    // typed value is only remembered and nothing is sent; the next edit
    // measures from it.
    void zeroStoredSizeSendsNothing()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* size = bar.item(BarItem_Size);
        bar.setToolBarChange({{"size", false}});
        bar.item(BarItem_Size)->setEnabled(true);
        QSignalSpy sizes(&bar, &CanvasToolBar::sig_sizeChange);
        typeInto(size->widthField(), QStringLiteral("4"));
        typeInto(size->heightField(), QStringLiteral("2"));
        QCOMPARE(sizes.count(), 0);
        QCOMPARE(size->lastWidth(), 4.0f);
        typeInto(size->widthField(), QStringLiteral("8"));
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.first().at(0).toFloat(), 2.0f);
        QVERIFY(std::isfinite(sizes.first().at(1).toFloat()));

        // A line of no height with the lock on: the width scales alone.
        showSize(bar, 10.0, 0.0, true);
        sizes.clear();
        typeInto(size->widthField(), QStringLiteral("5"));
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.first().at(0).toFloat(), 0.5f);
        QCOMPARE(sizes.first().at(1).toFloat(), 1.0f);
    }

    void rotationEdits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("sent");
        QTest::newRow("negative") << "-30" << 330.0;
        QTest::newRow("two turns") << "725" << 5.0;
        QTest::newRow("full turn") << "360" << 360.0;
        QTest::newRow("quarter") << "90" << 90.0;
    }

    void rotationEdits()
    {
        QFETCH(QString, typed);
        CanvasToolBar bar;
        bar.initWin();
        JxPushButton* field = bar.item(BarItem_Layout)->rotateField();
        QSignalSpy rotations(&bar, &CanvasToolBar::sig_optValueChange);
        typeInto(field, typed);
        QCOMPARE(rotations.count(), 1);
        QCOMPARE(rotations.first().at(0).toString(), QStringLiteral("rotate"));
        QTEST(rotations.first().at(1).toDouble(), "sent");
        QCOMPARE(rotations.first().at(2).toBool(), false);
        QTEST(field->value(), "sent");
    }

    void selectAllToggles()
    {
        CanvasToolBar bar;
        bar.initWin();
        JxPushButton* button = bar.item(BarItem_Layout)->selectAllButton();
        QSignalSpy selections(&bar, &CanvasToolBar::sig_selectAll);
        emit button->clicked(false);
        QCOMPARE(button->getText(), QStringLiteral("cut_DeselectAll"));
        QCOMPARE(button->tipContent(), QStringLiteral("cut_canvas_tool_deselectall"));
        emit button->clicked(false);
        QCOMPARE(button->getText(), QStringLiteral("cut_Simple_Select_All"));
        QCOMPARE(button->tipContent(), QStringLiteral("cut_SelectAllObject"));
        QCOMPARE(selections.count(), 2);
        QCOMPARE(selections.at(0).at(0).toBool(), true);
        QCOMPARE(selections.at(1).at(0).toBool(), false);
    }

    void lockToggles()
    {
        CanvasToolBar bar;
        bar.initWin();
        JxPushButton* lock = bar.item(BarItem_Size)->lockButton();
        QCOMPARE(lock->tipContent(), QStringLiteral("cut_SwitchToUnlock"));
        QSignalSpy locks(&bar, &CanvasToolBar::sig_sizeLock);
        emit lock->clicked(false);
        QCOMPARE(lock->property("bLock").toBool(), false);
        QCOMPARE(lock->iconPath(), QStringLiteral(":/images/ToolBar_icon/unlock.png"));
        QCOMPARE(lock->tipContent(), QStringLiteral("cut_SwitchToLock"));
        emit lock->clicked(false);
        QCOMPARE(lock->iconPath(), QStringLiteral(":/images/ToolBar_icon/lock.png"));
        QCOMPARE(locks.count(), 2);
        QCOMPARE(locks.at(0).at(0).toBool(), false);
        QCOMPARE(locks.at(1).at(0).toBool(), true);
    }

    // Moves are sent in document points from the position the last report
    // showed (both edits before a report measure from the same place): one
    // unit to the right is 28.35 points in cm and 72 points in inch.
    void positionEdits_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<double>("reportedX");
        QTest::addColumn<float>("dx");
        QTest::newRow("cm") << false << 28.35 << 28.35f;
        QTest::newRow("inch") << true << 72.0 << 72.0f;
    }

    void positionEdits()
    {
        QFETCH(bool, inch);
        QFETCH(double, reportedX);
        Common::Instance()->setMetric(inch);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* position = bar.item(BarItem_Position);
        bar.setToolBarChange({{"pos", true}, {"pos_x", reportedX}, {"pos_y", reportedX}});
        QCOMPARE(position->lastPosX(), 1.0);
        QSignalSpy moves(&bar, &CanvasToolBar::sig_posChange);
        typeInto(position->posXField(), QStringLiteral("2"));
        typeInto(position->posYField(), QStringLiteral("0.5"));
        QCOMPARE(moves.count(), 2);
        QTEST(moves.at(0).at(0).toFloat(), "dx");
        QCOMPARE(moves.at(0).at(1).toFloat(), 0.0f);
        QCOMPARE(moves.at(1).at(0).toFloat(), 0.0f);
        QFETCH(float, dx);
        QCOMPARE(moves.at(1).at(1).toFloat(), -dx / 2);
        typeInto(position->posXField(), QStringLiteral("3"));
        QCOMPARE(moves.last().at(0).toFloat(), 2 * dx);
        QCOMPARE(position->lastPosX(), 1.0);
    }

    // The number fields show the selection as the language writes numbers,
    // beside the canvas's size label, and read a width typed in that way or
    // the C locale's.
    void numbersInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("fontSize");
        QTest::newRow("en") << "en_US"
                            << "6.5"
                            << "6.04"
                            << "1.00"
                            << "12.50"
                            << "50.00";
        QTest::newRow("de comma") << "de_DE"
                                  << "6,5"
                                  << "6,04"
                                  << "1,00"
                                  << "12,50"
                                  << "50,00";
        QTest::newRow("de point") << "de_DE"
                                  << "6.5"
                                  << "6,04"
                                  << "1,00"
                                  << "12,50"
                                  << "50,00";
        QTest::newRow("ar digits") << "ar_EG"
                                   << "٦٫٥"
                                   << "٦٫٠٤"
                                   << "١٫٠٠"
                                   << "١٢٫٥٠"
                                   << "٥٠٫٠٠";
        QTest::newRow("ar latin digits") << "ar_EG"
                                         << "6.5"
                                         << "٦٫٠٤"
                                         << "١٫٠٠"
                                         << "١٢٫٥٠"
                                         << "٥٠٫٠٠";
    }

    void numbersInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        testsupport::DefaultLocale language(locale);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* size = bar.item(BarItem_Size);
        showSize(bar, 6.04, 5.64, false);
        bar.setToolBarChange({{"pos", true}, {"pos_x", 28.35}, {"pos_y", 28.35}, {"rotate", true}, {"angle", 12.5}});
        QTEST(size->widthField()->lineEdit()->text(), "width");
        QTEST(bar.item(BarItem_Position)->posXField()->lineEdit()->text(), "x");
        QTEST(bar.item(BarItem_Layout)->rotateField()->lineEdit()->text(), "angle");
        QTEST(bar.item(BarItem_Text)->fontSizeField()->lineEdit()->text(), "fontSize");
        // The field is as wide as the widest value in the language's digits.
        const QLineEdit* edit = size->widthField()->lineEdit();
        QVERIFY(edit->fontMetrics().horizontalAdvance(NumberText::number(888.88, 2)) <= edit->width());
        QCOMPARE(controlOutside(size), QString());

        QSignalSpy sizes(&bar, &CanvasToolBar::sig_sizeChange);
        typeInto(size->widthField(), typed);
        QCOMPARE(size->widthField()->value(), 6.5);
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.first().at(0).toFloat(), float(6.5 / 6.04));
        QCOMPARE(size->lastWidth(), 6.5f);
    }

    // Every number field of the tool bar takes what it reads and nothing
    // else: a text it cannot read as a number leaves the field at its value
    // (never 0, then the field's minimum) and asks for no change.
    void typedTextsReadOrRefused_data() { testsupport::typedNumberRows(); }

    void typedTextsReadOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, read);
        QFETCH(double, value);
        testsupport::DefaultLocale language(locale);
        CanvasToolBar bar;
        bar.initWin();
        showSize(bar, 6.04, 5.64, false);
        bar.setToolBarChange({{"pos", true}, {"pos_x", 28.35}, {"pos_y", 28.35}, {"rotate", true}, {"angle", 12.5}});
        ToolBarItem* size = bar.item(BarItem_Size);
        ToolBarItem* text = bar.item(BarItem_Text);
        const QList<JxPushButton*> fields{size->widthField(),
                                          size->heightField(),
                                          bar.item(BarItem_Position)->posXField(),
                                          bar.item(BarItem_Position)->posYField(),
                                          bar.item(BarItem_Layout)->rotateField(),
                                          text->fontSizeField(),
                                          text->letterSpacingField(),
                                          text->lineSpacingField()};
        for (JxPushButton* field : fields) {
            const double before = field->value();
            const QString shown = field->lineEdit()->text();
            QSignalSpy changes(field, &JxPushButton::sig_valueChange);
            testsupport::typeAndReturn(field->lineEdit(), typed);
            if (read) {
                QCOMPARE(changes.count(), 1);
                QCOMPARE(changes.first().at(0).toDouble(), value);
            } else {
                QTRY_COMPARE(field->lineEdit()->text(), shown);
                QCOMPARE(changes.count(), 0);
                QCOMPARE(field->value(), before);
            }
        }
        // A refused text also gives way when the field loses the focus.
        JxPushButton* width = size->widthField();
        width->lineEdit()->setText(QStringLiteral("-"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(width->lineEdit(), &out);
        QTRY_COMPARE(width->lineEdit()->text(), NumberText::number(width->value(), 2));
    }

    // The size fields change unit with the value as shown: 10 cm becomes
    // 3.94 in and back 10.01 cm.
    void unitRoundTrip()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* size = bar.item(BarItem_Size);
        showSize(bar, 10.0, 2.0, true);
        bar.metricChange(true);
        QCOMPARE(size->widthField()->value(), 3.94);
        QCOMPARE(size->heightField()->value(), 0.79);
        QCOMPARE(size->widthField()->unitLabel()->text(), QStringLiteral("cut_Inch"));
        bar.metricChange(false);
        QCOMPARE(size->widthField()->value(), 10.01);
        QCOMPARE(size->widthField()->unitLabel()->text(), QStringLiteral("cut_Cm"));
        QCOMPARE(size->widthField()->width(), size->heightField()->width());
        QCOMPARE(size->lastWidth(), 10.0f);  // the reference is left as it was
        // Only the size group changes unit.
        QCOMPARE(bar.item(BarItem_Position)->posXField()->unitLabel()->text(), QString());
    }
};

DORVIK_TEST_MAIN(TestToolBarEdits)
#include "tst_toolbar_edits.moc"
