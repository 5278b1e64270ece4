#include "TestSupport.h"

#include "CanvasRegister.h"
#include "ColorHistoryManager.h"
#include "Common.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>

#include <memory>

namespace {

QString stored()
{
    QString text;
    Common::Instance()->deseralizeRecentUsedColorHistory(text);
    return text;
}

void store(const QString& text)
{
    Common::Instance()->seralizeRecentUsedColorHistory(text);
}

QJsonObject storedObject()
{
    return QJsonDocument::fromJson(stored().toUtf8()).object();
}

QStringList names(const QVariantList& colors)
{
    QStringList out;
    for (const QVariant& entry : colors)
        out << entry.value<QColor>().name(QColor::HexArgb);
    return out;
}

QJsonArray greys(int count, int start)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(QColor(start + i, start + i, start + i).name(QColor::HexArgb));
    return array;
}

}  // namespace

// The colour history: order and limit, colour equality, scopes and their
// shared store, seeding "app" from the canvas tabs' lists, damaged stores
// and the older store that is emptied.
class TestColorHistory : public QObject {
    Q_OBJECT
private slots:
    void init() { store(QString()); }

    void addingOrdersAndLimits()
    {
        ColorHistoryManager history;
        QSignalSpy changed(&history, &ColorHistoryManager::colorsChanged);
        QCOMPARE(history.scopeId(), QStringLiteral("default"));
        QCOMPARE(history.maxCount(), 9);
        for (int i = 0; i < 10; ++i)
            history.addColor(QColor(i * 10, 0, 0));
        QCOMPARE(history.colors().size(), 9);
        QCOMPARE(history.colors().constFirst().value<QColor>(), QColor(90, 0, 0));
        QVERIFY(!history.contains(QColor(0, 0, 0)));  // the oldest went
        QCOMPARE(changed.count(), 10);

        // Re-adding moves to the front without a duplicate.
        history.addColor(QColor(30, 0, 0));
        QCOMPARE(history.colors().size(), 9);
        QCOMPARE(history.indexOf(QColor(30, 0, 0)), 0);
        QCOMPARE(history.indexOf(QColor(90, 0, 0)), 1);
        // Adding the first colour again still saves and signals.
        history.addColor(QColor(30, 0, 0));
        QCOMPARE(changed.count(), 12);

        const QJsonArray saved = storedObject().value(QStringLiteral("default")).toArray();
        QCOMPARE(saved.size(), 9);
        QCOMPARE(saved.at(0).toString(), QStringLiteral("#ff1e0000"));
        QVERIFY(!stored().contains(QLatin1Char(' ')));  // compact
    }

    void alphaMakesAnotherColour()
    {
        ColorHistoryManager history;
        const QColor opaque(10, 20, 30);
        const QColor translucent(10, 20, 30, 128);
        QVERIFY(!history.colorEqual(opaque, translucent));
        QVERIFY(history.colorEqual(opaque, QColor::fromRgbF(10 / 255.0, 20 / 255.0, 30 / 255.0)));
        history.addColor(opaque);
        history.addColor(translucent);
        QCOMPARE(names(history.colors()), (QStringList{QStringLiteral("#800a141e"), QStringLiteral("#ff0a141e")}));
    }

    void scopes()
    {
        ColorHistoryManager history;
        QSignalSpy scope(&history, &ColorHistoryManager::scopeIdChanged);
        QSignalSpy project(&history, &ColorHistoryManager::projectIdChanged);
        QSignalSpy colors(&history, &ColorHistoryManager::colorsChanged);
        history.setScopeId(QStringLiteral("   "));
        QCOMPARE(history.scopeId(), QStringLiteral("default"));
        QCOMPARE(scope.count(), 0);  // already the scope: nothing reloads
        QCOMPARE(colors.count(), 0);

        history.setProjectId(QStringLiteral(" tab:1 "));
        QCOMPARE(history.scopeId(), QStringLiteral("tab:1"));
        QCOMPARE(history.property("projectId").toString(), QStringLiteral("tab:1"));
        QCOMPARE(scope.count(), 1);
        QCOMPARE(project.count(), 1);
        QCOMPARE(colors.count(), 1);
        history.addColor(Qt::red);

        // Another scope keeps the first one's list in the store.
        ColorHistoryManager other;
        other.setScopeId(QStringLiteral("tab:2"));
        QVERIFY(other.colors().isEmpty());  // no seeding outside "app"
        other.addColor(Qt::blue);
        const QJsonObject root = storedObject();
        QCOMPARE(root.value(QStringLiteral("tab:1")).toArray().at(0).toString(), QStringLiteral("#ffff0000"));
        QCOMPARE(root.value(QStringLiteral("tab:2")).toArray().at(0).toString(), QStringLiteral("#ff0000ff"));

        // A second instance of one scope sees the other's colours on reload.
        ColorHistoryManager same;
        same.setScopeId(QStringLiteral("tab:1"));
        history.addColor(Qt::green);
        QCOMPARE(same.colors().size(), 1);
        same.reload();
        QCOMPARE(same.colors().size(), 2);
    }

