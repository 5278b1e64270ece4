#include "TestSupport.h"

#include "Common.h"
#include "CommonManager.h"
#include "JxWebCommon.h"
#include "AppResources.h"
#include "QmlRegistration.h"
#include "UISignalManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlNetworkAccessManagerFactory>
#include <QTranslator>

#include <atomic>

#include <memory>

namespace {

// English texts of the category names, as a translation file would give.
class EnglishCategories : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "UISignalManager") != 0)
            return QString();
        const QByteArray key(source);
        if (key == "cut_Pen")
            return QStringLiteral("Pen");
        if (key == "cut_CutAfterPrint")
            return QStringLiteral("Cut after printing");
        if (key == "cut_Cutting")
            return QStringLiteral("Cut");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// The QML pages' text of one key, as the language's translation gives it.
class PageTexts : public QTranslator {
public:
    explicit PageTexts(const QString& text) : m_text(text) {}
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return qstrcmp(context, "I18n") == 0 && qstrcmp(source, "cut_Probe") == 0 ? m_text : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QString m_text;
};

// Network access of a QML engine whose reads of the translation table fail.
class FailingTableAccess : public QNetworkAccessManager {
public:
    FailingTableAccess(std::atomic<int>& requests, QObject* parent)
        : QNetworkAccessManager(parent), m_requests(requests)
    {}

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        if (!request.url().toString().endsWith(QLatin1String("allTranslation.json")))
            return QNetworkAccessManager::createRequest(op, request, data);
        ++m_requests;
        QNetworkRequest missing(request);
        missing.setUrl(QUrl(QStringLiteral("qrc:/login/translation/missing.json")));
        return QNetworkAccessManager::createRequest(op, missing, data);
    }

private:
    std::atomic<int>& m_requests;
};

class FailingTableAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    std::atomic<int> requests{0};
    QNetworkAccessManager* create(QObject* parent) override { return new FailingTableAccess(requests, parent); }
};

std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/Probe.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errors();
    return object;
}

}  // namespace

