#include "TestSupport.h"
#include "TranslationFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

// One name for one thing in each language: the rules of
// tests/data/i18n/terms.json over the program's catalogues
// (resources/i18n/Mervo_<language>.ts, and the QML editor's own
// resources/i18n/z5/Z5_<language>.ts where a rule is about every text), and
// Japanese sentences in the polite form. A failure names the language, the
// key and the text that breaks the rule. French puts a no-break space
// before its two-part marks.

namespace {

struct Catalogue {
    QList<TranslationMessage> messages;
    QList<TranslationMessage> editorMessages;  // Z5_<language>.ts, when there is one
};

QJsonObject termsTable()
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/data/i18n/terms.json")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("tests/data/i18n/terms.json cannot be read");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("tests/data/i18n/terms.json: %s", qPrintable(error.errorString()));
    return document.object();
}

// "context/source", or "*/source" for the source in every context.
bool matches(const QString& key, const TranslationMessage& message)
{
    const int slash = key.indexOf(QLatin1Char('/'));
    const QString context = key.left(slash);
    return key.mid(slash + 1) == message.source && (context == QLatin1String("*") || context == message.context);
}

QString named(const TranslationMessage& message)
{
    return message.context + QLatin1Char('/') + message.source + QStringLiteral(" \"") + message.translation
           + QLatin1Char('"');
}

QStringList stringsOf(const QJsonValue& value)
{
    QStringList strings;
    for (const QJsonValue& item : value.toArray())
        strings << item.toString();
    return strings;
}

}  // namespace

class TestTranslationTerms : public QObject {
    Q_OBJECT

    QMap<QString, Catalogue> m_catalogues;  // by language: "en_US", "de", "zh_CN" ...
    QJsonObject m_terms;

    // The messages of a language the keys name, each key found at least once
    // (a key no catalogue has any more is a stale rule).
    QList<TranslationMessage> messagesOf(const QString& language, const QStringList& keys, QStringList* missing) const
    {
        QList<TranslationMessage> found;
        for (const QString& key : keys) {
            bool any = false;
            for (const TranslationMessage& message : m_catalogues.value(language).messages)
                if (matches(key, message)) {
                    found << message;
                    any = true;
                }
            if (!any)
                *missing << key;
        }
        return found;
    }

    // Rows of a table's groups of keys, each group once per language.
    void groupRows(const QString& table) const
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("language");
        // A group is a list of keys, or an object whose "keys" are checked in
        // every language but those of its "except".
        for (const QJsonValue& group : m_terms.value(table).toArray()) {
            const QJsonObject object = group.toObject();
            const QStringList keys =
                group.isObject() ? stringsOf(object.value(QStringLiteral("keys"))) : stringsOf(group);
            const QStringList except = stringsOf(object.value(QStringLiteral("except")));
            for (const QString& language : m_catalogues.keys())
                if (!except.contains(language))
                    QTest::newRow(qPrintable(keys.join(QLatin1Char(' ')) + QLatin1Char(' ') + language))
                        << keys << language;
        }
    }

