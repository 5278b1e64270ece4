#include "TestSupport.h"

#include "AppResources.h"
#include "JxLanguageManager.h"
#include "JxLogManager.h"
#include "JxLoginEnvelope.h"
#include "JxTrackUtils.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

// What the program writes to its files or sends to servers reads the same
// in every language it speaks: dates and times with ASCII digits in the
// form they are read back with, whatever the chosen language and the
// system's locale (this test runs under an Arabic system locale, whose
// digits are Arabic-Indic; see the test's environment). Only what is shown
// follows the language.
class TestStoredValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppResources::ensureLoaded();
        // The fixture: a system locale that writes dates in other digits.
        QCOMPARE(QLocale::system().language(), QLocale::Arabic);
        QVERIFY(QLocale::system().toString(QDate(2026, 12, 31), QStringLiteral("yyyy")) != QLatin1String("2026"));
    }

    void cleanupTestCase()
    {
        JxLanguageManager::Instance().initWithLanguage(QCoreApplication::instance(), QStringLiteral("en"));
    }

    void valuesReadTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en", "zh", "de", "fr", "es", "it", "ja", "ru", "tr", "ar", "system"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void valuesReadTheSameInEveryLanguage()
    {
        QFETCH(QString, language);
        JxLanguageManager::Instance().initWithLanguage(QCoreApplication::instance(), language);

        // The analytics' day of the last record in config.ini, read back as
        // today's.
        QSettings(Jxen::JxTrackUtils::configPath(), QSettings::IniFormat).remove(QStringLiteral("last_record"));
        QVERIFY(Jxen::JxTrackUtils::isFirstRecordTimeToday());
        Jxen::JxTrackUtils::setLastRecordTime();
        const QString stored = QSettings(Jxen::JxTrackUtils::configPath(), QSettings::IniFormat)
                                   .value(QStringLiteral("last_record"))
                                   .toString();
        QCOMPARE(stored, QDate::currentDate().toString(Qt::ISODate));
        QVERIFY(!Jxen::JxTrackUtils::isFirstRecordTimeToday());

        // A log line begins with its time in ASCII digits.
        const QString line = JxLogManager::formatLine(QtInfoMsg, QMessageLogContext(), QStringLiteral("x"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "))
                     .match(line)
                     .hasMatch(),
                 qPrintable(line));

        // The sign-in envelope's clock, taken through its text form, is
        // the time of now to the millisecond.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const qint64 clock = JxLoginEnvelope::clientClock()();
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QVERIFY2(clock >= before && clock <= after, qPrintable(QString::number(clock)));
    }
};

DORVIK_TEST_MAIN(TestStoredValues)
#include "tst_stored_values.moc"
