#include "TestSupport.h"

#include "JxNumberInput.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>

using Jxen::JxNumberInput;

class TestNumberInput : public QObject {
    Q_OBJECT
private:
    struct Parts {
        QLineEdit* edit;
        QPushButton* minus;
        QPushButton* plus;
    };
    static Parts partsOf(JxNumberInput& input)
    {
        return {input.findChild<QLineEdit*>(), input.findChild<QPushButton*>(QStringLiteral("minusButton")),
                input.findChild<QPushButton*>(QStringLiteral("plusButton"))};
    }

    // Typed as a keyboard of the language would send it: key events carrying
    // the character (QTest::keyClicks knows Latin ones only).
    static void typeText(QWidget* widget, const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

private slots:
    void startsAtOneSilently()
    {
        QWidget host;
        auto* input = new JxNumberInput(&host);
        Parts p = partsOf(*input);
        QVERIFY(p.edit && p.minus && p.plus);
        QCOMPARE(p.edit->text(), QStringLiteral("1"));
        QVERIFY(!p.minus->isEnabled());
        QVERIFY(p.plus->isEnabled());
        QCOMPARE(input->size(), QSize(100, 22));
        QCOMPARE(p.edit->maxLength(), 2);
        QCOMPARE(p.edit->width(), 52);
        QCOMPARE(p.minus->size(), QSize(24, 24));
        QVERIFY(p.plus->styleSheet().contains(QLatin1String("url(:/images/input/number_increase_disabled.png)")));
        // The pictures the style sheets name are in the bundle.
        for (const char* name : {"reduce", "increase"}) {
            for (const char* state : {"", "_hover", "_pressed", "_disabled"}) {
                const QString path = QStringLiteral(":/images/input/number_%1%2.png").arg(name, state);
                QCOMPARE(QImage(path).size(), QSize(44, 44));
            }
        }
    }

    void textRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reported");
        // reported -1: nothing may be emitted.
        QTest::newRow("zero resets") << "0"
                                     << "1" << 1;
        QTest::newRow("zero then zero: reset then appended") << "00"
                                                             << "10" << 10;
        QTest::newRow("two digits") << "42"
                                    << "42" << 42;
        QTest::newRow("letters refused") << "ab"
                                         << "1" << -1;
        QTest::newRow("third digit refused") << "123"
                                             << "12" << 12;
        QTest::newRow("sign refused") << "-5"
                                      << "5" << 5;
    }

