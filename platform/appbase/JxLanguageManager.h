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

    QTranslator& translator() { return m_translator; }
    QTranslator* getTranslator() { return &m_translator; }
    // "Mervo_en_US", "Mervo_zh_CN", "Mervo_de" ...
    QString currentTranslationName() const { return m_translationName; }
    // The language code of the UI: "en", "zh", "de" ...
    QString currentUiLocale() const { return m_uiLocale; }
    bool translationLoaded() const { return m_loaded; }

    // The language code saved for the restart of the language switch
    // ("zh", "system" ...); empty when none is saved.
    static QString savedLanguage();
    // Translation name and UI code for a language code (pure).
    static QString translationNameFor(const QString& code);
    static QString uiLocaleFor(const QString& code);

private:
    JxLanguageManager() = default;

    QTranslator m_translator;
    QTranslator m_english;
    bool m_englishInstalled = false;
    QString m_translationName = QStringLiteral("Mervo_en_US");
    QString m_uiLocale = QStringLiteral("en");
    bool m_loaded = false;
    bool m_installed = false;
};
