// Numbers from outside read as integers: within their type's range they
// read as the number (a fraction rounded, or cut for an int), beyond it, or
// not a number at all, as the caller's default; texts of digits and truth
// values read as the server's replies mean them.

#include "TestSupport.h"

#include "JsonNumber.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

class TestAppbaseJsonNumbers : public QObject {
    Q_OBJECT

    static constexpr qint64 kFallback = -7;

private slots:
    void jsonValues_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("read");
        QTest::newRow("whole number") << QByteArray("42") << qint64(42);
        QTest::newRow("past 2^53, kept exactly") << QByteArray("9007199254740993") << qint64(9007199254740993LL);
        QTest::newRow("64-bit maximum") << QByteArray("9223372036854775807") << std::numeric_limits<qint64>::max();
        QTest::newRow("one above the 64-bit minimum")
            << QByteArray("-9223372036854775807") << std::numeric_limits<qint64>::min() + 1;
        // Qt reads the numbers just below as this one.
        QTest::newRow("64-bit minimum") << QByteArray("-9223372036854775808") << kFallback;
        QTest::newRow("just past the minimum") << QByteArray("-9223372036854775809") << kFallback;
        QTest::newRow("text of the 64-bit minimum")
            << QByteArray("\"-9223372036854775808\"") << std::numeric_limits<qint64>::min();
        QTest::newRow("just past the maximum") << QByteArray("9223372036854775808") << kFallback;
        QTest::newRow("1e19") << QByteArray("1e19") << kFallback;
        QTest::newRow("-1e19") << QByteArray("-1e19") << kFallback;
        QTest::newRow("1e308") << QByteArray("1e308") << kFallback;
        QTest::newRow("fraction") << QByteArray("12.6") << qint64(13);
        QTest::newRow("half") << QByteArray("2.5") << qint64(3);
        QTest::newRow("negative half") << QByteArray("-2.5") << qint64(-2);
        QTest::newRow("exponent") << QByteArray("1e3") << qint64(1000);
        QTest::newRow("text of digits") << QByteArray("\"123\"") << qint64(123);
        QTest::newRow("text past 64 bits") << QByteArray("\"99999999999999999999\"") << kFallback;
        QTest::newRow("other text") << QByteArray("\"12x\"") << kFallback;
        QTest::newRow("text of a negative number") << QByteArray("\"-12\"") << qint64(-12);
        QTest::newRow("text with a plus sign") << QByteArray("\"+77\"") << kFallback;
        QTest::newRow("text with blanks") << QByteArray("\" 77 \"") << kFallback;
        QTest::newRow("a minus sign alone") << QByteArray("\"-\"") << kFallback;
        QTest::newRow("empty text") << QByteArray("\"\"") << kFallback;
        QTest::newRow("true") << QByteArray("true") << qint64(1);
        QTest::newRow("false") << QByteArray("false") << qint64(0);
        QTest::newRow("null") << QByteArray("null") << kFallback;
        QTest::newRow("array") << QByteArray("[1]") << kFallback;
    }
    void jsonValues()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, read);
        const QJsonValue value = QJsonDocument::fromJson("{\"v\":" + json + "}").object().value("v");
        QCOMPARE(Jxen::jsonInt64(value, kFallback), read);
        // A number alone: as above, another kind is none.
        const std::optional<qint64> number = Jxen::jsonNumberInt64(value);
        QCOMPARE(number.has_value(), value.isDouble() && read != kFallback);
        if (number)
            QCOMPARE(*number, read);
    }

    void doubles_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("whole");    // wholeInt64, kFallback for none
        QTest::addColumn<qint64>("rounded");  // roundedInt64
        QTest::addColumn<int>("cut");         // truncatedInt, -7 for none
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("whole") << 5.0 << qint64(5) << qint64(5) << 5;
        QTest::newRow("fraction") << 5.7 << kFallback << qint64(6) << 5;
        QTest::newRow("negative fraction") << -5.7 << kFallback << qint64(-6) << -5;
        QTest::newRow("int maximum") << 2147483647.0 << qint64(2147483647) << qint64(2147483647) << 2147483647;
        QTest::newRow("cut to the int minimum")
            << -2147483648.9 << kFallback << qint64(-2147483649LL) << std::numeric_limits<int>::min();
        QTest::newRow("past int") << 2147483648.0 << qint64(2147483648LL) << qint64(2147483648LL) << -7;
        QTest::newRow("-2^63") << -9223372036854775808.0 << std::numeric_limits<qint64>::min()
                               << std::numeric_limits<qint64>::min() << -7;
        QTest::newRow("2^63") << 9223372036854775808.0 << kFallback << kFallback << -7;
        // Past 2^52 every double is whole; the one below a half rounds down.
        QTest::newRow("odd whole number past 2^52")
            << 4503599627370497.0 << qint64(4503599627370497LL) << qint64(4503599627370497LL) << -7;
        QTest::newRow("odd whole number past 2^52, negative")
            << -4503599627370497.0 << qint64(-4503599627370497LL) << qint64(-4503599627370497LL) << -7;
        QTest::newRow("the double below one half") << 0.49999999999999994 << kFallback << qint64(0) << 0;
        QTest::newRow("minus one half") << -0.5 << kFallback << qint64(0) << 0;
        QTest::newRow("a half below 2^52") << 4503599627370495.5 << kFallback << qint64(4503599627370496LL) << -7;
        QTest::newRow("infinity") << inf << kFallback << kFallback << -7;
        QTest::newRow("minus infinity") << -inf << kFallback << kFallback << -7;
        QTest::newRow("NaN") << nan << kFallback << kFallback << -7;
    }
    void doubles()
    {
        QFETCH(double, value);
        QFETCH(qint64, whole);
        QFETCH(qint64, rounded);
        QFETCH(int, cut);
        QCOMPARE(Jxen::wholeInt64(value).value_or(kFallback), whole);
        QCOMPARE(Jxen::roundedInt64(value).value_or(kFallback), rounded);
        QCOMPARE(Jxen::truncatedInt(value).value_or(-7), cut);
    }
};

DORVIK_TEST_CORE_MAIN(TestAppbaseJsonNumbers)
#include "tst_appbase_json_numbers.moc"
