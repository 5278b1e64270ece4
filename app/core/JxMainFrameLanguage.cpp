// Interface language of the frame: the locale handed to the QML sub-windows,
// the HTTP language tag, the analytics label and the pages' change notice.

#include "JxMainFrame.h"

#include "AppConstants.h"
#include "Common.h"
#include "JxHttp.h"
#include "JxTrack.h"
#include "jxSubWinManager.h"

namespace {

// Two-letter codes tested in this order against the whole name; the first one
// found decides the web locale.
const char* const kWebLocaleCodes[] = {"zh", "de", "fr", "es", "it", "ja", "ru", "tr"};

}  // namespace

QString JxMainFrame::webLocaleFor(const QString& name)
{
    for (const char* code : kWebLocaleCodes) {
        if (name.contains(QLatin1String(code), Qt::CaseSensitive))
            return Common::getLanguageStr(Type_Language(LanguageMap.value(QString::fromLatin1(code))));
    }
    return Common::getLanguageStr(Type_Language(LanguageMap.value(ENGLISH_FLAG)));
}

QString JxMainFrame::analyticsLabelFor(const QString& name)
{
    return name.contains(QLatin1String("zh_CN"), Qt::CaseSensitive) ? QStringLiteral("中文") : QStringLiteral("英文");
}

void JxMainFrame::setI18nName(const QString& name)
{
    QString locale = name;
    if (locale.startsWith(LangPrefix, Qt::CaseSensitive))
        locale.remove(LangPrefix, Qt::CaseSensitive);
    jxSubWinManager::instance()->setCurrentLocale(locale);
    Common::Instance()->setI18nName(locale);

    m_i18nName = name;
    JxHttp::setI18nName(webLocaleFor(m_i18nName));
    Jxen::JxTrack::updateLanguage(analyticsLabelFor(m_i18nName).toUtf8().toStdString());
    emit i18nNameChange();
}

QString JxMainFrame::getLanguage()
{
    return Common::getLanguageStr(Common::getLanguageType(m_i18nName));
}
