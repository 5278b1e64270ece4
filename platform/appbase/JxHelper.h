#pragma once
// Identity of this computer, visitor account, IP region texts, server clock
// offset and screen helpers.

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>

#include <atomic>
#include <optional>

class QScreen;

namespace Jxen {

class JxHelper {
public:
    // A random identity generated on first use and kept in config.ini
    // ("device/uuid"), so it is the same in every run of this user on this
    // computer. Lower-case hex without braces or dashes.
    static QString getDeviceUuid();

    // Visitor user id: negative while no visitor login has succeeded (-1 at
    // start). getUserId/setUserId are the same value.
    static qint64 getVisitorUserId();
    static void setVisitorUserId(qint64 id);
    static qint64 getUserId() { return getVisitorUserId(); }
    static void setUserId(qint64 id) { setVisitorUserId(id); }

    // Region of this computer's public IP address, as the server reported it.
    static QString getIp();
    static void setIp(const QString& text);
    static QString getCountry();
    static void setCountry(const QString& text);
    static QString getCity();
    static void setCity(const QString& text);
    static QString getProvince();
    static void setProvince(const QString& text);

    // Server clock minus local clock in milliseconds; 0 until known.
    static std::atomic<qint64> m_serverTimeDifference;
    // The largest server time difference kept, either way: beyond it the
    // local clock plus the difference (the server's time as requests stamp
    // it) would no longer be a number of 64 bits.
    static constexpr qint64 kMaxServerTimeDifferenceMs = qint64(1) << 62;
    // The difference of a server clock reading (ms since the epoch) from the
    // local clock's: nothing when the reading is no finite number or the
    // difference lies beyond the bound above (an outside number is never
    // cast or subtracted past the range of 64 bits). A reading with a
    // fraction is cut toward zero.
    static std::optional<qint64> serverTimeDifference(qint64 serverMs, qint64 localMs);
    static std::optional<qint64> serverTimeDifference(double serverMs, qint64 localMs);
    // Local time in ms since the epoch corrected by the server difference.
    static qint64 serverNowMs();

    // Available geometry of the primary screen; an empty rectangle without a
    // screen or a GUI application.
    static QRect getAvailableScreenRect();
    // The largest window size, in device-independent pixels, that lies
    // within the available area of the screen: at a scale that is no whole
    // number a side is one pixel shorter where rounding would take the
    // window a device pixel beyond the area. An invalid size without a
    // screen.
    static QSize fittingWindowSize(const QScreen* screen);
    // Whether the screen composites its windows, so that the translucent
    // parts of a window show what lies beneath it (on X11 only while a
    // compositing manager runs); true where the platform does not tell.
    // setScreenComposites overrides the answer (std::nullopt: ask again).
    static bool screenComposites();
    static void setScreenComposites(std::optional<bool> composites);
    // The whole pixels that a card of corners of `radius` covers entirely
    // (in the card's own pixels: a window's device pixels, say): where a
    // window without compositing is masked to its card, the pixels its edges
    // cover in part (drawn half clear, so black there) are left out. A
    // corner's pixel counts only within `slack` less than the radius of its
    // corner's centre (room for a renderer that rounds).
    static QRegion opaqueRoundedRegion(const QRectF& card, qreal radius, qreal slack = 0);
    // p × logical DPI of the primary screen / 72 (96 dpi without a screen).
    static double pointsToPixels(double points);
    static double pointsToPixelsAt(double points, double dpi);
};

}  // namespace Jxen
