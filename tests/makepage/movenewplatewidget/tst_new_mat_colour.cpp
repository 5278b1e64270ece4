// The new-mat colour chooser: swatches of the material colours, the extra
// swatch of the chooser's colour, New / Cancel / Escape and the size on show.

#include "TestSupport.h"

#include "ColorSetWidget.h"
#include "CutPushButton.h"
#include "MoveNewPlateWidget.h"

#include <QPointer>
#include <QPushButton>

namespace {

const QList<QColor> kColours{QColor("#112233"), QColor("#445566"), QColor("#778899")};

QList<bool> checks(const MoveNewPlateWidget& popup)
{
    QList<bool> list;
    for (CutPushButton* s : popup.swatches())
        list << s->isChecked();
    return list;
}

}  // namespace

class TestNewMatColour : public QObject {
    Q_OBJECT

private slots:
    void swatchesShowTheMaterialColours()
    {
        MoveNewPlateWidget popup;
        popup.setColorList(kColours, QColor("#445566"));
        QCOMPARE(popup.swatches().size(), 3);
        QCOMPARE(checks(popup), (QList<bool>{false, true, false}));
        CutPushButton* s = popup.swatches().at(2);
        QCOMPARE(s->getType(), 18);
        QCOMPARE(s->size(), QSize(40, 40));
        QCOMPARE(s->getBackColor(), QColor("#778899"));
        QCOMPARE(s->getBorderColor(), QColor("#EAEAEA"));
        QCOMPARE(s->getBorderRadius(), 5);
        QCOMPARE(s->property("style").toString(), QStringLiteral("color"));
        QCOMPARE(s->property("color").toString(), QStringLiteral("#778899"));
        QCOMPARE(s->property("alpha").toFloat(), 1.0f);

        QSignalSpy chosen(&popup, &MoveNewPlateWidget::sig_colorChanged);
        popup.newButton()->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().at(0).toString(), QStringLiteral("#445566"));
        QCOMPARE(chosen.first().at(1).toFloat(), 1.0f);
        // Filling again replaces the row.
        popup.setColorList(kColours.mid(0, 1), QColor("#112233"));
        QCOMPARE(checks(popup), QList<bool>{true});
    }

    void unknownCurrentColourChecksNothingUntilPicked()
    {
        MoveNewPlateWidget popup;
        popup.setColorList(kColours, QColor("#ff0000"));
        QCOMPARE(checks(popup), (QList<bool>{false, false, false}));
        QSignalSpy chosen(&popup, &MoveNewPlateWidget::sig_colorChanged);
        popup.newButton()->click();
        QCOMPARE(chosen.count(), 0);
        // Picking a swatch loads it into the chooser at full opacity.
        popup.colorChooser()->setColor(QColor("#000000"), 0.3f);
        popup.swatches().at(0)->click();
        QCOMPARE(popup.colorChooser()->color(), QColor("#112233"));
        QCOMPARE(popup.colorChooser()->alpha(), 1.0f);
        popup.newButton()->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().at(0).toString(), QStringLiteral("#112233"));
    }

    void chooserChangesKeepOneExtraSwatch()
    {
        MoveNewPlateWidget popup;
        popup.setColorList(kColours, QColor("#445566"));
        emit popup.colorChooser()->sig_colorChanged(QColor("#abcdef"), 0.8f);
        emit popup.colorChooser()->sig_colorChanged(QColor("#123456"), 0.5f);
        QCOMPARE(popup.swatches().size(), 4);
        QCOMPARE(checks(popup), (QList<bool>{false, false, false, true}));
        CutPushButton* extra = popup.swatches().last();
        QCOMPARE(extra->property("color").toString(), QStringLiteral("#123456"));
        QCOMPARE(extra->property("alpha").toFloat(), 0.5f);
        QCOMPARE(extra->getBorderWidth(), 1);
        QSignalSpy chosen(&popup, &MoveNewPlateWidget::sig_colorChanged);
        popup.newButton()->click();
        QCOMPARE(chosen.first().at(0).toString(), QStringLiteral("#123456"));
        QCOMPARE(chosen.first().at(1).toFloat(), 0.5f);
        // The rebuilt swatches are exclusive again.
        popup.swatches().at(0)->click();
        QCOMPARE(checks(popup), (QList<bool>{true, false, false, false}));
    }

    void cancelAndEscapeReportInTheirOrder_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("visibleAtSignal");
        QTest::newRow("cancel closes first") << false << false;
        QTest::newRow("escape reports first") << true << true;
    }
    void cancelAndEscapeReportInTheirOrder()
    {
        QFETCH(bool, escape);
        QFETCH(bool, visibleAtSignal);
        QPointer<MoveNewPlateWidget> popup = new MoveNewPlateWidget;
        popup->setColorList(kColours, QColor("#112233"));
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        popup->newButton()->click();
        QVERIFY(popup->isVisible());  // New leaves closing to the caller
        QList<bool> visible;
        connect(popup.data(), &MoveNewPlateWidget::sig_cancel, this, [&] { visible << popup->isVisible(); });
        if (escape)
            QTest::keyClick(popup.data(), Qt::Key_Escape);
        else
            popup->cancelButton()->click();
        QCOMPARE(visible, QList<bool>{visibleAtSignal});
        QTRY_VERIFY(popup.isNull());  // deleted when closed
    }

    void sizeOnShowFollowsTheWindow_data()
    {
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("colours");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("tall window") << 900 << 3 << QSize(440, 802);
        QTest::newRow("802 high") << 802 << 3 << QSize(440, 802);
        QTest::newRow("801 high") << 801 << 3 << QSize(460, 801);
        QTest::newRow("low window") << 700 << 3 << QSize(460, 700);
        QTest::newRow("eight colours") << 900 << 8 << QSize(460, 802);
    }
    void sizeOnShowFollowsTheWindow()
    {
        QFETCH(int, windowHeight);
        QFETCH(int, colours);
        QFETCH(QSize, expected);
        QWidget window;
        window.resize(1200, windowHeight);
        auto* popup = new MoveNewPlateWidget(&window);
        QList<QColor> list;
        for (int i = 0; i < colours; ++i)
            list << QColor::fromHsv(i * 40, 200, 200);
        popup->setColorList(list, QColor());
        popup->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(popup->size(), expected);
    }
};

DORVIK_TEST_MAIN(TestNewMatColour)
#include "tst_new_mat_colour.moc"
