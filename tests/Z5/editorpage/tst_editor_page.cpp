// The QML editor's canvas page as a user meets it: the editor started as the
// launcher starts it, its main window showing the editor tab page of the
// selected tab with its real paper and pickers, bound to the fake
// application server and object storage. Navigation and panel rules, one shape
// catalogue request however often the panels change, a font text, a shape
// and an element picture added to the paper through the panels, the
// element search field, loading more while the list is short, the font
// pop-up's "more" tab, the upload panel, the toast's place, the top tool
// bar's file menu (new, open, save, close) and make button, the property
// panel's layout and text controls on the selection, the rulers following
// the paper, pictures dropped on the canvas, the right-click menu and the
// basic shapes of the shape panel; the questions before a window or a tab
// with unsaved work closes and before a machine switch restarts the program,
// and the unit of the settings on every canvas.

#include "EditorStart.h"
#include "FakeHttpServer.h"
#include "TestSupport.h"

#include "CanvasImage.h"
#include "CanvasPaper.h"
#include "CanvasRegister.h"
#include "CanvasRuler.h"
#include "CanvasShape.h"
#include "CanvasSvgShape.h"
#include "CanvasText.h"
#include "CCosManager.h"
#include "Common.h"
#include "JxConfigManager.h"
#include "UploadImageManager.h"
#include "Z5EditorEngine.h"
#include "Z5SettingController.h"
#include "JxSetting.h"

#include <QDir>
#include <QUrl>
#include <QGuiApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJSValue>
#include <QPointer>
#include <QScopeGuard>
#include <QMimeData>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using testsupport::FakeResponse;
using testsupport::RecordedRequest;

namespace {

const QString kCatalogue = QStringLiteral("/zfive/material/app/queryCategoryMaterials");
const QString kElementCategories = QStringLiteral("/zfive/material/category/app/queryList");
const QString kElementPage = QStringLiteral("/zfive/material/app/queryPage");
const QString kElementSearch = QStringLiteral("/zfive/material/app/queryPageByType");

QByteArray okReply(const QJsonValue& data)
{
    return QJsonDocument(QJsonObject{{"ok", true}, {"data", data}}).toJson(QJsonDocument::Compact);
}

QByteArray shapeCatalogue()
{
    const QJsonArray shapes{QJsonObject{{"id", 1}, {"name", "Heart"}, {"file", "shapes/heart.svg"}},
                            QJsonObject{{"id", 2}, {"name", "Moon"}, {"file", "shapes/missing.svg"}}};
    return okReply(QJsonArray{QJsonObject{{"id", 10}, {"name", "Basic"}, {"materials", shapes}}});
}

// Seven categories; "Mono" is listed in the first and, alone of the hidden
// ones, in the seventh.
QByteArray fontCatalogue()
{
    QJsonArray categories;
    for (int i = 1; i <= 7; ++i) {
        QJsonArray fonts{QJsonObject{{"name", QStringLiteral("Face %1").arg(i)}, {"file", ""}}};
        if (i == 1 || i == 7)
            fonts.append(QJsonObject{{"name", "Mono"}, {"file", "fonts/mono.ttf"}});
        categories.append(QJsonObject{{"id", i}, {"name", QStringLiteral("Cat %1").arg(i)}, {"materials", fonts}});
    }
    return okReply(categories);
}

QByteArray elementCategories()
{
    return okReply(QJsonArray{QJsonObject{{"id", 5}, {"name", "Animals"}, {"level", 1}, {"children", QJsonArray()}}});
}

// A page of `count` element records numbered on from the page's first.
QByteArray elementPage(int page, int pages, int count)
{
    QJsonArray records;
    for (int i = 0; i < count; ++i) {
        const int id = 300 + (page - 1) * 30 + i + 1;
        records.append(QJsonObject{
            {"id", id}, {"name", QStringLiteral("E%1").arg(id)}, {"file", QStringLiteral("el/%1.png").arg(id)}});
    }
    return okReply(QJsonObject{{"current", page}, {"size", 30}, {"pages", pages}, {"records", records}});
}

QByteArray pngBytes(const QColor& color, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Jxen::_Jx_DEVICE_DATA machineRecord(const QString& code)
{
    Jxen::_Jx_DEVICE_DATA record;
    record.type = code;
    return record;
}

QByteArray fontBytes()
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestEditorPage : public QObject {
    Q_OBJECT
private:
    testsupport::FakeHttpServer m_server;
    std::unique_ptr<Z5EditorEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QObject* m_titleBar = nullptr;
    int m_elementPages = 1;  // page count of the element pages
    int m_elementRecords = 3;
    QJSValue m_picker;  // the injected file picker

    // The editor tab page of the selected tab.
    QQuickItem* page() const { return qvariant_cast<QQuickItem*>(m_window->property("currentPage")); }
    CanvasPaper* paper() const { return qobject_cast<CanvasPaper*>(page()->property("canvasPaper").value<QObject*>()); }
    // The items of the window with the name, through the visual tree
    // (delegates of repeaters and views, and the pop-ups on the overlay, are
    // no QObject children of the page).
    static void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>* found)
    {
        if (!root)
            return;
        if (root->objectName() == name)
            found->append(root);
        for (QQuickItem* child : root->childItems())
            collect(child, name, found);
    }
    // The item with the name that shows, else the first one, else the
    // QObject child of the page.
    template <typename T = QQuickItem>
    T* find(const QString& name) const
    {
        QList<QQuickItem*> found;
        collect(m_window->contentItem(), name, &found);
        for (QQuickItem* item : found) {
            if (item->isVisible())
                return qobject_cast<T*>(item);
        }
        if (!found.isEmpty())
            return qobject_cast<T*>(found.first());
        return page()->findChild<T*>(name);
    }
    QQuickItem* sidePanelItem(const char* name) const
    {
        return qvariant_cast<QQuickItem*>(find("sidePanel")->property(name));
    }
    int shapeCatalogueRequests() const
    {
        int count = 0;
        for (const RecordedRequest& request : m_server.requests("GET", kCatalogue))
            count += request.query.queryItemValue("categoryType") == QLatin1String("5") ? 1 : 0;
        return count;
    }

    // A click in the middle of a shown item, as a user gives it: on what a
    // rendered frame shows, so that items just made or moved are laid out
    // (positioners and views place their children before the frame).
    bool click(QQuickItem* item)
    {
        if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
            return false;
        settle();
        if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }
    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(m_window, *c);
    }
    bool clickNav(const QString& key) { return click(find(QStringLiteral("navEntry_") + key)); }
    // Types a value into a field of the property panel and presses Enter,
    // as a user does: click, select what it shows, type.
    bool enter(const QString& field, const char* value)
    {
        settle();
        QQuickItem* holder = shown(field);
        QQuickItem* input = holder ? holder->findChild<QQuickItem*>(QStringLiteral("input")) : nullptr;
        if (!click(input) || !input->hasActiveFocus())
            return false;
        QTest::keyClick(m_window, Qt::Key_End);
        QTest::keyClick(m_window, Qt::Key_Home, Qt::ShiftModifier);
        type(value);
        QTest::keyClick(m_window, Qt::Key_Return);
        return true;
    }
    // Waits for the next frame, so that panels just shown are laid out
    // before they are clicked.
    void settle()
    {
        QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
        m_window->update();
        QVERIFY(frame.wait(30000));
    }
    // A click on a shown control.
    bool press(const QString& name) { return click(shown(name)); }
    // A rectangle of 120 x 60 paper pixels on the current paper.
    CanvasItem* sizedShape(double x, double y)
    {
        CanvasItem* shape = paper()->createShape(0, x, y);
        if (shape) {
            shape->setIw(120);
            shape->setIh(60);
        }
        return shape;
    }
    QObject* colorHistory() const { return qvariant_cast<QObject*>(find("propertyPanel")->property("colorHistory")); }
    QColor recentColor(int index) const
    {
        const QVariantList colors = colorHistory()->property("colors").toList();
        return index < colors.size() ? colors.at(index).value<QColor>() : QColor();
    }
    static bool near(double a, double b) { return qAbs(a - b) < 1e-6; }
    // An item that shows (it may be created by a loader or a view on the way).
    QQuickItem* shown(const QString& name)
    {
        QQuickItem* item = nullptr;
        testsupport::waitUntil([&] {
            item = find(name);
            return item && item->isVisible() && item->width() > 0;
        });
        return item;
    }


    QObject* tabs() const { return m_titleBar->property("tabModel").value<QObject*>(); }
    int tabCount() const { return tabs()->property("count").toInt(); }
    QQuickItem* topBar() const { return find("editorTopBar"); }
    QObject* toast() const { return m_window->property("toast").value<QObject*>(); }
    // Replaces one of the top bar's file pickers by one that answers with
    // the url at once and counts its calls (pickerCalls()).
    bool injectPicker(const char* picker, const QString& url)
    {
        QQuickItem* bar = topBar();
        if (!bar)
            return false;
        m_picker = qmlEngine(bar)->evaluate(QStringLiteral("(function() { var calls = 0; return {"
                                                           " pick: function(done) { calls += 1; done(\"%1\") },"
                                                           " calls: function() { return calls } } })()")
                                                .arg(url));
        return bar->setProperty(picker, QVariant::fromValue(m_picker.property("pick")));
    }
    int pickerCalls() { return m_picker.property("calls").call().toInt(); }
    // Opens the file menu of the selected page and clicks its entry.
    bool fileMenu(const char* entry)
    {
        if (!click(shown("fileMenuButton")))
            return false;
        QObject* menu = find<QObject>("fileMenu");
        if (!menu || !testsupport::waitUntil([&] { return menu->property("opened").toBool(); }))
            return false;
        return click(shown(QString::fromLatin1(entry)));
    }
    bool toastSays(const QString& message, const QString& type)
    {
        QObject* t = toast();
        const bool ok = testsupport::waitUntil(
            [&] { return t->property("opened").toBool() && t->property("message").toString() == message; });
        const bool typed = t->property("type").toString() == type;
        QMetaObject::invokeMethod(t, "close");
        return ok && typed;
    }
    QString tabTitle(int index) const
    {
        QJSValue tab;
        QMetaObject::invokeMethod(tabs(), "get", Q_RETURN_ARG(QJSValue, tab), Q_ARG(int, index));
        return tab.property("title").toString();
    }
    int currentTab() const { return m_titleBar->property("currentTabIndex").toInt(); }

