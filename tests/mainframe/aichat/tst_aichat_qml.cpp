#include "TestSupport.h"

#include "AIChatFixture.h"
#include "JxWebCommon.h"

#include <QQmlContext>
#include <QQmlError>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>

using namespace aichattest;
using testsupport::FakeResponse;

namespace {

JxWebCommon*& bridge()
{
    static JxWebCommon* object = nullptr;
    return object;
}

QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    return root->findChild<QQuickItem*>(name);
}

QString errorsOf(QQuickWidget* view)
{
    QStringList lines;
    for (const QQmlError& error : view->errors())
        lines << error.toString();
    return lines.join(QLatin1Char('\n'));
}

void click(QQuickWidget* view, QQuickItem* item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

}  // namespace

// The AI chat panel's QML with the real controller as "mainWindowCpp":
// it loads, shows the catalogue and the conversation, pushes its pages and
// sends a prompt with its analytics click.
class TestAiChatQml : public QObject {
    Q_OBJECT

    std::unique_ptr<ChatFixture> f;
    std::unique_ptr<QQuickWidget> view;
    QStringList clicks;

private slots:
    void initTestCase()
    {
        bridge() = new JxWebCommon(this);
        connect(bridge(), &JxWebCommon::sig_reportEvent, this,
                [this](const QString& name, const QJsonObject& page, const QJsonObject& element) {
                    clicks << name + QLatin1Char(':') + page.value("page_code").toString() + QLatin1Char(':')
                                  + element.value("element_name").toString();
                });
    }

    void init()
    {
        f.reset(new ChatFixture);
        QVERIFY(f->start());
        clicks.clear();
        view.reset(new QQuickWidget);
        // The web bridge as the main window gives it to the panel.
        view->rootContext()->setContextProperty(QStringLiteral("webBridge"), bridge());
        view->setResizeMode(QQuickWidget::SizeRootObjectToView);
        view->resize(380, 720);
    }

    void cleanup()
    {
        view.reset();
        f.reset();
    }

    void attachingBeforeLoadingSetsTheContext()
    {
        f->chat->attachWidget(nullptr);
        QVERIFY(!f->chat->attachedWidget());
        f->chat->attachWidget(view.get());
        QCOMPARE(view->rootContext()->contextProperty("mainWindowCpp").value<QObject*>(), f->chat.get());
        QVERIFY(view->rootContext()->contextProperty("aiChatI18n").isValid());
        QVERIFY(!view->rootObject());
    }

    void panelLoadsAndSends()
    {
        QVERIFY(f->loadStyles(styleReply({{0, {11, 12}}, {1, {21}}})));
        f->chat->attachWidget(view.get());
        view->setSource(QUrl(QStringLiteral("qrc:/ui/qml/AI/AIChatStack.qml")));
        QVERIFY2(view->status() == QQuickWidget::Ready, qPrintable(errorsOf(view.get())));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QQuickItem* root = view->rootObject();
        QVERIFY(root);
        QVERIFY(findItem(root, QStringLiteral("aiChatStackView")));
        QQuickItem* strip = findItem(root, QStringLiteral("aiStyleStrip"));
        QVERIFY(strip);
        QTRY_COMPARE(strip->property("count").toInt(), 3);
        QQuickItem* offline = findItem(root, QStringLiteral("aiOfflinePane"));
        QVERIFY(offline && !offline->isVisible());

        // The prompt keeps at most 1000 characters.
        QQuickItem* prompt = findItem(root, QStringLiteral("aiPromptField"));
        QVERIFY(prompt);
        prompt->setProperty("text", QString(1200, QLatin1Char('a')));
        QCOMPARE(prompt->property("text").toString().size(), 1000);
        QQuickItem* counter = findItem(root, QStringLiteral("aiPromptCounter"));
        QCOMPARE(counter->property("text").toString(), QStringLiteral("1000/1000"));

        // Send: the click is reported, the request goes out, the field clears.
        f->server.route("POST", kGeneratePath, FakeResponse::held());
        prompt->setProperty("text", QStringLiteral("a fox"));
        QQuickItem* send = findItem(root, QStringLiteral("aiSendButton"));
        QVERIFY(send);
        click(view.get(), send);
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("POST", kGeneratePath), 1, 30000);
        QCOMPARE(f->lastGenerateBody().value("prompt").toString(), QStringLiteral("a fox"));
        QCOMPARE(prompt->property("text").toString(), QString());
        QVERIFY(clicks.contains(QStringLiteral("PCElementClick:dorpc00053:generate")));
        QQuickItem* list = findItem(root, QStringLiteral("aiChatList"));
        QTRY_COMPARE(list->property("count").toInt(), 3);  // tip, prompt, loading
        f->server.releaseHeld("POST", kGeneratePath, FakeResponse::json("{}"));
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->generationInFlight(), 30000);

        // The history page is pushed by its button and pops back.
        QQuickItem* stack = findItem(root, QStringLiteral("aiChatStackView"));
        click(view.get(), findItem(root, QStringLiteral("aiHistoryButton")));
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QTRY_VERIFY(findItem(root, QStringLiteral("aiHistoryEmpty")));
        QQuickItem* back = findItem(root, QStringLiteral("aiHistoryBack"));
        QTRY_VERIFY(back && back->isVisible());
        QTRY_VERIFY(!stack->property("busy").toBool());
        click(view.get(), back);
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
    }

    void offlinePaneShowsWhileUnreachable()
    {
        f->chat->attachWidget(view.get());
        view->setSource(QUrl(QStringLiteral("qrc:/ui/qml/AI/AIChatStack.qml")));
        QCOMPARE(view->status(), QQuickWidget::Ready);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        f->chat->setAiNetworkUnavailable(true);
        QQuickItem* offline = findItem(view->rootObject(), QStringLiteral("aiOfflinePane"));
        QTRY_VERIFY(offline->isVisible());
        QVERIFY(!findItem(view->rootObject(), QStringLiteral("aiChatList"))->isVisible());
        f->server.route("GET", kStylesPath, FakeResponse::json(styleReply({{0, {1}}})));
        click(view.get(), findItem(view->rootObject(), QStringLiteral("aiReloadButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!offline->isVisible(), 30000);
    }

    void previewPageLoads()
    {
        view->setResizeMode(QQuickWidget::SizeViewToRootObject);
        view->rootContext()->setContextProperty(QStringLiteral("mainWindowCpp"), f->chat.get());
        view->setSource(QUrl(QStringLiteral("qrc:/ui/qml/AI/AIImagePreviewPopup.qml")));
        QVERIFY2(view->status() == QQuickWidget::Ready, qPrintable(errorsOf(view.get())));
        QCOMPARE(view->rootObject()->width(), 520.0);
        QCOMPARE(view->rootObject()->height(), 568.0);
        QQuickItem* add = findItem(view->rootObject(), QStringLiteral("aiPreviewAdd"));
        QVERIFY(add);
        QVERIFY(!add->property("ready").toBool());  // no picture
    }
};

DORVIK_TEST_MAIN(TestAiChatQml)
#include "tst_aichat_qml.moc"
