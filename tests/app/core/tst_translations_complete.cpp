#include "TestSupport.h"

#include "AppConstants.h"
#include "AppResources.h"
#include "JxLanguageManager.h"
#include "TranslationFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

// Every language the program ships is complete wherever a user reads text:
// the widget windows and QML dialogs (the compiled ":/i18n/Mervo_<language>.qm"),
// the QML editor (":/z5/i18n/Z5_<code>.qm"), the embedded web pages (the
// tables the build writes into web_texts.js) and the account window's table
// (allTranslation.json). Each has a text for every text the English one has,
// none of them empty or still the key, with the same placeholders ("%1",
// "{name}") as the English text. Every language the settings page offers,
// and Arabic (followed from the system), has its translation.
//
// What the sources show is in the English catalogue: tst_text_keys checks
// that (lupdate over the sources).

static void registerEditorCatalogues()
{
    Q_INIT_RESOURCE(z5shell_i18n);
}

namespace {

// The (context, source) pairs an extraction of the folders finds.
QSet<QPair<QString, QString>> extractedKeys(const QStringList& folders, QString* error)
{
    QSet<QPair<QString, QString>> keys;
    const QString lupdate = qEnvironmentVariable("DORVIK_LUPDATE");
    if (lupdate.isEmpty() || !QFile::exists(lupdate)) {
        *error = QStringLiteral("DORVIK_LUPDATE names no lupdate program");
        return keys;
    }
    QTemporaryDir dir;
    const QString extracted = dir.filePath(QStringLiteral("extracted.ts"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lupdate, QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                       QStringLiteral("-extensions"), QStringLiteral("cpp,h,qml,js")}
                               + folders + QStringList{QStringLiteral("-ts"), extracted});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(process.readAll());
        return keys;
    }
    for (const TranslationMessage& message : readTranslationFile(extracted, error))
        keys.insert({message.context, message.source});
    return keys;
}

// "%1" ... and "{name}" of a text, sorted.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marks(QStringLiteral("%L?\\d+|\\{\\w+\\}"));
    QStringList found;
    for (auto match = marks.globalMatch(text); match.hasNext();)
        found << match.next().captured(0).remove(QLatin1Char('L'));
    found.sort();
    return found;
}

bool keyShaped(const QString& source)
{
    static const QRegularExpression key(QStringLiteral("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]*)+$"));
    return key.match(QString(source).remove(QChar(0x200B))).hasMatch();
}

bool chinese(const QString& text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}]"));
    return han.match(text).hasMatch();
}

// The texts a language writes as English does (names, units, words the
// language shares), from tests/data/i18n/same_as_english.json: "all" for
// every language, and a list per language.
bool sameAsEnglishAllowed(const QString& language, const QString& text)
{
    static const QJsonObject table = [] {
        QFile file(testsupport::sourcePath(QStringLiteral("tests/data/i18n/same_as_english.json")));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("tests/data/i18n/same_as_english.json cannot be read");
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    for (const QString& key : {QStringLiteral("all"), language})
        if (table.value(key).toArray().contains(QJsonValue(text)))
            return true;
    return false;
}

// What is wrong with a language's text for an English one ("" when nothing).
QString problemOf(const QString& language, const QString& source, const QString& english, const QString& text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("has no text");
    // A text written in Chinese characters in the sources is its own
    // Chinese text, and can be the Japanese one (保存, 警告).
    const bool han = language.startsWith(QLatin1String("zh")) || language == QLatin1String("ja");
    if (text == source && (keyShaped(source) || (chinese(source) && !han)))
        return QStringLiteral("is still the key");
    // A catalogue that copies the English texts is not a translation.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    if (text == english && word.match(text).hasMatch() && !sameAsEnglishAllowed(language, text))
        return QStringLiteral("is left in English");
    if (placeholders(text) != placeholders(english))
        return QStringLiteral("has the placeholders %1 where English has %2")
            .arg(placeholders(text).join(QLatin1Char(' ')), placeholders(english).join(QLatin1Char(' ')));
    return QString();
}

QString shortened(const QString& text)
{
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

// The failures of one language, listed for the message (at most 40).
QString listed(const QString& language, const QStringList& problems)
{
    QStringList shown = problems.mid(0, 40);
    if (problems.size() > shown.size())
        shown << QStringLiteral("... and %1 more").arg(problems.size() - shown.size());
    return QStringLiteral("%1: %2 texts are not right:\n  %3")
        .arg(language)
        .arg(problems.size())
        .arg(shown.join(QStringLiteral("\n  ")));
}

// The languages the program ships, by their translation files
// ("zh_CN", "de" ...), English apart.
QStringList shippedLanguages()
{
    QStringList languages;
    const QDir folder(testsupport::sourcePath(QStringLiteral("resources/i18n")));
    for (const QString& name : folder.entryList({QStringLiteral("Mervo_*.ts")}, QDir::Files, QDir::Name)) {
        const QString language = QFileInfo(name).completeBaseName().mid(LangPrefix.size());
        if (language != QLatin1String("en_US"))
            languages << language;
    }
    return languages;
}

}  // namespace

class TestTranslationsComplete : public QObject {
    Q_OBJECT

    QList<TranslationMessage> m_english;

    QString englishOf(const QString& context, const QString& source) const
    {
        for (const TranslationMessage& message : m_english)
            if (message.context == context && message.source == source)
                return message.translation;
        return QString();
    }

    // One row per shipped language; a program with English alone fails.
    static void languageRows()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = shippedLanguages();
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
        if (languages.isEmpty())
            QTest::newRow("none") << QString();
    }

    // The tables of web_texts.js the build wrote beside the program.
    static QJSValue webTables(QJSEngine* engine, QString* error)
    {
        QFile file(qEnvironmentVariable("DORVIK_WEB_COPY") + QStringLiteral("/common/web_texts.js"));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("no web_texts.js beside the program (DORVIK_WEB_COPY)");
            return QJSValue();
        }
        engine->globalObject().setProperty(QStringLiteral("window"), engine->newObject());
        const QJSValue result = engine->evaluate(QString::fromUtf8(file.readAll()));
        if (result.isError()) {
            *error = result.toString();
            return QJSValue();
        }
        return engine->globalObject().property(QStringLiteral("window"));
    }

