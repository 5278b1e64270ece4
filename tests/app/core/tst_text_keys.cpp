#include "TestSupport.h"

#include "AppConstants.h"
#include "TranslationFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// Every text the program shows goes through the translations: a key in the
// sources ("cut_Save" under the class that shows it) must have an English
// text in resources/i18n, and an English entry must still be used by some
// source, or it hides a key that was renamed. The keys are extracted the way
// translators get them, with lupdate over the program's sources (C++,
// designer forms, QML); tables of keys looked up at run time mark their
// entries with QT_TRANSLATE_NOOP so the extraction sees them.
namespace {

using Messages = QHash<QString, QString>;  // "context\nsource" -> translation

QString entry(const QString& context, const QString& source)
{
    return context + QLatin1Char('\n') + source;
}

QString readable(const QString& key)
{
    QString text = key;
    return text.replace(QLatin1Char('\n'), QLatin1String(" / "));
}

Messages readTs(const QString& path, QString* error)
{
    Messages messages;
    for (const TranslationMessage& message : readTranslationFile(path, error))
        messages.insert(entry(message.context, message.source), message.finished ? message.translation : QString());
    return messages;
}

// A literal as the compiler reads it: "\\u200B" is one character.
QString unescaped(QString text)
{
    static const QRegularExpression escape(QStringLiteral("\\\\u([0-9A-Fa-f]{4})"));
    for (auto match = escape.match(text); match.hasMatch(); match = escape.match(text))
        text.replace(match.capturedStart(), match.capturedLength(), QChar(match.captured(1).toUShort(nullptr, 16)));
    return text;
}

// The keys an extraction found, by the source file they were found in.
QHash<QString, QSet<QString>> extractedKeysByFile(const QString& path, QString* error)
{
    QHash<QString, QSet<QString>> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return keys;
    }
    const QDir base = QFileInfo(path).absoluteDir();
    QXmlStreamReader xml(&file);
    QStringList files;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            files.clear();
        } else if (xml.name() == QLatin1String("location")) {
            files << QFileInfo(base.absoluteFilePath(xml.attributes().value(QLatin1String("filename")).toString()))
                         .canonicalFilePath();
        } else if (xml.name() == QLatin1String("source")) {
            const QString source = xml.readElementText();
            for (const QString& name : qAsConst(files))
                keys[name].insert(source);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return keys;
}

// The embedded web pages name their texts by key: data-i18n, data-i18n-title
// and data-tip attributes of the page and t('key') in its scripts must have
// an English text (context "WebPages", which the build writes beside the
// pages). Scripts also pick keys by name ('make_custom' handed on) or by a
// prefix ('plate_' + kind): an English text counts as used when a script
// quotes its key or a prefix of it that is joined to a value.
struct WebKeys {
    QSet<QString> named;   // keys that must have a text
    QSet<QString> quoted;  // literals of the scripts
    QStringList prefixes;  // literals ending in "_" joined with +
};

WebKeys webPageKeys()
{
    static const QRegularExpression attribute(QStringLiteral("data-(?:i18n|i18n-title|tip)=\"(\\w+)\""));
    static const QRegularExpression call(QStringLiteral("\\bt\\(\\s*'(\\w+)'\\s*[,)]"));
    static const QRegularExpression literal(QStringLiteral("'(\\w+)'"));
    static const QRegularExpression prefix(QStringLiteral("'(\\w+_)'\\s*\\+"));
    WebKeys keys;
    QDirIterator files(testsupport::sourcePath(QStringLiteral("resources/web")),
                       {QStringLiteral("*.html"), QStringLiteral("*.js")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const bool page = path.endsWith(QLatin1String(".html"));
        for (auto match = (page ? attribute : call).globalMatch(text); match.hasNext();)
            keys.named << match.next().captured(1);
        if (page)
            continue;
        for (auto match = literal.globalMatch(text); match.hasNext();)
            keys.quoted << match.next().captured(1);
        for (auto match = prefix.globalMatch(text); match.hasNext();)
            keys.prefixes << match.next().captured(1);
    }
    return keys;
}

}  // namespace

class TestTextKeys : public QObject {
    Q_OBJECT

private:
    Messages m_used;
    Messages m_english;
    WebKeys m_web;
    QHash<QString, QSet<QString>> m_extractedIn;  // source file -> keys extracted there

