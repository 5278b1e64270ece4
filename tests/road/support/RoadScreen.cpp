// What a person does on screen: finding controls by what they show, clicking
// them at their place on the screen, typing, and the same for the visible
// elements of the web pages and the items of the QML windows (RoadApp.h).

#include "RoadApp.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <memory>

namespace road {

namespace {

// What a widget shows as its name: its text, else its tool tip or its
// accessible name; mnemonic marks left out.
QStringList shownNames(const QWidget* widget)
{
    QStringList names;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        names << QString(button->text()).remove(QLatin1Char('&'));
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        names << plainText(label->text());
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        names << edit->placeholderText();
    names << widget->toolTip() << widget->accessibleName();
    for (QString& name : names)
        name = name.simplified();
    names.removeAll(QString());
    return names;
}

// Whether the widget shows on screen: visible, inside its window and, inside
// a scroll area, inside its viewport.
bool onScreen(const QWidget* widget)
{
    if (!widget || !widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
        return false;
    const QWidget* window = widget->window();
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (!window->rect().intersects(inWindow))
        return false;
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up)) {
            const QRect inViewport(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
            if (!area->viewport()->rect().intersects(inViewport))
                return false;
        }
    }
    return true;
}

// A person scrolls a control into sight before clicking it.
void scrollIntoSight(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(widget, 8, 8);
            QCoreApplication::processEvents();
        }
    }
}

QWindow* windowAt(const QPoint& global)
{
    if (QWidget* top = QApplication::topLevelAt(global))
        if (QWindow* handle = top->windowHandle())
            return handle;
    // QML windows of their own.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->geometry().contains(global) && qobject_cast<QQuickWindow*>(window))
            return window;
    return nullptr;
}

struct QuickRoot {
    QQuickItem* root = nullptr;
    // Maps a point of the root's scene to the screen.
    std::function<QPoint(const QPointF&)> toGlobal;
    // The view or window that shows the scene.
    QPointer<QWidget> view;
    QPointer<QWindow> window;
};

QList<QuickRoot> quickRoots()
{
    QList<QuickRoot> roots;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* view = qobject_cast<QQuickWidget*>(widget);
        if (!view || !view->isVisible() || !view->rootObject())
            continue;
        QPointer<QQuickWidget> guarded(view);
        // The scene's content item holds the root and the pop-ups shown
        // over it (a combo box's list, a menu).
        QQuickItem* content = view->quickWindow() ? view->quickWindow()->contentItem() : nullptr;
        roots << QuickRoot{
            content ? content : view->rootObject(),
            [guarded](const QPointF& scene) { return guarded ? guarded->mapToGlobal(scene.toPoint()) : QPoint(); },
            view, nullptr};
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick || !quick->isVisible() || !quick->contentItem())
            continue;
        // A QQuickWidget's own offscreen window is not on screen.
        if (quick->geometry().isEmpty() || !quick->isExposed())
            continue;
        QPointer<QQuickWindow> guarded(quick);
        roots << QuickRoot{
            quick->contentItem(),
            [guarded](const QPointF& scene) { return guarded ? guarded->mapToGlobal(scene.toPoint()) : QPoint(); },
            nullptr, quick};
    }
    return roots;
}

QString jsQuoted(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("t"), text}}).toJson(QJsonDocument::Compact))
        .mid(5)
        .chopped(1);
}

QWebEngineView* webViewOf(QWidget* view)
{
    auto* web = qobject_cast<QWebEngineView*>(view);
    return web ? web : (view ? view->findChild<QWebEngineView*>() : nullptr);
}

}  // namespace

