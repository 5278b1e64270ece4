#include "JxLanguageManager.h"

#include "AppConstants.h"
#include "FileUtil.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

QString savedLanguagePath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("recently used") + QDir::separator()
           + QStringLiteral("language") + QDir::separator() + QStringLiteral("last_language_seralize.dat");
}

}  // namespace

QString JxLanguageManager::savedLanguage()
{
    QFile file(savedLanguagePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QDataStream in(&file);
    QString code;
    in >> code;
    return in.status() == QDataStream::Ok ? code : QString();
}

bool JxLanguageManager::saveLanguage(const QString& code)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << code;
    }
    return FileUtil::writeToFile(savedLanguagePath(), bytes);
}

namespace {

// A supported language code from a code or locale name; empty when none.
QString supportedCode(const QString& text)
{
    const QString code = text.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (SUPPORTED_LANGUAGES.contains(code) || code == AR_FLAG)
        return code;
    return QString();
}
}  // namespace

JxLanguageManager& JxLanguageManager::Instance()
{
    static JxLanguageManager manager;
    return manager;
}

QString JxLanguageManager::translationNameFor(const QString& code)
{
    const QString c = supportedCode(code);
    if (c.isEmpty() || c == ENGLISH_FLAG)
        return LangPrefix + QStringLiteral("en_US");
    if (c == CHINESE_FLAG)
        return LangPrefix + QStringLiteral("zh_CN");
    return LangPrefix + c;
}

QString JxLanguageManager::uiLocaleFor(const QString& code)
{
    const QString c = supportedCode(code);
    return c.isEmpty() ? ENGLISH_FLAG : c;
}

QLocale JxLanguageManager::localeFor(const QString& code)
{
    const QString c = uiLocaleFor(code);
    if (c == ENGLISH_FLAG)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (c == CHINESE_FLAG)
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    return QLocale(c);
}

namespace {

// Keeps the application's layout left to right through every language
// change: Qt turns it round when a catalogue of any library (not only ours,
// an image plugin's too) names the language right to left.
class LeftToRightKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_handling || watched != QCoreApplication::instance() || event->type() != QEvent::LanguageChange)
            return false;
        // Qt's own handling (the windows hear of the change), then the
        // direction back; the event is taken, so Qt does not handle it again.
        m_handling = true;
        watched->event(event);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        m_handling = false;
        return true;
    }

private:
    bool m_handling = false;
};

}  // namespace

void JxLanguageManager::init(QCoreApplication* app)
{
    initWithLanguage(app, savedLanguage());
}

void JxLanguageManager::initWithLanguage(QCoreApplication* app, const QString& code)
{
    QString chosen = code;
    if (chosen.isEmpty() || chosen == FOLLOW_SYSTEM || supportedCode(chosen).isEmpty())
        chosen = QLocale::system().name();
    m_translationName = translationNameFor(chosen);
    m_uiLocale = uiLocaleFor(chosen);
    useLocale(app, localeFor(chosen));
    // Installed first, so the chosen translation is asked before it.
    if (app && !m_englishInstalled && m_english.load(LangPrefix + QStringLiteral("en_US"), QStringLiteral(":/i18n/")))
        m_englishInstalled = app->installTranslator(&m_english);
    // Loaded out of the application's list: a translator in it is read by
    // the tr() of any thread (the network's included) while it loads.
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }
    m_loaded = m_translator.load(m_translationName, QStringLiteral(":/i18n/"));
    if (app && m_loaded)
        m_installed = app->installTranslator(&m_translator);
}

void JxLanguageManager::useLocale(QCoreApplication* app, const QLocale& locale)
{
    m_locale = locale;
    QLocale::setDefault(m_locale);
    if (qobject_cast<QGuiApplication*>(app) && !m_directionKept) {
        app->installEventFilter(new LeftToRightKeeper(app));
        m_directionKept = true;
    }
    // Qt's own texts: English needs none (a failed load leaves the
    // translator empty). Loaded out of the application's list, as the
    // program's catalogue is.
    if (m_qtInstalled) {
        QCoreApplication::removeTranslator(&m_qt);
        m_qtInstalled = false;
    }
    m_qtCatalogue.clear();
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    bool qtLoaded = false;
    if (m_locale.language() != QLocale::English) {
        for (const QString& prefix : {QStringLiteral("qt"), QStringLiteral("qtbase")}) {
            if (m_qt.load(m_locale, prefix, QStringLiteral("_"), qtFolder)) {
                qtLoaded = true;
                m_qtCatalogue = QFileInfo(m_qt.filePath()).fileName();
                break;
            }
        }
    }
    if (!qtLoaded)
        (void)m_qt.load(QString());
    // In place also when empty (English), for a later language. At the
    // start it comes before the program's own catalogues, which are then
    // asked first.
    if (app) {
        (void)app->installTranslator(&m_qt);
        m_qtInstalled = true;
    }
}