    // The question about unsaved work, open with the title (waits for it).
    QObject* question() const { return m_window->property("unsavedQuestion").value<QObject*>(); }
    bool asks(const QString& title)
    {
        QObject* q = question();
        return testsupport::waitUntil([&] { return q->property("opened").toBool(); })
               && q->property("title").toString() == title;
    }
    // Clicks one of its buttons; true once it has closed, or asks about the
    // next canvas.
    bool answer(const char* button)
    {
        QObject* q = question();
        const QString asked = q->property("text").toString();
        return click(shown(QString::fromLatin1(button))) && testsupport::waitUntil([&] {
                   return !q->property("opened").toBool() || q->property("text").toString() != asked;
               });
    }
    bool clickWindowClose() { return click(shown("closeButton")); }
    // The close button of a tab, shown while the pointer is over it.
    bool clickTabClose(int index)
    {
        QQuickItem* tab = find(QStringLiteral("tab%1").arg(index));
        if (!tab)
            return false;
        settle();
        const QPoint over = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint();
        QTest::mouseMove(m_window, over);
        QTest::mouseMove(m_window, over + QPoint(1, 0));
        QQuickItem* close = nullptr;
        for (QQuickItem* item : tab->childItems())
            if (item->objectName() == QLatin1String("tabClose"))
                close = item;
        return close && testsupport::waitUntil([&] { return close->isVisible(); }) && click(close);
    }
    // The window again after an approved close (the test keeps the program).
    void reopenWindow()
    {
        m_window->setProperty("_closeApproved", false);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        CCosManager::instance()->setPreUrl(m_server.baseUrl() + QStringLiteral("/cos"));
        QVERIFY(editortest::startEditor(m_server, m_engine, m_window, m_titleBar));
        // An approved close ends the program; here the test goes on.
        QVERIFY(QObject::disconnect(m_window, SIGNAL(closeApproved()), qApp, SLOT(quit())));
    }