QWidget* visibleWidget(const QString& text)
{
    const QString wanted = text.simplified();
    QPointer<QWidget> found;
    // Scrolling a widget into sight runs the event loop, which may delete
    // widgets of the lists: each is guarded.
    QList<QPointer<QWidget>> tops;
    for (QWidget* top : QApplication::topLevelWidgets())
        tops << top;
    for (const QPointer<QWidget>& top : qAsConst(tops)) {
        if (!top || !top->isVisible())
            continue;
        QList<QPointer<QWidget>> widgets{top};
        for (QWidget* child : top->findChildren<QWidget*>())
            widgets << child;
        for (const QPointer<QWidget>& guarded : qAsConst(widgets)) {
            QWidget* widget = guarded.data();
            if (!widget || !shownNames(widget).contains(wanted))
                continue;
            scrollIntoSight(widget);
            if (!guarded || !onScreen(widget))
                continue;
            // The one the pointer would reach first: on top at its centre.
            const QPoint centre = widget->mapToGlobal(widget->rect().center());
            QWidget* under = QApplication::widgetAt(centre);
            if (under && (under == widget || widget->isAncestorOf(under)))
                return widget;
            if (!found)
                found = widget;
        }
    }
    return found;
}

QWidget* waitForWidget(const QString& text, int timeoutMs)
{
    QWidget* widget = nullptr;
    testsupport::waitUntil(
        [&] {
            widget = visibleWidget(text);
            return widget != nullptr;
        },
        timeoutMs);
    if (!widget)
        qWarning() << "road: nothing on screen shows" << text;
    return widget;
}

QAbstractButton* keyedButton(QWidget* parent, const QString& key)
{
    QAbstractButton* found = nullptr;
    if (parent)
        for (QAbstractButton* button : parent->findChildren<QAbstractButton*>())
            if (button->property("key").toString() == key && button->isVisible())
                found = button;
    return found;
}

bool clickAt(const QPoint& global, Qt::MouseButton button, bool doubleClick)
{
    QWindow* window = windowAt(global);
    if (!window) {
        qWarning() << "road: no window of the program at" << global;
        return false;
    }
    // A click activates the window it lands on, as the window manager does
    // (a pop-up counts as active while the window it belongs to is).
    if (QGuiApplication::focusWindow() != window) {
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window, testsupport::kDefaultWaitMs))
            qWarning() << "road: the window under" << global << "does not become active";
    }
    const QPoint local = window->mapFromGlobal(global);
    qDebug() << "road: click at" << global << "on" << window << QApplication::widgetAt(global);
    // The pointer comes to the point first: overlays that let clicks through
    // a hole learn where it is.
    QTest::mouseMove(window, local);
    QCoreApplication::processEvents();
    if (doubleClick)
        QTest::mouseDClick(window, button, Qt::NoModifier, local);
    else
        QTest::mouseClick(window, button, Qt::NoModifier, local);
    QCoreApplication::processEvents();
    return true;
}

namespace {

// The widget under the widget's centre on screen is the widget (or one of
// its children); the pointer is brought there first, as a person moves it,
// and the widget must have stayed where it was meanwhile (a box still
// moving into place is not clicked yet).
bool reachable(QWidget* widget, QWidget** under = nullptr)
{
    scrollIntoSight(widget);
    if (!onScreen(widget))
        return false;
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    if (QWindow* window = windowAt(centre))
        QTest::mouseMove(window, window->mapFromGlobal(centre));
    QCoreApplication::processEvents();
    if (widget->mapToGlobal(widget->rect().center()) != centre)
        return false;
    QWidget* found = QApplication::widgetAt(centre);
    if (under)
        *under = found;
    // A label on a button that lets the pointer through to it: the click
    // is the button's, as a person's click on the label would be.
    const auto* button = qobject_cast<QAbstractButton*>(found);
    return found && (found == widget || widget->isAncestorOf(found) || (button && button->isAncestorOf(widget)));
}

}  // namespace

bool clickWidget(QWidget* widget, Qt::MouseButton button)
{
    if (!widget) {
        qWarning() << "road: no widget to click";
        return false;
    }
    // A person waits for the control to settle and for a passing veil.
    QPointer<QWidget> guarded(widget);
    QWidget* under = nullptr;
    if (!testsupport::waitUntil([&] { return guarded && reachable(guarded, &under); }, 30000)) {
        qWarning() << "road:" << (guarded ? shownNames(guarded) : QStringList()) << guarded << "at"
                   << (guarded ? QRect(guarded->mapToGlobal(QPoint(0, 0)), guarded->size()) : QRect())
                   << "is not on screen or covered by" << under;
        return false;
    }
    return clickAt(widget->mapToGlobal(widget->rect().center()), button);
}