    // An English text of the web pages is used when a page names its key or
    // a script quotes the key or a prefix joined to a value.
    bool webTextUsed(const QString& key) const
    {
        if (m_web.quoted.contains(key))
            return true;
        for (const QString& prefix : m_web.prefixes) {
            if (key.startsWith(prefix))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        const QString lupdate = qEnvironmentVariable("DORVIK_LUPDATE");
        QVERIFY2(!lupdate.isEmpty() && QFile::exists(lupdate), "DORVIK_LUPDATE names no lupdate program");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString extracted = dir.filePath(QStringLiteral("extracted.ts"));
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(
            lupdate,
            QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                        QStringLiteral("absolute"), QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui,qml,js")}
                + testsupport::programSourceFolders() + QStringList{QStringLiteral("-ts"), extracted});
        QVERIFY2(process.waitForFinished(120000), "lupdate did not finish");
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
        // A tr() the extraction cannot place would be looked up under a
        // context no entry has.
        QVERIFY2(!output.contains(QLatin1String("cannot be called without context")), qPrintable(output));

        QString error;
        m_used = readTs(extracted, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_extractedIn = extractedKeysByFile(extracted, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!m_used.isEmpty());
        m_web = webPageKeys();
        QVERIFY(!m_web.named.isEmpty());
        for (const QString& key : qAsConst(m_web.named))
            m_used.insert(entry(QStringLiteral("WebPages"), key), QString());
        m_english = readTs(testsupport::sourcePath(QStringLiteral("resources/i18n/Mervo_en_US.ts")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void everyKeyHasAnEnglishText()
    {
        QStringList missing;
        for (auto it = m_used.cbegin(); it != m_used.cend(); ++it) {
            if (m_english.value(it.key()).trimmed().isEmpty())
                missing << readable(it.key());
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("keys without an English text (context / key):\n  ")
                                               + missing.join(QLatin1String("\n  "))));
    }

    // The make panel names a job's tools by a key made of "cut_type_" and
    // the tool's code: every code a job can hold has its text.
    void everyToolOfAJobHasAText()
    {
        QStringList missing;
        for (const QString& code : {CTYPE_JC, CTYPE_BW, CTYPE_CK, CTYPE_HB, CTYPE_YW, CTYPE_WL, CTYPE_DK, CTYPE_PC,
                                    CTYPE_KH, CTYPE_BZY_BIG, CTYPE_BZY_MID, CTYPE_BZY_MIN}) {
            if (m_english.value(entry(QStringLiteral("WebPages"), QStringLiteral("cut_type_") + code)).isEmpty())
                missing << code;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("tools without a text: ") + missing.join(", ")));
    }

    void everyEnglishTextIsUsed()
    {
        QStringList unused;
        for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
            if (m_used.contains(it.key()))
                continue;
            const QString context = it.key().section(QLatin1Char('\n'), 0, 0);
            if (context == QLatin1String("WebPages") && webTextUsed(it.key().section(QLatin1Char('\n'), 1)))
                continue;
            unused << readable(it.key());
        }
        unused.sort();
        QVERIFY2(unused.isEmpty(), qPrintable(QStringLiteral("English texts no source uses (context / key):\n  ")
                                              + unused.join(QLatin1String("\n  "))));
    }

    // A key written in a source file reaches the translators only through a
    // tr() or a QT_TRANSLATE_NOOP mark. One passed through a helper or kept
    // in an unmarked table is shown raw although the check above passes, so
    // every key-form literal of a source file must be extracted from that
    // file, unless it names something other than a text (report fields,
    // analytics page names, tool codes).
    void everyKeyInTheSourcesIsExtracted()
    {
        static const QSet<QString> notTexts = {
            // cut report and analytics fields
            QStringLiteral("cut_process_id"), QStringLiteral("cut_width"), QStringLiteral("cut_length"),
            QStringLiteral("cut_log"), QStringLiteral("cut_result"), QStringLiteral("cut_type"),
            QStringLiteral("cut_copies"), QStringLiteral("cut_cancel"), QStringLiteral("cut_content"),
            QStringLiteral("cut_material"), QStringLiteral("cut_length_error"),
            // analytics page names
            QStringLiteral("cut_end"), QStringLiteral("cut_check"), QStringLiteral("cut_begin"),
            QStringLiteral("cut_execute"), QStringLiteral("cut_preview"),
            // tool codes
            QStringLiteral("cut_fine_blade"), QStringLiteral("cut_pen"),
            // command keys of the tool bar's cut-type rows
            QStringLiteral("cut_print")};
        static const QRegularExpression literal(QStringLiteral("[\"'](cut_[^\"'\\s]+)[\"']"));
        QStringList unmarked;
        for (const QString& folder : testsupport::programSourceFolders()) {
            QDirIterator files(
                folder,
                {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")},
                QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = QFileInfo(files.next()).canonicalFilePath();
                if (path.contains(QLatin1String("/resources/web/")))
                    continue;  // the web pages' keys are checked above
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QSet<QString> extracted = m_extractedIn.value(path);
                int number = 0;
                for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                    ++number;
                    const QString code = line.section(QLatin1String("//"), 0, 0);
                    if (code.trimmed().startsWith(QLatin1Char('*')))
                        continue;
                    for (auto match = literal.globalMatch(code); match.hasNext();) {
                        const QString key = unescaped(match.next().captured(1));
                        if (!notTexts.contains(key) && !extracted.contains(key))
                            unmarked << QStringLiteral("%1:%2 %3")
                                            .arg(QDir(testsupport::sourcePath(QString())).relativeFilePath(path))
                                            .arg(number)
                                            .arg(key);
                    }
                }
            }
        }
        QVERIFY2(unmarked.isEmpty(),
                 qPrintable(QStringLiteral("keys the extraction does not see (mark them for translation):\n  ")
                            + unmarked.join(QLatin1String("\n  "))));
    }

    // A key whose text the caller fills in (tr("cut_X").arg(...)) keeps its
    // "%1" in English, or the value would never show.
    void textsKeepTheirArguments()
    {
        static const QRegularExpression filled(QStringLiteral("\\btr\\(\\s*\"([^\"]+)\"\\s*\\)\\s*\\.arg\\("));
        QStringList broken;
        for (const QString& folder : testsupport::programSourceFolders()) {
            QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString code = QString::fromUtf8(file.readAll());
                for (auto match = filled.globalMatch(code); match.hasNext();) {
                    const QString key = match.next().captured(1);
                    for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
                        if (it.key().section(QLatin1Char('\n'), 1) == key && !it.value().isEmpty()
                            && !it.value().contains(QLatin1String("%1")))
                            broken << readable(it.key()) + QLatin1String(" (") + file.fileName() + QLatin1Char(')');
                    }
                }
            }
        }
        broken.removeDuplicates();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("texts filled in by their callers without %1:\n  ")
                                              + broken.join(QLatin1String("\n  "))));
    }
};

DORVIK_TEST_MAIN(TestTextKeys)
#include "tst_text_keys.moc"
