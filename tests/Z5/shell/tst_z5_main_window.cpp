#include "SceneWindow.h"
#include "TestSupport.h"

#include "AppConstants.h"

#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "JxLanguageManager.h"
#include "Z5EditorEngine.h"
#include "Z5LanguageHelper.h"
#include "Z5SettingController.h"
#include "Z5WindowHelper.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>
#include <QTemporaryDir>
#include <QFileInfo>

#include <memory>

namespace {

QVariant call(QObject* object, const char* function, const QVariant& a = QVariant(), const QVariant& b = QVariant())
{
    QVariant result;
    bool invoked = false;
    if (!a.isValid())
        invoked = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
    else if (!b.isValid())
        invoked = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
    else
        invoked = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a),
                                            Q_ARG(QVariant, b));
    if (!invoked)
        qWarning("cannot call %s", function);
    return result;
}

// An item by object name, through the item tree (delegates of repeaters
// have no object parent).
QQuickItem* child(QQuickWindow* window, const char* name)
{
    return testsupport::findItem(window->contentItem(), QLatin1String(name));
}

QQuickItem* child(QQuickItem* root, const char* name)
{
    return testsupport::findItem(root, QLatin1String(name));
}

// Runs a script in the window document's scope.
QVariant evaluate(QObject* window, const QString& script)
{
    QQmlExpression expression(qmlContext(window), window, script);
    return expression.evaluate();
}

// The centre of an item in its window.
QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Whether the item and the items it lies in are visible.
bool shown(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (!at->isVisible() || at->opacity() <= 0)
            return false;
    return item->width() > 0 && item->height() > 0;
}

// The first shown item under the item whose text is the text (what a user
// reads on screen).
QQuickItem* shownText(QQuickItem* item, const QString& text)
{
    if (!item || !item->isVisible())
        return nullptr;
    const QVariant value = item->property("text");
    if (value.isValid() && value.toString() == text && shown(item))
        return item;
    for (QQuickItem* below : item->childItems())
        if (QQuickItem* found = shownText(below, text))
            return found;
    return nullptr;
}

QQuickItem* shownText(QQuickWindow* window, const QString& text)
{
    return shownText(window->contentItem(), text);
}

}  // namespace

// The QML editor's main window document in the running engine: the tabs of
// the title bar, its buttons, the toast, the loading mask and the settings
// overlay.
class TestZ5MainWindow : public QObject {
    Q_OBJECT
private:
    testsupport::FakeHttpServer m_server;
    std::unique_ptr<Z5EditorEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QObject* m_bar = nullptr;