bool clickText(const QString& text, int timeoutMs)
{
    // A person waits for a veil (loading, a closing box) to go.
    QWidget* widget = nullptr;
    QWidget* under = nullptr;
    const bool ready = testsupport::waitUntil(
        [&] {
            widget = visibleWidget(text);
            return widget && widget->isEnabled() && reachable(widget, &under);
        },
        timeoutMs);
    if (!ready) {
        qWarning() << "road:" << text << "does not show within reach:" << widget << "under" << under;
        return false;
    }
    return clickWidget(widget);
}

namespace {

// The widget that takes the keys: the focus widget of the window that has
// the keyboard focus. Null when that window is no widget's (a QML window
// such as About), whose keys go to the window itself.
QWidget* keyWidget()
{
    QWidget* focus = QApplication::focusWidget();
    QWindow* window = QGuiApplication::focusWindow();
    if (focus && window && focus->window()->windowHandle() != window)
        return nullptr;
    return focus;
}

}  // namespace

void typeText(const QString& text)
{
    if (QWidget* focus = keyWidget()) {
        // keyClicks types Latin-1 alone: other letters (Arabic, Chinese)
        // come as a keyboard layout of their script sends them, as text.
        for (const QChar c : text) {
            if (c.unicode() < 0x100)
                QTest::keyClicks(focus, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    } else if (QWindow* window = QGuiApplication::focusWindow()) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    } else {
        qWarning() << "road: nothing has the keyboard focus to type" << text.size() << "characters into";
    }
    QCoreApplication::processEvents();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The press may close what takes the key (Escape): the release goes
    // only to what is still there.
    qDebug() << "road: key" << key << "to" << keyWidget() << "in" << QGuiApplication::focusWindow();
    if (QPointer<QWidget> focus = keyWidget()) {
        QTest::keyPress(focus, key, modifiers);
        if (focus)
            QTest::keyRelease(focus, key, modifiers);
    } else if (QPointer<QWindow> window = QGuiApplication::focusWindow()) {
        QTest::keyPress(window, key, modifiers);
        if (window)
            QTest::keyRelease(window, key, modifiers);
    } else {
        qWarning() << "road: nothing has the keyboard focus for key" << key;
    }
    QCoreApplication::processEvents();
}

namespace {

// The shown item of that text, its centre on screen and whether the scene
// is what lies under that point (no box or veil above it).
QQuickItem* findQuickItem(const QString& text, QPoint* global, bool* reachable)
{
    const QString wanted = text.simplified();
    for (const QuickRoot& root : quickRoots()) {
        QList<QQuickItem*> items;
        collectItems(root.root, &items);
        for (QQuickItem* item : qAsConst(items)) {
            const QVariant shown = item->property("text");
            if (!shown.isValid() || plainText(shown.toString()).simplified() != wanted || item->width() <= 0
                || item->height() <= 0 || !item->isEnabled())
                continue;
            const QPoint centre = root.toGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
            if (global)
                *global = centre;
            if (reachable) {
                if (root.view) {
                    QWidget* under = QApplication::widgetAt(centre);
                    *reachable = under && (under == root.view || root.view->isAncestorOf(under));
                } else {
                    *reachable = windowAt(centre) == root.window.data();
                }
            }
            return item;
        }
    }
    return nullptr;
}

}  // namespace

QQuickItem* visibleQuickItem(const QString& text, QPoint* global)
{
    return findQuickItem(text, global, nullptr);
}

namespace {

// Lets the window draw one frame: it lays out what it shows first (a row
// or flow places its children when the window next polishes). A window
// that draws nothing within the wait is taken as it is.
void letWindowDraw(QQuickWindow* window)
{
    if (!window)
        return;
    QPointer<QQuickWindow> guarded(window);
    auto drawn = std::make_shared<std::atomic<bool>>(false);
    const QMetaObject::Connection connection = QObject::connect(
        window, &QQuickWindow::afterRendering, window, [drawn] { *drawn = true; }, Qt::DirectConnection);
    window->update();
    testsupport::waitUntil([&] { return !guarded || *drawn; }, testsupport::kDefaultWaitMs);
    QObject::disconnect(connection);
}

}  // namespace

bool clickQuickItem(QQuickItem* item)
{
    if (!item || !item->isVisible()) {
        qWarning() << "road: the QML item to click does not show";
        return false;
    }
    for (const QuickRoot& root : quickRoots()) {
        if (root.root->window() != item->window())
            continue;
        return clickAt(root.toGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))));
    }
    qWarning() << "road: no QML view shows" << item;
    return false;
}