private slots:
    void initTestCase()
    {
        AppResources::ensureLoaded();
        registerEditorCatalogues();
        QString error;
        m_english =
            readTranslationFile(testsupport::sourcePath(QStringLiteral("resources/i18n/Mervo_en_US.ts")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_english.size() > 100);
    }

    // The settings page's languages and Arabic: each has its translation
    // file, its compiled translation, and the language manager loads it.
    void everyOfferedLanguageIsShipped_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : LanguageMap.keys())
            QTest::newRow(qPrintable(code)) << code;
        QTest::newRow("ar") << AR_FLAG;
    }

    void everyOfferedLanguageIsShipped()
    {
        QFETCH(QString, code);
        const QString name = JxLanguageManager::translationNameFor(code);
        QVERIFY2(QFile::exists(testsupport::sourcePath(QStringLiteral("resources/i18n/%1.ts").arg(name))),
                 qPrintable(QStringLiteral("no resources/i18n/%1.ts").arg(name)));
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/%1.qm").arg(name)), qPrintable(name));
        JxLanguageManager& manager = JxLanguageManager::Instance();
        manager.initWithLanguage(QCoreApplication::instance(), code);
        QCOMPARE(manager.currentTranslationName(), name);
        QVERIFY(manager.translationLoaded());
        manager.initWithLanguage(QCoreApplication::instance(), ENGLISH_FLAG);
    }

    // A language whose catalogue copies the English texts is not complete:
    // its texts are left in English, but for the names and shared words.
    void aCopyOfTheEnglishTextsIsNoTranslation()
    {
        int left = 0;
        int words = 0;
        for (const TranslationMessage& message : qAsConst(m_english)) {
            if (!message.translation.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
                continue;
            ++words;
            if (problemOf(QStringLiteral("de"), message.source, message.translation, message.translation)
                == QLatin1String("is left in English"))
                ++left;
        }
        QVERIFY(words > 100);
        QVERIFY2(left > words * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(left).arg(words)));
        QCOMPARE(
            problemOf(QStringLiteral("de"), QStringLiteral("cut_Save"), QStringLiteral("Save"), QStringLiteral("Save")),
            QStringLiteral("is left in English"));
        QCOMPARE(problemOf(QStringLiteral("de"), QStringLiteral("cut_Save"), QStringLiteral("Save"),
                           QStringLiteral("Speichern")),
                 QString());
        QCOMPARE(problemOf(QStringLiteral("ru"), QStringLiteral("cut_de"), QStringLiteral("Deutsch"),
                           QStringLiteral("Deutsch")),
                 QString());
    }

    // The widget windows and the QML dialogs: the compiled translation.
    void widgetTextsAreComplete_data() { languageRows(); }

    void widgetTextsAreComplete()
    {
        QFETCH(QString, language);
        QVERIFY2(!language.isEmpty(), "no language but English is shipped");
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(":/i18n/Mervo_%1.qm").arg(language)), qPrintable(language));
        QStringList problems;
        for (const TranslationMessage& message : qAsConst(m_english)) {
            const QString text =
                translator.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData());
            const QString problem = problemOf(language, message.source, message.translation, text);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 / %2 (\"%3\") %4")
                                .arg(message.context, message.source, shortened(message.translation), problem);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(listed(language, problems)));
    }

    // The QML editor: every text of its sources, in each language it offers
    // where the program ships that language, and Portuguese, which only the
    // editor offers.
    void editorTextsAreComplete_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList shipped = shippedLanguages();
        for (const char* code : {"zh_CN", "tr", "fr", "es", "de", "it", "ja", "pt", "ru", "ar"}) {
            const QString language = QString::fromLatin1(code);
            if (shipped.contains(language) || language == QLatin1String("pt"))
                QTest::newRow(code) << language;
        }
    }

    void editorTextsAreComplete()
    {
        QFETCH(QString, language);
        QString error;
        static const QSet<QPair<QString, QString>> keys = extractedKeys(
            {testsupport::sourcePath(QStringLiteral("Z5")), testsupport::sourcePath(QStringLiteral("resources/z5")),
             testsupport::sourcePath(QStringLiteral("resources/z5editor"))},
            &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!keys.isEmpty());
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(":/z5/i18n/Z5_%1.qm").arg(language)), qPrintable(language));
        QStringList problems;
        for (const auto& key : keys) {
            const QString english = englishOf(key.first, key.second);
            const QString text = translator.translate(key.first.toUtf8().constData(), key.second.toUtf8().constData());
            const QString problem = problemOf(language, key.second, english, text);
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 / %2 %3").arg(key.first, key.second, problem);
        }
        problems.sort();
        QVERIFY2(problems.isEmpty(), qPrintable(listed(language, problems)));
    }

    // The embedded web pages: the language's table beside the English one.
    void webTextsAreComplete_data() { languageRows(); }

    void webTextsAreComplete()
    {
        QFETCH(QString, language);
        QVERIFY2(!language.isEmpty(), "no language but English is shipped");
        QJSEngine engine;
        QString error;
        const QJSValue window = webTables(&engine, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJSValue english = window.property(QStringLiteral("dorvikWebTexts"));
        const QJSValue table = window.property(QStringLiteral("dorvikWebTables")).property(language);
        QVERIFY2(table.isObject(), qPrintable(QStringLiteral("web_texts.js has no table %1").arg(language)));
        QStringList problems;
        int count = 0;
        for (QJSValueIterator it(english); it.hasNext();) {
            it.next();
            ++count;
            const QJSValue own = table.property(it.name());
            const QString problem =
                problemOf(language, it.name(), it.value().toString(), own.isUndefined() ? QString() : own.toString());
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 (\"%2\") %3").arg(it.name(), shortened(it.value().toString()), problem);
        }
        QVERIFY(count > 100);
        QVERIFY2(problems.isEmpty(), qPrintable(listed(language, problems)));
    }

    // The account window's table: the locale the sub-windows get for each
    // shipped language ("zh_CN", "de" ...) has every key of "en_US".
    void accountTableIsComplete_data() { languageRows(); }

    void accountTableIsComplete()
    {
        QFETCH(QString, language);
        QVERIFY2(!language.isEmpty(), "no language but English is shipped");
        QFile file(QStringLiteral(":/login/translation/allTranslation.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll().mid(3)).object();
        const QJsonObject english = root.value(QStringLiteral("en_US")).toObject();
        QVERIFY(!english.isEmpty());
        QVERIFY2(root.value(language).isObject(),
                 qPrintable(QStringLiteral("allTranslation.json has no table %1").arg(language)));
        const QJsonObject table = root.value(language).toObject();
        QStringList problems;
        for (auto it = english.begin(); it != english.end(); ++it) {
            const QString problem =
                problemOf(language, it.key(), it.value().toString(), table.value(it.key()).toString());
            if (!problem.isEmpty())
                problems << it.key() + QLatin1Char(' ') + problem;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(listed(language, problems)));
    }

    // The web make page lists a job's tools by cut type; where a cut type
    // has one tool, the page names it as every other page does, in each
    // language.
    void makePageNamesToolsAsTheOtherPages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << QStringLiteral("en_US");
        for (const QString& language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void makePageNamesToolsAsTheOtherPages()
    {
        QFETCH(QString, language);
        QJSEngine engine;
        QString error;
        const QJSValue window = webTables(&engine, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const bool english = language == QLatin1String("en_US");
        const QJSValue table =
            window.property(english ? QStringLiteral("dorvikWebTexts") : QStringLiteral("dorvikWebTables"));
        const QJSValue texts = english ? table : table.property(language);
        QVERIFY(texts.isObject());
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/Mervo_%1.qm").arg(language)));
        const QList<QPair<QString, const char*>> tools{{CTYPE_BW, "wavy_blade"},
                                                       {CTYPE_CK, "piercing_blade"},
                                                       {CTYPE_WL, "indented_texture_tool"},
                                                       {CTYPE_DK, "engraving_tool"},
                                                       {CTYPE_BZY_BIG, "foil_transfer_big"},
                                                       {CTYPE_BZY_MID, "foil_transfer_mid"},
                                                       {CTYPE_BZY_MIN, "foil_transfer_min"},
                                                       {CTYPE_HB, "cut_pen"}};
        for (const auto& tool : tools) {
            const QString shown = texts.property(QStringLiteral("cut_type_") + tool.first).toString();
            QCOMPARE(shown, translator.translate("I18n", tool.second));
        }
    }
};

DORVIK_TEST_MAIN(TestTranslationsComplete)
#include "tst_translations_complete.moc"
