#include "JxHelper.h"

#include "DpiUtil.h"
#include "JxConfigManager.h"
#include "JsonNumber.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QUuid>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>

namespace Jxen {

std::atomic<qint64> JxHelper::m_serverTimeDifference{0};

namespace {
struct RegionTexts {
    QMutex mutex;
    QString ip, country, city, province;
};

RegionTexts& region()
{
    static RegionTexts texts;
    return texts;
}

std::atomic<qint64> g_visitorUserId{-1};

QString readText(QString RegionTexts::*field)
{
    QMutexLocker lock(&region().mutex);
    return region().*field;
}

void writeText(QString RegionTexts::*field, const QString& text)
{
    QMutexLocker lock(&region().mutex);
    region().*field = text;
}
}  // namespace

QString JxHelper::getDeviceUuid()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    JxConfigManager* config = JxConfigManager::instance();
    const QString key = QStringLiteral("device/uuid");
    QString uuid = config->value(key).toString();
    if (uuid.isEmpty()) {
        uuid = QUuid::createUuid().toString(QUuid::Id128);
        config->setValue(key, uuid);
    }
    return uuid;
}

qint64 JxHelper::getVisitorUserId()
{
    return g_visitorUserId.load();
}
void JxHelper::setVisitorUserId(qint64 id)
{
    g_visitorUserId.store(id);
}

QString JxHelper::getIp()
{
    return readText(&RegionTexts::ip);
}
void JxHelper::setIp(const QString& t)
{
    writeText(&RegionTexts::ip, t);
}
QString JxHelper::getCountry()
{
    return readText(&RegionTexts::country);
}
void JxHelper::setCountry(const QString& t)
{
    writeText(&RegionTexts::country, t);
}
QString JxHelper::getCity()
{
    return readText(&RegionTexts::city);
}
void JxHelper::setCity(const QString& t)
{
    writeText(&RegionTexts::city, t);
}
QString JxHelper::getProvince()
{
    return readText(&RegionTexts::province);
}
void JxHelper::setProvince(const QString& t)
{
    writeText(&RegionTexts::province, t);
}

std::optional<qint64> JxHelper::serverTimeDifference(qint64 serverMs, qint64 localMs)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(serverMs, localMs, &difference))
        return std::nullopt;
    if (difference > kMaxServerTimeDifferenceMs || difference < -kMaxServerTimeDifferenceMs)
        return std::nullopt;
    return difference;
}

std::optional<qint64> JxHelper::serverTimeDifference(double serverMs, qint64 localMs)
{
    if (!std::isfinite(serverMs))
        return std::nullopt;
    const std::optional<qint64> whole = wholeInt64(std::trunc(serverMs));
    if (!whole)
        return std::nullopt;
    return serverTimeDifference(*whole, localMs);
}

qint64 JxHelper::serverNowMs()
{
    return QDateTime::currentMSecsSinceEpoch() + m_serverTimeDifference.load();
}

QRect JxHelper::getAvailableScreenRect()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QRect();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize JxHelper::fittingWindowSize(const QScreen* screen)
{
    if (!screen)
        return QSize();
    const QSize logical = screen->availableGeometry().size();
    const QPlatformScreen* platform = screen->handle();
    const qreal ratio = screen->devicePixelRatio();
    if (!platform || ratio <= 0)
        return logical;
    // Qt gives a window of w device-independent pixels qRound(w * ratio)
    // device pixels.
    const QSize native = platform->availableGeometry().size();
    const auto fit = [ratio](int side, int nativeSide) {
        while (side > 0 && qRound(side * ratio) > nativeSide)
            --side;
        return side;
    };
    return QSize(fit(logical.width(), native.width()), fit(logical.height(), native.height()));
}

namespace {
std::optional<bool> g_screenComposites;
}

bool JxHelper::screenComposites()
{
    if (g_screenComposites)
        return *g_screenComposites;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // The X11 platform tracks the compositing manager's selection of the
    // screen and answers it as a native resource.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    return native && screen && native->nativeResourceForScreen(QByteArrayLiteral("compositingEnabled"), screen);
}

void JxHelper::setScreenComposites(std::optional<bool> composites)
{
    g_screenComposites = composites;
}

QRegion JxHelper::opaqueRoundedRegion(const QRectF& card, qreal radius, qreal slack)
{
    if (card.isEmpty())
        return QRegion();
    constexpr qreal kEpsilon = 1e-6;
    const qreal r = qBound<qreal>(0, radius, qMin(card.width(), card.height()) / 2);
    QRegion region;
    const int firstRow = int(std::ceil(card.top() - kEpsilon));
    const int endRow = int(std::floor(card.bottom() + kEpsilon));
    for (int row = firstRow; row < endRow; ++row) {
        // The row's point farthest from the corners' centres, upwards or
        // downwards: where the arc stands in most on this row.
        const qreal dy = std::max({card.top() + r - row, row + 1 - (card.bottom() - r), qreal(0)});
        if (dy > r)
            continue;
        // The corners' pixels count only within `slack` less than the
        // radius; a row nearer its edge than that keeps its straight part.
        const qreal reach = std::max<qreal>(0, r - slack);
        const qreal dx = dy < reach ? std::sqrt(reach * reach - dy * dy) : 0;
        const int left = int(std::ceil(card.left() + r - dx - kEpsilon));
        const int right = int(std::floor(card.right() - r + dx + kEpsilon));
        if (right > left)
            region += QRect(left, row, right - left, 1);
    }
    return region;
}

double JxHelper::pointsToPixelsAt(double points, double dpi)
{
    if (dpi <= 0)
        dpi = 96.0;
    return points * dpi / 72.0;
}

double JxHelper::pointsToPixels(double points)
{
    return pointsToPixelsAt(points, DpiUtil::primaryLogicalDpi());
}

}  // namespace Jxen