bool clickQuickText(const QString& text, int timeoutMs)
{
    // An item found on a page shown just now may not stand where it will
    // be drawn yet: it is clicked once a frame drawn after it was found
    // leaves it where it was.
    QElapsedTimer waited;
    waited.start();
    QPoint global;
    const auto reachableItem = [&]() -> QQuickItem* {
        bool reachable = false;
        QQuickItem* item = findQuickItem(text, &global, &reachable);
        return reachable ? item : nullptr;
    };
    while (true) {
        QQuickItem* item = nullptr;
        const qint64 left = std::max<qint64>(0, timeoutMs - waited.elapsed());
        if (!testsupport::waitUntil([&] { return (item = reachableItem()) != nullptr; }, int(left))) {
            // What a person would see there instead: the item found and
            // what lies over its centre.
            QPoint at;
            QQuickItem* found = findQuickItem(text, &at, nullptr);
            qWarning() << "road: no QML view shows" << text << "within reach:" << found << "at" << at << "under"
                       << QApplication::widgetAt(at) << windowAt(at);
            return false;
        }
        const QPoint seen = global;
        letWindowDraw(item->window());
        if (reachableItem() && global == seen)
            return clickAt(global);
    }
}

QStringList shownTexts()
{
    QStringList texts;
    const auto keep = [&texts](const QString& where, const QString& text) {
        const QString shown = plainText(text).simplified();
        if (!shown.isEmpty())
            texts << where + QStringLiteral(": ") + shown;
    };
    QList<QPointer<QWebEngineView>> pages;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        keep(QStringLiteral("window title"), top->windowTitle());
        QList<QWidget*> widgets{top};
        widgets += top->findChildren<QWidget*>();
        for (QWidget* widget : qAsConst(widgets)) {
            if (!widget->isVisible())
                continue;
            const QString kind = QStringLiteral("widget ") + QLatin1String(widget->metaObject()->className());
            for (const QString& name : shownNames(widget))
                keep(kind, name);
            if (const auto* combo = qobject_cast<const QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    keep(kind, combo->itemText(i));
            if (const auto* list = qobject_cast<const QListWidget*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    keep(kind, list->item(i)->text());
            if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    keep(kind, tabs->tabText(i));
            if (const auto* menu = qobject_cast<const QMenu*>(widget))
                for (const QAction* action : menu->actions())
                    if (action->isVisible())
                        keep(kind, QString(action->text()).remove(QLatin1Char('&')));
            if (auto* web = qobject_cast<QWebEngineView*>(widget))
                pages << web;
        }
    }
    for (const QuickRoot& root : quickRoots()) {
        QList<QQuickItem*> items;
        collectItems(root.root, &items);
        for (QQuickItem* item : qAsConst(items)) {
            const QString kind = QStringLiteral("QML ") + QLatin1String(item->metaObject()->className());
            for (const char* property : {"text", "placeholderText"}) {
                const QVariant value = item->property(property);
                if (value.userType() == QMetaType::QString)
                    keep(kind, value.toString());
            }
        }
    }
    static const QString pageText = QStringLiteral(
        "(function () { if (!document.body) return ''; var out = [document.body.innerText];"
        " document.querySelectorAll('input, textarea').forEach(function (e) {"
        " if (e.offsetParent !== null && e.placeholder) out.push(e.placeholder); });"
        " return out.join('\\n'); })()");
    for (const QPointer<QWebEngineView>& web : qAsConst(pages)) {
        if (!web)
            continue;
        const QStringList lines = RoadApp::evalIn(web, pageText).toString().split(QLatin1Char('\n'));
        for (const QString& line : lines)
            keep(QStringLiteral("page"), line);
    }
    return texts;
}

bool dropFiles(const QPoint& global, const QStringList& paths)
{
    QWidget* target = QApplication::widgetAt(global);
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    if (!target) {
        qWarning() << "road: nothing at" << global << "takes drops";
        return false;
    }
    // The pointer is where the drop lands (a drop area may ask it).
    QCursor::setPos(global);
    if (!testsupport::waitUntil([&] { return QCursor::pos() == global; }, testsupport::kDefaultWaitMs))
        qWarning() << "road: the pointer does not come to" << global;
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = target->mapFromGlobal(global);
    qDebug() << "road: drop at" << global << "on" << target << paths;
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        qWarning() << "road:" << target << "refuses the drag of" << paths;
        return false;
    }
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

bool chooseFileInDialog(const QString& path, int timeoutMs)
{
    QFileDialog* dialog = nullptr;
    const bool shown = testsupport::waitUntil(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<QFileDialog*>(top))
                    if (found->isVisible())
                        dialog = found;
            return dialog != nullptr;
        },
        timeoutMs);
    if (!shown) {
        qWarning() << "road: no file dialog shows";
        return false;
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name || !clickWidget(name))
        return false;
    // Return may end the dialog at once.
    QPointer<QFileDialog> guarded(dialog);
    typeText(path);
    pressKey(Qt::Key_Return);
    if (!testsupport::waitUntil([&] { return !guarded || !guarded->isVisible(); }, timeoutMs)) {
        qWarning() << "road: the file dialog stays after" << path;
        return false;
    }
    return true;
}