    void textRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, reported);
        JxNumberInput input;
        Parts p = partsOf(input);
        QSignalSpy changed(&input, &JxNumberInput::sig_numberChanged);
        p.edit->selectAll();
        QTest::keyClicks(p.edit, typed);
        QCOMPARE(p.edit->text(), text);
        if (reported < 0) {
            QVERIFY(changed.isEmpty());
            return;
        }
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).toInt(), reported);
        for (const QList<QVariant>& args : changed)
            QVERIFY(args.at(0).toInt() >= 1 && args.at(0).toInt() <= 99);
    }

    // The count in the program's language: written in its digits, read in
    // those and in Latin ones (also one after the other), and a count typed
    // in Latin digits written in the language's once Return is pressed,
    // without being reported again.
    void languageDigits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("append");  // typed after the shown 1, else over it
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reported");  // -1: nothing
        QTest::addColumn<QString>("shown");
        QTest::newRow("en") << "en" << false << "42" << 42 << "42";
        QTest::newRow("de") << "de" << false << "42" << 42 << "42";
        QTest::newRow("de, after the one") << "de" << true << "5" << 15 << "15";
        QTest::newRow("ar, Latin digits") << "ar" << false << "42" << 42 << QString::fromUtf8("٤٢");
        QTest::newRow("ar, Arabic digits") << "ar" << false << QString::fromUtf8("٤٢") << 42 << QString::fromUtf8("٤٢");
        QTest::newRow("ar, Latin after the one") << "ar" << true << "2" << 12 << QString::fromUtf8("١٢");
        QTest::newRow("ar, zero resets") << "ar" << false << QString::fromUtf8("٠") << 1 << QString::fromUtf8("١");
        QTest::newRow("ar, letters refused") << "ar" << false << "ab" << -1 << QString::fromUtf8("١");
        QTest::newRow("ar, decimal sign refused")
            << "ar" << false << QString::fromUtf8("٣٫") << 3 << QString::fromUtf8("٣");
    }

    void languageDigits()
    {
        QFETCH(QString, language);
        QFETCH(bool, append);
        QFETCH(QString, typed);
        QFETCH(int, reported);
        QFETCH(QString, shown);
        const QLocale before;
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(language));

        JxNumberInput input;
        Parts p = partsOf(input);
        const QString one = QLocale(language).toString(1);
        QCOMPARE(p.edit->text(), one);
        QSignalSpy changed(&input, &JxNumberInput::sig_numberChanged);
        if (append)
            p.edit->end(false);
        else
            p.edit->selectAll();
        typeText(p.edit, typed);
        if (reported < 0) {
            QVERIFY(changed.isEmpty());
        } else {
            QVERIFY(!changed.isEmpty());
            QCOMPARE(changed.last().at(0).toInt(), reported);
        }
        const int reports = changed.count();
        QTest::keyClick(p.edit, Qt::Key_Return);
        QCOMPARE(p.edit->text(), shown);
        QCOMPARE(changed.count(), reports);

        // The steppers write the language's digits too.
        p.plus->click();
        QCOMPARE(changed.last().at(0).toInt(), qMax(reported, 1) + 1);
        QCOMPARE(p.edit->text(), QLocale(language).toString(qMax(reported, 1) + 1));
        p.minus->click();
        QCOMPARE(p.edit->text(), shown);
    }

    void clearingResetsToOne()
    {
        JxNumberInput input;
        Parts p = partsOf(input);
        p.edit->setText(QStringLiteral("5"));
        QSignalSpy changed(&input, &JxNumberInput::sig_numberChanged);
        p.edit->selectAll();
        QTest::keyClick(p.edit, Qt::Key_Backspace);
        QCOMPARE(p.edit->text(), QStringLiteral("1"));
        QCOMPARE(changed.last().at(0).toInt(), 1);
        QVERIFY(!p.minus->isEnabled());
    }

    void stepperButtonsAtTheLimits()
    {
        JxNumberInput input;
        Parts p = partsOf(input);
        p.edit->setText(QStringLiteral("98"));
        QSignalSpy changed(&input, &JxNumberInput::sig_numberChanged);
        p.plus->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toInt(), 99);
        QCOMPARE(p.edit->text(), QStringLiteral("99"));
        QVERIFY(!p.plus->isEnabled());
        QVERIFY(p.minus->isEnabled());

        p.minus->click();
        QCOMPARE(changed.last().at(0).toInt(), 98);
        QVERIFY(p.plus->isEnabled());

        p.edit->setText(QStringLiteral("2"));
        p.minus->click();
        QCOMPARE(changed.last().at(0).toInt(), 1);
        QVERIFY(!p.minus->isEnabled());
    }

    void setEnabledOnlySignalsAndSwitchesParts()
    {
        JxNumberInput input;
        Parts p = partsOf(input);
        QSignalSpy enable(&input, &JxNumberInput::sig_enableUI);
        QSignalSpy changed(&input, &JxNumberInput::sig_numberChanged);

        input.setEnabled(false);
        QCOMPARE(enable.count(), 1);
        QCOMPARE(enable.last().at(0).toBool(), false);
        QVERIFY(input.isEnabled());  // the stepper widget itself stays enabled
        QVERIFY(!p.edit->isEnabled());
        QVERIFY(!p.minus->isEnabled());
        QVERIFY(!p.plus->isEnabled());

        input.setEnabled(true);
        QVERIFY(p.edit->isEnabled());
        QVERIFY(p.plus->isEnabled());
        QVERIFY(!p.minus->isEnabled());  // value 1

        p.edit->setText(QStringLiteral("99"));
        input.setEnabled(false);
        input.setEnabled(true);
        QVERIFY(p.minus->isEnabled());
        QVERIFY(!p.plus->isEnabled());
        QCOMPARE(changed.count(), 1);  // only the text change reported
    }
};

DORVIK_TEST_MAIN(TestNumberInput)
#include "tst_uiparts_numberinput.moc"
