#pragma once
// The program's translations installed for a test, as the language manager
// installs them: the language's catalogue above the English one, read from
// the compiled catalogues of the build (the folder DORVIK_I18N_DIR names:
// a test's CMake entry sets it to the i18n folder of appcore's build folder
// and depends on appcore). Removed again when the object goes. Also the
// default locale a test runs in (DefaultLocale).

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QString>
#include <QTest>
#include <QTranslator>

namespace testsupport {

class ProgramLanguage {
public:
    // The catalogue's name for a language code: "en" English, "zh" Chinese,
    // otherwise the code ("de", "ar" ...).
    static QString catalogueFor(const QString& code)
    {
        if (code == QLatin1String("en"))
            return QStringLiteral("Mervo_en_US");
        if (code == QLatin1String("zh"))
            return QStringLiteral("Mervo_zh_CN");
        return QStringLiteral("Mervo_") + code;
    }

    // The ten languages the program ships.
    static QStringList shipped()
    {
        return {QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("de"), QStringLiteral("fr"),
                QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ru"),
                QStringLiteral("tr"), QStringLiteral("ar")};
    }

    // A data function's rows, one per shipped language, in a text column
    // of the given name.
    static void addRows(const char* column = "language")
    {
        QTest::addColumn<QString>(column);
        for (const QString& code : shipped())
            QTest::newRow(qPrintable(code)) << code;
    }

    explicit ProgramLanguage(const QString& code)
    {
        const QDir folder(qEnvironmentVariable("DORVIK_I18N_DIR"));
        m_loaded = m_english.load(folder.filePath(catalogueFor(QStringLiteral("en")) + QStringLiteral(".qm")))
                   && m_language.load(folder.filePath(catalogueFor(code) + QStringLiteral(".qm")));
        if (!m_loaded)
            return;
        QCoreApplication::installTranslator(&m_english);
        QCoreApplication::installTranslator(&m_language);
    }
    ~ProgramLanguage()
    {
        QCoreApplication::removeTranslator(&m_language);
        QCoreApplication::removeTranslator(&m_english);
    }
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // Whether both catalogues were read.
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_english;
    QTranslator m_language;
    bool m_loaded = false;
};

// Makes a locale the default one (as the language manager does at start) for
// the life of the guard, then English (United States) again.
class DefaultLocale {
public:
    explicit DefaultLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~DefaultLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;
};

}  // namespace testsupport
