#pragma once
// The interface language of the QML editor: the eleven languages it offers,
// the code for any language text ("zh-TW", "Mervo_de", "pt-BR" ...), the
// editor's one translator (":/z5/i18n/Z5_<code>.qm", English as fallback),
// Qt's own catalogue and the default locale of that language (for the file
// dialogs and the controls' numbers), the language tag of the HTTP client and
// the analytics language. Published to QML as "Z5I18n". GUI thread only.
//
// The user's choice (chooseLocale: a language, or "system" to follow the
// system's) is kept as the program keeps its interface language (the code
// JxLanguageManager::savedLanguage() reads: "de", "zh", "en", "pt",
// "system" ...), so the next start comes back in it (initStoredLanguage), in
// this editor and in the program's other windows alike.

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QTranslator>

class Z5LanguageHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QString localeLabel READ localeLabel NOTIFY localeChanged)
    Q_PROPERTY(QStringList availableLocales READ availableLocales CONSTANT)
    Q_PROPERTY(QStringList availableLocaleLabels READ availableLocaleLabels CONSTANT)
    Q_PROPERTY(bool followsSystem READ followsSystem NOTIFY followsSystemChanged)
    // The name of the Qt locale of the language in force ("de_DE", "ar_SA").
    Q_PROPERTY(QString qtLocaleName READ qtLocaleName NOTIFY localeChanged)
public:
    // The choice of the system's language.
    static const QString kFollowSystem;

    explicit Z5LanguageHelper(QObject* parent = nullptr);

    void setApplication(QCoreApplication* application);
    void setEngine(QQmlEngine* engine);
    // setLocale with the text, "zh_CN" when it is empty.
    void initLanguage(const QString& language);
    // The start: the language the user chose last (the system's when that
    // was "system"), else `language` (the program's, through initLanguage).
    void initStoredLanguage(const QString& language);

    // The user's choice: a code of the table or kFollowSystem. Switches as
    // setLocale does and keeps the choice for the next start; false (nothing
    // kept) when the switch failed.
    Q_INVOKABLE bool chooseLocale(const QString& choice);
    // Whether the language in force is the system's by the user's choice.
    bool followsSystem() const { return m_followsSystem; }

    // Loads the code's translation (or English), tells the HTTP client and
    // the analytics and retranslates the QML engine; false when no
    // translation could be installed (nothing changes then).
    Q_INVOKABLE bool setLocale(const QString& locale);
    // One of the eleven codes for any language text; "en_US" for the rest.
    Q_INVOKABLE QString normalizeLocale(const QString& raw) const;
    // The translation of key in the context "Z5LanguageHelper", else key.
    Q_INVOKABLE QString trKey(const QString& key) const;

    // Removes the translator and installs the one of the code (English when
    // the code's file is missing); false when neither loads.
    bool loadTranslator(const QString& locale);

    QString locale() const { return m_locale; }
    QString qtLocaleName() const { return qtLocale(m_locale).name(); }
    // The label of the current code; the code itself when it is unknown.
    QString localeLabel() const;
    static QStringList availableLocales();
    static QStringList availableLocaleLabels();

    // "fr" -> "fr-FR"; anything but an exact code -> "en-US".
    static QString toHttpLanguageTag(const QString& locale);
    // "中文" for a text beginning "zh", "英文" for every other.
    static QString toTrackLanguageLabel(const QString& locale);
    // The catalogue of a code.
    static QString translationPath(const QString& locale);
    // The code the program keeps for a table code ("zh_CN" -> "zh",
    // "en_US" -> "en", "de" -> "de"); empty for any other text.
    static QString storedCode(const QString& locale);
    // The locale of a table code, with its country ("pt" -> Portugal);
    // English (United States) for any other text.
    static QLocale qtLocale(const QString& locale);

signals:
    void localeChanged();
    void followsSystemChanged();

private:
    QPointer<QCoreApplication> m_application;
    QPointer<QQmlEngine> m_engine;
    QTranslator m_translator;
    QString m_locale;
    bool m_followsSystem = false;

    void setFollowsSystem(bool follows);
};