private slots:
    void initTestCase()
    {
        m_terms = termsTable();
        const QDir folder(testsupport::sourcePath(QStringLiteral("resources/i18n")));
        for (const QString& name : folder.entryList({QStringLiteral("Mervo_*.ts")}, QDir::Files, QDir::Name)) {
            const QString language = QFileInfo(name).completeBaseName().mid(int(qstrlen("Mervo_")));
            QString error;
            Catalogue catalogue;
            catalogue.messages = readTranslationFile(folder.filePath(name), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QString editor = folder.filePath(QStringLiteral("z5/Z5_%1.ts").arg(language));
            if (QFile::exists(editor)) {
                catalogue.editorMessages = readTranslationFile(editor, &error);
                QVERIFY2(error.isEmpty(), qPrintable(error));
            }
            m_catalogues.insert(language, catalogue);
        }
        QVERIFY(m_catalogues.contains(QStringLiteral("en_US")));
        QVERIFY(m_catalogues.size() > 5);
    }

    // Every text of a thing's keys holds the language's one term for it.
    void oneTermForOneThing_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("term");
        for (const QJsonValue& rule : m_terms.value(QStringLiteral("oneTerm")).toArray()) {
            const QJsonObject object = rule.toObject();
            const QJsonObject terms = object.value(QStringLiteral("terms")).toObject();
            for (auto it = terms.begin(); it != terms.end(); ++it)
                QTest::newRow(
                    qPrintable(object.value(QStringLiteral("thing")).toString() + QLatin1Char(' ') + it.key()))
                    << stringsOf(object.value(QStringLiteral("keys"))) << it.key() << it.value().toString();
        }
    }

    void oneTermForOneThing()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, language);
        QFETCH(QString, term);
        QVERIFY2(m_catalogues.contains(language), qPrintable(QStringLiteral("no catalogue %1").arg(language)));
        QStringList missing;
        const QList<TranslationMessage> messages = messagesOf(language, keys, &missing);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no such keys: ") + missing.join(QStringLiteral(", "))));
        QStringList without;
        for (const TranslationMessage& message : messages)
            if (!message.translation.contains(term, Qt::CaseInsensitive))
                without << named(message);
        QVERIFY2(
            without.isEmpty(),
            qPrintable(
                QStringLiteral("%1 lacks \"%2\" in:\n  %3").arg(language, term, without.join(QStringLiteral("\n  ")))));
    }

    // The keys of a group read alike in each language, English included.
    void oneTextForOneThing_data() { groupRows(QStringLiteral("sameText")); }

    void oneTextForOneThing()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, language);
        QStringList missing;
        const QList<TranslationMessage> messages = messagesOf(language, keys, &missing);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no such keys: ") + missing.join(QStringLiteral(", "))));
        QStringList texts;
        for (const TranslationMessage& message : messages)
            texts << named(message);
        for (const TranslationMessage& message : messages)
            QVERIFY2(
                message.translation == messages.first().translation,
                qPrintable(
                    QStringLiteral("%1 reads differently:\n  %2").arg(language, texts.join(QStringLiteral("\n  ")))));
    }

    // Different things read differently in each language, English included.
    void differentThingsReadDifferently_data() { groupRows(QStringLiteral("distinct")); }

    void differentThingsReadDifferently()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, language);
        QMap<QString, QStringList> keysByText;
        for (const QString& key : keys) {
            QStringList missing;
            for (const TranslationMessage& message : messagesOf(language, {key}, &missing))
                if (!keysByText[message.translation].contains(key))
                    keysByText[message.translation] << key;
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no such key: ") + key));
        }
        for (auto it = keysByText.cbegin(); it != keysByText.cend(); ++it)
            QVERIFY2(it.value().size() == 1,
                     qPrintable(QStringLiteral("%1 reads \"%2\" for %3")
                                    .arg(language, it.key(), it.value().join(QStringLiteral(", ")))));
    }

    // Where English reads a given text, the language reads its one word.
    void oneWordForAnEnglishText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("text");
        const QJsonObject table = m_terms.value(QStringLiteral("byEnglish")).toObject();
        for (auto language = table.begin(); language != table.end(); ++language) {
            const QJsonObject words = language.value().toObject();
            for (auto word = words.begin(); word != words.end(); ++word)
                QTest::newRow(qPrintable(language.key() + QLatin1Char(' ') + word.key()))
                    << language.key() << word.key() << word.value().toString();
        }
    }

    void oneWordForAnEnglishText()
    {
        QFETCH(QString, language);
        QFETCH(QString, english);
        QFETCH(QString, text);
        QHash<QPair<QString, QString>, QString> own;
        for (const TranslationMessage& message : m_catalogues.value(language).messages)
            own.insert({message.context, message.source}, message.translation);
        int seen = 0;
        QStringList other;
        for (const TranslationMessage& message : m_catalogues.value(QStringLiteral("en_US")).messages) {
            if (message.translation != english)
                continue;
            ++seen;
            const QString shown = own.value({message.context, message.source});
            if (shown != text)
                other << message.context + QLatin1Char('/') + message.source + QStringLiteral(" \"") + shown
                             + QLatin1Char('"');
        }
        QVERIFY2(seen > 0, qPrintable(QStringLiteral("no English text \"%1\"").arg(english)));
        QVERIFY2(other.isEmpty(), qPrintable(QStringLiteral("%1 writes \"%2\" otherwise than \"%3\":\n  %4")
                                                 .arg(language, english, text, other.join(QStringLiteral("\n  ")))));
    }

    // Words a language does not use anywhere, the QML editor included.
    void wordsALanguageDoesNotUse_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");
        const QJsonObject table = m_terms.value(QStringLiteral("never")).toObject();
        for (auto it = table.begin(); it != table.end(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << stringsOf(it.value());
    }

    void wordsALanguageDoesNotUse()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QVERIFY2(m_catalogues.contains(language), qPrintable(QStringLiteral("no catalogue %1").arg(language)));
        const Catalogue& catalogue = m_catalogues[language];
        QStringList found;
        for (const QList<TranslationMessage>* messages : {&catalogue.messages, &catalogue.editorMessages})
            for (const TranslationMessage& message : *messages)
                for (const QString& word : words)
                    if (message.translation.contains(word))
                        found << QStringLiteral("\"%1\" in %2").arg(word, named(message));
        QVERIFY2(found.isEmpty(), qPrintable(language + QStringLiteral(":\n  ") + found.join(QStringLiteral("\n  "))));
    }

    // French sets a no-break space before "?", "!", ":" and ";" and inside
    // guillemets, so a line never starts with the mark; a breakable space
    // there (or none before "?" and "!") is a fault.
    void frenchKeepsItsMarksOnTheirLine()
    {
        QVERIFY(m_catalogues.contains(QStringLiteral("fr")));
        static const QRegularExpression breakable(QStringLiteral("(\\S)?( ?)([?!:;»])|«( ?)(\\S)"));
        const Catalogue& catalogue = m_catalogues[QStringLiteral("fr")];
        QStringList faults;
        for (const QList<TranslationMessage>* messages : {&catalogue.messages, &catalogue.editorMessages})
            for (const TranslationMessage& message : *messages)
                for (auto it = breakable.globalMatch(message.translation); it.hasNext();) {
                    const QRegularExpressionMatch match = it.next();
                    const QString mark = match.captured(3);
                    const QChar before = match.captured(1).isEmpty() ? QChar() : match.captured(1).at(0);
                    const bool spaced = !match.captured(2).isEmpty() || !match.captured(4).isEmpty();
                    // "?" and "!" right after a letter lack their space; ":"
                    // and ";" may stand in a name ("*.png;;", "https:").
                    const bool glued = before.isLetter() && (mark == QLatin1String("?") || mark == QLatin1String("!"));
                    if (spaced || glued)
                        faults << QStringLiteral("\"%1\" in %2").arg(match.captured(0), named(message));
                }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("breakable before a mark:\n  ") + faults.join(QStringLiteral("\n  "))));
    }

    // A Japanese sentence (one that ends in "。") is in the polite form; a
    // remark in brackets may follow its verb.
    void japaneseSentencesArePolite()
    {
        QVERIFY(m_catalogues.contains(QStringLiteral("ja")));
        static const QRegularExpression polite(
            QStringLiteral("(ます|ません|ました|ましょう|です|でした|でしょう|ください)[）」』]?$"));
        static const QRegularExpression sentences(QStringLiteral("[^。]+。"));
        static const QRegularExpression remark(QStringLiteral("（[^（）]*）$"));
        const Catalogue& catalogue = m_catalogues[QStringLiteral("ja")];
        QStringList plain;
        for (const QList<TranslationMessage>* messages : {&catalogue.messages, &catalogue.editorMessages})
            for (const TranslationMessage& message : *messages)
                for (auto it = sentences.globalMatch(message.translation); it.hasNext();) {
                    const QString sentence = it.next().captured(0).chopped(1).trimmed().remove(remark);
                    if (!polite.match(sentence).hasMatch())
                        plain << QStringLiteral("\"%1\" in %2").arg(sentence, named(message));
                }
        QVERIFY2(plain.isEmpty(), qPrintable(QStringLiteral("plain form:\n  ") + plain.join(QStringLiteral("\n  "))));
    }
};

DORVIK_TEST_MAIN(TestTranslationTerms)
#include "tst_translation_terms.moc"
