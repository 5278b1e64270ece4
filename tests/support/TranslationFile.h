#pragma once
// The messages of a Qt translation file (.ts), in file order, as the tests
// read the program's catalogues: each with its context, source, translation
// and whether that translation is finished (it has no type: not
// "unfinished", "vanished" or "obsolete").

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

struct TranslationMessage {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

inline QList<TranslationMessage> readTranslationFile(const QString& path, QString* error)
{
    QList<TranslationMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TranslationMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = TranslationMessage{context, QString(), QString(), true};
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << message;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}