// ---- web pages -----------------------------------------------------------------------------

namespace {

// Finds the visible element of the page whose text (or title, or accessible
// label) is the text, scrolls it into sight, marks it and answers its
// rectangle in the view: {"state": "found" | "missing" | "disabled", x, y,
// width, height}.
QString locateScript(const QString& text, bool exact)
{
    return QStringLiteral(
               "(function (wanted, exact) {"
               "  function norm(s) { return String(s || '').replace(/\\s+/g, ' ').trim(); }")
           + QLatin1String(kShownElementFunction)
           + QStringLiteral(
                 "  function matches(e) {"
                 "    var names = [norm(e.textContent), norm(e.getAttribute('title')), norm(e.getAttribute('aria-label'))];"
                 "    return names.some(function (n) { return n !== '' && (exact ? n === wanted : n.indexOf(wanted) >= 0); });"
                 "  }"
                 "  var old = document.querySelector('[data-road-target]');"
                 "  if (old) old.removeAttribute('data-road-target');"
                 "  var candidates = document.querySelectorAll('button, a, [role=button], label, summary, input, li,"
                 "    [tabindex], .library-item, h1, h2, h3, h4, p, span, div');"
                 "  var best = null, disabled = false;"
                 "  for (var i = 0; i < candidates.length; ++i) {"
                 "    var e = candidates[i];"
                 "    if (!matches(e) || !shown(e)) continue;"
                 "    var clickable = e.closest('button, a, [role=button], label, summary, input, [tabindex]');"
                 "    var target = clickable || e;"
                 "    if (target.disabled) { disabled = true; continue; }"
                 "    if (!best || (best.contains(target) && best !== target)) best = target;"
                 "  }"
                 "  if (!best) return JSON.stringify({state: disabled ? 'disabled' : 'missing'});"
                 "  best.scrollIntoView({block: 'nearest', inline: 'nearest'});"
                 "  best.setAttribute('data-road-target', '1');"
                 "  var r = best.getBoundingClientRect();"
                 "  return JSON.stringify({state: 'found', x: r.left, y: r.top, width: r.width, height: r.height});"
                 "})(%1, %2)")
                 .arg(jsQuoted(text), exact ? QStringLiteral("true") : QStringLiteral("false"));
}

const QString kClickMarked = QStringLiteral(
    "(function () { var e = document.querySelector('[data-road-target]');"
    " if (!e) return 'missing'; e.removeAttribute('data-road-target'); e.click(); return 'clicked'; })()");

}  // namespace

