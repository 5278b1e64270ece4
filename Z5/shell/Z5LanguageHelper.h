#pragma once
// The interface language of the QML editor: the eleven languages it offers,
// the code for any language text ("zh-TW", "Mervo_de", "pt-BR" ...), the
// editor's one translator (":/z5/i18n/Z5_<code>.qm", English as fallback),
// the language tag of the HTTP client and the analytics language. Published
// to QML as "Z5I18n". GUI thread only.

#include <QCoreApplication>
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
public:
    explicit Z5LanguageHelper(QObject* parent = nullptr);

    void setApplication(QCoreApplication* application);
    void setEngine(QQmlEngine* engine);
    // setLocale with the text, "zh_CN" when it is empty.
    void initLanguage(const QString& language);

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
    // The label of the current code; the code itself when it is unknown.
    QString localeLabel() const;
    QStringList availableLocales() const;
    QStringList availableLocaleLabels() const;

    // "fr" -> "fr-FR"; anything but an exact code -> "en-US".
    static QString toHttpLanguageTag(const QString& locale);
    // "中文" for a text beginning "zh", "英文" for every other.
    static QString toTrackLanguageLabel(const QString& locale);
    // The catalogue of a code.
    static QString translationPath(const QString& locale);

signals:
    void localeChanged();

private:
    QPointer<QCoreApplication> m_application;
    QPointer<QQmlEngine> m_engine;
    QTranslator m_translator;
    QString m_locale;
};
