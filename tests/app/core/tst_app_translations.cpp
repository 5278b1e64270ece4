#include "TestSupport.h"

#include "AppConstants.h"
#include "AppResources.h"
#include "JxLanguageManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
            {"de", "Mervo_de", "start page", "JxStartupPage", "cut_Checkingupdate", "Suche nach Updates…"},
            {"de", "Mervo_de", "latest firmware", "JxMainFrame", "cut_LatestVer", "Sie verwenden die neueste Version."},
            {"de", "Mervo_de", "category", "UISignalManager", "cut_CutAfterPrint", "Drucken und Schneiden"},
            {"de", "Mervo_de", "dialog", "Dll_Dialog", "关闭", "Schließen"},
            {"de", "Mervo_de", "other context", "JxStartupPage", "cut_LatestVer", ""},
            {"zh", "Mervo_zh_CN", "start page", "JxStartupPage", "cut_Checkingupdate", "正在检查更新…"},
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

    // "Follow system": the system locale's language where the program ships
    // it (Arabic included), English for any other.
    void systemLocalesPickAShippedLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("translationName");
        QTest::addColumn<QString>("uiLocale");
        QTest::newRow("Arabic") << "ar_SA"
                                << "Mervo_ar"
                                << "ar";
        QTest::newRow("Chinese of Taiwan") << "zh_TW"
                                           << "Mervo_zh_CN"
                                           << "zh";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "Mervo_de"
                                         << "de";
        QTest::newRow("tag form") << "ja-JP"
                                  << "Mervo_ja"
                                  << "ja";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "Mervo_en_US"
                                              << "en";
        QTest::newRow("C locale") << "C"
                                  << "Mervo_en_US"
                                  << "en";
    }

    void systemLocalesPickAShippedLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, translationName);
        QFETCH(QString, uiLocale);
        QCOMPARE(JxLanguageManager::translationNameFor(locale), translationName);
        QCOMPARE(JxLanguageManager::uiLocaleFor(locale), uiLocale);
        QVERIFY(QFile::exists(QStringLiteral(":/i18n/%1.qm").arg(translationName)));
    }

    // Qt's own windows speak the chosen language: its catalogue (installed
    // with the program's packages) is loaded beneath the program's, for the
    // file dialog's labels, the standard buttons and the print dialog; the
    // language's locale is the default one, and Arabic does not turn the
    // windows round. English needs no catalogue of Qt.
    void qtCataloguesOfTheLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QStringList>("texts");
        const struct {
            const char* language;
            const char* catalogue;
            const char* locale;
            const char* lookIn;
            const char* fileName;
            const char* cancel;
            const char* print;
        } rows[] = {
            {"en", "", "en_US", "Look in:", "File &name:", "Cancel", "Print"},
            {"zh", "qt_zh_CN.qm", "zh_CN", "查找范围：", "文件名称(&N)：", "取消", "打印"},
            {"de", "qt_de.qm", "de_DE", "Suchen in:", "Datei&name:", "Abbrechen", "Drucken"},
            {"fr", "qt_fr.qm", "fr_FR", "Voir dans :", "&Nom de fichier :", "Annuler", "Imprimer"},
            {"es", "qt_es.qm", "es_ES", "Ver en:", "&Nombre de fichero:", "Cancelar", "Imprimir"},
            {"it", "qt_it.qm", "it_IT", "Cerca in:", "&Nome del file:", "Annulla", "Stampa"},
            {"ja", "qt_ja.qm", "ja_JP", "アドレス:", "ファイル名(&N):", "キャンセル", "印刷"},
            {"ru", "qt_ru.qm", "ru_RU", "Перейти к:", "&Имя файла:", "Отмена", "Печать"},
            {"tr", "qt_tr.qm", "tr_TR", "Arama konumu:", "Dosya a&dı:", "İptal", "Yazdır"},
            {"ar", "qt_ar.qm", "ar_EG", "اعثر في:", "ا&سم الملفّ:", "ألغِ", "اطبع"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.language) << QString::fromUtf8(row.language) << QString::fromUtf8(row.catalogue)
                                        << QString::fromUtf8(row.locale)
                                        << QStringList{QString::fromUtf8(row.lookIn), QString::fromUtf8(row.fileName),
                                                       QString::fromUtf8(row.cancel), QString::fromUtf8(row.print)};
    }

    void qtCataloguesOfTheLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, catalogue);
        QFETCH(QString, localeName);
        QFETCH(QStringList, texts);
        JxLanguageManager& manager = JxLanguageManager::Instance();
        manager.initWithLanguage(QCoreApplication::instance(), language);
        QCOMPARE(manager.qtCatalogue(), catalogue);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), texts.at(0));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), texts.at(1));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), texts.at(2));
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), texts.at(3));
        // The program's own texts are still asked first.
        QVERIFY(QCoreApplication::translate("CToastWidget", "cut_Ok") != QLatin1String("cut_Ok"));
        QCOMPARE(QLocale().name(), localeName);
        // Also once the language change has gone round the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // A language chosen after another takes Qt's catalogue with it: back in
    // English, the file dialog speaks English again.
    void qtCatalogueFollowsALaterChoice()
    {
        JxLanguageManager& manager = JxLanguageManager::Instance();
        manager.initWithLanguage(QCoreApplication::instance(), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
        manager.initWithLanguage(QCoreApplication::instance(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
        QCOMPARE(QLocale().toString(1.5, 'f', 1), QStringLiteral("1.5"));
    }

    // A library of the program (an image plugin) may install Qt's Arabic
    // catalogue of its own after ours, asked first: the windows still keep
    // their left-to-right layout through the language change it brings.
    void aRightToLeftCatalogueOfAnotherLibraryLeavesTheLayout()
    {
        JxLanguageManager::Instance().initWithLanguage(QCoreApplication::instance(), QStringLiteral("de"));
        QTranslator foreign;
        QVERIFY(foreign.load(QStringLiteral("qt_ar"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
        QVERIFY(QCoreApplication::installTranslator(&foreign));
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCoreApplication::removeTranslator(&foreign);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // Every page names a tool by the one lookup, in the words of the tool
    // list; a name the list does not know is shown as the server gave it.
    void toolNames_data()
    {
        QTest::addColumn<QString>("knifeName");
        QTest::addColumn<QString>("knifeCode");
        QTest::addColumn<QString>("text");
        const struct {
            const char* name;
            const char* code;
            const char* text;
        } rows[] = {
            {"cut_fine_blade", "Base", "Fine-Point Blade"},
            {"deep_cut_blade", "Base", "Deep-Point Blade"},
            {"trimming_blade", "Base", "Knife Blade"},
            {"round_blade", "Base", "Rotary Blade"},
            {"wavy_blade", "Ripple", "Wavy Blade"},
            {"piercing_blade", "Hole", "Perforation Blade"},
            {"engraving_tool", "Sculpture", "Engrave Tool"},
            {"single_texture_roller", "Ambossing", "Single Scoring Wheel"},
            {"double_texture_roller", "Ambossing", "Double Scoring Wheel"},
            {"indented_texture_tool", "Sunken", "Deboss Tool"},
            {"cut_pen", "Pen", "Pen"},
            {"foil_transfer_big", "FoilTransferBig", "Foil Transfer Tool \u2013 Thick"},
            {"foil_transfer_mid", "FoilTransferMid", "Foil Transfer Tool - Medium"},
            {"foil_transfer_min", "FoilTransferMin", "Foil Transfer Tool \u2013 Fine"},
            {"embossing_blade", "Ambossing", "Embossing die"},
            // A pen record carries no name; a blade without one is the
            // fine-point blade; the server's own name stays.
            {"", "Pen", "Pen"},
            {"", "Base", "Fine-Point Blade"},
            {"Glitter blade", "Base", "Glitter blade"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s %s", row.name, row.code) << row.name << row.code << QString::fromUtf8(row.text);
    }

    void toolNames()
    {
        QFETCH(QString, knifeName);
        QFETCH(QString, knifeCode);
        QFETCH(QString, text);
        JxLanguageManager::Instance().initWithLanguage(QCoreApplication::instance(), QStringLiteral("en"));
        QCOMPARE(toolDisplayName(knifeName, knifeCode), text);
    }

    // The tool a machine reports in its holder, as the wrong-tool prompts
    // name it.
    void holderToolNames()
    {
        JxLanguageManager::Instance().initWithLanguage(QCoreApplication::instance(), QStringLiteral("en"));
        const QList<QPair<QString, QString>> rows{
            {"FP1", "Fine-Point Blade"},    {"DP1", "Deep-Point Blade"},    {"KB1", "Knife Blade"},
            {"R1", "Rotary Blade"},         {"W1", "Wavy Blade"},           {"P1", "Perforation Blade"},
            {"S1", "Single Scoring Wheel"}, {"S2", "Double Scoring Wheel"}, {"E1", "Engrave Tool"},
            {"D1", "Deboss Tool"},          {"ZZ9", "Fine-Point Blade"},    {"", "Fine-Point Blade"}};
        for (const auto& row : rows)
            QCOMPARE(holderToolDisplayName(row.first), row.second);
    }
};

DORVIK_TEST_MAIN(TestAppTranslations)
#include "tst_app_translations.moc"
