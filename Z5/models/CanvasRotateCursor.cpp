#include "CanvasRotateCursor.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

static void initCanvasItemResources()
{
    Q_INIT_RESOURCE(canvasitems);
}

namespace {

constexpr int kCursorSize = 32;

QHash<int, QCursor>& cursorCache()
{
    static QHash<int, QCursor> cache;
    return cache;
}

// The icon at 0 degrees; transparent when the resource does not load.
const QPixmap& basePixmap()
{
    static QPixmap pixmap;
    if (pixmap.isNull()) {
        initCanvasItemResources();
        pixmap = QPixmap(kCursorSize, kCursorSize);
        pixmap.fill(Qt::transparent);
        QSvgRenderer renderer(QStringLiteral(":/canvas/icon/mouse_shape_rotation.svg"));
        if (renderer.isValid()) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, kCursorSize, kCursorSize));
        }
    }
    return pixmap;
}

}  // namespace

int CanvasRotateCursor::keyForAngle(double degrees)
{
    return qRound(degrees / 5);
}

QCursor CanvasRotateCursor::atAngle(double degrees)
{
    const int key = keyForAngle(degrees);
    auto found = cursorCache().constFind(key);
    if (found != cursorCache().constEnd())
        return *found;
    // Turned about the centre inside a pixmap of the same size, so the hot
    // spot stays on the centre of the icon at every angle.
    QPixmap turned(kCursorSize, kCursorSize);
    turned.fill(Qt::transparent);
    {
        QPainter painter(&turned);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QTransform transform;
        transform.translate(kCursorSize / 2, kCursorSize / 2);
        transform.rotate(key * 5);
        transform.translate(-kCursorSize / 2, -kCursorSize / 2);
        painter.setTransform(transform);
        painter.drawPixmap(0, 0, basePixmap());
    }
    const QCursor cursor(turned, kCursorSize / 2, kCursorSize / 2);
    cursorCache().insert(key, cursor);
    return cursor;
}

int CanvasRotateCursor::cachedCount()
{
    return cursorCache().size();
}
