// The mat card's sizes as a person of each language reads them: the size
// list, the print sheets and the no-mat length row written with the
// language's decimal sign, digits and unit word; a length typed the
// language's way is taken.

#include "card_fixtures.h"

#include "ProgramLanguage.h"
#include "TypedNumbers.h"

using namespace cards;

namespace {

using Card = std::unique_ptr<MaterSetWidget>;

ELEMENT_INFO cm(double w, double h)
{
    ELEMENT_INFO e = element(QRectF(0, 0, w * U, h * U), 0);
    e.plateData = lMat(1);
    return e;
}

// The program's language for a test: its catalogue and its locale.
struct Language {
    testsupport::ProgramLanguage texts;
    explicit Language(const QString& code) : texts(code)
    {
        QLocale::setDefault(QLocale(code == QLatin1String("en") ? QStringLiteral("en_US") : code));
    }
    ~Language() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

}  // namespace

class TestMatCardNumbers : public QObject {
    Q_OBJECT

private slots:
    void init() { useFamily(QStringLiteral("M760")); }

    // The size list reads "%1*%2%3" with the word of "cm", its sheets add
    // " (name)"; relabelled for inches the word of "cut_Inch"; the no-mat
    // summary reads width "x" length, a blank and the unit word. Only the
    // numbers are the language's.
    void sizesAreWrittenTheLanguagesWay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("inches");
        QTest::addColumn<QString>("noMat");
        QTest::newRow("en") << "en" << QStringList{"11.43*16.51cm", "11.43*30.50cm"} << "8.00*16.51cm (A4)"
                            << "4.50*12.01Inch"
                            << "14.00x43.63 cm";
        QTest::newRow("de") << "de" << QStringList{"11,43*16,51cm", "11,43*30,50cm"} << "8,00*16,51cm (A4)"
                            << "4,50*12,01Zoll"
                            << "14,00x43,63 cm";
        QTest::newRow("ru") << "ru" << QStringList{"11,43*16,51см", "11,43*30,50см"} << "8,00*16,51см (A4)"
                            << "4,50*12,01дюйм"
                            << "14,00x43,63 см";
        QTest::newRow("ar") << "ar" << QStringList{"١١٫٤٣*١٦٫٥١سم", "١١٫٤٣*٣٠٫٥٠سم"} << "٨٫٠٠*١٦٫٥١سم (A4)"
                            << "٤٫٥٠*١٢٫٠١بوصة"
                            << "١٤٫٠٠x٤٣٫٦٣ سم";
    }

