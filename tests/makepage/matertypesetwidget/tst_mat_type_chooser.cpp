// The mat type chooser over the L table: rows keyed by table position (the
// card mat's position left out), their texts in cm and inch, enabling, the
// drawn selection and the OK button.

#include "TestSupport.h"
#include "CatalogueTranslator.h"
#include "ReadingOrder.h"

#include "Common.h"
#include "matertypesetwidget.h"

#include <QPushButton>

namespace {

QImage rendered(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w->render(&image);
    return image;
}

}  // namespace

class TestMatTypeChooser : public QObject {
    Q_OBJECT
private slots:
    void init() { Common::Instance()->setMetric(false); }

    void rowsAndTextsInCmAndInch()
    {
        MaterTypeSetWidget panel;
        const auto items = panel.items();
        QCOMPARE(items.keys(), QList<int>({0, 1, 2, 4}));
        QCOMPARE(items.value(0)->text(), QStringLiteral("cut_WithoutMat"));
        QCOMPARE(items.value(4)->text(), QStringLiteral("cut_MultipleMat"));
        QCOMPARE(items.value(1)->text(), QStringLiteral("cut_OnMat-11.43cut_Cmx16.51cut_Cm"));
        QCOMPARE(items.value(2)->text(), QStringLiteral("cut_OnMat-11.43cut_Cmx30.5cut_Cm"));
        QCOMPARE(items.value(1)->getPlateStype(), int(PlateStyle_General));
        QCOMPARE(items.value(4)->getPlateStype(), int(PlateStyle_Multiple));
        for (auto* row : items)
            QCOMPARE(row->height(), 140);

        panel.metricChange(true);
        QCOMPARE(items.value(1)->text(), QStringLiteral("cut_OnMat-4.50cut_Inchx6.50cut_Inch"));
        QCOMPARE(items.value(2)->text(), QStringLiteral("cut_OnMat-4.50cut_Inchx12.01cut_Inch"));
        QCOMPARE(items.value(0)->text(), QStringLiteral("cut_WithoutMat"));

        Common::Instance()->setMetric(true);
        MaterTypeSetWidget inInch;
        QCOMPARE(inInch.items().value(2)->text(), QStringLiteral("cut_OnMat-4.50cut_Inchx12.01cut_Inch"));
    }

    // A General row reads "cut_OnMat" then "-%1%2x%3%4": only the numbers
    // are the language's (centimetres in their shorter form, inches with two
    // decimals), and the size reads width first in the language's direction
    // (from the right in Arabic, in the row's left-to-right line too).
    void rowTextsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cm");
        QTest::addColumn<QString>("inch");
        QTest::newRow("English") << "en_US"
                                 << "On mat-11.43cmx30.5cm"
                                 << "On mat-4.50Inchx12.01Inch";
        QTest::newRow("German") << "de"
                                << "Auf Matte-11,43cmx30,5cm"
                                << "Auf Matte-4,50Zollx12,01Zoll";
        QTest::newRow("Arabic") << "ar"
                                << "على اللوح-١١٫٤٣سمx٣٠٫٥سم"
                                << "على اللوح-٤٫٥٠بوصةx١٢٫٠١بوصة";
    }
    void rowTextsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cm);
        QFETCH(QString, inch);
        const testsupport::ShippedLanguage shown(language);
        QVERIFY(shown.loaded());
        MaterTypeSetWidget panel;
        MaterTypeSetItemWidget* row = panel.items().value(2);
        const bool rightToLeft = QLocale().textDirection() == Qt::RightToLeft;
        for (const QString& expected : {cm, inch}) {
            if (expected == inch)
                panel.metricChange(true);
            QCOMPARE(testsupport::withoutDirectionMarks(row->text()), expected);
            QVERIFY2(testsupport::numbersReadInOrder(row->text(), row->layoutDirection(), rightToLeft),
                     qPrintable(row->text()));
        }
    }

    void rowsStartDisabledAndOkWaitsForAClick()
    {
        MaterTypeSetWidget panel;
        panel.resize(600, 800);
        panel.show();
        QSignalSpy next(&panel, &MaterTypeSetWidget::sig_next);
        QSignalSpy cancel(&panel, &MaterTypeSetWidget::sig_cancel);
        MaterTypeSetItemWidget* general = panel.items().value(2);
        QVERIFY(!general->isEnabled());
        QVERIFY(!panel.okButton()->isEnabled());
        QCOMPARE(panel.okButton()->objectName(), QStringLiteral("PLATE_OK"));
        QTest::mousePress(general, Qt::LeftButton);
        QVERIFY(!panel.okButton()->isEnabled());

        panel.setPlateEnable(2, true);
        panel.setPlateEnable(1, true);
        QTest::mousePress(general, Qt::LeftButton);
        QVERIFY(panel.okButton()->isEnabled());
        QVERIFY(general->isSelect());
        QTest::mouseClick(panel.okButton(), Qt::LeftButton);
        QCOMPARE(next.count(), 1);
        QCOMPARE(next.first().at(0).toInt(), 2);
        QCOMPARE(next.first().at(1).value<STRUCT_BASE_PLATE_DATA>().spec, QStringLiteral("long"));

        // Another row takes the selection; OK is never disabled again.
        QTest::mousePress(panel.items().value(1), Qt::LeftButton);
        QVERIFY(!general->isSelect());
        panel.setPlateEnable(QMap<int, bool>({{1, false}, {3, true}}));  // key 3 (the card mat) has no row
        QVERIFY(panel.okButton()->isEnabled());
        QVERIFY(!panel.items().value(1)->isSelect());
        QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
        QCOMPARE(cancel.count(), 1);
        QVERIFY(panel.isVisible());  // the panel does not close itself
    }

    void defaultRowIsDrawnSelectedOnceEnabled()
    {
        MaterTypeSetWidget panel;
        panel.resize(600, 800);
        MaterTypeSetItemWidget* none = panel.items().value(0);  // the table's default mat
        QVERIFY(none->isSelect());
        none->resize(400, 140);
        QImage image = rendered(none);
        QVERIFY(qAbs(qRed(image.pixel(0, 70)) - 0xF5) <= 2);  // no outline while disabled
        panel.setPlateEnable(0, true);
        image = rendered(none);
        const QRgb edge = image.pixel(0, 70);
        QVERIFY2(qBlue(edge) > qRed(edge) + 60, qPrintable(QColor(edge).name()));  // #0078D6 outline
        QVERIFY(qAbs(qRed(image.pixel(200, 5)) - 0xF5) <= 2);
    }
};

DORVIK_TEST_MAIN(TestMatTypeChooser)
#include "tst_mat_type_chooser.moc"
