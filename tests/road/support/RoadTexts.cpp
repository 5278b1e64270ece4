// The language the road tests see the program in: the English catalogue
// read once, each of its texts looked up in the language the program loaded.

#include "RoadApp.h"

#include "JxLanguageManager.h"
#include "TestSupport.h"
#include "TranslationFile.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace road {

namespace {

// The messages of the English catalogue, in file order (translation: the
// English text).
const QList<TranslationMessage>& englishCatalogue()
{
    static const QList<TranslationMessage> messages = [] {
        QString error;
        const QList<TranslationMessage> read =
            readTranslationFile(testsupport::sourcePath(QStringLiteral("resources/i18n/Mervo_en_US.ts")), &error);
        if (!error.isEmpty())
            qWarning() << "road:" << error;
        return read;
    }();
    return messages;
}

QString inProgramLanguage(const TranslationMessage& message)
{
    return QCoreApplication::translate(message.context.toUtf8().constData(), message.source.toUtf8().constData());
}

bool english()
{
    const QString language = roadLanguage();
    return language.isEmpty() || language.startsWith(QLatin1String("en"));
}

}  // namespace

QString roadLanguage()
{
    const QString chosen = qEnvironmentVariable("DORVIK_ROAD_LANGUAGE");
    if (!chosen.isEmpty())
        return chosen;
    const QString saved = JxLanguageManager::savedLanguage();
    return saved.isEmpty() ? QStringLiteral("en") : saved;
}

QString shown(const QString& english)
{
    if (road::english())
        return english;
    // A sign of its own (the close mark "×") is shown as it is: a message that
    // merely holds it ("%1 × %2 %3") is not its text.
    const bool words = std::any_of(english.cbegin(), english.cend(), [](QChar c) { return c.isLetter(); });
    const TranslationMessage* holding = nullptr;
    int holders = 0;
    for (const TranslationMessage& message : englishCatalogue()) {
        if (message.translation == english)
            return inProgramLanguage(message);
        if (words && message.translation.contains(english)) {
            holding = &message;
            ++holders;
        }
    }
    return holders == 1 ? inProgramLanguage(*holding) : english;
}

QStringList textsLeftInEnglish(const QStringList& shownTexts)
{
    if (english())
        return {};
    QSet<QString> own;
    QSet<QString> leftInEnglish;
    for (const TranslationMessage& message : englishCatalogue()) {
        const QString text = inProgramLanguage(message).simplified();
        const QString english = message.translation.simplified();
        own.insert(text);
        if (!english.isEmpty() && text != english)
            leftInEnglish.insert(english);
    }
    QStringList found;
    for (const QString& line : shownTexts) {
        const QString text = line.section(QStringLiteral(": "), 1);
        if (leftInEnglish.contains(text) && !own.contains(text))
            found << line;
    }
    found.removeDuplicates();
    return found;
}

}  // namespace road
