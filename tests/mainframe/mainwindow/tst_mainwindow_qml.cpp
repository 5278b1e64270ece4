#include "TestSupport.h"

#include "FakeWindowPages.h"
#include "JxQuickPopup.h"
#include "JxQuickWidget.h"
#include "WindowHostRecorder.h"
#include "jxmainwindow.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>

#include <memory>

namespace {

const char kSmallPage[] = "import QtQuick 2.15\nRectangle { width: 200; height: 100; color: \"white\" }\n";

QUrl writePage(QTemporaryDir& dir, const char* name, const char* text)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    file.write(text);
    return QUrl::fromLocalFile(file.fileName());
}

void press(QWidget* widget, const QPoint& local)
{
    QMouseEvent event(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Counts the presses a widget receives.
class PressTarget : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

}  // namespace

// The QML parts of the main window: the upper bar, the QML confirmation box,
// the QML host widget and the QML drop-down. Qt Quick renders in software.
class TestMainWindowQml : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
    }

    void cleanupTestCase() { WindowHostRecorder::uninstall(); }

    void upperBarMessages_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("property");  // which one is expected to change
        QTest::addColumn<bool>("value");
        QTest::newRow("make object") << "make" << QVariant(QVariantMap{{"make", true}}) << "makeVislable" << true;
        QTest::newRow("save object") << "save" << QVariant(QVariantMap{{"save", true}}) << "saveVisable" << true;
        QTest::newRow("make check: 0 enables")
            << "MakeEnableCheck" << QVariant("{\"isVilable\":\"0\"}") << "makeVislable" << true;
        QTest::newRow("make check: 1 disables")
            << "MakeEnableCheck" << QVariant("{\"isVilable\":\"1\"}") << "makeVislable" << false;
        QTest::newRow("make check without the key") << "MakeEnableCheck" << QVariant("{}") << "" << false;
        QTest::newRow("canvas change: not empty")
            << "CanvasItemChange" << QVariant("{\"isEmpty\":\"0\"}") << "saveVisable" << true;
        QTest::newRow("designer mode") << "onGetConfigValue" << QVariant("{\"designTool\":\"1\"}") << "designTool"
                                       << true;
        QTest::newRow("designer mode number") << "onGetConfigValue" << QVariant("{\"designTool\":1}") << "" << false;
        QTest::newRow("malformed text") << "MakeEnableCheck" << QVariant("{\"isVilable\":") << "" << false;
        QTest::newRow("unknown id") << "other" << QVariant("{\"isVilable\":\"0\"}") << "" << false;
    }

    void upperBarMessages()
    {
        QFETCH(QString, id);
        QFETCH(QVariant, data);
        QFETCH(QString, property);
        QFETCH(bool, value);
        QQuickWidget bar;
        bar.setSource(QUrl(QStringLiteral("qrc:/qml/UpperBar.qml")));
        QCOMPARE(bar.status(), QQuickWidget::Ready);
        QQuickItem* root = bar.rootObject();
        const QStringList flags{"makeVislable", "saveVisable", "designTool"};
        for (const QString& flag : flags)
            QCOMPARE(root->property(flag.toLatin1()).toBool(), false);

        QVERIFY(QMetaObject::invokeMethod(root, "handelMsg", Q_ARG(QVariant, id), Q_ARG(QVariant, data)));
        for (const QString& flag : flags)
            QCOMPARE(root->property(flag.toLatin1()).toBool(), flag == property ? value : false);

        // The shared bridge's messages reach the bar the same way.
        if (data.type() == QVariant::String && !property.isEmpty()) {
            QQuickWidget other;
            other.setSource(QUrl(QStringLiteral("qrc:/qml/UpperBar.qml")));
            shared.sendToJs(id, data.toString());
            QCOMPARE(other.rootObject()->property(property.toLatin1()).toBool(), value);
        }
    }

    void upperBarFollowsTheSharedBridge()
    {
        QQuickWidget bar;
        bar.setSource(QUrl(QStringLiteral("qrc:/qml/UpperBar.qml")));
        QQuickItem* root = bar.rootObject();
        QCOMPARE(root->objectName(), QStringLiteral("cut_Untitled"));
        shared.setProjectName(QStringLiteral("Cards"));
        QCOMPARE(root->objectName(), QStringLiteral("Cards"));
        shared.changeUpperBarIndex(1);
        QCOMPARE(root->property("currentStackIndex").toInt(), 1);
        shared.setTitleText(QStringLiteral("Step"));
        QCOMPARE(root->property("title").toString(), QStringLiteral("Step"));
        shared.changeUpperBarIndex(0);
        shared.setProjectName(QString());
    }

    void makeButtonSendsOnlyWhenEnabled()
    {
        QQuickWidget bar;
        bar.setSource(QUrl(QStringLiteral("qrc:/qml/UpperBar.qml")));
        QQuickItem* root = bar.rootObject();
        auto* make = root->property("makeButton").value<QQuickItem*>();
        QVERIFY(make);
        QCOMPARE(make->height(), 28.0);
        // 70 wide for a short word, as wide as a long one needs with room
        // at both ends ("Изготовить").
        auto* title = make->property("title").value<QQuickItem*>();
        QVERIFY(title);
        title->setProperty("text", QStringLiteral("Make"));
        QCOMPARE(make->width(), 70.0);
        title->setProperty("text", QStringLiteral("\u0418\u0437\u0433\u043e\u0442\u043e\u0432\u0438\u0442\u044c"));
        QVERIFY(title->implicitWidth() + 24 > 70);
        QCOMPARE(make->width(), title->implicitWidth() + 24);
        QSignalSpy toWeb(&shared, &JxWebCommon::sigSendMsgToWeb);
        QSignalSpy fromQml(&shared, &JxWebCommon::recvFromJs);

        QMetaObject::invokeMethod(make, "clicked");
        QMetaObject::invokeMethod(make, "entered");
        QCOMPARE(toWeb.count(), 0);
        QCOMPARE(fromQml.count(), 0);
        QMetaObject::invokeMethod(make, "pressed");
        QMetaObject::invokeMethod(make, "exited");
        QCOMPARE(fromQml.count(), 2);
        QCOMPARE(fromQml.at(0).at(1).toString(), QStringLiteral("mouseDown"));
        QCOMPARE(fromQml.at(1).at(1).toString(), QStringLiteral("mouseLeave"));

        root->setProperty("makeVislable", true);
        shared.setCanvasNeedSave(true);
        QMetaObject::invokeMethod(make, "entered");
        QMetaObject::invokeMethod(make, "clicked");
        QCOMPARE(fromQml.last().at(0).toString(), QStringLiteral("makeBtnMouseEvent"));
        QCOMPARE(fromQml.last().at(1).toString(), QStringLiteral("mouseEnter"));
        QCOMPARE(toWeb.count(), 1);
        QCOMPARE(toWeb.at(0), (QList<QVariant>{"MainPage", "makeClick", "true"}));
        shared.setCanvasNeedSave(false);
    }

    void guideOverlayCoversTheBar()
    {
        QQuickWidget bar;
        bar.setSource(QUrl(QStringLiteral("qrc:/qml/UpperBar.qml")));
        QQuickItem* root = bar.rootObject();
        QQuickItem* overlay = nullptr;
        for (QQuickItem* child : root->childItems())
            if (child->z() == 99)
                overlay = child;
        QVERIFY(overlay);
        QVERIFY(!overlay->isVisible());
        shared.setGuideOverlay(true);
        QVERIFY(overlay->isVisible());
        shared.setGuideOverlay(false);
        QVERIFY(!overlay->isVisible());
    }

    void makeButtonPositionIsReportedForTheGuide()
    {
        JxMainWindow window(nullptr, new FakeWindowPages);
        host.window = &window;
        window.resize(1000, 700);
        window.show();
        window.upperBar()->show();
        shared.changeUpperBarIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy reported(JxWindowHost::instance(), &JxWindowHost::sig_getMakeBtnPosition);
        window.getMakeBtnPosition();
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0).at(0).toInt(), 1);
        const QRect rect = reported.at(0).at(1).toRect();
        // The button with 5 pixels round it (its width follows its word).
        auto* make = window.upperBar()->rootObject()->property("makeButton").value<QQuickItem*>();
        QVERIFY(make);
        QCOMPARE(rect.size(), QSize(int(make->width()) + 10, 38));
        // Inside the upper bar's row of the central frame, at its right end.
        const QRect bar(window.upperBar()->mapTo(window.windowFrame(), QPoint()), window.upperBar()->size());
        QVERIFY(bar.adjusted(-5, -5, 5, 5).contains(rect));
        QVERIFY(rect.left() > bar.center().x());
        // The item's own rectangle in the central frame, grown by 5 px on each side.
        const QPointF scene = make->mapToScene(QPointF(0, 0));
        const QPoint origin =
            window.upperBar()->mapTo(window.windowFrame(), QPoint(qRound(scene.x()), qRound(scene.y())));
        QCOMPARE(rect, QRect(origin - QPoint(5, 5), QSize(int(make->width()) + 10, int(make->height()) + 10)));
        shared.changeUpperBarIndex(0);
        host.window = nullptr;
    }

    void confirmationBoxChain()
    {
        JxMainWindow window(nullptr, new FakeWindowPages);
        window.resize(1000, 700);
        window.show();
        window.showMsgbox();
        JxQuickWidget* box = window.quickMsgBox();
        QVERIFY(box);
        QCOMPARE(box->geometry(), QRect(0, 0, 1000, 700));
        QCOMPARE(box->objectName(), QStringLiteral("LOADING_MASK_BG"));
        QObject* layer = box->rootObject()->property("popup").value<QObject*>();
        QVERIFY(layer);
        auto current = [layer] { return layer->property("current").value<QObject*>(); };
        QCOMPARE(current()->property("title").toString(), QStringLiteral("提示"));
        QCOMPARE(current()->property("message").toString(), QStringLiteral("操作成功"));
        QCOMPARE(current()->property("implicitWidth").toInt(), 538);
        QCOMPARE(box->rootObject()->implicitWidth(), 538.0);

        // "other" opens the second box, whose "cancel" returns to the first.
        QMetaObject::invokeMethod(current(), "resolve", Q_ARG(QVariant, "other"));
        QCOMPARE(current()->property("title").toString(), QStringLiteral("提示2"));
        QCOMPARE(current()->property("buttons").toList().size(), 2);
        QMetaObject::invokeMethod(current(), "resolve", Q_ARG(QVariant, "cancel"));
        QCOMPARE(current()->property("title").toString(), QStringLiteral("提示"));
        QVERIFY(box->isVisible());

        // Any other answer ends the chain and hides the box.
        QMetaObject::invokeMethod(current(), "resolve", Q_ARG(QVariant, "ok"));
        QVERIFY(!current());
        QVERIFY(box->isHidden());

        // The close button of a box ends the chain too.
        window.showMsgbox();
        JxQuickWidget* second = window.quickMsgBox();
        QVERIFY(second);
        QObject* again = second->rootObject()->property("popup").value<QObject*>();
        QObject* first = again->property("current").value<QObject*>();
        QMetaObject::invokeMethod(first, "closed");
        QVERIFY(second->isHidden());
    }

    void quickWidgetFollowsTheMainWindow()
    {
        QWidget frame;
        frame.resize(800, 600);
        auto* card = new JxQuickWidget(&frame, false, false);
        auto* flat = new JxQuickWidget(&frame, true, true);
        QCOMPARE(card->innerFrame()->styleSheet(), QStringLiteral("QFrame {background: #FFFFFF;border-radius: 12px;}"));
        QCOMPARE(flat->innerFrame()->styleSheet(), QStringLiteral("QFrame {background: transparent;}"));
        QVERIFY(card->testAttribute(Qt::WA_DeleteOnClose));
        emit JxWindowHost::instance()->mainWindowResized(QSize(1400, 900));
        QCOMPARE(card->geometry(), QRect(0, 0, 1400, 900));
        QCOMPARE(flat->geometry(), QRect(0, 0, 1400, 900));
    }

    void quickWidgetClosing_data()
    {
        QTest::addColumn<bool>("canClose");
        QTest::addColumn<QString>("action");  // outside, inside, escape, key
        QTest::addColumn<bool>("closed");
        QTest::newRow("outside, cannot close") << false << "outside" << false;
        QTest::newRow("escape, cannot close") << false << "escape" << false;
        QTest::newRow("outside") << true << "outside" << true;
        QTest::newRow("inside the page") << true << "inside" << false;
        QTest::newRow("escape") << true << "escape" << true;
        QTest::newRow("other key") << true << "key" << false;
    }

    void quickWidgetClosing()
    {
        QFETCH(bool, canClose);
        QFETCH(QString, action);
        QFETCH(bool, closed);
        QWidget frame;
        frame.resize(800, 600);
        QPointer<JxQuickWidget> widget = new JxQuickWidget(&frame, true, false);
        widget->setCanClose(canClose);
        widget->setSource(writePage(dir, "small.qml", kSmallPage));
        QCOMPARE(widget->rootObject()->width(), 200.0);
        widget->setGeometry(0, 0, 800, 600);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QRect page(widget->view()->mapTo(widget, QPoint()), widget->view()->size());
        QVERIFY(page.width() >= 200 && page.center().x() > 300);

        if (action == "outside")
            press(widget, QPoint(5, 5));
        else if (action == "inside")
            press(widget, page.center());
        else
            QTest::keyClick(widget.data(), action == "escape" ? Qt::Key_Escape : Qt::Key_A);
        if (closed)
            QTRY_VERIFY(!widget);
        else
            QVERIFY(widget && widget->isVisible());
    }

    void popupClosesOnAPressOutside()
    {
        PressTarget target;
        target.resize(600, 400);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));

        QPointer<JxQuickPopup> popup = new JxQuickPopup(&target);
        popup->setSource(writePage(dir, "drop.qml", kSmallPage));
        QVERIFY(popup->windowFlags().testFlag(Qt::Tool));
        QSignalSpy closed(popup.data(), &JxQuickPopup::sig_clsoe);
        popup->show();
        popup->hide();
        QVERIFY(!popup->filterInstalled());
        popup->show();
        popup->show();
        QVERIFY(popup->filterInstalled());
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));

        // Inside: stays open.
        press(popup, QPoint(10, 10));
        QVERIFY(popup->isVisible());
        QCOMPARE(closed.count(), 0);

        // Anywhere else: closes once, and the press still reaches its target.
        press(&target, QPoint(590, 390));
        QCOMPARE(target.presses, 1);
        QCOMPARE(closed.count(), 1);
        press(&target, QPoint(580, 380));
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!popup);
    }

    void popupEndedQuietly()
    {
        QWidget owner;
        QPointer<JxQuickPopup> popup = new JxQuickPopup(&owner);
        QSignalSpy closed(popup.data(), &JxQuickPopup::sig_clsoe);
        popup->show();
        popup->destroyPopup();
        QVERIFY(!popup->filterInstalled());
        QTRY_VERIFY(!popup);
        QCOMPARE(closed.count(), 0);
    }
};

DORVIK_TEST_MAIN(TestMainWindowQml)
#include "tst_mainwindow_qml.moc"
