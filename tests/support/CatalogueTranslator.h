#pragma once
// A translator that reads one of the program's shipped catalogues
// (resources/i18n/Mervo_<code>.ts, or any .ts file) straight from the source
// tree, so a widget test can lay its texts out in German, Chinese or any
// other shipped language without the compiled bundle. It answers the
// (context, key) pairs the catalogue holds; an empty translation is no
// answer, as with a compiled catalogue.

#include "ProgramLanguage.h"
#include "TestSupport.h"
#include "TranslationFile.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>
#include <QTranslator>

namespace testsupport {

class CatalogueTranslator : public QTranslator {
public:
    // The shipped catalogues, by the code their file names end in.
    static QStringList shippedCodes()
    {
        return {QStringLiteral("en_US"), QStringLiteral("zh_CN"), QStringLiteral("de"), QStringLiteral("fr"),
                QStringLiteral("es"),    QStringLiteral("it"),    QStringLiteral("ja"), QStringLiteral("ru"),
                QStringLiteral("tr"),    QStringLiteral("ar")};
    }

    // Reads resources/i18n/Mervo_<code>.ts; false when it cannot be read.
    bool loadShipped(const QString& code)
    {
        return loadFile(sourcePath(QStringLiteral("resources/i18n/Mervo_%1.ts").arg(code)));
    }

    bool loadFile(const QString& path)
    {
        m_texts.clear();
        QString error;
        for (const TranslationMessage& message : readTranslationFile(path, &error)) {
            if (!message.translation.isEmpty())
                m_texts.insert(qMakePair(message.context.toUtf8(), message.source.toUtf8()), message.translation);
        }
        return error.isEmpty() && !m_texts.isEmpty();
    }

    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return m_texts.value(qMakePair(QByteArray(context), QByteArray(sourceText)));
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> m_texts;
};

// A shipped language for the life of the object: its catalogue from the
// source tree installed and its locale the default one, as the language
// manager makes them. An empty code installs no catalogue (the keys show)
// and keeps English numbers.
class ShippedLanguage {
public:
    explicit ShippedLanguage(const QString& code) : m_locale(code.isEmpty() ? QStringLiteral("en_US") : code)
    {
        m_loaded = code.isEmpty() || m_texts.loadShipped(code);
        if (!code.isEmpty() && m_loaded)
            QCoreApplication::installTranslator(&m_texts);
    }
    ShippedLanguage(const ShippedLanguage&) = delete;
    ShippedLanguage& operator=(const ShippedLanguage&) = delete;

    // Whether the catalogue was read (always for no code).
    bool loaded() const { return m_loaded; }

private:
    CatalogueTranslator m_texts;  // removes itself from the application when it goes
    DefaultLocale m_locale;
    bool m_loaded = false;
};

}  // namespace testsupport
