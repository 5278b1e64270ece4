#include "TestSupport.h"

#include "FileUtil.h"
#include "JxHttp.h"
#include "JxLanguageManager.h"
#include "JxTrack.h"
#include "JxTrackListener.h"
#include "Z5LanguageHelper.h"

#include <QDataStream>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace {

// The languages reported to the analytics, in order.
class LanguageListener : public Jxen::JxTrackListener {
public:
    QStringList labels;
    void languageUpdated(const std::string& label) override { labels << QString::fromStdString(label); }
};

LanguageListener& listener()
{
    static LanguageListener instance;
    return instance;
}

QStringList reportedLanguages()
{
    return listener().labels;
}

// Counts the evaluations of a binding that calls it.
class EvaluationCounter : public QObject {
    Q_OBJECT
public:
    int count = 0;
    Q_INVOKABLE QString bump()
    {
        ++count;
        return QString();
    }
};

QString savedLanguageFile()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/recently used/language/last_language_seralize.dat");
}

}  // namespace

// The QML editor's language: normalising language texts, the tags, the
// catalogues with their fallback and what a switch tells the HTTP client,
// the analytics and the QML engine.
class TestZ5LanguageHelper : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Jxen::JxTrack::setListener(&listener()); }
    void cleanupTestCase() { Jxen::JxTrack::setListener(nullptr); }
    void init() { listener().labels.clear(); }

    void normalizeLocale_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("code");
        QTest::newRow("zh-TW") << "zh-TW"
                               << "zh_CN";
        QTest::newRow("ZH") << "ZH"
                            << "zh_CN";
        QTest::newRow("blanks") << " zh_CN "
                                << "zh_CN";
        QTest::newRow("en-GB") << "en-GB"
                               << "en_US";
        QTest::newRow("EN") << "EN"
                            << "en_US";
        QTest::newRow("empty") << ""
                               << "en_US";
        QTest::newRow("widget prefix") << "Mervo_de"
                                       << "de";
        QTest::newRow("de-DE") << "de-DE"
                               << "de";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt";
        QTest::newRow("unknown") << "xx"
                                 << "en_US";
        QTest::newRow("unknown with prefix") << "Mervo_xx"
                                             << "en_US";
        QTest::newRow("prefix is case-sensitive") << "mervo_de"
                                                  << "en_US";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "fr";
        QTest::newRow("ar-SA") << "ar-SA"
                               << "ar";
    }

    void normalizeLocale()
    {
        QFETCH(QString, raw);
        QFETCH(QString, code);
        Z5LanguageHelper helper;
        QCOMPARE(helper.normalizeLocale(raw), code);
    }

    void tagsAndLabels_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("httpTag");
        QTest::addColumn<QString>("trackLabel");
        QTest::newRow("fr") << "fr"
                            << "fr-FR"
                            << "英文";
        QTest::newRow("fr_FR is no code") << "fr_FR"
                                          << "en-US"
                                          << "英文";
        QTest::newRow("zh is no code") << "zh"
                                       << "en-US"
                                       << "中文";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "zh-CN"
                               << "中文";
        QTest::newRow("pt") << "pt"
                            << "pt-PT"
                            << "英文";
        QTest::newRow("ar") << "ar"
                            << "ar-SA"
                            << "英文";
        QTest::newRow("upper-case ZH") << "ZH"
                                       << "en-US"
                                       << "英文";
    }

    void tagsAndLabels()
    {
        QFETCH(QString, locale);
        QFETCH(QString, httpTag);
        QFETCH(QString, trackLabel);
        QCOMPARE(Z5LanguageHelper::toHttpLanguageTag(locale), httpTag);
        QCOMPARE(Z5LanguageHelper::toTrackLanguageLabel(locale), trackLabel);
    }

    void tableLists()
    {
        Z5LanguageHelper helper;
        const QStringList codes{"zh_CN", "en_US", "tr", "fr", "es", "de", "it", "ja", "pt", "ru", "ar"};
        QCOMPARE(helper.availableLocales(), codes);
        // The editor's own labels: its box reads "简体中文", not the main
        // program's "中文简体".
        const QStringList labels{"简体中文", "English", "Türkçe",    "Français", "Español", "Deutsch",
                                 "Italiano", "日本語",  "Português", "Русский",  "العربية"};
        QCOMPARE(helper.availableLocaleLabels(), labels);
        // Every offered language has its catalogue.
        for (const QString& code : codes)
            QVERIFY2(QFile::exists(Z5LanguageHelper::translationPath(code)), qPrintable(code));
    }

    void withoutApplicationNothingChanges()
    {
        Z5LanguageHelper helper;
        QSignalSpy changed(&helper, &Z5LanguageHelper::localeChanged);
        JxHttp::setI18nName(QStringLiteral("xx-XX"));
        QVERIFY(!helper.setLocale(QStringLiteral("ja")));
        QVERIFY(!helper.loadTranslator(QStringLiteral("ja")));
        QCOMPARE(changed.count(), 0);
        QVERIFY(helper.locale().isEmpty());
        QVERIFY(helper.localeLabel().isEmpty());
        QCOMPARE(JxHttp::getI18nName(), QStringLiteral("xx-XX"));
        QVERIFY(reportedLanguages().isEmpty());
    }

    // A repeated switch changes the locale once but informs the HTTP client,
    // the analytics and the QML engine (every translated binding evaluated
    // again) every time.
    void switchingTwiceInformsTwice()
    {
        Z5LanguageHelper helper;
        QQmlEngine engine;
        helper.setApplication(qApp);
        helper.setEngine(&engine);
        EvaluationCounter counter;
        engine.rootContext()->setContextProperty(QStringLiteral("counter"), &counter);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml 2.15\n"
            "QtObject { property string home: qsTranslate(\"Z5TitleBar\", \"首页\") + counter.bump() }",
            QUrl(QStringLiteral("qrc:/test/Probe.qml")));
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        const int evaluationsBefore = counter.count;

        QSignalSpy changed(&helper, &Z5LanguageHelper::localeChanged);
        JxHttp::setI18nName(QString());
        QVERIFY(helper.setLocale(QStringLiteral("ja")));
        QCOMPARE(JxHttp::getI18nName(), QStringLiteral("ja-JP"));
        QCOMPARE(probe->property("home").toString(), QStringLiteral("ホーム"));
        QCOMPARE(counter.count, evaluationsBefore + 1);
        JxHttp::setI18nName(QString());
        QVERIFY(helper.setLocale(QStringLiteral("ja")));
        QCOMPARE(JxHttp::getI18nName(), QStringLiteral("ja-JP"));
        QCOMPARE(counter.count, evaluationsBefore + 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(helper.locale(), QStringLiteral("ja"));
        QCOMPARE(reportedLanguages(), (QStringList{QStringLiteral("英文"), QStringLiteral("英文")}));
    }

    void initLanguage()
    {
        Z5LanguageHelper helper;
        helper.setApplication(qApp);
        helper.initLanguage(QString());
        QCOMPARE(helper.locale(), QStringLiteral("zh_CN"));
        QCOMPARE(helper.localeLabel(), QStringLiteral("简体中文"));
        QCOMPARE(reportedLanguages().constLast(), QStringLiteral("中文"));
        helper.initLanguage(QStringLiteral("fr_FR"));
        QCOMPARE(helper.locale(), QStringLiteral("fr"));
        QCOMPARE(JxHttp::getI18nName(), QStringLiteral("fr-FR"));
        QVERIFY(helper.setLocale(QStringLiteral("ru-RU")));
        QCOMPARE(helper.localeLabel(), QStringLiteral("Русский"));
    }

    // A language chosen in the editor is kept as the program keeps its own
    // ("zh", "en", "de" ... "system"), and the next start comes back in it
    // whatever language the program itself starts in.
    void choiceComesBackAtTheNextStart_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("next");
        const QString system = Z5LanguageHelper().normalizeLocale(QLocale::system().name());
        QTest::newRow("German") << "de"
                                << "de"
                                << "de";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "zh"
                                 << "zh_CN";
        QTest::newRow("English") << "en_US"
                                 << "en"
                                 << "en_US";
        QTest::newRow("Arabic") << "ar"
                                << "ar"
                                << "ar";
        // Only the editor offers it; the program starts in the system's
        // language then, the editor still in Portuguese.
        QTest::newRow("Portuguese") << "pt"
                                    << "pt"
                                    << "pt";
        QTest::newRow("follow the system") << "system"
                                           << "system" << system;
    }

    void choiceComesBackAtTheNextStart()
    {
        QFETCH(QString, choice);
        QFETCH(QString, kept);
        QFETCH(QString, next);
        QVERIFY(JxLanguageManager::saveLanguage(QString()));
        {
            Z5LanguageHelper helper;
            helper.setApplication(qApp);
            helper.initStoredLanguage(QStringLiteral("Mervo_ru"));
            QCOMPARE(helper.locale(), QStringLiteral("ru"));
            QSignalSpy follows(&helper, &Z5LanguageHelper::followsSystemChanged);
            QVERIFY(helper.chooseLocale(choice));
            QCOMPARE(helper.followsSystem(), choice == Z5LanguageHelper::kFollowSystem);
            QCOMPARE(follows.count(), helper.followsSystem() ? 1 : 0);
        }
        QCOMPARE(JxLanguageManager::savedLanguage(), kept);
        Z5LanguageHelper restarted;
        restarted.setApplication(qApp);
        restarted.initStoredLanguage(QStringLiteral("Mervo_ru"));
        QCOMPARE(restarted.locale(), next);
        QCOMPARE(restarted.followsSystem(), choice == Z5LanguageHelper::kFollowSystem);
        QVERIFY(JxLanguageManager::saveLanguage(QString()));
    }

    // Without a choice of the editor's languages the start takes the
    // program's; a switch that could not be made keeps nothing.
    void startWithoutAChoice_data()
    {
        QTest::addColumn<QByteArray>("file");
        QByteArray unknown;
        {
            QDataStream out(&unknown, QIODevice::WriteOnly);
            out << QStringLiteral("xx");
        }
        QTest::newRow("nothing kept") << QByteArray();
        QTest::newRow("a code of no language") << unknown;
        QTest::newRow("cut short") << QByteArray("\0\0\0\x08\0d", 6);
    }

    void startWithoutAChoice()
    {
        QFETCH(QByteArray, file);
        QFile::remove(savedLanguageFile());
        if (!file.isEmpty())
            QVERIFY(FileUtil::writeToFile(savedLanguageFile(), file));
        Z5LanguageHelper helper;
        helper.setApplication(qApp);
        helper.initStoredLanguage(QStringLiteral("Mervo_fr"));
        QCOMPARE(helper.locale(), QStringLiteral("fr"));
        QVERIFY(!helper.followsSystem());

        Z5LanguageHelper unattached;
        QVERIFY(!unattached.chooseLocale(QStringLiteral("de")));
        QFile kept(savedLanguageFile());
        if (file.isEmpty()) {
            QVERIFY(!kept.exists());
        } else {
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), file);
        }
        QFile::remove(savedLanguageFile());
    }

    // The catalogues translate the editor's texts; a key without an entry
    // comes back unchanged.
    void translations()
    {
        Z5LanguageHelper helper;
        helper.setApplication(qApp);
        QVERIFY(helper.setLocale(QStringLiteral("en_US")));
        QCOMPARE(helper.trKey(QStringLiteral("加载失败，请稍后重试")),
                 QStringLiteral("Loading failed. Please try again later."));
        QCOMPARE(QCoreApplication::translate("Z5TitleBar", "首页"), QStringLiteral("Home"));
        QCOMPARE(helper.trKey(QStringLiteral("no such key")), QStringLiteral("no such key"));
        QVERIFY(helper.setLocale(QStringLiteral("de")));
        QCOMPARE(QCoreApplication::translate("Z5TitleBar", "首页"), QStringLiteral("Startseite"));
        QVERIFY(helper.setLocale(QStringLiteral("zh_CN")));
        QCOMPARE(QCoreApplication::translate("Z5TitleBar", "首页"), QStringLiteral("首页"));
    }

    // A code without a catalogue loads English and says so; English itself
    // missing would leave no translator.
    void fallbackToEnglish()
    {
        Z5LanguageHelper helper;
        helper.setApplication(qApp);
        QTest::ignoreMessage(QtWarningMsg, "Z5 i18n: failed to load \":/z5/i18n/Z5_xx.qm\" fallback en_US");
        QVERIFY(helper.loadTranslator(QStringLiteral("xx")));
        QCOMPARE(helper.trKey(QStringLiteral("加载失败，请稍后重试")),
                 QStringLiteral("Loading failed. Please try again later."));
    }
};

DORVIK_TEST_MAIN(TestZ5LanguageHelper)
#include "tst_z5_language_helper.moc"
