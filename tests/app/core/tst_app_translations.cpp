#include "TestSupport.h"

#include "AppResources.h"
#include "JxLanguageManager.h"

#include <QCoreApplication>
#include <QFile>

// The compiled-in translations: the language manager finds them in the
// bundle, and a language without texts of its own shows the English ones
// instead of the bare keys.
class TestAppTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppResources::ensureLoaded(); }

    void bundleHoldsTheEnglishTranslation() { QVERIFY(QFile::exists(QStringLiteral(":/i18n/Mervo_en_US.qm"))); }

    void textsOfTheLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("translationName");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");

        for (const char* language : {"en", "de", "zh", "system"}) {
            const QString name = language == QByteArray("de")   ? QStringLiteral("Mervo_de")
                                 : language == QByteArray("zh") ? QStringLiteral("Mervo_zh_CN")
                                                                : QString();
            QTest::addRow("%s start page", language) << language << name << "JxStartupPage"
                                                     << "cut_Checkingupdate"
                                                     << "Checking for updates...";
            QTest::addRow("%s latest firmware", language) << language << name << "JxMainFrame"
                                                          << "cut_LatestVer"
                                                          << "The current version is the latest one.";
            QTest::addRow("%s category", language) << language << name << "UISignalManager"
                                                   << "cut_CutAfterPrint"
                                                   << "Cut after printing";
            QTest::addRow("%s prompt box", language) << language << name << "CToastWidget"
                                                     << "cut_Ok"
                                                     << "OK";
            QTest::addRow("%s dialog", language) << language << name << "Dll_Dialog"
                                                 << "关闭"
                                                 << "Close";
            // A key in another class's context is not that class's text.
            QTest::addRow("%s other context", language) << language << name << "JxStartupPage"
                                                        << "cut_LatestVer"
                                                        << "";
        }
    }

    void textsOfTheLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, translationName);
        QFETCH(QString, context);
        QFETCH(QString, key);
        QFETCH(QString, text);

        JxLanguageManager& manager = JxLanguageManager::Instance();
        manager.initWithLanguage(QCoreApplication::instance(), language);
        if (!translationName.isEmpty())
            QCOMPARE(manager.currentTranslationName(), translationName);
        const QString translated =
            QCoreApplication::translate(context.toLatin1().constData(), key.toUtf8().constData());
        QCOMPARE(translated, text.isEmpty() ? key : text);
    }
};

DORVIK_TEST_MAIN(TestAppTranslations)
#include "tst_app_translations.moc"
