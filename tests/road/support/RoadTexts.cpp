// The language the road tests see the program in: the English catalogue
// read once, each of its texts looked up in the language the program loaded.

#include "RoadApp.h"

#include "JxLanguageManager.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace road {

namespace {

struct CatalogueEntry {
    QByteArray context;
    QByteArray source;
    QString english;
};

// The entries of the English catalogue, in file order.
const QList<CatalogueEntry>& englishCatalogue()
{
    static const QList<CatalogueEntry> entries = [] {
        QList<CatalogueEntry> read;
        QFile file(testsupport::sourcePath(QStringLiteral("resources/i18n/Mervo_en_US.ts")));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "road: no English catalogue at" << file.fileName();
            return read;
        }
        QXmlStreamReader xml(&file);
        QByteArray context;
        CatalogueEntry entry;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("name"))
                    context = xml.readElementText().toUtf8();
                else if (xml.name() == QLatin1String("source"))
                    entry.source = xml.readElementText().toUtf8();
                else if (xml.name() == QLatin1String("translation"))
                    entry.english = xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                entry.context = context;
                read << entry;
                entry = CatalogueEntry();
            }
        }
        return read;
    }();
    return entries;
}

QString inProgramLanguage(const CatalogueEntry& entry)
{
    return QCoreApplication::translate(entry.context.constData(), entry.source.constData());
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
    const CatalogueEntry* holding = nullptr;
    int holders = 0;
    for (const CatalogueEntry& entry : englishCatalogue()) {
        if (entry.english == english)
            return inProgramLanguage(entry);
        if (entry.english.contains(english)) {
            holding = &entry;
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
    for (const CatalogueEntry& entry : englishCatalogue()) {
        const QString text = inProgramLanguage(entry).simplified();
        const QString english = entry.english.simplified();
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
