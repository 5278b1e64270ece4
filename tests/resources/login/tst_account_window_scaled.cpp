// The account window as the program loads it, at a scale of 2 on a display
// of 100 dpi (a 1920 x 1080 screen is then 922 x 519): it lies within the
// screen's available area, in device pixels too, and shows its whole page,
// made smaller; at a scale where it has room it keeps its 450 x 600.

#include "SceneWindow.h"
#include "TestSupport.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QVariantList>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

namespace {

// What the window reads of its bridge; it is never answered here.
class QuietAccountBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList dataSource READ empty CONSTANT)
    Q_PROPERTY(int loginType MEMBER m_loginType NOTIFY loginTypeChanged)
    Q_PROPERTY(int registeredStatus READ zero NOTIFY registeredStatusChanged)
    Q_PROPERTY(QString errorMsg READ none CONSTANT)

public:
    QVariantList empty() const { return {}; }
    int zero() const { return 0; }
    QString none() const { return {}; }
    Q_INVOKABLE void requestCountryCodes() {}
    Q_INVOKABLE QString currentCountry() { return QStringLiteral("en_US"); }
    Q_INVOKABLE void showToast(const QString&, int) {}

signals:
    void loginTypeChanged();
    void registeredStatusChanged();
    void jumpPage(int page, bool email);

private:
    int m_loginType = 0;
};

}  // namespace

class TestAccountWindowScaled : public QObject {
    Q_OBJECT

    QuietAccountBridge bridge;
    QQmlApplicationEngine engine;

private slots:
    void windowFitsTheScreen()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.rootContext()->setContextProperty(QStringLiteral("SubBridge"), &bridge);
        engine.load(QUrl(QStringLiteral("qrc:/login/AccountWindow.qml")));
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        QVERIFY(window);
        window->setFlags(Qt::FramelessWindowHint);
        window->setPosition(0, 0);
        emit bridge.jumpPage(0, false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QScreen* screen = window->screen();
        const QRect area = screen->availableGeometry();
        const bool room = area.width() >= 450 && area.height() > 600;
        if (room) {
            QCOMPARE(window->size(), QSize(450, 600));
        } else {
            QVERIFY(area.contains(window->geometry()));
            const QRect native = window->handle()->geometry();
            QVERIFY2(screen->handle()->availableGeometry().contains(native),
                     qPrintable(QStringLiteral("%1 x %2 device pixels at %3, %4")
                                    .arg(native.width())
                                    .arg(native.height())
                                    .arg(native.x())
                                    .arg(native.y())));
            // As tall as the screen allows.
            QVERIFY(window->height() >= area.height() - 2);
        }
        QCOMPARE(window->minimumSize(), window->size());

        // The page drawn at 450 x 600 fills the window, its buttons inside.
        QQuickItem* frame = testsupport::findItem(window->contentItem(), QStringLiteral("accountFrame"));
        QVERIFY(frame);
        const QRectF shown = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        QVERIFY(qAbs(shown.width() - window->width()) < 1.0);
        QVERIFY(qAbs(shown.height() - window->height()) < 1.0);
        for (const char* name : {"googleButton", "createButton"}) {
            QQuickItem* button = testsupport::findItem(window->contentItem(), QLatin1String(name));
            QVERIFY(button);
            const QRectF place = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            QVERIFY2(QRectF(QPointF(0, 0), window->size()).contains(place), name);
        }
        window->hide();
    }
};

DORVIK_TEST_GUI_MAIN(TestAccountWindowScaled)
#include "tst_account_window_scaled.moc"