    void sizesAreWrittenTheLanguagesWay()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, sizes);
        QFETCH(QString, sheet);
        QFETCH(QString, inches);
        QFETCH(QString, noMat);
        Language chosen(language);
        QVERIFY(chosen.texts.loaded());
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        card->setElementInfos(mapOf({cm(10, 15.88)}), false, true);
        QCOMPARE(texts(sizeCombo(card.get())), sizes);

        Card sheets(makeCard(lMat(1), size(11.43, 16.51), true));
        sheets->setPaperData(lPaper("A4"));
        sheets->updateStackWidget(true);
        QCOMPARE(sizeCombo(sheets.get())->itemText(0), sheet);

        Common::Instance()->setMetric(true);
        card->setElementInfos(mapOf({cm(10, 17)}), false, true);
        card->metricChange(true);
        QCOMPARE(texts(sizeCombo(card.get())), QStringList{inches});
        Common::Instance()->setMetric(false);

        Card roll(makeCard(lMat(0), size(14, 125)));
        roll->setElementInfos(mapOf({element(QRectF(0, 0, 100, 40 * U), 0)}), false, true);
        roll->setCheckState(false);
        QCOMPARE(roll->getPapcrSizeStr(), noMat);
    }

    // The no-mat row: the width and the length in the language's way, and a
    // length typed with the language's decimal sign (or a point) is taken.
    void typedLengthTheLanguagesWay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("applied");
        QTest::newRow("de comma") << "de"
                                  << "50,5"
                                  << "50,5" << 50.5;
        QTest::newRow("de point") << "de"
                                  << "50.5"
                                  << "50.5" << 50.5;
        QTest::newRow("de too long") << "de"
                                     << "200"
                                     << "125,00" << 125.0;
        QTest::newRow("en") << "en"
                            << "50.5"
                            << "50.5" << 50.5;
        QTest::newRow("ar") << "ar"
                            << "٥٠٫٥"
                            << "٥٠٫٥" << 50.5;
    }

    void typedLengthTheLanguagesWay()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, applied);
        Language chosen(language);
        Card card(makeCard(lMat(0), size(14, 125)));
        card->setElementInfos(mapOf({cm(0.5, 40)}), false, false);
        card->metricChange(false);
        QLineEdit* edit = card->findChild<QLineEdit*>();
        QSignalSpy sizes(card.get(), &MaterSetWidget::sig_plateSizeChange);
        emit qApp->focusChanged(nullptr, edit);
        edit->setText(typed);
        emit qApp->focusChanged(edit, nullptr);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(sizes.count(), 1);
        const auto size = sizes.first().at(1).value<STRUCT_ADAPTER_SIZES_DATA>();
        QVERIFY2(qAbs(size.height - applied) < 1e-4, qPrintable(QString::number(size.height)));
    }

    // The no-mat length field takes what it reads in each language (a
    // point in Arabic too) and nothing else: a text that is no number
    // changes no length, on Return nor when the field loses the focus.
    void typedLengthIsReadOrRefused_data() { testsupport::typedNumberRows(); }

    void typedLengthIsReadOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, read);
        QFETCH(double, value);
        testsupport::DefaultLocale language(locale);
        Card card(makeCard(lMat(0), size(14, 125)));
        card->setElementInfos(mapOf({cm(0.5, 1)}), false, false);
        card->metricChange(false);
        QLineEdit* edit = card->findChild<QLineEdit*>();
        const QString before = edit->text();
        QSignalSpy sizes(card.get(), &MaterSetWidget::sig_plateSizeChange);
        emit qApp->focusChanged(nullptr, edit);
        testsupport::typeAndReturn(edit, typed);
        emit qApp->focusChanged(edit, nullptr);
        if (read) {
            QCOMPARE(sizes.count(), 1);
            const auto size = sizes.first().at(1).value<STRUCT_ADAPTER_SIZES_DATA>();
            QVERIFY2(qAbs(size.height - value) < 1e-4, qPrintable(QString::number(size.height)));
        } else {
            QCOMPARE(sizes.count(), 0);
            QCOMPARE(edit->text(), before);
            QCOMPARE(card->getAdapterSizeData().height, 125.0);
        }
    }

    // A caption and its value as the language reads them: in Arabic the
    // caption stands at the right, its value at the left; in English the
    // other way round.
    void rowsReadInTheLanguagesDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fromTheRight");
        QTest::newRow("en") << "en" << false;
        QTest::newRow("ar") << "ar" << true;
    }

    void rowsReadInTheLanguagesDirection()
    {
        QFETCH(QString, language);
        QFETCH(bool, fromTheRight);
        Language chosen(language);
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        card->setElementInfos(mapOf({cm(10, 15.88)}), false, true);
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card.get()));
        QLabel* caption = nullptr;
        for (QLabel* label : card->findChildren<QLabel*>()) {
            if (label->text() == MaterSetWidget::tr("cut_OperationType") && label->isVisible())
                caption = label;
        }
        QVERIFY(caption);
        // The caption's words stand at the side the line starts from.
        const int middle = card->width() / 2;
        const QRect words = caption->geometry();
        QCOMPARE(words.center().x() > middle, fromTheRight);
    }
};

DORVIK_TEST_MAIN(TestMatCardNumbers)
#include "tst_mat_card_numbers.moc"
