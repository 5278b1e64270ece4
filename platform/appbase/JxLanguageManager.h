#pragma once
// Chooses the interface language at start and loads its translation.
//
// The language is the code saved by the user centre in
// "<app data>/recently used/language/last_language_seralize.dat" (one
// QDataStream string) when it holds a supported code, else the system
// locale's language; unsupported languages fall back to English. The
// translation name is "Mervo_" followed by the locale: "Mervo_en_US" for
// English, "Mervo_zh_CN" for Chinese, "Mervo_<code>" otherwise. The
// translator is loaded from ":/i18n/" and installed on the application,
// above the English translation "Mervo_en_US": a key the chosen language has
// no text for (or a language without a translation file) shows the English
// text rather than the bare key.
//
// Beneath both, Qt's own catalogue of the language ("qt_<locale>", which
// brings qtbase_<locale> and Qt's other modules, else "qtbase_<locale>", from
// QLibraryInfo::TranslationsPath) speaks for Qt's
// windows: the file dialog, the standard buttons, the print dialog. The
// language's locale becomes the default locale (QLocale(), Qt.locale() in
// QML and the controls' numbers), and the application keeps its left-to-right
// layout: Qt's Arabic catalogue does not mirror the windows.

#include <QLocale>
#include <QString>
#include <QTranslator>

class QCoreApplication;

class JxLanguageManager {
public:
    static JxLanguageManager& Instance();

    // Decides the language, loads and installs the translator. app may be
    // null (nothing is installed then).
    void init(QCoreApplication* app);
    // Same with an explicit language code ("de", "zh", "system" ...).
    void initWithLanguage(QCoreApplication* app, const QString& code);
    // Qt's own catalogue of the locale's language (none for English) and
    // the locale as the default one, the application kept left to right:
    // what the start does for the program's language, for a language chosen
    // while the program runs (the QML editor switches in place).
    void useLocale(QCoreApplication* app, const QLocale& locale);

    QTranslator& translator() { return m_translator; }
    QTranslator* getTranslator() { return &m_translator; }
    // "Mervo_en_US", "Mervo_zh_CN", "Mervo_de" ...
    QString currentTranslationName() const { return m_translationName; }
    // The language code of the UI: "en", "zh", "de" ...
    QString currentUiLocale() const { return m_uiLocale; }
    bool translationLoaded() const { return m_loaded; }
    // The file name of Qt's own catalogue in use ("qt_de.qm" ...);
    // empty when none is (English, or the catalogues are not installed).
    QString qtCatalogue() const { return m_qtCatalogue; }
    // The locale of the chosen language ("de", "zh_CN", "ar" ...).
    QLocale locale() const { return m_locale; }

    // The language code saved for the restart of the language switch
    // ("zh", "system" ...); empty when none is saved.
    static QString savedLanguage();
    // Keeps the code for the next start, in the file savedLanguage() reads
    // (written whole or not at all, the user's alone); false when it could
    // not be written.
    static bool saveLanguage(const QString& code);
    // Translation name and UI code for a language code (pure).
    static QString translationNameFor(const QString& code);
    static QString uiLocaleFor(const QString& code);
    // The locale of a language code: Chinese is the simplified one of China.
    static QLocale localeFor(const QString& code);

private:
    JxLanguageManager() = default;

    QTranslator m_translator;
    QTranslator m_english;
    QTranslator m_qt;
    bool m_directionKept = false;
    bool m_qtInstalled = false;
    QString m_qtCatalogue;
    QLocale m_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    bool m_englishInstalled = false;
    QString m_translationName = QStringLiteral("Mervo_en_US");
    QString m_uiLocale = QStringLiteral("en");
    bool m_loaded = false;
    bool m_installed = false;
};