    int tabCount() const { return m_bar->property("tabModel").value<QObject*>()->property("count").toInt(); }
    int currentTab() const { return m_bar->property("currentTabIndex").toInt(); }
    QList<int> recent() const
    {
        QList<int> ids;
        for (const QVariant& id : m_bar->property("recentTabOrder").toList())
            ids << id.toInt();
        return ids;
    }
    // The tabs' names, in order.
    QStringList titles() const
    {
        QObject* tabs = m_bar->property("tabModel").value<QObject*>();
        QStringList out;
        for (int i = 0; i < tabCount(); ++i) {
            QJSValue tab;
            QMetaObject::invokeMethod(tabs, "get", Q_RETURN_ARG(QJSValue, tab), Q_ARG(int, i));
            out << tab.property("title").toString();
        }
        return out;
    }
    // One tab "one", then a click on "+": two tabs. The button in `add`.
    bool oneTabAndAnAddedOne(QQuickItem** add = nullptr)
    {
        resetTabs();
        QQuickItem* button = child(m_window, "addTabButton");
        if (add)
            *add = button;
        if (!button)
            return false;
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(button));
        return QTest::qWaitFor([this] { return tabCount() == 2; });
    }
    void resetTabs()
    {
        while (tabCount() > 0)
            call(m_bar, "closeTab", 0);
        call(m_bar, "addTab", QStringLiteral("one"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), m_server.baseUrl());
        m_engine = std::make_unique<Z5EditorEngine>(nullptr);
        m_engine->useSplash = false;
        m_engine->autoShowMainWindow = false;
        QVERIFY(m_engine->start(qApp, QStringLiteral("zh_CN")));
        m_window = m_engine->mainWindow();
        QVERIFY(m_window);
        m_engine->revealMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_bar = m_window->findChild<QObject*>(QStringLiteral("titleBar"));
        QVERIFY(m_bar);
    }

    void cleanupTestCase() { m_engine.reset(); }

    // Every case starts from the launch size.
    void init()
    {
        m_window->setMinimumSize(QSize(1, 1));
        m_window->resize(m_window->property("_macRestoreW").toInt(), m_window->property("_macRestoreH").toInt());
        QTRY_COMPARE(m_window->width(), m_window->property("_macRestoreW").toInt());
    }

    // As created: one tab selected, the frame's properties for the helper.
    void created()
    {
        QCOMPARE(m_window->title(), QStringLiteral("Dorvik"));
        QVERIFY(m_window->flags() & Qt::FramelessWindowHint);
        QCOMPARE(tabCount(), 1);
        QCOMPARE(currentTab(), 0);
        QCOMPARE(recent(), QList<int>{1});
        QCOMPARE(m_bar->property("nextTabId").toInt(), 2);
        QCOMPARE(m_window->property("shadowMargin").toInt(), 12);
        QCOMPARE(m_window->property("titleBarHeight").toInt(), 36);
        QVERIFY(!m_window->property("maximallyExpanded").toBool());
        QVERIFY(m_window->property("currentPage").value<QObject*>());
        QQuickItem* version = child(m_window, "versionLabel");
        QVERIFY(version && version->isVisible());
        // The program's one version text, as About shows it.
        QCOMPARE(version->property("text").toString(), QStringLiteral("V") + QString::fromLatin1(APP_VERSION_TEXT));
        QQuickItem* status = child(m_window, "statusText");
        QCOMPARE(status->property("text").toString(), QStringLiteral("未连接"));
    }

    void tabLimitAndRecentSelection()
    {
        QQuickItem* add = nullptr;
        // "+" adds "画布 <count + 1>" and selects it.
        QVERIFY(oneTabAndAnAddedOne(&add));
        QCOMPARE(currentTab(), 1);
        while (tabCount() < 9)
            call(m_bar, "addTab", QString());
        QTRY_VERIFY(!add->isVisible());
        QVERIFY(!m_bar->property("canAddTab").toBool());
        const QList<int> before = recent();
        call(m_bar, "addTab", QStringLiteral("tenth"));
        QCOMPARE(tabCount(), 9);
        QCOMPARE(recent(), before);

        // Use tab 2, then 5, then select 7: closing 7 returns to 5, closing
        // an unselected tab keeps the most recent one.
        call(m_bar, "selectTab", 2);
        call(m_bar, "selectTab", 5);
        call(m_bar, "selectTab", 7);
        call(m_bar, "closeTab", 7);
        QCOMPARE(tabCount(), 8);
        QCOMPARE(currentTab(), 5);
        QVERIFY(add->isVisible());
        call(m_bar, "closeTab", 0);  // shifts the others left
        QCOMPARE(currentTab(), 4);
        call(m_bar, "closeTab", 99);  // outside: ignored
        QCOMPARE(tabCount(), 7);
    }

    void closingTheLastTabGoesHome()
    {
        resetTabs();
        QSignalSpy home(m_bar, SIGNAL(homeClicked()));
        QSignalSpy closed(m_bar, SIGNAL(tabCloseRequested(int)));
        call(m_bar, "closeTab", 0);
        QCOMPARE(tabCount(), 0);
        QCOMPARE(currentTab(), -1);
        QCOMPARE(home.count(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(child(m_window, "homePage")->isVisible());
        QVERIFY(!m_window->property("currentPage").value<QObject*>());
        QCOMPARE(call(m_window, "canCanvasAction", 0).toBool(), false);
        // Ids are never reused.
        call(m_bar, "addTab", QStringLiteral("again"));
        QVERIFY(recent().constLast() > 2);
        QVERIFY(!child(m_window, "homePage")->isVisible());
        // The home button shows the home page again.
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(child(m_window, "homeButton")));
        QTRY_COMPARE(currentTab(), -1);
        QCOMPARE(home.count(), 2);
    }

    // Home while canvases are open lists them (no "No canvas is open"); a
    // click on one returns to it.
    void homeListsTheOpenCanvases()
    {
        resetTabs();
        call(m_bar, "addTab", QStringLiteral("two"));
        QCOMPARE(currentTab(), 1);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(child(m_window, "homeButton")));
        QTRY_COMPARE(currentTab(), -1);
        QVERIFY(shown(child(m_window, "homePage")));
        QVERIFY(shownText(m_window, QStringLiteral("打开的画布")));
        QVERIFY(!shownText(m_window, QStringLiteral("没有打开的画布")));
        QQuickItem* one = child(m_window, "homeCanvas0");
        QQuickItem* two = child(m_window, "homeCanvas1");
        QVERIFY(one && shown(one) && two && shown(two));
        QCOMPARE(one->property("text").toString(), QStringLiteral("one"));
        QCOMPARE(two->property("text").toString(), QStringLiteral("two"));
        QVERIFY(shownText(m_window, QStringLiteral("新建画布")));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(one));
        QTRY_COMPARE(currentTab(), 0);
        QVERIFY(!child(m_window, "homePage")->isVisible());
        QCOMPARE(tabCount(), 2);
        // Without canvases it says so.
        while (tabCount() > 0)
            call(m_bar, "closeTab", 0);
        QVERIFY(shownText(m_window, QStringLiteral("没有打开的画布")));
        QVERIFY(!shown(child(m_window, "homeCanvasList")));
    }

    // Without tabs the window keeps its file menu: a new canvas and an open
    // label file are a click away.
    void withoutTabsTheFileMenuStays()
    {
        while (tabCount() > 0)
            call(m_bar, "closeTab", 0);
        QVERIFY(child(m_window, "homePage")->isVisible());
        QQuickItem* file = shownText(m_window, QStringLiteral("文件"));
        QVERIFY(file);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(file));
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = shownText(m_window, QStringLiteral("新建"))) != nullptr);
        // Saving and closing need a canvas.
        QQuickItem* save = shownText(m_window, QStringLiteral("保存"));
        QVERIFY(save && !save->isEnabled());
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(entry));
        QTRY_COMPARE(tabCount(), 1);
        QCOMPARE(currentTab(), 0);
        QVERIFY(!child(m_window, "homePage")->isVisible());
        // The home page's own buttons do the same.
        call(m_bar, "closeTab", 0);
        QQuickItem* newCanvas = shownText(m_window, QStringLiteral("新建画布"));
        QVERIFY(newCanvas);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(newCanvas));
        QTRY_COMPARE(tabCount(), 1);
    }

    // A label file saved under a name without an extension is a ".json"
    // file, the type the open dialog lists.
    void labelFilesAreSavedAsJson()
    {
        resetTabs();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QObject* page = m_window->property("currentPage").value<QObject*>();
        QVERIFY(page);
        auto* bar = qobject_cast<QQuickItem*>(page)->findChild<QQuickItem*>(QStringLiteral("editorTopBar"));
        QVERIFY(bar);
        // The save dialog answers with a name typed without its extension.
        const QString chosen = QUrl::fromLocalFile(folder.filePath(QStringLiteral("my label"))).toString();
        QQmlExpression choose(qmlContext(bar), bar,
                              QStringLiteral("chooseSaveFile = function(done) { done(\"%1\") }").arg(chosen));
        choose.evaluate();
        QVERIFY(!choose.hasError());
        QQuickItem* save = shownText(qobject_cast<QQuickItem*>(page), QStringLiteral("保存"));
        QVERIFY(save && save->isEnabled());
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(save));
        QTRY_VERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("my label.json"))));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("my label"))));
        QCOMPARE(m_bar->property("tabModel").value<QObject*>()->property("count").toInt(), 1);
    }

    // A text typed once opens for typing again on a double click.
    void doubleClickEditsATextAgain()
    {
        resetTabs();
        auto* page = qobject_cast<QQuickItem*>(m_window->property("currentPage").value<QObject*>());
        QVERIFY(page);
        QObject* paper = page->property("canvasPaper").value<QObject*>();
        QVERIFY(paper);
        QQuickItem* textEntry = child(page, "navEntry_text");
        QVERIFY(textEntry);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(textEntry));
        QQuickItem* text = nullptr;
        QTRY_VERIFY((text = paper->property("selectedItem").value<QQuickItem*>()) != nullptr);
        QTRY_VERIFY(text->property("isEditing").toBool());
        // A click on the paper beside the text ends the typing.
        auto* sheet = qobject_cast<QQuickItem*>(paper);
        QVERIFY(sheet);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          sheet->mapToScene(QPointF(8, sheet->height() - 8)).toPoint());
        QTRY_VERIFY(!text->property("isEditing").toBool());
        QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(text));
        QTRY_VERIFY(text->property("isEditing").toBool());
    }

    // The navigation's labels keep their words whole in English too: a word
    // that is too wide shrinks rather than break.
    void navigationLabelsKeepWholeWords()
    {
        resetTabs();
        Z5LanguageHelper* language = m_engine->languageHelper();
        language->setLocale(QStringLiteral("en_US"));
        auto* page = qobject_cast<QQuickItem*>(m_window->property("currentPage").value<QObject*>());
        QVERIFY(page);
        QQuickItem* background = nullptr;
        QTRY_VERIFY((background = shownText(page, QStringLiteral("Background"))) != nullptr);
        for (const char* key : {"template", "element", "text", "ai", "shape", "upload", "background", "project"}) {
            QQuickItem* entry = child(page, (QByteArray("navEntry_") + key).constData());
            QVERIFY2(entry, key);
            for (QQuickItem* label : entry->childItems()) {
                if (!label->property("text").isValid())
                    continue;
                const QString words = label->property("text").toString();
                const int lines = label->property("lineCount").toInt();
                QVERIFY2(lines <= words.split(QLatin1Char(' ')).size(),
                         qPrintable(QStringLiteral("%1 in %2 lines").arg(words).arg(lines)));
                QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 0.5,
                         qPrintable(QStringLiteral("%1 wider than its entry").arg(words)));
            }
        }
        QCOMPARE(background->property("lineCount").toInt(), 1);
        language->setLocale(QStringLiteral("zh_CN"));
        QTRY_VERIFY(shownText(page, QStringLiteral("背景")));
    }

    // The names the editor gives its tabs ("+"'s numbered canvas, an
    // untitled one) turn into a language chosen in place, on the tabs and on
    // the home page's cards; a tab named after its file keeps its name.
    void tabNamesFollowTheLanguage()
    {
        QVERIFY(oneTabAndAnAddedOne());
        call(m_bar, "addTab", QString());
        call(m_bar, "addTab", QString());
        call(m_bar, "nameTab", 3, QStringLiteral("summer label"));
        const QStringList chinese{"one", "画布 2", "未命名", "summer label"};
        QCOMPARE(titles(), chinese);

        Z5LanguageHelper* language = m_engine->languageHelper();
        language->setLocale(QStringLiteral("de"));
        const QString canvas = QCoreApplication::translate("MainWindow", "画布") + QStringLiteral(" 2");
        const QString untitled = QCoreApplication::translate("Z5TitleBar", "未命名");
        QVERIFY(canvas != chinese.at(1) && untitled != chinese.at(2));
        QTRY_COMPARE(titles(), (QStringList{"one", canvas, untitled, "summer label"}));
        QTRY_VERIFY(shownText(m_window, canvas));
        call(m_bar, "goHome");
        QTRY_VERIFY(shownText(m_window, untitled));
        call(m_bar, "selectTab", 0);
        // In Arabic the number takes the language's digits.
        language->setLocale(QStringLiteral("ar"));
        QTRY_VERIFY(titles().at(1).endsWith(QStringLiteral(" \u0662")));

        language->setLocale(QStringLiteral("zh_CN"));
        QTRY_COMPARE(titles(), chinese);
    }

    void narrowTabsHideTheirCloseButton()
    {
        resetTabs();
        while (tabCount() < 9)
            call(m_bar, "addTab", QString());
        const QSize normal = m_window->size();
        m_window->setMinimumSize(QSize(1, 1));
        m_window->resize(QSize(700, normal.height()));
        QQuickItem* tab = child(m_window, "tab3");
        QVERIFY(tab);
        QTRY_VERIFY(tab->width() < 48);
        QTest::mouseMove(m_window, centreOf(tab));
        QQuickItem* close = nullptr;
        for (QQuickItem* item : tab->childItems()) {
            if (item->objectName() == QLatin1String("tabClose"))
                close = item;
        }
        QVERIFY(close);
        QVERIFY(!close->isVisible());
        m_window->resize(normal);
        QTRY_VERIFY(tab->width() >= 48);
        QTest::mouseMove(m_window, centreOf(tab) + QPoint(1, 0));
        QTRY_VERIFY(close->isVisible());
        // A click on the close button closes without selecting.
        const int selected = currentTab();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(close));
        QTRY_COMPARE(tabCount(), 8);
        QVERIFY(currentTab() != 3 || selected == 3);
    }

    void toastStaysInside()
    {
        resetTabs();
        QObject* toast = m_window->property("toast").value<QObject*>();
        QVERIFY(toast);
        evaluate(m_window, QStringLiteral("showToast('saved', 'success')"));
        QTRY_VERIFY(toast->property("opened").toBool());
        QCOMPARE(toast->property("type").toString(), QStringLiteral("success"));
        const qreal width = toast->property("width").toReal();
        const qreal x = toast->property("x").toReal();
        const qreal y = toast->property("y").toReal();
        QVERIFY(x >= 8 && x + width <= m_window->width() - 8);
        QVERIFY(y >= 8);
        // Closed by its 3 s timer.
        QTRY_VERIFY_WITH_TIMEOUT(!toast->property("opened").toBool(), 30000);

        // A long message on a narrow window stays 8 px inside every edge.
        const QSize normal = m_window->size();
        m_window->setMinimumSize(QSize(1, 1));
        m_window->resize(QSize(300, 120));
        QTRY_COMPARE(m_window->width(), 300);
        evaluate(m_window, QStringLiteral("showToast('%1')").arg(QString(40, QLatin1Char('W'))));
        QTRY_VERIFY(toast->property("opened").toBool());
        QCOMPARE(toast->property("type").toString(), QStringLiteral("error"));
        QTRY_VERIFY(toast->property("x").toReal() >= 8);
        QVERIFY(toast->property("x").toReal() + toast->property("width").toReal() <= 300 - 8 + 0.5);
        QVERIFY(toast->property("y").toReal() >= 8);
        QVERIFY(toast->property("y").toReal() + 48 <= m_window->height() - 8 + 0.5);
        QMetaObject::invokeMethod(toast, "close");
        m_window->resize(normal);
    }

    void loadingMaskTakesInputAndAnimates()
    {
        QQuickItem* mask = child(m_window, "loadingMask");
        QVERIFY(mask && !mask->isVisible());
        call(m_window, "showLoading");
        QVERIFY(mask->isVisible());
        QQuickItem* spinner = nullptr;
        for (QQuickItem* item : mask->findChildren<QQuickItem*>()) {
            if (item->inherits("QQuickAnimatedImage"))
                spinner = item;
        }
        QVERIFY(spinner);
        QTRY_VERIFY(spinner->property("frameCount").toInt() > 1);
        QTRY_VERIFY(spinner->property("currentFrame").toInt() > 0);
        // A click under the mask reaches nothing.
        const int tabs = tabCount();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(child(m_window, "addTabButton")));
        QCOMPARE(tabCount(), tabs);
        call(m_window, "hideLoading");
        QVERIFY(!mask->isVisible());
        QCOMPARE(spinner->property("currentFrame").toInt(), 0);
    }

    // The settings button opens the overlay; a click on the mask closes it.
    // This test carries none of the program's bundles, so the settings
    // dialog document cannot load: the overlay says so (the launcher's test
    // shows the dialog in the running program).
    void settingsOverlay()
    {
        Z5SettingController* settings = m_engine->settingController();
        QQuickItem* host = child(m_window, "settingDialogHost");
        QVERIFY(host && !host->isVisible());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SettingDialog.qml"));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(child(m_window, "settingsButton")));
        QTRY_VERIFY(settings->visible());
        QTRY_VERIFY(host->isVisible());
        QQuickItem* unavailable = child(host, "settingDialogUnavailable");
        QTRY_VERIFY(unavailable->isVisible());
        QCOMPARE(unavailable->property("text").toString(), QStringLiteral("加载失败，请稍后重试"));
        // A click inside the frame keeps it open; one on the mask closes it.
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          unavailable->mapToScene(QPointF(0, -100)).toPoint());
        QVERIFY(settings->visible());
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          host->mapToScene(QPointF(20, host->height() - 20)).toPoint());
        QTRY_VERIFY(!settings->visible());
        QVERIFY(!host->isVisible());
    }

    // The language box lists the helper's languages and switches through
    // it; a language chosen there is kept for the next start.
    void languageBox()
    {
        Z5LanguageHelper* language = m_engine->languageHelper();
        QQuickItem* box = child(m_window, "languageBox");
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->property("count").toInt(), 11);
        QCOMPARE(box->property("currentIndex").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 5)));
        QCOMPARE(language->locale(), QStringLiteral("de"));
        QCOMPARE(JxLanguageManager::savedLanguage(), QStringLiteral("de"));
        QVERIFY(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 1)));
        QCOMPARE(language->locale(), QStringLiteral("en_US"));
        QCOMPARE(JxLanguageManager::savedLanguage(), QStringLiteral("en"));
        QTRY_COMPARE(child(m_window, "statusText")->property("text").toString(), QStringLiteral("Not connected"));
        language->setLocale(QStringLiteral("de"));
        QTRY_COMPARE(box->property("currentIndex").toInt(), 5);
        QTRY_COMPARE(child(m_window, "statusText")->property("text").toString(), QStringLiteral("Nicht verbunden"));
        // Its choice reads from the right in Arabic, and from the left again
        // after, without the window being made again.
        QVERIFY(!box->property("mirrored").toBool());
        language->setLocale(QStringLiteral("ar"));
        QTRY_VERIFY(box->property("mirrored").toBool());
        language->setLocale(QStringLiteral("zh_CN"));
        QTRY_COMPARE(box->property("currentIndex").toInt(), 0);
        QTRY_VERIFY(!box->property("mirrored").toBool());
    }

    // The maximise button and a double click on the title bar go through
    // the helper; a drag on the title bar moves the window by hand and ends
    // the gesture.
    void windowButtonsAndDrag()
    {
        Z5WindowHelper* chrome = m_engine->windowHelper();
        const QRect normal = m_window->geometry();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(child(m_window, "maximizeButton")));
        QTRY_VERIFY(chrome->maximized());
        QTRY_COMPARE(m_window->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        QTRY_COMPARE(m_window->property("shadowMargin").toInt(), 0);
        QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(m_window->width() / 2, 18));
        QTRY_VERIFY(!chrome->maximized());
        QTRY_COMPARE(m_window->geometry(), normal);

        // Drag 100 px right and 50 px down from a free spot of the title bar.
        const QPoint press(m_window->width() / 2, 12 + 18);
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(m_window, press + QPoint(50, 25));
        QTest::mouseMove(m_window, press + QPoint(100, 50));
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, press + QPoint(100, 50));
        QTRY_VERIFY(m_window->x() != normal.x());
        m_window->setGeometry(normal);
        QTRY_COMPARE(m_window->geometry(), normal);
    }
};

DORVIK_TEST_MAIN(TestZ5MainWindow)
#include "tst_z5_main_window.moc"
