#include "TestSupport.h"

#include "AppResources.h"
#include "JxLanguageManager.h"

#include <QCoreApplication>
#include <QFile>

// The compiled-in translations: the language manager finds each language's
// translation in the bundle and its texts are shown, per class.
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

        struct Row {
            const char* language;
            const char* translationName;
            const char* place;
            const char* context;
            const char* key;
            const char* text;
        };
        // An empty text: a key in another class's context is not that
        // class's text, so the key itself comes back.
        const Row rows[] = {
            {"en", "Mervo_en_US", "start page", "JxStartupPage", "cut_Checkingupdate", "Checking for updates..."},
            {"en", "Mervo_en_US", "latest firmware", "JxMainFrame", "cut_LatestVer",
             "The current version is the latest one."},
            {"en", "Mervo_en_US", "category", "UISignalManager", "cut_CutAfterPrint", "Cut after printing"},
            {"en", "Mervo_en_US", "prompt box", "CToastWidget", "cut_Ok", "OK"},
            {"en", "Mervo_en_US", "dialog", "Dll_Dialog", "关闭", "Close"},
            {"en", "Mervo_en_US", "other context", "JxStartupPage", "cut_LatestVer", ""},
            {"de", "Mervo_de", "start page", "JxStartupPage", "cut_Checkingupdate", "Suche nach Updates..."},
            {"de", "Mervo_de", "latest firmware", "JxMainFrame", "cut_LatestVer", "Sie verwenden die neueste Version."},
            {"de", "Mervo_de", "category", "UISignalManager", "cut_CutAfterPrint", "Drucken und Schneiden"},
            {"de", "Mervo_de", "dialog", "Dll_Dialog", "关闭", "Schließen"},
            {"de", "Mervo_de", "other context", "JxStartupPage", "cut_LatestVer", ""},
            {"zh", "Mervo_zh_CN", "start page", "JxStartupPage", "cut_Checkingupdate", "正在检查更新..."},
            {"zh", "Mervo_zh_CN", "latest firmware", "JxMainFrame", "cut_LatestVer", "当前已是最新版本。"},
            {"zh", "Mervo_zh_CN", "prompt box", "CToastWidget", "cut_Ok", "确定"},
            {"zh", "Mervo_zh_CN", "dialog", "Dll_Dialog", "关闭", "关闭"},
            {"zh", "Mervo_zh_CN", "other context", "JxStartupPage", "cut_LatestVer", ""},
        };
        for (const Row& row : rows)
            QTest::addRow("%s %s", row.language, row.place)
                << QString::fromUtf8(row.language) << QString::fromUtf8(row.translationName)
                << QString::fromUtf8(row.context) << QString::fromUtf8(row.key) << QString::fromUtf8(row.text);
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
        QCOMPARE(manager.currentTranslationName(), translationName);
        const QString translated =
            QCoreApplication::translate(context.toLatin1().constData(), key.toUtf8().constData());
        QCOMPARE(translated, text.isEmpty() ? key : text);
    }
};

DORVIK_TEST_MAIN(TestAppTranslations)
#include "tst_app_translations.moc"