QRect pageElementRect(QWidget* view, const QString& text, bool exact)
{
    QWebEngineView* web = webViewOf(view);
    if (!web)
        return QRect();
    const QJsonObject found =
        QJsonDocument::fromJson(RoadApp::evalIn(web, locateScript(text, exact)).toString().toUtf8()).object();
    if (found.value(QStringLiteral("state")).toString() != QLatin1String("found"))
        return QRect();
    const double zoom = web->zoomFactor();
    const QRectF css(found.value(QStringLiteral("x")).toDouble(), found.value(QStringLiteral("y")).toDouble(),
                     found.value(QStringLiteral("width")).toDouble(), found.value(QStringLiteral("height")).toDouble());
    return QRectF(css.topLeft() * zoom, css.size() * zoom).toAlignedRect();
}

bool clickPageText(QWidget* view, const QString& text, int timeoutMs, bool exact)
{
    QWebEngineView* web = webViewOf(view);
    if (!web) {
        qWarning() << "road: no web page to click" << text << "in";
        return false;
    }
    QRect rect;
    if (!testsupport::waitUntil(
            [&] {
                rect = pageElementRect(web, text, exact);
                return rect.isValid();
            },
            timeoutMs)) {
        qWarning() << "road: the page" << web->url().fileName() << "shows no enabled" << text;
        return false;
    }
    // Only what the pointer can reach: the page itself must be under the
    // element's centre on screen (an overlay, a box or another window may
    // cover it; a person waits for a passing veil to go).
    // The cover may go while the test waits (a box deleted): guarded.
    QPointer<QWidget> under;
    const bool reached = testsupport::waitUntil(
        [&] {
            rect = pageElementRect(web, text, exact);
            if (!rect.isValid())
                return false;
            const QPoint centre = web->mapToGlobal(rect.center());
            if (QWindow* window = windowAt(centre)) {
                QTest::mouseMove(window, window->mapFromGlobal(centre));
                QCoreApplication::processEvents();
            }
            under = QApplication::widgetAt(centre);
            return under && (under == web || web->isAncestorOf(under));
        },
        timeoutMs);
    if (!reached) {
        // Where it is and what covers it, with the cover's own shape (an
        // overlay lets the pointer through where its mask is open).
        const QPoint centre = web->mapToGlobal(rect.center());
        qWarning() << "road:" << text << "on the page at" << centre << "is covered by" << under.data()
                   << (under ? under->mapToGlobal(QPoint(0, 0)) : QPoint()) << (under ? under->size() : QSize())
                   << (under ? under->mask().boundingRect() : QRect());
        return false;
    }
    // The page may have moved it meanwhile: found again, then clicked.
    if (!pageElementRect(web, text, exact).isValid())
        return false;
    const QString outcome = RoadApp::evalIn(web, kClickMarked).toString();
    if (outcome != QLatin1String("clicked")) {
        qWarning() << "road: clicking" << text << "on the page:" << outcome;
        return false;
    }
    return true;
}

bool pageShowsText(QWidget* view, const QString& text, int timeoutMs, bool exact)
{
    QWebEngineView* web = webViewOf(view);
    return web && testsupport::waitUntil([&] { return pageElementRect(web, text, exact).isValid(); }, timeoutMs);
}

}  // namespace road
