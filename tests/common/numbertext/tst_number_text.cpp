#include "TestSupport.h"

#include "NumberText.h"
#include "ProgramLanguage.h"
#include "ReadingOrder.h"

#include <QRegularExpression>

// Numbers and sizes as a person of each language reads them: the language's
// decimal sign and digits, its unit word, a right-to-left size kept whole;
// what a person typed is read back in either way of writing.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void shownTheLanguagesWay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shorter");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("inches");
        const QString rli = QString(QChar(0x2067));
        const QString pdi = QString(QChar(0x2069));
        QTest::newRow("en") << "en"
                            << "1.15"
                            << "30.5"
                            << "21.60 × 30.48 cm"
                            << "8.50 × 11.00 Inch";
        QTest::newRow("de") << "de"
                            << "1,15"
                            << "30,5"
                            << "21,60 × 30,48 cm"
                            << "8,50 × 11,00 Zoll";
        QTest::newRow("ru") << "ru"
                            << "1,15"
                            << "30,5"
                            << "21,60 × 30,48 см"
                            << "8,50 × 11,00 дюйм";
        QTest::newRow("ar") << "ar"
                            << "١٫١٥"
                            << "٣٠٫٥" << rli + "٢١٫٦٠ × ٣٠٫٤٨ سم" + pdi << rli + "٨٫٥٠ × ١١٫٠٠ بوصة" + pdi;
    }

    void shownTheLanguagesWay()
    {
        QFETCH(QString, language);
        QFETCH(QString, number);
        QFETCH(QString, shorter);
        QFETCH(QString, size);
        QFETCH(QString, inches);
        testsupport::ProgramLanguage texts(language);
        QVERIFY(texts.loaded());
        const QLocale locale(language == QLatin1String("en") ? QStringLiteral("en_US") : language);
        QCOMPARE(NumberText::number(1.15, 2, locale), number);
        // The shorter form drops the zeros a fixed count of decimals writes
        // (a long mat's usable height).
        QCOMPARE(NumberText::significant(35.5 - (2.44 + 2.56), 6, locale), shorter);
        QCOMPARE(NumberText::size(21.6, 30.48, false, 2, locale), size);
        QCOMPARE(NumberText::size(8.5, 11, true, 2, locale), inches);
        // Large values are not grouped: "1.150" would read as a decimal.
        QVERIFY(!NumberText::number(1150, 0, locale).contains(locale.groupSeparator()));
        QVERIFY(!NumberText::significant(1150.25, 6, locale).contains(locale.groupSeparator()));
    }

    void typedNumbersAreRead_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("de comma") << "de"
                                  << "21,5" << true << 21.5;
        QTest::newRow("de point") << "de"
                                  << "21.5" << true << 21.5;
        QTest::newRow("de point, three decimals") << "de"
                                                  << "1.150" << true << 1.15;
        QTest::newRow("de blank around") << "de"
                                         << " 30,48 " << true << 30.48;
        QTest::newRow("en") << "en_US"
                            << "30.48" << true << 30.48;
        QTest::newRow("ar digits") << "ar"
                                   << "٢١٫٥" << true << 21.5;
        QTest::newRow("empty") << "de"
                               << "" << false << 0.0;
        QTest::newRow("words") << "de"
                               << "abc" << false << 0.0;
        // What the C locale's reader would take beyond the two ways of
        // writing: no number here.
        QTest::newRow("nan") << "en_US"
                             << "nan" << false << 0.0;
        QTest::newRow("inf") << "de"
                             << "inf" << false << 0.0;
        QTest::newRow("minus inf") << "en_US"
                                   << "-inf" << false << 0.0;
        QTest::newRow("exponent") << "en_US"
                                  << "1e3" << false << 0.0;
        QTest::newRow("beyond a double") << "en_US"
                                         << "1e400" << false << 0.0;
        QTest::newRow("digits beyond a double")
            << "de" << QString(QStringLiteral("1") + QString(309, QLatin1Char('0'))) << false << 0.0;
        QTest::newRow("minus zero") << "de"
                                    << "-0" << true << 0.0;
        // Group signs are taken in no language, in neither way of writing.
        QTest::newRow("en group") << "en_US"
                                  << "1,234" << false << 0.0;
        QTest::newRow("en group and point") << "en_US"
                                            << "1,234.5" << false << 0.0;
        QTest::newRow("de group") << "de"
                                  << "1.234,5" << false << 0.0;
        QTest::newRow("de C group") << "de"
                                    << "1,234.5" << false << 0.0;
        QTest::newRow("es group") << "es"
                                  << "1.234,5" << false << 0.0;
        QTest::newRow("ru group") << "ru" << QString(QStringLiteral("1") + QChar(0xa0) + QStringLiteral("234,5"))
                                  << false << 0.0;
        QTest::newRow("fr group") << "fr" << QString(QStringLiteral("1") + QChar(0x202f) + QStringLiteral("234,5"))
                                  << false << 0.0;
        QTest::newRow("ar latin group") << "ar"
                                        << "1,234" << false << 0.0;
        QTest::newRow("ar group") << "ar"
                                  << "١٬٢٣٤" << false << 0.0;
        // Arabic: its digits with its decimal sign, or the C locale's way.
        QTest::newRow("ar decimal sign") << "ar"
                                         << "٧٫٢٥" << true << 7.25;
        QTest::newRow("ar latin comma") << "ar"
                                        << "7,25" << false << 0.0;
        QTest::newRow("ar digits with a point") << "ar"
                                                << "٧.٢٥" << false << 0.0;
        QTest::newRow("ar latin digits with its sign") << "ar"
                                                       << "7٫25" << false << 0.0;
        QTest::newRow("ar minus") << "ar"
                                  << "-٧" << true << -7.0;
    }

    void typedNumbersAreRead()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(double, value);
        bool read = !ok;
        QCOMPARE(NumberText::parse(typed, &read, QLocale(language)), value);
        QCOMPARE(read, ok);
    }

    // The pattern a number field holds typed text to takes the language's
    // way and the C locale's, and parse reads all it takes.
    void typedPatternTakesWhatParseReads_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<double>("value");
        const auto row = [](const char* name, const char* language, const QString& typed, bool acceptable,
                            double value = 0) {
            QTest::newRow(name) << QString::fromLatin1(language) << typed << acceptable << value;
        };
        row("de comma", "de", QStringLiteral("-6,5"), true, -6.5);
        row("de point", "de", QStringLiteral("6.5"), true, 6.5);
        row("de point first", "de", QStringLiteral(".5"), true, 0.5);
        row("de two signs", "de", QStringLiteral("1,2,3"), false);
        row("de sign last", "de", QStringLiteral("6,"), false);
        row("de letters", "de", QStringLiteral("1e3"), false);
        row("en comma", "en_US", QStringLiteral("6,5"), false);
        row("ar digits", "ar", QStringLiteral("-٦٫٥"), true, -6.5);
        row("ar latin digits", "ar", QStringLiteral("6.5"), true, 6.5);
        row("ar digits with a point", "ar", QStringLiteral("٦.٥"), false);
        row("ar mixed digits", "ar", QStringLiteral("6٫٥"), false);
    }

    void typedPatternTakesWhatParseReads()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(bool, acceptable);
        const QLocale locale(language);
        const QRegularExpression pattern(NumberText::typedPattern(locale));
        QVERIFY2(pattern.isValid(), qPrintable(pattern.errorString()));
        QCOMPARE(pattern.match(typed).hasMatch(), acceptable);
        if (acceptable) {
            bool read = false;
            QTEST(NumberText::parse(typed, &read, locale), "value");
            QVERIFY(read);
        }
    }

    // The digits of a character class: the Latin ones and the language's.
    void digitClassHoldsTheLanguagesDigits()
    {
        const QRegularExpression arabic(QStringLiteral("^[%1]+$").arg(NumberText::digitClass(QLocale("ar"))));
        QVERIFY(arabic.match(QStringLiteral("09٠٩")).hasMatch());
        QVERIFY(!arabic.match(QStringLiteral("٫")).hasMatch());
        QCOMPARE(NumberText::digitClass(QLocale("de")), QStringLiteral("0-9"));
    }

    // A size text of a pattern of its own, as a widget shows it: in Arabic
    // it reads from the right width first, whatever the direction of the
    // line it stands in, and keeps its characters; shown twice it stays as
    // shown once; in a left-to-right language it stays as made.
    void shownSizesReadWidthFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        const QString w = QStringLiteral("٢١٫٦٠");
        const QString h = QStringLiteral("٣٠٫٤٨");
        const QString cm = QStringLiteral("سم");
        QTest::newRow("settings mat") << QStringLiteral("لوح قياسي ") + w + "x" + h + cm << w << h;
        QTest::newRow("settings paper") << w + "x" + h + "cm(A4)" << w << h;
        QTest::newRow("chooser") << " " + w + "x" + h + cm << w << h;
        QTest::newRow("card size") << w + "*" + h + cm << w << h;
        QTest::newRow("card sheet") << w + "*" + h + cm + " (A4)" << w << h;
        QTest::newRow("no-mat row") << w + "x" + h + " " + cm << w << h;
        QTest::newRow("no-mat row, unit after both") << w + cm + "x" + h + cm << w << h;
        QTest::newRow("mat type row") << QStringLiteral("على اللوح-") + w + QStringLiteral("بوصةx") + h
                                             + QStringLiteral("بوصة")
                                      << w << h;
        QTest::newRow("execution panel") << QStringLiteral("الحجم: ") + w + " " + cm + " x " + h + " " + cm + " (A4)"
                                         << w << h;
        QTest::newRow("Latin digits") << "21.60x30.48" + cm << "21.60"
                                      << "30.48";
    }
    void shownSizesReadWidthFirst()
    {
        QFETCH(QString, text);
        QFETCH(QString, width);
        QFETCH(QString, height);
        const QLocale arabic(QStringLiteral("ar"));
        const QString shown = NumberText::shownSize(text, arabic);
        for (const Qt::LayoutDirection line : {Qt::RightToLeft, Qt::LeftToRight, Qt::LayoutDirectionAuto})
            QCOMPARE(testsupport::numbersAsRead(shown, line), QStringList({width, height}));
        QCOMPARE(testsupport::withoutDirectionMarks(shown), text);
        QCOMPARE(NumberText::shownSize(shown, arabic), shown);
        QCOMPARE(NumberText::shownSize(text, QLocale(QStringLiteral("de"))), text);
        // As made, the numbers on both sides of a Latin "x" run together
        // left to right in a right-to-left line: the height comes first.
        if (text.contains(QRegularExpression(QStringLiteral("\\dx\\d"))))
            QCOMPARE(testsupport::numbersAsRead(text, Qt::RightToLeft), QStringList({height, width}));
    }

    // Only the sign between the numbers is marked: a Latin word keeps its
    // "x", a text without a sign stays as it is.
    void shownSizesMarkOnlyTheSign()
    {
        const QLocale arabic(QStringLiteral("ar"));
        const QString shown = NumberText::shownSize(QStringLiteral("Box ١٠x٢٠سم"), arabic);
        QVERIFY2(shown.contains(QStringLiteral("Box ")), qPrintable(shown));
        QCOMPARE(shown.count(QChar(0x200F)), 2);
        QCOMPARE(NumberText::shownSize(QStringLiteral("بدون لوح"), arabic), QStringLiteral("بدون لوح"));
        QCOMPARE(NumberText::shownSize(QString(), arabic), QString());
    }

    // A number written by the helper is read back whatever the language.
    void whatIsShownReadsBack()
    {
        for (const char* name : {"en_US", "de", "fr", "ru", "ar", "zh_CN"}) {
            const QLocale locale{QString::fromLatin1(name)};
            bool ok = false;
            QCOMPARE(NumberText::parse(NumberText::number(1234.56, 2, locale), &ok, locale), 1234.56);
            QVERIFY2(ok, name);
        }
    }
};

DORVIK_TEST_MAIN(TestNumberText)
#include "tst_number_text.moc"
