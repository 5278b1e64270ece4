#include "TestSupport.h"

#include "CGlobalNotifyCenter.h"
#include "JsonPayload.h"

#include <QMetaMethod>

// The process-wide signal hub and the web-message payload.
class TestNotifyPayload : public QObject {
    Q_OBJECT
private slots:
    void payload_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parseError");
        QTest::addColumn<int>("memberCount");
        QTest::addColumn<int>("type");
        QTest::newRow("empty text") << QString() << true << 0 << 0;
        QTest::newRow("truncated") << QStringLiteral("{\"type\":2") << true << 0 << 0;
        QTest::newRow("top-level array") << QStringLiteral("[1]") << false << 0 << 0;
        QTest::newRow("numeric type") << QStringLiteral("{\"type\":2}") << false << 1 << 2;
        QTest::newRow("text type") << QStringLiteral("{\"type\":\"2\"}") << false << 1 << 0;
        QTest::newRow("no type") << QStringLiteral("{\"contentWidth\":420}") << false << 1 << 0;
        QTest::newRow("negative type") << QStringLiteral("{\"type\":-3,\"a\":true}") << false << 2 << -3;
    }

    void payload()
    {
        QFETCH(QString, text);
        QFETCH(bool, parseError);
        QFETCH(int, memberCount);
        QFETCH(int, type);

        const JsonPayload payload(text);
        QCOMPARE(payload.error != 0, parseError);
        QCOMPARE(payload.errorText.isEmpty(), !parseError);
        QCOMPARE(payload.object.size(), memberCount);
        QCOMPARE(payload.type(), type);
    }

    void payloadReadsUtf8Text()
    {
        const JsonPayload payload(QStringLiteral("{\"name\":\"Süßes 日本\",\"type\":1}"));
        QCOMPARE(payload.error, 0);
        QCOMPARE(payload.object.value(QStringLiteral("name")).toString(), QStringLiteral("Süßes 日本"));
    }

    void hubIsOneObject()
    {
        CGlobalNotifyCenter* first = CGlobalNotifyCenter::instance();
        QVERIFY(first);
        QCOMPARE(CGlobalNotifyCenter::instance(), first);
        QVERIFY(!first->parent());
    }

    // Listeners connect by signature (also from old-style code), so names,
    // argument types and order are part of the interface.
    void hubSignalsInDeclarationOrder()
    {
        const QStringList expected = {
            QStringLiteral("loginOrSkipLoginOccurs()"),
            QStringLiteral("replaceCanvasContentOccurs()"),
            QStringLiteral("replaceDefaultCanvasContentOccurs(QList<QString>)"),
            QStringLiteral("addFontToCanvasContent(QString,QString,QString,QString)"),
            QStringLiteral("exitLoginSuccess()"),
            QStringLiteral("sig_toastShow(QString)"),
            QStringLiteral("sig_toastClose(QString)"),
            QStringLiteral("sig_mainWindowMovePos(int,int)"),
            QStringLiteral("sig_mainWindowResize(QSize)"),
            QStringLiteral("sig_hideDeviceConnect()"),
            QStringLiteral("sig_deviceChange()"),
            QStringLiteral("sig_showLoadding()"),
            QStringLiteral("sig_hideLoadding()"),
            QStringLiteral("sig_uploadSetChange(int)"),
        };
        const QMetaObject& meta = CGlobalNotifyCenter::staticMetaObject;
        QStringList actual;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() == QMetaMethod::Signal)
                actual << QString::fromLatin1(method.methodSignature());
        }
        QCOMPARE(actual, expected);
    }

    void emissionReachesLiveListenersOnly()
    {
        CGlobalNotifyCenter* hub = CGlobalNotifyCenter::instance();
        QList<QSize> kept;
        QList<QSize> gone;
        QObject keptListener;
        auto* goneListener = new QObject;
        connect(hub, &CGlobalNotifyCenter::sig_mainWindowResize, &keptListener, [&kept](QSize size) { kept << size; });
        connect(hub, &CGlobalNotifyCenter::sig_mainWindowResize, goneListener, [&gone](QSize size) { gone << size; });

        emit hub->sig_mainWindowResize(QSize(1280, 800));
        delete goneListener;
        emit hub->sig_mainWindowResize(QSize(900, 600));

        QCOMPARE(kept, (QList<QSize>{QSize(1280, 800), QSize(900, 600)}));
        QCOMPARE(gone, (QList<QSize>{QSize(1280, 800)}));
    }
};

DORVIK_TEST_CORE_MAIN(TestNotifyPayload)
#include "tst_notify_payload.moc"
