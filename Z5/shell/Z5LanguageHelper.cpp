#include "Z5LanguageHelper.h"

#include "JxHttp.h"
#include "JxLanguageManager.h"
#include "JxTrack.h"

#include "DorvikLog.h"

#include <array>

namespace {

struct Language {
    const char* code;
    const char* label;
    const char* httpTag;
};

// The order is the order of the language box.
const std::array<Language, 11> kLanguages{{
    {"zh_CN", "简体中文", "zh-CN"},
    {"en_US", "English", "en-US"},
    {"tr", "Türkçe", "tr-TR"},
    {"fr", "Français", "fr-FR"},
    {"es", "Español", "es-ES"},
    {"de", "Deutsch", "de-DE"},
    {"it", "Italiano", "it-IT"},
    {"ja", "日本語", "ja-JP"},
    {"pt", "Português", "pt-PT"},
    {"ru", "Русский", "ru-RU"},
    {"ar", "العربية", "ar-SA"},
}};

const Language* findLanguage(const QString& code)
{
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code))
            return &language;
    }
    return nullptr;
}

const QString kFallbackLocale = QStringLiteral("en_US");

}  // namespace

const QString Z5LanguageHelper::kFollowSystem = QStringLiteral("system");

Z5LanguageHelper::Z5LanguageHelper(QObject* parent) : QObject(parent) {}

void Z5LanguageHelper::setApplication(QCoreApplication* application)
{
    m_application = application;
}

void Z5LanguageHelper::setEngine(QQmlEngine* engine)
{
    m_engine = engine;
}

void Z5LanguageHelper::initLanguage(const QString& language)
{
    setLocale(language.isEmpty() ? QStringLiteral("zh_CN") : language);
}

void Z5LanguageHelper::initStoredLanguage(const QString& language)
{
    const QString stored = JxLanguageManager::savedLanguage();
    if (stored == kFollowSystem) {
        if (setLocale(QLocale::system().name()))
            setFollowsSystem(true);
        return;
    }
    // A code the program keeps for one of this editor's languages; anything
    // else (nothing chosen yet, a code of no language here) leaves the
    // program's language.
    for (const Language& entry : kLanguages) {
        if (stored == storedCode(QLatin1String(entry.code))) {
            setLocale(QLatin1String(entry.code));
            return;
        }
    }
    initLanguage(language);
}

bool Z5LanguageHelper::chooseLocale(const QString& choice)
{
    const bool system = choice == kFollowSystem;
    if (!setLocale(system ? QLocale::system().name() : choice))
        return false;
    setFollowsSystem(system);
    const QString stored = system ? kFollowSystem : storedCode(m_locale);
    if (!JxLanguageManager::saveLanguage(stored))
        qCWarning(lcDorvik) << "Z5 i18n: the language chosen could not be kept for the next start";
    return true;
}

void Z5LanguageHelper::setFollowsSystem(bool follows)
{
    if (follows == m_followsSystem)
        return;
    m_followsSystem = follows;
    emit followsSystemChanged();
}

QString Z5LanguageHelper::storedCode(const QString& locale)
{
    if (!findLanguage(locale))
        return QString();
    if (locale == QLatin1String("zh_CN"))
        return QStringLiteral("zh");
    if (locale == kFallbackLocale)
        return QStringLiteral("en");
    return locale;
}

QLocale Z5LanguageHelper::qtLocale(const QString& locale)
{
    QString name = toHttpLanguageTag(locale);
    return QLocale(name.replace(QLatin1Char('-'), QLatin1Char('_')));
}

QString Z5LanguageHelper::normalizeLocale(const QString& raw) const
{
    QString text = raw.trimmed();
    if (text.startsWith(QLatin1String("Mervo_")))
        text.remove(0, 6);
    text.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString lower = text.toLower();
    if (lower.startsWith(QLatin1String("zh")))
        return QStringLiteral("zh_CN");
    if (lower.startsWith(QLatin1String("en")))
        return kFallbackLocale;
    for (const char* code : {"tr", "fr", "es", "de", "it", "ja", "pt", "ru", "ar"}) {
        if (lower.startsWith(QLatin1String(code)))
            return QLatin1String(code);
    }
    return kFallbackLocale;
}

QString Z5LanguageHelper::translationPath(const QString& locale)
{
    return QStringLiteral(":/z5/i18n/Z5_%1.qm").arg(locale);
}

bool Z5LanguageHelper::loadTranslator(const QString& locale)
{
    if (!m_application)
        return false;
    QCoreApplication::removeTranslator(&m_translator);
    const QString path = translationPath(locale);
    if (m_translator.load(path)) {
        QCoreApplication::installTranslator(&m_translator);
        return true;
    }
    if (locale != kFallbackLocale && m_translator.load(translationPath(kFallbackLocale))) {
        qCWarning(lcDorvik) << "Z5 i18n: failed to load" << path << "fallback en_US";
        QCoreApplication::installTranslator(&m_translator);
        return true;
    }
    qCWarning(lcDorvik) << "Z5 i18n: failed to load" << path;
    return false;
}

bool Z5LanguageHelper::setLocale(const QString& locale)
{
    if (!m_application)
        return false;
    const QString code = normalizeLocale(locale);
    // Qt's catalogue first, so that the editor's is asked before it.
    JxLanguageManager::Instance().useLocale(m_application, qtLocale(code));
    if (!loadTranslator(code))
        return false;
    JxHttp::setI18nName(toHttpLanguageTag(code));
    Jxen::JxTrack::updateLanguage(toTrackLanguageLabel(code).toUtf8().toStdString());
    if (code != m_locale) {
        m_locale = code;
        emit localeChanged();
    }
    if (m_engine)
        m_engine->retranslate();
    return true;
}

QString Z5LanguageHelper::trKey(const QString& key) const
{
    const QByteArray source = key.toUtf8();
    return QCoreApplication::translate("Z5LanguageHelper", source.constData());
}

QString Z5LanguageHelper::localeLabel() const
{
    const Language* language = findLanguage(m_locale);
    return language ? QString::fromUtf8(language->label) : m_locale;
}

QStringList Z5LanguageHelper::availableLocales()
{
    QStringList codes;
    for (const Language& language : kLanguages)
        codes << QLatin1String(language.code);
    return codes;
}

QStringList Z5LanguageHelper::availableLocaleLabels()
{
    QStringList labels;
    for (const Language& language : kLanguages)
        labels << QString::fromUtf8(language.label);
    return labels;
}

QString Z5LanguageHelper::toHttpLanguageTag(const QString& locale)
{
    const Language* language = findLanguage(locale);
    return QLatin1String(language ? language->httpTag : "en-US");
}

QString Z5LanguageHelper::toTrackLanguageLabel(const QString& locale)
{
    return locale.startsWith(QLatin1String("zh")) ? QStringLiteral("中文") : QStringLiteral("英文");
}