// The QML names of the widget editor's QML windows.
class TestQmlSingletons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The initial locale is checked before anything sets it.
        QCOMPARE(Jxen::UISignalManager::Instance()->locale(), QStringLiteral("zh"));
        AppResources::ensureLoaded();
        Jxen::qmlregisteralltype();
        Jxen::registerTranslatorSingleton();
    }

    void localeWritesFromQmlNotifyOnlyOnChange()
    {
        Jxen::UISignalManager* manager = Jxen::UISignalManager::Instance();
        manager->setLocale(QStringLiteral("zh"));
        QSignalSpy spy(manager, &Jxen::UISignalManager::localeChanged);
        QQmlEngine engine;
        auto probe = create(engine,
                            "import QtQml 2.15\nimport NuvoCore 1.0\n"
                            "QtObject { function write(v) { UISignalManager.locale = v }\n"
                            "           function read() { return UISignalManager.locale } }");
        QVERIFY(probe);

        QMetaObject::invokeMethod(probe.get(), "write", Q_ARG(QVariant, QStringLiteral("zh")));
        QCOMPARE(spy.count(), 0);
        QMetaObject::invokeMethod(probe.get(), "write", Q_ARG(QVariant, QStringLiteral("en")));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(manager->locale(), QStringLiteral("en"));

        // The native setter always notifies.
        manager->setLocale(QStringLiteral("en"));
        QCOMPARE(spy.count(), 2);
        QVariant seen;
        QMetaObject::invokeMethod(probe.get(), "read", Q_RETURN_ARG(QVariant, seen));
        QCOMPARE(seen.toString(), QStringLiteral("en"));
    }

    void categoryNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("pen") << 1 << "Pen";
        QTest::newRow("cut after printing") << 2 << "Cut after printing";
        QTest::newRow("zero") << 0 << "Cut";
        QTest::newRow("seven") << 7 << "Cut";
        QTest::newRow("negative") << -1 << "Cut";
    }

    void categoryNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        EnglishCategories english;
        QCoreApplication::installTranslator(&english);
        QCOMPARE(Jxen::UISignalManager::Instance()->getCategoryName(type), name);
        QCoreApplication::removeTranslator(&english);
    }

    void categoryNamesAndHelpLanguageFromQml()
    {
        QQmlEngine engine;
        auto probe = create(engine,
                            "import QtQml 2.15\nimport NuvoCore 1.0\n"
                            "QtObject { property string name: UISignalManager.getCategoryName(1)\n"
                            "           property string help: UISignalManager.getHelpLang() }");
        QVERIFY(probe);
        QCOMPARE(probe->property("name").toString(), QStringLiteral("cut_Pen"));  // no translation loaded
        QCOMPARE(probe->property("help").toString(), Common::getHelpLang());
    }

    void nuvoCoreImportsWithoutUsingAType()
    {
        QQmlEngine engine;
        QVERIFY(create(engine, "import QtQml 2.15\nimport NuvoCore 1.0\nQtObject {}"));
    }

    void everyEngineSharesTheNativeBridge()
    {
        JxWebCommon* bridge = Jxen::CommonManager::Instance();
        QVERIFY(bridge);
        QCOMPARE(Jxen::CommonManager::Instance(), bridge);
        QPointer<JxWebCommon> guard(bridge);
        QSignalSpy sent(bridge, &JxWebCommon::qtToJs);
        const QByteArray qml =
            "import QtQml 2.15\nimport JxenCore 1.0\n"
            "QtObject { property QtObject bridge: CommonManager\n"
            "           Component.onCompleted: CommonManager.sendToJs(\"setTitle\", \"x\") }";
        {
            auto first = std::make_unique<QQmlEngine>();
            auto second = std::make_unique<QQmlEngine>();
            auto a = create(*first, qml);
            auto b = create(*second, qml);
            QVERIFY(a && b);
            QCOMPARE(a->property("bridge").value<QObject*>(), static_cast<QObject*>(bridge));
            QCOMPARE(b->property("bridge").value<QObject*>(), static_cast<QObject*>(bridge));
            QCOMPARE(QQmlEngine::objectOwnership(bridge), QQmlEngine::CppOwnership);
            a.reset();
            b.reset();
            first->collectGarbage();
            second->collectGarbage();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);  // no engine took it with it
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("setTitle"));
    }

    void webCommonElementsAreTheirOwnBridges()
    {
        QQmlEngine engine;
        auto probe = create(engine,
                            "import QtQml 2.15\nimport JxWebCommon 1.0\n"
                            "QtObject { property var a: WebCommon {}\n property var b: WebCommon {} }");
        QVERIFY(probe);
        auto* a = qobject_cast<JxWebCommon*>(probe->property("a").value<QObject*>());
        auto* b = qobject_cast<JxWebCommon*>(probe->property("b").value<QObject*>());
        QVERIFY(a && b);
        QVERIFY(a != b);
        QVERIFY(a != Jxen::CommonManager::Instance());
    }

    void translatorFallbacksAndAsynchronousLoad()
    {
        QQmlEngine engine;
        auto probe = create(engine,
                            "import QtQml 2.15\nimport TransLator 1.0\n"
                            "QtObject {\n"
                            "  property int loads: 0\n"
                            "  function get(k) { return Translator.get(k) }\n"
                            "  function tr(k) { return Translator.tr(k) }\n"
                            "  function locale() { return Translator.currentLocale }\n"
                            "  function load(l) { Translator.loadLocale(l, function() { loads++ }) }\n"
                            "  function loadWithoutCallback(l) { Translator.loadLocale(l) }\n"
                            "  function setTable(t) { Translator.translations = t }\n"
                            "}");
        QVERIFY(probe);
        auto call = [&probe](const char* method, const QVariant& argument) {
            QVariant result;
            QMetaObject::invokeMethod(probe.get(), method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
            return result;
        };
        auto locale = [&probe] {
            QVariant result;
            QMetaObject::invokeMethod(probe.get(), "locale", Q_RETURN_ARG(QVariant, result));
            return result.toString();
        };

        QCOMPARE(locale(), QStringLiteral("en_US"));
        QCOMPARE(call("get", QStringLiteral("cut_Send")).toString(), QStringLiteral("[[cut_Send]]"));

        // The locale switches at once; the table arrives later.
        call("load", QStringLiteral("fr"));
        QCOMPARE(locale(), QStringLiteral("fr"));
        QCOMPARE(call("get", QStringLiteral("cut_Send")).toString(), QStringLiteral("[[cut_Send]]"));
        QTRY_COMPARE_WITH_TIMEOUT(probe->property("loads").toInt(), 1, 10000);
        QCOMPARE(call("get", QStringLiteral("cut_Send")).toString(), QStringLiteral("Envoyer"));
        QCOMPARE(call("tr", QStringLiteral("cut_Send")).toString(), QStringLiteral("Envoyer"));
        QCOMPARE(call("get", QStringLiteral("cut_NoSuchKey")).toString(), QStringLiteral("[[cut_NoSuchKey]]"));

        // A locale the table does not hold (Portuguese is the QML editor's
        // alone).
        call("loadWithoutCallback", QStringLiteral("pt"));
        QCOMPARE(locale(), QStringLiteral("pt"));
        QCOMPARE(call("get", QStringLiteral("cut_Send")).toString(), QStringLiteral("[[cut_Send]]"));

        // Texts outside the ASCII range survive the byte-order mark and UTF-8.
        call("load", QStringLiteral("ja"));
        QTRY_COMPARE_WITH_TIMEOUT(probe->property("loads").toInt(), 2, 10000);
        QCOMPARE(call("get", QStringLiteral("cut_Send")).toString(), QStringLiteral("送信"));

        // An empty text counts as missing.
        QVariantMap table{{QStringLiteral("ja"), QVariantMap{{QStringLiteral("cut_Empty"), QString()}}}};
        call("setTable", table);
        QCOMPARE(call("get", QStringLiteral("cut_Empty")).toString(), QStringLiteral("[[cut_Empty]]"));
    }

    // A read of the table that fails keeps the table held before.
    void translatorKeepsItsTableWhenTheReadFails()
    {
        QQmlEngine engine;
        FailingTableAccessFactory factory;
        engine.setNetworkAccessManagerFactory(&factory);
        auto probe = create(engine,
                            "import QtQml 2.15\nimport TransLator 1.0\n"
                            "QtObject {\n"
                            "  property int loads: 0\n"
                            "  function get(k) { return Translator.get(k) }\n"
                            "  function load(l) { Translator.loadLocale(l, function() { loads++ }) }\n"
                            "  function setTable(t) { Translator.translations = t }\n"
                            "}");
        QVERIFY(probe);
        QVariant result;
        QVariantMap table{{QStringLiteral("de"), QVariantMap{{QStringLiteral("cut_Send"), QStringLiteral("held")}}}};
        QMetaObject::invokeMethod(probe.get(), "setTable", Q_ARG(QVariant, table));

        // The page says so when it has handled the failed read: then the
        // load has not been reported and the table is the one held before.
        static std::atomic<int> failures{0};
        static QtMessageHandler previous = nullptr;
        failures = 0;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.contains(QLatin1String("Failed to load translation")))
                ++failures;
            previous(type, context, text);
        });
        QMetaObject::invokeMethod(probe.get(), "load", Q_ARG(QVariant, QStringLiteral("de")));
        const bool handled = testsupport::waitUntil([&] { return failures.load() > 0; }, 10000);
        qInstallMessageHandler(previous);
        QVERIFY(handled);
        QCOMPARE(factory.requests.load(), 1);
        QCOMPARE(probe->property("loads").toInt(), 0);
        QMetaObject::invokeMethod(probe.get(), "get", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, QStringLiteral("cut_Send")));
        QCOMPARE(result.toString(), QStringLiteral("held"));
    }

    void translatorTableHoldsTheSameKeysInEveryLocale()
    {
        QFile file(QStringLiteral(":/login/translation/allTranslation.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QJsonObject root = QJsonDocument::fromJson(bytes.mid(3)).object();
        const QStringList locales = {"en_US", "zh_CN", "fr", "es", "de", "it", "ja", "ru", "tr", "ar"};
        const QStringList present = root.keys();
        QCOMPARE(QSet<QString>(present.begin(), present.end()), QSet<QString>(locales.begin(), locales.end()));
        const QStringList keys = root.value(QStringLiteral("en_US")).toObject().keys();
        QVERIFY(!keys.isEmpty());
        for (const QString& locale : locales) {
            const QJsonObject table = root.value(locale).toObject();
            QCOMPARE(table.keys(), keys);
            for (const QString& key : keys) {
                QVERIFY2(key.startsWith(QLatin1String("cut_")), qPrintable(key));
                QVERIFY2(!table.value(key).toString().isEmpty(), qPrintable(locale + QLatin1Char(' ') + key));
            }
        }
    }

    // A page made before it is given its language shows the texts of the
    // translation in force once it is given one (I18n.loadLocale, as the
    // pages do when their "i18n" property is set).
    void pageTextsFollowTheLanguageGivenLater()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/ui/qml"));
        PageTexts before(QStringLiteral("first"));
        QCoreApplication::installTranslator(&before);
        auto page = create(engine,
                           "import QtQml 2.15\nimport \"qrc:/ui/qml/Common\"\n"
                           "QtObject {\n"
                           "  property string shown: I18n.tr(\"cut_Probe\")\n"
                           "  function give(name) { I18n.loadLocale(name) }\n"
                           "}");
        QVERIFY(page);
        QCOMPARE(page->property("shown").toString(), QStringLiteral("first"));
        QCoreApplication::removeTranslator(&before);
        PageTexts after(QStringLiteral("second"));
        QCoreApplication::installTranslator(&after);
        QMetaObject::invokeMethod(page.get(), "give", Q_ARG(QVariant, QStringLiteral("de")));
        QCOMPARE(page->property("shown").toString(), QStringLiteral("second"));
        QCoreApplication::removeTranslator(&after);
    }

    void eachEngineHasItsOwnTranslator()
    {
        const QByteArray qml =
            "import QtQml 2.15\nimport TransLator 1.0\n"
            "QtObject { property QtObject t: Translator }";
        QQmlEngine first;
        QQmlEngine second;
        auto a = create(first, qml);
        auto b = create(second, qml);
        QVERIFY(a && b);
        QObject* ta = a->property("t").value<QObject*>();
        QObject* tb = b->property("t").value<QObject*>();
        QVERIFY(ta && tb);
        QVERIFY(ta != tb);
    }
};

DORVIK_TEST_GUI_MAIN(TestQmlSingletons)
#include "tst_qml_singletons.moc"
