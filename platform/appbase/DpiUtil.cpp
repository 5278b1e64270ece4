#include "DpiUtil.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace {
constexpr double kFallbackDpi = 96.0;
}

double DpiUtil::primaryLogicalDpi()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const double dpi = screen->logicalDotsPerInch();
            if (dpi > 0)
                return dpi;
        }
    }
    return kFallbackDpi;
}

double DpiUtil::scaledAt(double v, double dpi)
{
    if (dpi <= 0)
        dpi = kFallbackDpi;
    return v * 72.0 / dpi;
}

double DpiUtil::Scaled(int v)
{
    return scaledAt(v, primaryLogicalDpi());
}

QString DpiUtil::getLanguageFromSystem()
{
    return QLocale::system().name();
}

bool DpiUtil::IsDomesticUsers()
{
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::Chinese && locale.country() == QLocale::China;
}
