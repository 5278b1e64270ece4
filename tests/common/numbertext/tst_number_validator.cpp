#include "TestSupport.h"

#include "NumberText.h"
#include "NumberValidator.h"
#include "ProgramLanguage.h"

#include <QLineEdit>

// A number field's validator takes exactly what NumberText::parse reads:
// a text that is no number can be typed only as far as it could still
// become one, never finishes an edit, and gives way again when Return is
// pressed on it or the field is left.
class TestNumberValidator : public QObject {
    Q_OBJECT

    static QValidator::State stateOf(const QValidator& validator, QString text)
    {
        int position = 0;
        return validator.validate(text, position);
    }

private slots:
    void states_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        const int invalid = QValidator::Invalid;
        const int intermediate = QValidator::Intermediate;
        const int acceptable = QValidator::Acceptable;
        QTest::newRow("empty") << "de_DE"
                               << "" << intermediate;
        QTest::newRow("only a minus") << "de_DE"
                                      << "-" << intermediate;
        QTest::newRow("letters") << "de_DE"
                                 << "abc" << invalid;
        QTest::newRow("a letter after digits") << "en_US"
                                               << "12x" << invalid;
        QTest::newRow("nan") << "en_US"
                             << "nan" << invalid;
        QTest::newRow("de comma") << "de_DE"
                                  << "7,5" << acceptable;
        QTest::newRow("de point") << "de_DE"
                                  << "7.5" << acceptable;
        // Number signs that do not make a number stay while typed, so that
        // a refused comma never turns "1.234,5" into 1.2345.
        QTest::newRow("de grouped") << "de_DE"
                                    << "1.234,5" << intermediate;
        QTest::newRow("de sign last") << "de_DE"
                                      << "7," << intermediate;
        QTest::newRow("en comma") << "en_US"
                                  << "5,05" << intermediate;
        QTest::newRow("ar latin comma") << "ar_EG"
                                        << "7,25" << intermediate;
        QTest::newRow("ar digits") << "ar_EG"
                                   << "٧٫٢٥" << acceptable;
        QTest::newRow("ar latin point") << "ar_EG"
                                        << "7.5" << acceptable;
        QTest::newRow("digits of another script") << "de_DE"
                                                  << "٧" << invalid;
        QTest::newRow("beyond a double") << "en_US" << QString(QStringLiteral("1") + QString(309, QLatin1Char('0')))
                                         << intermediate;
    }

    void states()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, state);
        testsupport::DefaultLocale language(locale);
        QLineEdit edit;
        NumberValidator validator(&edit);
        validator.setParent(nullptr);
        QCOMPARE(int(stateOf(validator, text)), state);
        // Acceptable exactly when the reader reads it.
        bool read = false;
        NumberText::parse(text, &read);
        QCOMPARE(state == QValidator::Acceptable, read);
    }

    // A range, a count of decimals and unit signs decide what finishes an
    // edit; a number outside them can still be typed.
    void rangeDecimalsAndUnits()
    {
        QLineEdit edit;
        auto* validator = new NumberValidator(&edit);
        QCOMPARE(edit.validator(), validator);
        validator->setRange(1, 100);
        validator->setDecimals(0);
        QCOMPARE(stateOf(*validator, QStringLiteral("50")), QValidator::Acceptable);
        QCOMPARE(stateOf(*validator, QStringLiteral("0")), QValidator::Intermediate);
        QCOMPARE(stateOf(*validator, QStringLiteral("150")), QValidator::Intermediate);
        QCOMPARE(stateOf(*validator, QStringLiteral("5.5")), QValidator::Intermediate);
        QCOMPARE(stateOf(*validator, QStringLiteral("50%")), QValidator::Invalid);
        validator->setUnitSigns({QStringLiteral("%")});
        QCOMPARE(stateOf(*validator, QStringLiteral("50%")), QValidator::Acceptable);
        QCOMPARE(stateOf(*validator, QStringLiteral("%")), QValidator::Intermediate);
        bool ok = false;
        QCOMPARE(validator->read(QStringLiteral(" 50% "), &ok), 50.0);
        QVERIFY(ok);
        validator->setDecimals(3);
        QCOMPARE(stateOf(*validator, QStringLiteral("6.125")), QValidator::Acceptable);
        QCOMPARE(stateOf(*validator, QStringLiteral("6.1255")), QValidator::Intermediate);
    }

    // Return on a text it does not accept, or leaving the field with it,
    // asks for the value again, after the edit handled the key itself (no
    // finished edit); an accepted text asks for nothing, nor does a pop-up
    // taking the focus for a moment.
    void refusedTextsGiveWay()
    {
        testsupport::DefaultLocale language(QStringLiteral("de_DE"));
        QLineEdit edit;
        auto* validator = new NumberValidator(&edit);
        QSignalSpy refused(validator, &NumberValidator::refused);
        QSignalSpy finished(&edit, &QLineEdit::editingFinished);
        connect(validator, &NumberValidator::refused, &edit, [&edit] { edit.setText(QStringLiteral("2,5")); });

        edit.setText(QStringLiteral("1.234,5"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(finished.count(), 0);
        QTRY_COMPARE(edit.text(), QStringLiteral("2,5"));
        QCOMPARE(refused.count(), 1);

        edit.setText(QStringLiteral("-"));
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(&edit, &popup);
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(&edit, &out);
        QTRY_COMPARE(edit.text(), QStringLiteral("2,5"));
        QCOMPARE(refused.count(), 2);

        edit.setText(QStringLiteral("7,5"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(finished.count(), 1);
        QCoreApplication::sendEvent(&edit, &out);
        QCoreApplication::processEvents();
        QCOMPARE(refused.count(), 2);
        QCOMPARE(edit.text(), QStringLiteral("7,5"));

        // A text fixed before the queued answer comes is not refused.
        edit.setText(QStringLiteral("-"));
        QTest::keyClick(&edit, Qt::Key_Return);
        edit.setText(QStringLiteral("3"));
        QCoreApplication::processEvents();
        QCOMPARE(refused.count(), 2);
    }
};

DORVIK_TEST_MAIN(TestNumberValidator)
#include "tst_number_validator.moc"