    void appSeedsFromTheLongestTabList_data()
    {
        QTest::addColumn<bool>("savedEmptyApp");
        QTest::newRow("no app list") << false;
        QTest::newRow("empty app list") << true;
    }

    void appSeedsFromTheLongestTabList()
    {
        QFETCH(bool, savedEmptyApp);
        QJsonObject root;
        root.insert(QStringLiteral("tab:a"), greys(3, 1));
        root.insert(QStringLiteral("tab:b"), greys(12, 100));
        root.insert(QStringLiteral("tab:c"), greys(12, 200));  // as long, later in key order
        root.insert(QStringLiteral("other"), greys(20, 50));
        if (savedEmptyApp)
            root.insert(QStringLiteral("app"), QJsonArray());
        store(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)));

        ColorHistoryManager history;
        history.setScopeId(QStringLiteral("app"));
        QCOMPARE(history.colors().size(), 9);
        QCOMPARE(history.colors().constFirst().value<QColor>(), QColor(100, 100, 100));
        QCOMPARE(history.colors().constLast().value<QColor>(), QColor(108, 108, 108));
        const QJsonObject after = storedObject();
        QCOMPARE(after.value(QStringLiteral("app")).toArray().size(), 9);
        QCOMPARE(after.value(QStringLiteral("tab:b")).toArray().size(), 12);
    }

    void damagedStore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << "colours: red";
        QTest::newRow("JSON array") << "[\"#ffff0000\"]";
    }

    void damagedStore()
    {
        QFETCH(QString, text);
        store(text);
        ColorHistoryManager history;
        QVERIFY(history.colors().isEmpty());
        history.addColor(Qt::red);
        QCOMPARE(stored(), QStringLiteral("{\"default\":[\"#ffff0000\"]}"));
    }

    void unreadableColoursStayAsInvalid()
    {
        store(QStringLiteral("{\"default\":[\"nonsense\",\"red\"]}"));
        ColorHistoryManager history;
        QCOMPARE(history.colors().size(), 2);
        QVERIFY(!history.colors().at(0).value<QColor>().isValid());
        QCOMPARE(history.colors().at(1).value<QColor>(), QColor(Qt::red));
        history.addColor(Qt::red);
        QCOMPARE(stored(), QStringLiteral("{\"default\":[\"#ffff0000\",\"#ff000000\"]}"));
    }

    // The canvas module offers the history to the editor's panels.
    void createdFromQml()
    {
        CanvasRegister::registerQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml 2.15\nimport Canvas 1.0\n"
            "ColorHistoryManager { scopeId: 'app'; Component.onCompleted: addColor('#80112233') }",
            QUrl(QStringLiteral("qrc:/test/History.qml")));
        std::unique_ptr<QObject> history(component.create());
        QVERIFY2(history, qPrintable(component.errorString()));
        QCOMPARE(history->property("maxCount").toInt(), 9);
        QCOMPARE(storedObject().value(QStringLiteral("app")).toArray().at(0).toString(), QStringLiteral("#80112233"));
    }

    void olderStoreIsEmptied()
    {
        {
            QSettings older(QStringLiteral("ZaviruZuvu"), QStringLiteral("ColorHistory"));
            older.setValue(QStringLiteral("colors"), QStringLiteral("#ff0000"));
            older.setValue(QStringLiteral("tab/1"), 3);
            older.sync();
        }
        ColorHistoryManager history;
        QVERIFY(history.colors().isEmpty());  // never read from there
        QSettings older(QStringLiteral("ZaviruZuvu"), QStringLiteral("ColorHistory"));
        QVERIFY(older.allKeys().isEmpty());
    }
};

DORVIK_TEST_MAIN(TestColorHistory)
#include "tst_color_history.moc"