    void cleanupTestCase() { m_engine.reset(); }

    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        m_elementPages = 1;
        m_elementRecords = 3;
        m_server.route("POST", "/login", FakeResponse::json("{\"ok\":true,\"data\":{}}"));
        m_server.route("GET", kCatalogue, [](const RecordedRequest& request) {
            return FakeResponse::json(request.query.queryItemValue("categoryType") == QLatin1String("5")
                                          ? shapeCatalogue()
                                          : fontCatalogue());
        });
        m_server.route("GET", kElementCategories, FakeResponse::json(elementCategories()));
        m_server.route("GET", kElementPage, [this](const RecordedRequest& request) {
            return FakeResponse::json(
                elementPage(request.query.queryItemValue("pageNum").toInt(), m_elementPages, m_elementRecords));
        });
        m_server.route("GET", "/cos/shapes/heart.svg",
                       FakeResponse::bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 10\">"
                                           "<rect width=\"20\" height=\"10\"/></svg>",
                                           "image/svg+xml"));
        m_server.route("GET", "/cos/shapes/missing.svg", FakeResponse::bytes("no svg"));
        m_server.route("GET", "/support/file/downLoad", FakeResponse::json("{\"ok\":false,\"msg\":\"gone\"}"));
        m_server.route("GET", "/cos/fonts/mono.ttf", FakeResponse::bytes(fontBytes()));
        for (int id = 301; id <= 400; ++id)
            m_server.route("GET", QStringLiteral("/cos/el/%1.png").arg(id),
                           FakeResponse::bytes(pngBytes(Qt::blue, 8), "image/png"));

        // A fresh tab: its page, paper and panels are new.
        const int tabs = m_titleBar->property("tabModel").value<QObject*>()->property("count").toInt();
        for (int i = tabs - 1; i >= 0; --i)
            QMetaObject::invokeMethod(m_titleBar, "closeTab", Q_ARG(QVariant, i));
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("test")));
        QVERIFY(page());
        QCOMPARE(page()->objectName(), QStringLiteral("editorTabPage"));
        QVERIFY(paper());
    }


    // Clicking the open entry closes the panel, clicking it again reopens
    // it on the same entry; "text" closes the panel and adds a text without
    // changing the remembered entry.
    void navigationRules()
    {

        QQuickItem* side = find("sidePanel");
        QCOMPARE(page()->property("leftNavIndex").toInt(), 0);
        QVERIFY(page()->property("leftPanelExpanded").toBool());
        QCOMPARE(side->property("panelKey").toString(), QStringLiteral("template"));
        // The editor's Chinese catalogue writes it 推荐模板.
        QCOMPARE(find<QObject>("sidePanelTitle")->property("text").toString(),
                 QCoreApplication::translate("EditorTabPage", "推荐模版"));
        // Without the template catalogue the panel says why it is empty.
        QQuickItem* message = find("templateMessage");
        QVERIFY(message && message->isVisible());
        QCOMPARE(message->property("text").toString(),
                 QCoreApplication::translate("SidePanel", "推荐模版需要连接服务器，当前无法显示。"));
        // It wraps inside the panel's margins of 16, in every language.
        const QRectF inPanel(message->mapToItem(side, QPointF(0, 0)), QSizeF(message->width(), message->height()));
        QCOMPARE(inPanel.left(), 16.0);
        QCOMPARE(inPanel.right(), side->width() - 16.0);

        QVERIFY(clickNav("shape"));
        QCOMPARE(page()->property("leftNavIndex").toInt(), 4);
        QVERIFY(clickNav("shape"));
        QCOMPARE(page()->property("leftNavIndex").toInt(), -1);
        QCOMPARE(page()->property("lastNavIndex").toInt(), 4);
        QVERIFY(!page()->property("leftPanelExpanded").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(side->width(), 0.0, 30000);
        // Closed, the panel keeps its content.
        QCOMPARE(side->property("panelKey").toString(), QStringLiteral("shape"));
        QVERIFY(clickNav("shape"));
        QCOMPARE(page()->property("leftNavIndex").toInt(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(side->width(), 312.0, 30000);

        const int before = paper()->itemCount();
        QVERIFY(clickNav("text"));
        QVERIFY(!page()->property("leftPanelExpanded").toBool());
        QCOMPARE(page()->property("lastNavIndex").toInt(), 4);
        QCOMPARE(paper()->itemCount(), before + 1);
        QCOMPARE(paper()->items().last()->itemType(), QStringLiteral("CanvasText"));

        // The collapse handle closes the panel too.
        QVERIFY(clickNav("element"));
        QVERIFY(click(shown("panelCollapseHandle")));
        QVERIFY(!page()->property("leftPanelExpanded").toBool());
        QCOMPARE(page()->property("lastNavIndex").toInt(), 1);

        // The placeholder panels.
        QVERIFY(clickNav("ai"));
        QCOMPARE(find<QObject>("sidePanelTitle")->property("text").toString(), QStringLiteral("AI创作"));
    }

    void shapeElementShapeSendsOneShapeCatalogueRequest()
    {
        QVERIFY(clickNav("shape"));
        QVERIFY(testsupport::waitUntil([&] { return shapeCatalogueRequests() == 1; }));
        QQuickItem* shapes = sidePanelItem("shapePanel");
        QVERIFY(shapes);
        QObject* shapePicker = qvariant_cast<QObject*>(shapes->property("viewModel"));
        QTRY_COMPARE_WITH_TIMEOUT(shapePicker->property("state").toString(), QStringLiteral("ready"), 30000);
        QVERIFY(clickNav("element"));
        QVERIFY(!shapes->isVisible());
        QVERIFY(clickNav("shape"));
        QCOMPARE(sidePanelItem("shapePanel"), shapes);
        QVERIFY(clickNav("element"));
        QVERIFY(clickNav("shape"));
        QVERIFY(shapes->isVisible());
        // Showing the panel again asks nothing: the picker stays "ready"
        // (a request would have made it "loading" at once).
        QCOMPARE(shapePicker->property("state").toString(), QStringLiteral("ready"));
        QCOMPARE(shapeCatalogueRequests(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests("GET", kElementCategories).size(), 1, 30000);

        // The upload panel is made anew at every visit.
        QVERIFY(clickNav("upload"));
        QQuickItem* upload = sidePanelItem("uploadPanel");
        QVERIFY(upload);
        QPointer<QQuickItem> firstUpload(upload);
        QVERIFY(clickNav("shape"));
        QTRY_VERIFY_WITH_TIMEOUT(!firstUpload, 30000);
        QVERIFY(clickNav("upload"));
        QVERIFY(sidePanelItem("uploadPanel"));
    }

    // A font text, a shape and an element picture reach the paper through
    // the panels.
    void addingThroughThePanels()
    {
        CanvasPaper* canvas = paper();
        QVERIFY(clickNav("shape"));
        QVERIFY(click(shown("assetCard_1")));
        QTRY_COMPARE_WITH_TIMEOUT(canvas->itemCount(), 1, 30000);
        QVERIFY(qobject_cast<CanvasSvgShape*>(canvas->items().last()));

        QVERIFY(clickNav("element"));
        QVERIFY(click(shown("assetCard_301")));
        QTRY_COMPARE_WITH_TIMEOUT(canvas->itemCount(), 2, 30000);
        auto* picture = qobject_cast<CanvasImage*>(canvas->items().last());
        QVERIFY(picture);

        QVERIFY(clickNav("text"));
        QCOMPARE(canvas->itemCount(), 3);
        auto* text = qobject_cast<CanvasText*>(canvas->items().last());
        QVERIFY(text);
        QVERIFY(click(shown("fontButton")));
        QQuickItem* card = shown("fontCard_1_Mono");
        QVERIFY(card);
        QVERIFY(click(card));
        QTRY_COMPARE_WITH_TIMEOUT(text->fontDisplayName(), QStringLiteral("Mono"), 30000);
        QCOMPARE(text->fontFamily(), testsupport::fontFamily("tests/EditorView/fonts/DejaVuSansMono.ttf"));
        QCOMPARE(canvas->itemCount(), 3);

        // The paper's saved document holds the three, in the order added,
        // the text with the picked font and the picture with its pixels.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("label.json"));
        QVERIFY(canvas->saveToFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray elements = QJsonDocument::fromJson(file.readAll()).object().value("controlInfos").toArray();
        QCOMPARE(elements.size(), 3);
        QCOMPARE(elements.at(0).toObject().value("type").toString(), QStringLiteral("svgShape"));
        QVERIFY(!elements.at(0).toObject().value("svgShapeInfo").toObject().isEmpty());
        QCOMPARE(elements.at(1).toObject().value("type").toString(), QStringLiteral("photo"));
        QVERIFY(!elements.at(1).toObject().value("photoInfo").toObject().isEmpty());
        QCOMPARE(elements.at(2).toObject().value("type").toString(), QStringLiteral("text"));
        QCOMPARE(elements.at(2).toObject().value("textInfo").toObject().value("fontName").toString(),
                 text->fontFamily());
    }

    // The canvas shortcuts run on the paper of the selected tab: deleting,
    // undoing and redoing a placed shape, moving it with the arrow keys,
    // which stand aside while the search field has the focus; another tab's
    // paper is left alone.
    void canvasShortcuts()
    {
        CanvasPaper* canvas = paper();
        QVERIFY(clickNav("shape"));
        QVERIFY(click(shown("assetCard_1")));
        QTRY_COMPARE_WITH_TIMEOUT(canvas->itemCount(), 1, 30000);
        CanvasItem* shape = canvas->items().first();
        canvas->selectItem(shape);
        QCOMPARE(canvas->selectedItem(), shape);

        const double x = shape->ix();
        QTest::keyClick(m_window, Qt::Key_Right);
        QVERIFY(shape->ix() > x);
        const double moved = shape->ix();

        QTest::keyClick(m_window, Qt::Key_Delete);
        QCOMPARE(canvas->itemCount(), 0);
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(canvas->itemCount(), 1);
        QTest::keyClick(m_window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(canvas->itemCount(), 0);
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(canvas->itemCount(), 1);
        shape = canvas->items().first();
        QCOMPARE(shape->ix(), moved);

        // The tool bar's undo and redo take the same steps: the move back
        // and again; with every step taken back, undo is disabled.
        QQuickItem* undo = find("undoButton");
        QQuickItem* redo = find("redoButton");
        QVERIFY(undo && redo);
        QTRY_VERIFY_WITH_TIMEOUT(undo->isEnabled(), 30000);
        QVERIFY(click(undo));
        QCOMPARE(shape->ix(), x);
        QTRY_VERIFY_WITH_TIMEOUT(redo->isEnabled(), 30000);
        QVERIFY(click(redo));
        QCOMPARE(shape->ix(), moved);
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(canvas->itemCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!undo->isEnabled(), 30000);
        QVERIFY(redo->isEnabled());
        QTest::keyClick(m_window, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(canvas->itemCount(), 1);
        shape = canvas->items().first();
        QCOMPARE(shape->ix(), moved);

        // In the search field the arrow keys move its cursor.
        QVERIFY(clickNav("element"));
        QQuickItem* field = shown("elementSearchField");
        QVERIFY(click(field));
        QVERIFY(field->hasActiveFocus());
        canvas->selectItem(shape);
        QTest::keyClick(m_window, Qt::Key_Left);
        QCOMPARE(shape->ix(), moved);
        QVERIFY(field->hasActiveFocus());

        // A new tab takes the keys: its paper is empty, the first keeps its shape.
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("second")));
        QVERIFY(paper() != canvas);
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_Delete);
        QCOMPARE(canvas->itemCount(), 1);
    }

    // A text just added and being typed: the tool bar's undo is offered at
    // once (redo not yet); its click ends the typing and takes it back, a
    // second takes the text away, and redo brings it again. A text left
    // for another panel while it is typed keeps undo offered too.
    void undoAndRedoFollowATextBeingTyped()
    {
        CanvasPaper* canvas = paper();
        QQuickItem* undo = find("undoButton");
        QQuickItem* redo = find("redoButton");
        QVERIFY(undo && redo);
        QTRY_VERIFY_WITH_TIMEOUT(!undo->isEnabled(), 30000);
        QVERIFY(clickNav("text"));
        QTRY_COMPARE_WITH_TIMEOUT(canvas->itemCount(), 1, 30000);
        auto* text = qobject_cast<CanvasText*>(canvas->items().first());
        QVERIFY(text);
        QTRY_VERIFY_WITH_TIMEOUT(text->isEditing(), 30000);
        type("Hi");
        QTRY_COMPARE_WITH_TIMEOUT(text->text(), QStringLiteral("Hi"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(undo->isEnabled(), 30000);
        QVERIFY(!redo->isEnabled());

        QVERIFY(click(undo));
        QTRY_VERIFY_WITH_TIMEOUT(!text->isEditing(), 30000);
        QVERIFY(text->text() != QStringLiteral("Hi"));
        QTRY_VERIFY_WITH_TIMEOUT(redo->isEnabled(), 30000);
        QVERIFY(undo->isEnabled());
        QVERIFY(click(undo));
        QCOMPARE(canvas->itemCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!undo->isEnabled(), 30000);
        QVERIFY(click(redo));
        QCOMPARE(canvas->itemCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(undo->isEnabled(), 30000);

        QVERIFY(clickNav("text"));
        QTRY_COMPARE_WITH_TIMEOUT(canvas->itemCount(), 2, 30000);
        QVERIFY(clickNav("shape"));
        QTRY_VERIFY_WITH_TIMEOUT(undo->isEnabled(), 30000);
        QVERIFY(click(undo));
        QTRY_COMPARE_WITH_TIMEOUT(canvas->itemCount(), 1, 30000);
    }

    // The side panel's collapse handle lies beside the vertical ruler,
    // never over its numbers; closed, the panel takes the handle with it
    // and the workspace, its rulers with it, moves up to the navigation.
    void theCollapseHandleLeavesTheRulerFree()
    {
        QQuickItem* handle = find("panelCollapseHandle");
        auto* left = find<CanvasRuler>("verticalRuler");
        auto* top = find<CanvasRuler>("horizontalRuler");
        QQuickItem* side = find("sidePanel");
        QVERIFY(handle && left && top && side);
        QTRY_VERIFY_WITH_TIMEOUT(handle->isVisible() && side->width() > 300, 30000);
        settle();
        const auto sceneRect = [](QQuickItem* item) {
            return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(item->width(), item->height()));
        };
        QVERIFY2(
            !sceneRect(handle).intersects(sceneRect(left)),
            qPrintable(
                QStringLiteral("handle at x %1, ruler at x %2").arg(sceneRect(handle).x()).arg(sceneRect(left).x())));
        QVERIFY(!sceneRect(handle).intersects(sceneRect(top)));
        QVERIFY(sceneRect(handle).left() >= sceneRect(side).right() - 0.5);
        QVERIFY(click(handle));
        QTRY_VERIFY_WITH_TIMEOUT(!handle->isVisible() && side->width() == 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(sceneRect(left).left(), sceneRect(side).right(), 30000);
    }

    // The "more" tab names the one hidden category that lists the selected
    // font; the first five categories are tabs.
    void theFontPopupsMoreTab()
    {
        QVERIFY(clickNav("text"));
        QVERIFY(click(shown("fontButton")));
        QVERIFY(shown("fontTab_5"));
        QVERIFY(!find("fontTab_6"));
        QQuickItem* more = shown("fontTabMore");
        QCOMPARE(more->property("text").toString(), QStringLiteral("更多"));
        QVERIFY(click(shown("fontCard_1_Mono")));
        QTRY_COMPARE_WITH_TIMEOUT(more->property("text").toString(), QStringLiteral("Cat 7"), 30000);
        QObject* popup = find<QObject>("fontPickerPopup");
        QVERIFY(popup);
        QCOMPARE(popup->property("width").toInt(), 300);
        QVERIFY(popup->property("opened").toBool());
    }

    void elementSearchField()
    {
        QVERIFY(clickNav("element"));
        QQuickItem* categories = shown("elementCategoryView");
        QVERIFY(categories);
        QQuickItem* field = shown("elementSearchField");
        QVERIFY(click(field));
        type("   ");
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(categories->isVisible());
        QCOMPARE(m_server.requests("GET", kElementSearch).size(), 0);

        m_server.route("GET", kElementSearch, FakeResponse::json(elementPage(1, 1, 2)));
        QVERIFY(click(field));
        type("cat");
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(!field->hasActiveFocus());
        QVERIFY(shown("elementSearchList"));
        QVERIFY(!categories->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests("GET", kElementSearch).size(), 1, 30000);
        QCOMPARE(m_server.requests("GET", kElementSearch).first().query.queryItemValue("name"), QStringLiteral("cat"));

        QVERIFY(click(shown("elementSearchClear")));
        QVERIFY(categories->isVisible());
        QCOMPARE(field->property("text").toString(), QString());
    }

    // A list whose content below the view is shorter than 1.5 view heights
    // asks for the next page at once, until it is long enough.
    void aShortListLoadsMoreAtOnce()
    {
        m_elementPages = 5;
        m_elementRecords = 30;
        QVERIFY(clickNav("element"));
        QQuickItem* list = shown("elementTab_5");
        QVERIFY(list);
        QObject* picker = qvariant_cast<QObject*>(sidePanelItem("elementPanel")->property("viewModel"));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("records").toList().size(), 60, 30000);
        QQuickItem* grid = list->findChild<QQuickItem*>("assetGrid");
        QVERIFY(grid);
        // The check runs on the next turn of the event loop.
        QCoreApplication::processEvents();
        const double below = grid->property("contentHeight").toDouble() - grid->height();
        QVERIFY2(below >= 1.5 * grid->height(), qPrintable(QString::number(below)));
        bool loadingMore = true;
        QVERIFY(QMetaObject::invokeMethod(picker, "categoryLoadingMore", Q_RETURN_ARG(bool, loadingMore),
                                          Q_ARG(QString, QStringLiteral("5"))));
        QVERIFY(!loadingMore);
        QCOMPARE(m_server.requests("GET", kElementPage).size(), 2);
    }

    // A failed download shows the window's error toast on the canvas
    // workspace, at 8 % of its height (centred on the workspace less the
    // right panel).
    void theToastAnchorsOnTheWorkspace()
    {
        QVERIFY(clickNav("shape"));
        QVERIFY(click(shown("assetCard_2")));
        QObject* toast = m_window->property("toast").value<QObject*>();
        QVERIFY(toast);
        QTRY_VERIFY_WITH_TIMEOUT(toast->property("opened").toBool(), 30000);
        QVERIFY(toast->property("message").toString().contains(QStringLiteral("加载失败")));
        QCOMPARE(toast->property("type").toString(), QStringLiteral("error"));
        QQuickItem* workspace = find("canvasWorkspace");
        QCOMPARE(qvariant_cast<QQuickItem*>(page()->property("canvasArea")), workspace);
        const QPointF origin = workspace->mapToScene(QPointF(0, 0));
        const double width = toast->property("width").toDouble();
        QVERIFY(qAbs(toast->property("y").toDouble() - (origin.y() + workspace->height() * 0.08)) <= 1);
        QVERIFY(qAbs(toast->property("x").toDouble() - (origin.x() + (workspace->width() - 236 - width) / 2)) <= 1);
        QMetaObject::invokeMethod(toast, "close");
    }

    // The layout panel edits the selection: a single shape takes typed X,
    // width with its proportions locked and angle (one undo step each) and
    // flips; two shapes are aligned, moved, scaled and turned through
    // their common frame, the angle scrubbed on its label as one step.
    void layoutPanel()
    {
        CanvasPaper* canvas = paper();
        const double mm = canvas->pxPerMm();
        CanvasItem* shape = sizedShape(100, 100);
        canvas->selectItem(shape);
        QVERIFY(shown("layoutPropertyPanel"));
        QVERIFY(!find("textPropertyPanel")->isVisible());

        QVERIFY(enter("layoutX", "20"));
        QVERIFY(near(shape->ix(), 20 * mm));
        QVERIFY(enter("layoutY", "12.5"));
        QVERIFY(near(shape->iy(), 12.5 * mm));

        QQuickItem* lock = shown("layoutAspectLock");
        const bool wasLocked = shape->aspectRatioLocked();
        QVERIFY(click(lock));
        QCOMPARE(shape->aspectRatioLocked(), !wasLocked);
        QVERIFY(click(lock));
        QVERIFY(shape->aspectRatioLocked());
        const double w = shape->iw();
        const double h = shape->ih();
        QVERIFY(enter("layoutWidth", "30"));
        QVERIFY(near(shape->iw(), 30 * mm));
        QVERIFY(near(shape->ih(), h * 30 * mm / w));

        QVERIFY(enter("layoutRotation", "30"));
        QVERIFY(near(shape->irot(), 30));
        QCOMPARE(shown("layoutRotation")->findChild<QQuickItem*>("input")->property("text").toString(),
                 QStringLiteral("30.0"));
        canvas->undo();
        QVERIFY(near(shape->irot(), 0));
        QVERIFY(near(shape->iw(), 30 * mm));
        // The field shows the value it went back to.
        QCOMPARE(shown("layoutRotation")->findChild<QQuickItem*>("input")->property("text").toString(),
                 QStringLiteral("0.0"));

        QVERIFY(enter("layoutHeight", "10"));
        QVERIFY(near(shape->ih(), 10 * mm));
        QVERIFY(near(shape->iw(), 30 * mm * 10 * mm / (h * 30 * mm / w)));

        QVERIFY(press("flipHorizontal"));
        QCOMPARE(shape->flip(), 1);
        QVERIFY(press("flipVertical"));
        QCOMPARE(shape->flip(), 3);

        // One shape goes to the printable area's left edge.
        QVERIFY(press("align_left"));
        QVERIFY(near(shape->ix(), canvas->bleedLeftMm() * mm));

        // A locked item takes no edits.
        shape->setLocked(true);
        settle();
        QVERIFY(!shown("layoutX")->findChild<QQuickItem*>(QStringLiteral("input"))->isEnabled());
        QVERIFY(!find("flipHorizontal")->isEnabled());
        shape->setLocked(false);

        // Two shapes: aligned on their common frame.
        CanvasItem* first = sizedShape(150, 120);
        CanvasItem* second = sizedShape(400, 300);
        QVERIFY(first && second);
        second->setIw(200);
        second->setIh(90);
        canvas->selectItem(first);
        canvas->addItemToSelection(second);
        QCOMPARE(canvas->property("selectionKind").toInt(), 2);
        QVERIFY(!find("layoutAspectLock")->isVisible());
        const double left = qMin(first->ix(), second->ix());
        QVERIFY(press("align_left"));
        QVERIFY(near(first->ix(), left));
        QVERIFY(near(second->ix(), left));
        const double right = qMax(first->ix() + first->iw(), second->ix() + second->iw());
        QVERIFY(press("align_right"));
        QVERIFY(near(first->ix() + first->iw(), right));
        QVERIFY(near(second->ix() + second->iw(), right));
        QVERIFY(press("align_hCenter"));
        QVERIFY(near(first->ix() + first->iw() / 2, second->ix() + second->iw() / 2));
        const double top = qMin(first->iy(), second->iy());
        QVERIFY(press("align_top"));
        QVERIFY(near(first->iy(), top));
        QVERIFY(near(second->iy(), top));
        const double bottom = qMax(first->iy() + first->ih(), second->iy() + second->ih());
        QVERIFY(press("align_bottom"));
        QVERIFY(near(first->iy() + first->ih(), bottom));
        QVERIFY(near(second->iy() + second->ih(), bottom));
        QVERIFY(press("align_vCenter"));
        QVERIFY(near(first->iy() + first->ih() / 2, second->iy() + second->ih() / 2));

        // X moves the frame, both keep their places in it.
        const double gapX = second->ix() - first->ix();
        const double gapY = second->iy() - first->iy();
        QVERIFY(enter("layoutX", "10"));
        QVERIFY(near(canvas->outerSelectionVisualRect().x(), 10 * mm));
        QVERIFY(near(qMin(first->ix(), second->ix()), 10 * mm));
        QVERIFY(near(second->ix() - first->ix(), gapX));
        QVERIFY(near(second->iy() - first->iy(), gapY));

        // Width scales the frame uniformly.
        const QRectF frame = canvas->outerSelectionFrameRect();
        const QByteArray doubled = QByteArray::number(2 * frame.width() / mm, 'f', 1);
        QVERIFY(enter("layoutWidth", doubled.constData()));
        const QRectF scaled = canvas->outerSelectionFrameRect();
        QVERIFY(qAbs(scaled.width() - doubled.toDouble() * mm) < 1e-6);
        QVERIFY(qAbs(scaled.height() / frame.height() - scaled.width() / frame.width()) < 1e-6);

        // Scrubbing the angle's label turns the frame while the paper
        // reports a drag, and the whole scrub is one undo step.
        QQuickItem* scrub = shown("layoutRotation")->findChild<QQuickItem*>(QStringLiteral("scrubArea"));
        QVERIFY(scrub && scrub->isEnabled());
        const double firstWidth = first->iw();
        const double secondWidth = second->iw();
        const QPoint start = scrub->mapToScene(QPointF(scrub->width() / 2, scrub->height() / 2)).toPoint();
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, start);
        for (int dx = 5; dx <= 30; dx += 5)
            QTest::mouseMove(m_window, start + QPoint(dx, 0));
        QVERIFY(canvas->dragging());
        QVERIFY(near(canvas->outerSelectionRotation(), 30));
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 0));
        QVERIFY(!canvas->dragging());
        QVERIFY(near(first->irot(), 30));
        QVERIFY(near(second->irot(), 30));
        canvas->undo();
        QVERIFY(near(first->irot(), 0));
        QVERIFY(near(second->irot(), 0));
        QVERIFY(near(first->iw(), firstWidth));
        QVERIFY(near(second->iw(), secondWidth));
    }

    // The text panel styles the text: bold, italic, underline, size,
    // spacing and a colour from the pop-up, which becomes the most recent
    // one of the history; an added text's colour is in the history at
    // once. Two selected texts take a change together.
    void textPanel()
    {
        CanvasPaper* canvas = paper();
        QVERIFY(clickNav("text"));
        auto* text = qobject_cast<CanvasText*>(canvas->items().last());
        QVERIFY(text);
        QVERIFY(shown("textPropertyPanel"));
        QVERIFY(shown("layoutPropertyPanel"));
        bool known = false;
        QMetaObject::invokeMethod(colorHistory(), "contains", Q_RETURN_ARG(bool, known), Q_ARG(QColor, text->color()));
        QVERIFY(known);

        QVERIFY(press("textBold"));
        QVERIFY(text->bold());
        QVERIFY(press("textItalic"));
        QVERIFY(text->italic());
        QVERIFY(press("textUnderline"));
        QVERIFY(text->underline());
        QVERIFY(press("textBold"));
        QVERIFY(!text->bold());
        QVERIFY(enter("textFontSize", "48"));
        QCOMPARE(text->fontSize(), 48);
        QVERIFY(enter("textLetterSpacing", "0.5"));
        QVERIFY(near(text->letterSpacing(), 0.5));

        QObject* popup = find<QObject>("textColorPopup");
        QVERIFY(popup);
        QVERIFY(press("textColorButton"));
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 30000);
        QVERIFY(press("paletteColor_2"));
        QCOMPARE(text->color(), QColor("#e85d5d"));
        QTRY_VERIFY_WITH_TIMEOUT(!popup->property("opened").toBool(), 30000);
        QCOMPARE(recentColor(0), QColor("#e85d5d"));

        // Two texts, the second one leading: bold and a colour go to both.
        QVERIFY(clickNav("text"));
        auto* other = qobject_cast<CanvasText*>(canvas->items().last());
        QVERIFY(other && other != text);
        canvas->selectItem(other);
        canvas->addItemToSelection(text);
        QCOMPARE(canvas->property("selectionKind").toInt(), 2);
        QVERIFY(press("textBold"));
        QVERIFY(other->bold());
        QVERIFY(text->bold());
        QVERIFY(press("textColorButton"));
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), 30000);
        // The recent colours show the one picked before.
        QQuickItem* recent = shown("recentColor_0");
        QVERIFY(recent);
        QCOMPARE(recent->property("color").value<QColor>(), QColor("#e85d5d"));
        QVERIFY(press("paletteColor_7"));
        QCOMPARE(other->color(), QColor("#4a90e2"));
        QCOMPARE(text->color(), QColor("#4a90e2"));
        QCOMPARE(recentColor(0), QColor("#4a90e2"));
        QCOMPARE(recentColor(1), QColor("#e85d5d"));
    }

    // Upload: a chosen picture is imported and placed; its history entry is
    // placed again by a click and deleted after the confirmation.
    void uploadPanel()
    {
        QDir folder(UploadImageManager::uploadDirPath());
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        QTemporaryDir sources;
        const QString source = QDir(sources.path()).filePath("holiday.png");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(source));

        QVERIFY(clickNav("upload"));
        QQuickItem* upload = sidePanelItem("uploadPanel");
        QVERIFY(upload);
        QQmlEngine* engine = qmlEngine(upload);
        // The file dialog answers with the picture.
        const QJSValue chooser = engine->evaluate(QStringLiteral("(function(start, done) { done([\"%1\"], \"\") })")
                                                      .arg(QUrl::fromLocalFile(source).toString()));
        QVERIFY(upload->setProperty("chooseFiles", QVariant::fromValue(chooser)));
        QVERIFY(click(shown("uploadButton")));
        QTRY_COMPARE_WITH_TIMEOUT(paper()->itemCount(), 1, 30000);
        QVERIFY(qobject_cast<CanvasImage*>(paper()->items().last()));
        // The window's loading mask covered the import and goes after it.
        QQuickItem* mask = find("loadingMask");
        QVERIFY(mask);
        QTRY_VERIFY_WITH_TIMEOUT(!mask->isVisible(), 30000);
        QCOMPARE(UploadImageManager::instance()->lastBrowseFolder(), QUrl::fromLocalFile(sources.path()));

        QObject* history = qvariant_cast<QObject*>(upload->property("history"));
        QTRY_COMPARE_WITH_TIMEOUT(history->property("count").toInt(), 1, 30000);
        const QStringList stored = folder.entryList(QDir::Files);
        QCOMPARE(stored.size(), 1);
        QQuickItem* entry = shown(QStringLiteral("uploadEntry_") + stored.first());
        QVERIFY(entry);
        QVERIFY(click(entry));
        QCOMPARE(paper()->itemCount(), 2);

        QQuickItem* remove = find(QStringLiteral("uploadDelete_") + stored.first());
        QVERIFY(remove);
        QTest::mouseMove(m_window, entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(remove->isVisible(), 30000);
        QVERIFY(click(remove));
        QObject* confirm = qvariant_cast<QObject*>(upload->property("confirmDialog"));
        QTRY_VERIFY_WITH_TIMEOUT(confirm->property("opened").toBool(), 30000);
        QVERIFY(click(shown("confirmAccept")));
        QTRY_COMPARE_WITH_TIMEOUT(history->property("count").toInt(), 0, 30000);
        QVERIFY(folder.entryList(QDir::Files).isEmpty());
        QObject* toast = m_window->property("toast").value<QObject*>();
        QTRY_VERIFY_WITH_TIMEOUT(toast->property("opened").toBool(), 30000);
        QCOMPARE(toast->property("message").toString(), QStringLiteral("删除成功"));
        QCOMPARE(toast->property("type").toString(), QStringLiteral("success"));
        QMetaObject::invokeMethod(toast, "close");
    }

    // Save asks for a file the first time (the injected picker), writes the
    // label there and names the tab after it; the next save (the bar's
    // button) writes the same file without asking. Open loads the file into
    // a new tab while the selected paper holds work, into the selected paper
    // while it is empty; a broken file and an unwritable place say so.
    void savingAndOpeningLabelFiles()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("summer label.json");
        CanvasItem* text = paper()->createText(120, 80);
        QVERIFY(qobject_cast<CanvasText*>(text));
        static_cast<CanvasText*>(text)->setText(QStringLiteral("Cool summer"));
        QVERIFY(qobject_cast<CanvasShape*>(paper()->createShape(CanvasShape::Ellipse, 300, 200)));

        QVERIFY(injectPicker("chooseSaveFile", QUrl::fromLocalFile(path).toString()));
        QVERIFY(fileMenu("fileMenuSave"));
        QVERIFY(toastSays(QStringLiteral("保存成功"), QStringLiteral("success")));
        QCOMPARE(pickerCalls(), 1);
        QCOMPARE(paper()->currentFile(), path);
        QCOMPARE(tabTitle(currentTab()), QStringLiteral("summer label"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QJsonObject label = QJsonDocument::fromJson(saved.readAll()).object();
        saved.close();
        QVERIFY(!label.isEmpty());
        QCOMPARE(label.value("labelWidth").toDouble(), paper()->paperWmm());

        // The next save goes to the tab's file.
        const QString elsewhere = QDir(dir.path()).filePath("elsewhere.json");
        QVERIFY(injectPicker("chooseSaveFile", QUrl::fromLocalFile(elsewhere).toString()));
        QVERIFY(qobject_cast<CanvasShape*>(paper()->createShape(CanvasShape::Rect, 200, 300)));
        QVERIFY(click(shown("saveButton")));
        QVERIFY(toastSays(QStringLiteral("保存成功"), QStringLiteral("success")));
        QCOMPARE(pickerCalls(), 0);
        QVERIFY(!QFile::exists(elsewhere));

        // Opened while this paper holds work: a new tab with the three items.
        CanvasPaper* first = paper();
        const int before = tabCount();
        QVERIFY(injectPicker("chooseOpenFile", QUrl::fromLocalFile(path).toString()));
        QVERIFY(fileMenu("fileMenuOpen"));
        QVERIFY(toastSays(QStringLiteral("打开成功"), QStringLiteral("success")));
        QCOMPARE(tabCount(), before + 1);
        QCOMPARE(currentTab(), before);
        QVERIFY(paper() != first);
        QCOMPARE(first->itemCount(), 3);
        QCOMPARE(paper()->itemCount(), 3);
        QCOMPARE(paper()->currentFile(), path);
        QCOMPARE(tabTitle(currentTab()), QStringLiteral("summer label"));
        QStringList texts;
        int shapes = 0;
        for (CanvasItem* item : paper()->items()) {
            if (auto* t = qobject_cast<CanvasText*>(item))
                texts << t->text();
            shapes += qobject_cast<CanvasShape*>(item) ? 1 : 0;
        }
        QCOMPARE(texts, QStringList{QStringLiteral("Cool summer")});
        QCOMPARE(shapes, 2);
        // An opened label has nothing to undo: the button is off, and Undo
        // (its shortcut) leaves the label whole.
        QVERIFY(!shown("undoButton")->isEnabled());
        QVERIFY(!paper()->canUndo());
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paper()->itemCount(), 3);
        QVERIFY(!paper()->hasUnsavedChanges());

        // Opened on an empty paper without a file: into that paper.
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("empty")));
        CanvasPaper* empty = paper();
        QCOMPARE(empty->itemCount(), 0);
        const int tabsNow = tabCount();
        QVERIFY(injectPicker("chooseOpenFile", QUrl::fromLocalFile(path).toString()));
        QVERIFY(fileMenu("fileMenuOpen"));
        QVERIFY(toastSays(QStringLiteral("打开成功"), QStringLiteral("success")));
        QCOMPARE(tabCount(), tabsNow);
        QCOMPARE(paper(), empty);
        QCOMPARE(empty->itemCount(), 3);

        // A broken file leaves the paper as it was.
        const QString broken = QDir(dir.path()).filePath("broken.json");
        QFile junk(broken);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a label");
        junk.close();
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("broken")));
        CanvasPaper* untouched = paper();
        const int tabsBefore = tabCount();
        QVERIFY(injectPicker("chooseOpenFile", QUrl::fromLocalFile(broken).toString()));
        QVERIFY(fileMenu("fileMenuOpen"));
        QVERIFY(toastSays(QStringLiteral("打开失败"), QStringLiteral("error")));
        QCOMPARE(paper(), untouched);
        QCOMPARE(tabCount(), tabsBefore);
        QCOMPARE(untouched->itemCount(), 0);
        QVERIFY(untouched->currentFile().isEmpty());
        // Nor is a tab left behind for it beside a paper that holds work.
        QVERIFY(qobject_cast<CanvasShape*>(untouched->createShape(CanvasShape::Rect, 100, 100)));
        QVERIFY(fileMenu("fileMenuOpen"));
        QVERIFY(toastSays(QStringLiteral("打开失败"), QStringLiteral("error")));
        QCOMPARE(tabCount(), tabsBefore);
        QCOMPARE(paper(), untouched);
        QCOMPARE(untouched->itemCount(), 1);

        // A place that cannot be written: the paper keeps no file.
        const QString unwritable = QDir(dir.path()).filePath("no such folder/label.json");
        QVERIFY(injectPicker("chooseSaveFile", QUrl::fromLocalFile(unwritable).toString()));
        QVERIFY(click(shown("saveButton")));
        QVERIFY(toastSays(QStringLiteral("保存失败"), QStringLiteral("error")));
        QCOMPARE(pickerCalls(), 1);
        QVERIFY(untouched->currentFile().isEmpty());
        QVERIFY(!QFile::exists(unwritable));
    }

    // New opens an empty canvas in a new, selected tab (none past the tab
    // limit, which it names); close closes the selected tab.
    void newAndCloseFromTheFileMenu()
    {
        CanvasPaper* first = paper();
        QVERIFY(qobject_cast<CanvasShape*>(first->createShape(CanvasShape::Rect, 100, 100)));
        const int before = tabCount();
        QVERIFY(fileMenu("fileMenuNew"));
        QTRY_COMPARE_WITH_TIMEOUT(tabCount(), before + 1, 30000);
        QCOMPARE(currentTab(), before);
        QVERIFY(paper() != first);
        QCOMPARE(paper()->itemCount(), 0);
        QCOMPARE(first->itemCount(), 1);

        QPointer<QQuickItem> closing = page();
        QVERIFY(fileMenu("fileMenuClose"));
        QTRY_COMPARE_WITH_TIMEOUT(tabCount(), before, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(closing.isNull(), 30000);
        QCOMPARE(currentTab(), before - 1);
        QCOMPARE(paper(), first);

        // At the limit no tab is added.
        const int limit = m_titleBar->property("maxCanvasTabs").toInt();
        while (tabCount() < limit)
            QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("more")));
        QCOMPARE(tabCount(), limit);
        QVERIFY(fileMenu("fileMenuNew"));
        QVERIFY(toastSays(QStringLiteral("最多只能打开%1个画布").arg(limit), QStringLiteral("error")));
        QCOMPARE(tabCount(), limit);
    }

    // Make says that sending a job needs the machine connection and leaves
    // the paper as it is.
    void makeSaysTheMachineConnectionIsMissing()
    {
        QVERIFY(qobject_cast<CanvasShape*>(paper()->createShape(CanvasShape::Rect, 100, 100)));
        const int tabsBefore = tabCount();
        QVERIFY(click(shown("makeButton")));
        QVERIFY(toastSays(QStringLiteral("从此编辑器发送制作任务需要连接 Z5 机器，当前版本不提供该连接"),
                          QStringLiteral("error")));
        QCOMPARE(paper()->itemCount(), 1);
        QCOMPARE(tabCount(), tabsBefore);
    }

    // The rulers lie along the top and left edges of the workspace, count
    // from the paper's top-left corner in screen pixels of the current zoom,
    // and follow the zoom, the scroll place and the selection.
    void rulersFollowThePaper()
    {
        CanvasPaper* canvas = paper();
        auto* top = find<CanvasRuler>("horizontalRuler");
        auto* left = find<CanvasRuler>("verticalRuler");
        QQuickItem* workspace = find("canvasWorkspace");
        QVERIFY(top && left && workspace);
        QVERIFY(top->isVisible() && left->isVisible());
        QCOMPARE(top->orientation(), Qt::Horizontal);
        QCOMPARE(left->orientation(), Qt::Vertical);
        QCOMPARE(top->height(), 20.0);
        QCOMPARE(left->width(), 20.0);
        QCOMPARE(top->mapToItem(workspace, QPointF(0, 0)), QPointF(20, 0));
        QCOMPARE(left->mapToItem(workspace, QPointF(0, 0)), QPointF(0, 20));
        QCOMPARE(top->x() + top->width(), workspace->width());
        QCOMPARE(left->y() + left->height(), workspace->height());

        // The ruler's zero lies on the paper's corner, its scale is the
        // paper's on screen, and 10 mm on the paper is the number 10.
        const auto rulersMatchThePaper = [&] {
            const QPointF corner = canvas->mapToScene(QPointF(0, 0));
            const double scale = canvas->pxPerMm() * canvas->zoom();
            return qAbs(top->pxPerMm() - scale) < 1e-9 && qAbs(left->pxPerMm() - scale) < 1e-9
                   && qAbs(top->mapToScene(QPointF(top->offset(), 0)).x() - corner.x()) < 1e-6
                   && qAbs(left->mapToScene(QPointF(0, left->offset())).y() - corner.y()) < 1e-6;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rulersMatchThePaper(), 30000);
        // Every number stands where its millimetre lies on the paper.
        const auto numbersMatchThePaper = [&] {
            int numbers = 0;
            for (CanvasRuler* ruler : {top, left}) {
                for (const CanvasRuler::Tick& tick : ruler->ticks()) {
                    if (tick.label.isEmpty())
                        continue;
                    QString label = tick.label;
                    const double mm = label.replace(QChar(0x2212), QLatin1Char('-')).toDouble();
                    const QPointF onPaper = canvas->mapToScene(QPointF(mm, mm) * canvas->pxPerMm());
                    const QPointF onRuler = ruler == top ? ruler->mapToScene(QPointF(tick.position, 0))
                                                         : ruler->mapToScene(QPointF(0, tick.position));
                    if (ruler == top ? qAbs(onPaper.x() - onRuler.x()) > 1e-6 : qAbs(onPaper.y() - onRuler.y()) > 1e-6)
                        return -1;
                    ++numbers;
                }
            }
            return numbers;
        };
        QVERIFY(numbersMatchThePaper() > 4);

        // A zoom the user chooses: the scale doubles, the zero stays on the corner.
        const double fitted = canvas->zoom();
        canvas->setAutoFit(false);
        canvas->setZoom(fitted * 3);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(top->pxPerMm() - canvas->pxPerMm() * fitted * 3) < 1e-9, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(rulersMatchThePaper(), 30000);
        QVERIFY(numbersMatchThePaper() > 4);

        // Scrolling the view moves the zero with the paper.
        auto* view = find<QQuickItem>("canvasFlickable");
        QVERIFY(view);
        QVERIFY(view->property("contentWidth").toDouble() > view->width());
        QVERIFY(view->property("contentHeight").toDouble() > view->height());
        const double offsetX = top->offset();
        const double offsetY = left->offset();
        view->setProperty("contentX", 120);
        view->setProperty("contentY", 70);
        QTRY_COMPARE_WITH_TIMEOUT(top->offset(), offsetX - 120, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(left->offset(), offsetY - 70, 30000);
        QVERIFY(rulersMatchThePaper());
        QVERIFY(numbersMatchThePaper() > 4);

        // The selection's extent is highlighted, in millimetres.
        QVERIFY(!top->highlightVisible());
        CanvasItem* shape = canvas->createShape(CanvasShape::Rect);
        QVERIFY(shape);
        canvas->selectItem(shape);
        QTRY_VERIFY_WITH_TIMEOUT(top->highlightVisible() && left->highlightVisible(), 30000);
        QCOMPARE(top->highlightPos(), shape->ix() / canvas->pxPerMm());
        QCOMPARE(top->highlightSize(), shape->width() / canvas->pxPerMm());
        QCOMPARE(left->highlightPos(), shape->iy() / canvas->pxPerMm());
        QCOMPARE(left->highlightSize(), shape->height() / canvas->pxPerMm());
        canvas->clearSelection();
        QTRY_VERIFY_WITH_TIMEOUT(!top->highlightVisible(), 30000);
        canvas->setAutoFit(true);
    }

    // Picture files dropped on the canvas go into the picture library and
    // onto the paper, the first centred on the drop point; a file that is
    // no picture is refused with a toast.
    void droppingPicturesOntoTheCanvas()
    {
        QTemporaryDir sources;
        const QString picture = QDir(sources.path()).filePath("dropped.png");
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        QVERIFY(image.save(picture));
        const QString notes = QDir(sources.path()).filePath("notes.txt");
        QFile text(notes);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();

        CanvasPaper* canvas = paper();
        QSignalSpy failed(canvas, &CanvasPaper::imageImportFailed);
        QSignalSpy finished(canvas, &CanvasPaper::externalImageImportFinished);
        const QPointF dropPaper(canvas->paperW() / 3, canvas->paperH() / 3);
        const QPoint dropScene = canvas->mapToScene(dropPaper).toPoint();
        const QPointF expected = canvas->mapFromScene(QPointF(dropScene));

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(notes)});
        QDragEnterEvent enter(dropScene, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(dropScene, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &move);
        QDropEvent drop(dropScene, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &drop);

        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(canvas->itemCount(), 1);
        auto* placed = qobject_cast<CanvasImage*>(canvas->items().last());
        QVERIFY(placed);
        QCOMPARE(placed->ix() + placed->width() / 2, expected.x());
        QCOMPARE(placed->iy() + placed->height() / 2, expected.y());
        QCOMPARE(failed.count(), 1);
        // The picture is in the library under its content's name.
        const QStringList stored = QDir(UploadImageManager::uploadDirPath()).entryList({"*_dropped.png"}, QDir::Files);
        QVERIFY(!stored.isEmpty());
        QObject* toast = m_window->property("toast").value<QObject*>();
        QTRY_VERIFY_WITH_TIMEOUT(toast->property("opened").toBool(), 30000);
        QCOMPARE(toast->property("type").toString(), QStringLiteral("error"));
        QMetaObject::invokeMethod(toast, "close");
        QTRY_VERIFY_WITH_TIMEOUT(!find("loadingMask")->isVisible(), 30000);

        // Something that carries no files is not taken.
        QMimeData plain;
        plain.setText("words");
        QDragEnterEvent refused(dropScene, Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &refused);
        QVERIFY(!refused.isAccepted());
        QCOMPARE(canvas->itemCount(), 1);
    }

    // A right click opens the editing menu; its entries run the editing
    // actions: cut a shape, paste it where the blank paper was clicked,
    // then delete it from the menu of its own right click.
    void theContextMenuRunsTheEditingActions()
    {
        CanvasPaper* canvas = paper();
        CanvasItem* shape = canvas->createShape(CanvasShape::Ellipse);
        QVERIFY(shape);
        QCOMPARE(canvas->selectedItem(), shape);
        auto* menu = page()->findChild<QObject*>("canvasContextMenu");
        QVERIFY(menu);
        const auto rightClick = [&](const QPointF& paperPoint) {
            QTest::mouseClick(m_window, Qt::RightButton, Qt::NoModifier, canvas->mapToScene(paperPoint).toPoint());
        };
        const auto choose = [&](const char* entry) {
            QQuickItem* item = nullptr;
            if (!testsupport::waitUntil([&] {
                    item = find(QString::fromLatin1(entry));
                    return menu->property("opened").toBool() && item && item->isVisible() && item->isEnabled();
                }))
                return false;
            return click(item);
        };

        QSignalSpy asked(canvas, &CanvasPaper::contextMenuRequested);
        // On blank paper with nothing to paste no menu opens (it would only
        // offer greyed entries); the selection goes.
        QGuiApplication::clipboard()->clear();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->hasClipboardData(), 30000);
        rightClick(QPointF(canvas->paperW() / 4, canvas->paperH() / 4));
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 30000);
        QCOMPARE(asked.first().at(2).toBool(), false);
        QVERIFY(!menu->property("opened").toBool());
        QVERIFY(!canvas->selectedItem());
        canvas->selectItem(shape);
        rightClick(QPointF(shape->ix() + shape->width() / 2, shape->iy() + shape->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(menu->property("opened").toBool(), 30000);
        // With a selection every entry but Paste and Ungroup is offered.
        QVERIFY(find("canvasMenuCopy")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!find("canvasMenuUngroup")->isEnabled(), 30000);
        QVERIFY(choose("canvasMenuCut"));
        QCOMPARE(canvas->itemCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!menu->property("opened").toBool(), 30000);

        const QPointF blank(canvas->paperW() / 4, canvas->paperH() / 4);
        rightClick(blank);
        QTRY_VERIFY_WITH_TIMEOUT(menu->property("opened").toBool(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!find("canvasMenuDelete")->isEnabled(), 30000);
        QVERIFY(choose("canvasMenuPaste"));
        QCOMPARE(canvas->itemCount(), 1);
        CanvasItem* pasted = canvas->items().last();
        QCOMPARE(qobject_cast<CanvasShape*>(pasted)->shapeType(), int(CanvasShape::Ellipse));
        const QPointF clicked = canvas->mapFromScene(QPointF(canvas->mapToScene(blank).toPoint()));
        QCOMPARE(pasted->ix() + pasted->width() / 2, clicked.x());
        QCOMPARE(pasted->iy() + pasted->height() / 2, clicked.y());
        QTRY_VERIFY_WITH_TIMEOUT(!menu->property("opened").toBool(), 30000);

        rightClick(QPointF(pasted->ix() + pasted->width() / 2, pasted->iy() + pasted->height() / 2));
        QVERIFY(choose("canvasMenuDelete"));
        QCOMPARE(canvas->itemCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!menu->property("opened").toBool(), 30000);
    }

    // Closing the window with unsaved work asks first (Save, Don't save,
    // Cancel), over everything and taking clicks. Cancel keeps it all open;
    // Save goes through the canvas's save and its file picker, and a picker
    // given up keeps the window open; Don't save lets it close. With several
    // canvases each one with unsaved work is asked about, shown.
    void closingTheWindowAsksAboutUnsavedWork()
    {
        QSignalSpy approved(m_window, SIGNAL(closeApproved()));
        QVERIFY(qobject_cast<CanvasShape*>(paper()->createShape(CanvasShape::Rect, 100, 100)));
        QVERIFY(clickWindowClose());
        QVERIFY(asks(QStringLiteral("关闭 Dorvik？")));
        QCOMPARE(question()->property("text").toString(), QStringLiteral("画布“test”有未保存的更改。关闭前要保存吗？"));
        QVERIFY(answer("unsavedCancel"));
        QVERIFY(m_window->isVisible());
        QCOMPARE(approved.count(), 0);
        QCOMPARE(paper()->itemCount(), 1);

        // Save with the picker given up: still open, nothing written.
        QVERIFY(injectPicker("chooseSaveFile", QString()));
        QVERIFY(clickWindowClose());
        QVERIFY(asks(QStringLiteral("关闭 Dorvik？")));
        QVERIFY(answer("unsavedSave"));
        QCOMPARE(pickerCalls(), 1);
        QVERIFY(m_window->isVisible());
        QCOMPARE(approved.count(), 0);
        QVERIFY(paper()->currentFile().isEmpty());

        // Save to a file: written, then the window closes.
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("closing.json"));
        QVERIFY(injectPicker("chooseSaveFile", QUrl::fromLocalFile(path).toString()));
        QVERIFY(clickWindowClose());
        QVERIFY(asks(QStringLiteral("关闭 Dorvik？")));
        QVERIFY(answer("unsavedSave"));
        QTRY_COMPARE_WITH_TIMEOUT(approved.count(), 1, 30000);
        QVERIFY(!m_window->isVisible());
        CanvasPaper reread;
        QVERIFY(reread.loadFromFile(path));
        QCOMPARE(reread.itemCount(), 1);
        reopenWindow();

        // Saved: a close asks nothing.
        QVERIFY(clickWindowClose());
        QTRY_COMPARE_WITH_TIMEOUT(approved.count(), 2, 30000);
        QVERIFY(!question()->property("opened").toBool());
        reopenWindow();

        // Two canvases with work: the first asked about is shown; Don't save
        // goes on to the second, shown in turn; Cancel there keeps both.
        CanvasPaper* first = paper();
        first->createShape(CanvasShape::Ellipse, 200, 200);
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("second")));
        CanvasPaper* second = paper();
        QVERIFY(second != first);
        second->createShape(CanvasShape::Rect, 100, 100);
        QCOMPARE(currentTab(), 1);
        QVERIFY(clickWindowClose());
        QVERIFY(asks(QStringLiteral("关闭 Dorvik？")));
        QCOMPARE(currentTab(), 0);
        // The first canvas took the name of the file it was saved to.
        QVERIFY(question()->property("text").toString().contains(QStringLiteral("closing")));
        QVERIFY(answer("unsavedDiscard"));
        QVERIFY(asks(QStringLiteral("关闭 Dorvik？")));
        QCOMPARE(currentTab(), 1);
        QVERIFY(question()->property("text").toString().contains(QStringLiteral("second")));
        QVERIFY(answer("unsavedCancel"));
        QCOMPARE(approved.count(), 2);
        QCOMPARE(tabCount(), 2);
        QCOMPARE(first->itemCount(), 2);
        QCOMPARE(second->itemCount(), 1);
        // Don't save to both: the window closes.
        QVERIFY(clickWindowClose());
        QVERIFY(asks(QStringLiteral("关闭 Dorvik？")));
        QVERIFY(answer("unsavedDiscard"));
        QVERIFY(asks(QStringLiteral("关闭 Dorvik？")));
        QVERIFY(answer("unsavedDiscard"));
        QTRY_COMPARE_WITH_TIMEOUT(approved.count(), 3, 30000);
        reopenWindow();
    }

    // A tab's close button and the file menu's Close ask the same question
    // about that canvas; Cancel keeps the tab, Don't save closes it, Save
    // writes the file first; a canvas without unsaved work closes at once.
    void closingATabAsksAboutUnsavedWork()
    {
        CanvasPaper* work = paper();
        work->createShape(CanvasShape::Rect, 100, 100);
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("empty")));
        QCOMPARE(currentTab(), 1);
        QVERIFY(clickTabClose(0));
        QVERIFY(asks(QStringLiteral("关闭画布？")));
        // The canvas asked about is the one shown.
        QCOMPARE(currentTab(), 0);
        QVERIFY(answer("unsavedCancel"));
        QCOMPARE(tabCount(), 2);
        QCOMPARE(work->itemCount(), 1);

        QVERIFY(fileMenu("fileMenuClose"));
        QVERIFY(asks(QStringLiteral("关闭画布？")));
        QVERIFY(answer("unsavedDiscard"));
        QTRY_COMPARE_WITH_TIMEOUT(tabCount(), 1, 30000);
        QCOMPARE(tabTitle(0), QStringLiteral("empty"));

        // Save from the question writes the canvas, then the tab goes.
        CanvasPaper* saved = paper();
        saved->createShape(CanvasShape::Ellipse, 150, 150);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("tab.json"));
        QVERIFY(injectPicker("chooseSaveFile", QUrl::fromLocalFile(path).toString()));
        QVERIFY(clickTabClose(0));
        QVERIFY(asks(QStringLiteral("关闭画布？")));
        QVERIFY(answer("unsavedSave"));
        QTRY_COMPARE_WITH_TIMEOUT(tabCount(), 0, 30000);
        CanvasPaper reread;
        QVERIFY(reread.loadFromFile(path));
        QCOMPARE(reread.itemCount(), 1);

        // Nothing unsaved: closes without a question.
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("blank")));
        QVERIFY(clickTabClose(0));
        QTRY_COMPARE_WITH_TIMEOUT(tabCount(), 0, 30000);
        QVERIFY(!question()->property("opened").toBool());
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("test")));
    }

    // A machine of another family chosen in the settings restarts the
    // program, which closes every canvas: each one with unsaved work is
    // asked about first, over the settings. Cancel keeps the editor, its
    // canvases and the machine; Save writes the file, then the restart;
    // Don't save restarts; with nothing unsaved it restarts at once.
    void switchingTheMachineAsksAboutUnsavedWork()
    {
        int restarts = 0;
        Z5SettingController::restartForMachineSwitch() = [&restarts] { ++restarts; };
        Common::Instance()->setServerDeviceData({machineRecord("M760"), machineRecord("Z5")});
        Common::Instance()->seralizeRecentUsedMachine(QStringLiteral("Z5"));
        Z5SettingController* settings = m_engine->settingController();
        JxSetting* model = settings->settingModel();
        QSignalSpy shown(model, &JxSetting::setCurrentMachineFinished);
        const auto remembered = [] {
            QString code;
            Common::Instance()->deseralizeRecentUsedMachine(code);
            return code;
        };
        settings->open();
        // Whatever happens, the next test finds the editor as it was.
        const auto restore = qScopeGuard([settings] {
            settings->close();
            Z5SettingController::restartForMachineSwitch() = nullptr;
            Common::Instance()->seralizeRecentUsedMachine(QStringLiteral("Z5"));
        });

        CanvasPaper* work = paper();
        work->createShape(CanvasShape::Rect, 100, 100);
        emit model->setCurrentMachine(0);
        QVERIFY(asks(QStringLiteral("切换到 M760？")));
        QCOMPARE(question()->property("text").toString(),
                 QStringLiteral("切换机器会重新启动 Dorvik。画布“test”有未保存的更改。重新启动前要保存吗？"));
        QVERIFY(answer("unsavedCancel"));
        QCOMPARE(restarts, 0);
        QCOMPARE(remembered(), QStringLiteral("Z5"));
        QCOMPARE(shown.constLast().constFirst().toInt(), 1);  // the dialog shows Z5 again
        QVERIFY(settings->visible());
        QCOMPARE(work->itemCount(), 1);

        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("switch.json"));
        QVERIFY(injectPicker("chooseSaveFile", QUrl::fromLocalFile(path).toString()));
        emit model->setCurrentMachine(0);
        QVERIFY(asks(QStringLiteral("切换到 M760？")));
        QVERIFY(answer("unsavedSave"));
        QTRY_COMPARE_WITH_TIMEOUT(restarts, 1, 30000);
        QCOMPARE(remembered(), QStringLiteral("M760"));
        CanvasPaper reread;
        QVERIFY(reread.loadFromFile(path));
        QCOMPARE(reread.itemCount(), 1);

        Common::Instance()->seralizeRecentUsedMachine(QStringLiteral("Z5"));
        work->createShape(CanvasShape::Ellipse, 200, 200);
        emit model->setCurrentMachine(0);
        QVERIFY(asks(QStringLiteral("切换到 M760？")));
        QVERIFY(answer("unsavedDiscard"));
        QCOMPARE(restarts, 2);

        // Nothing unsaved: the restart comes without a question.
        QMetaObject::invokeMethod(m_titleBar, "closeTab", Q_ARG(QVariant, 0));
        QTRY_COMPARE_WITH_TIMEOUT(tabCount(), 0, 30000);
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("test")));
        Common::Instance()->seralizeRecentUsedMachine(QStringLiteral("Z5"));
        emit model->setCurrentMachine(0);
        QTRY_COMPARE_WITH_TIMEOUT(restarts, 3, 30000);
        QVERIFY(!question()->property("opened").toBool());
    }

    // Inches chosen in the settings reach the rulers and the layout fields
    // of every open canvas at once and of one opened later; a value typed
    // in inches is taken in inches.
    void theSettingsUnitReachesEveryCanvas()
    {
        CanvasPaper* first = paper();
        CanvasItem* shape = sizedShape(0, 0);
        first->selectItem(shape);
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("other")));
        CanvasPaper* second = paper();
        JxSetting* model = m_engine->settingController()->settingModel();
        emit model->setUnit(1);
        QCOMPARE(first->unitMode(), 1);
        QCOMPARE(second->unitMode(), 1);
        QCOMPARE(find<CanvasRuler>("horizontalRuler")->unitMode(), 1);
        QCOMPARE(find<CanvasRuler>("verticalRuler")->unitMode(), 1);
        QMetaObject::invokeMethod(m_titleBar, "addTab", Q_ARG(QVariant, QStringLiteral("later")));
        QCOMPARE(paper()->unitMode(), 1);

        QMetaObject::invokeMethod(m_titleBar, "selectTab", Q_ARG(QVariant, 0));
        QCOMPARE(paper(), first);
        first->selectItem(shape);
        QVERIFY(shown("layoutPropertyPanel"));
        QCOMPARE(shown("layoutUnit")->property("text").toString(), QStringLiteral("(英寸)"));
        // 120 paper pixels at 300 per inch: 0.40 in.
        QCOMPARE(shown("layoutWidth")->findChild<QQuickItem*>("input")->property("text").toString(),
                 QStringLiteral("0.40"));
        QVERIFY(enter("layoutWidth", "1"));
        QVERIFY(near(shape->iw(), 300));
        QVERIFY(enter("layoutX", "0.5"));
        QVERIFY(near(shape->ix(), 150));

        emit model->setUnit(0);
        QCOMPARE(first->unitMode(), 0);
        QCOMPARE(shown("layoutWidth")->findChild<QQuickItem*>("input")->property("text").toString(),
                 QStringLiteral("25.4"));
    }

    // The shape panel offers the five basic shapes; a click adds one to the
    // paper, selected.
    void basicShapesFromTheShapePanel()
    {
        CanvasPaper* canvas = paper();
        QVERIFY(clickNav("shape"));
        const QList<int> types{CanvasShape::Rect, CanvasShape::RoundedRect, CanvasShape::Ellipse, CanvasShape::Triangle,
                               CanvasShape::Line};
        for (int type : types) {
            const int before = canvas->itemCount();
            QVERIFY2(click(shown(QStringLiteral("basicShape_%1").arg(type))), qPrintable(QString::number(type)));
            QCOMPARE(canvas->itemCount(), before + 1);
            auto* shape = qobject_cast<CanvasShape*>(canvas->items().last());
            QVERIFY(shape);
            QCOMPARE(shape->shapeType(), type);
            QCOMPARE(canvas->selectedItem(), shape);
        }
        // The catalogue below still answers.
        QVERIFY(click(shown("assetCard_1")));
        QTRY_COMPARE_WITH_TIMEOUT(canvas->itemCount(), types.size() + 1, 30000);
        QVERIFY(qobject_cast<CanvasSvgShape*>(canvas->items().last()));
    }
};

DORVIK_TEST_MAIN(TestEditorPage)
#include "tst_editor_page.moc"
