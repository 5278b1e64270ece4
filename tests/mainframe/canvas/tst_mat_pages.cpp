// The mat-setting QML pages driven through their host page with generated
// mat list JSON: rows per machine family, unusable mats, preselection,
// titles, confirmation, and the alignment aid page with its events.

#include "TestSupport.h"

#include "CatalogueTranslator.h"
#include "JxWebCommon.h"
#include "ReadingOrder.h"
#include "WindowHostRecorder.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

struct Entry {
    int index;
    bool lose;
    QString content;
    QString text;
};

QString matJson(const QString& family, const QList<Entry>& entries, bool guide = false)
{
    QJsonArray data;
    for (const Entry& e : entries)
        data.append(
            QJsonObject{{"index", e.index}, {"loseEfficacy", e.lose}, {"content", e.content}, {"text", e.text}});
    QJsonObject o{{"data", data}, {"hasprint", false}, {"isGuide", guide},
                  {"width", 450}, {"height", 520},     {"I18nName", "en_US"}};
    if (!family.isEmpty())
        o.insert("curMachine", family);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}

QList<Entry> usable(int count)
{
    QList<Entry> list;
    for (int i = 0; i < count; ++i)
        list << Entry{i, false, QString(), QStringLiteral(" 28.00x28.00cm")};
    return list;
}

QString pageName(QObject* page)
{
    return page ? QString::fromLatin1(page->metaObject()->className()).section(QLatin1Char('_'), 0, 0) : QString();
}

// "type:kind:title" of each row; "!" marks a disabled row.
QStringList rowsOf(QObject* page)
{
    auto* model = qobject_cast<QAbstractItemModel*>(page->property("rows").value<QObject*>());
    if (!model)
        return {QStringLiteral("no model")};
    const QHash<int, QByteArray> roles = model->roleNames();
    auto role = [&roles](const QByteArray& name) { return roles.key(name); };
    QStringList out;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex at = model->index(i, 0);
        out << QStringLiteral("%1:%2:%3%4")
                   .arg(model->data(at, role("plateType")).toInt())
                   .arg(model->data(at, role("kind")).toInt())
                   .arg(model->data(at, role("title")).toString(),
                        model->data(at, role("loseEfficacy")).toBool() ? QStringLiteral("!") : QString());
    }
    return out;
}

// The visual descendant of that object name (rows made by a repeater are
// visual children only).
QQuickItem* child(QObject* page, const QString& name)
{
    auto* item = qobject_cast<QQuickItem*>(page);
    if (!item)
        return nullptr;
    for (QQuickItem* c : item->childItems()) {
        if (c->objectName() == name)
            return c;
        if (QQuickItem* found = child(c, name))
            return found;
    }
    return nullptr;
}

bool click(QObject* item)
{
    return item && QMetaObject::invokeMethod(item, "click");
}

}  // namespace

class TestMatPages : public QObject {
    Q_OBJECT

    JxWebCommon shared;
    QQmlEngine engine;
    std::unique_ptr<QObject> host;

    QObject* page() const { return host->property("page").value<QObject*>(); }
    void call(const char* method, const QVariant& a)
    {
        QVERIFY(QMetaObject::invokeMethod(host.get(), method, Q_ARG(QVariant, a)));
    }

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        // The web bridge as the program gives it to the mat window.
        engine.rootContext()->setContextProperty(QStringLiteral("webBridge"), &shared);
    }

    void init()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/ui/qml/PadSetting/CommonItem.qml")));
        host.reset(component.create());
        QVERIFY2(host, qPrintable(component.errorString()));
        QCOMPARE(pageName(page()), QStringLiteral("PlateSetting"));
    }
    void cleanup() { host.reset(); }

    void rowsFollowTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("mats");
        QTest::addColumn<QStringList>("rows");
        const QString s = QStringLiteral("cut_OnShortPad\u00a0(28.00x28.00cm)");
        const QString l = QStringLiteral("cut_OnLongPad\u00a0(28.00x28.00cm)");
        QTest::newRow("K7") << "K7" << 4
                            << QStringList{"0:0:cut_NoCushionPlate", "1:1:" + s, "2:2:" + l, "3:4:cut_MultipleStyles"};
        QTest::newRow("K8") << "K8" << 4
                            << QStringList{"0:0:cut_NoCushionPlate", "1:1:cut_onMat\u00a0(28.00x28.00cm)",
                                           "2:3:cut_OnCardMat", "3:4:cut_MultipleStyles"};
        QTest::newRow("K9") << "K9" << 5
                            << QStringList{"0:0:cut_NoCushionPlate", "1:1:" + s, "2:2:" + l, "3:3:cut_OnCardMat",
                                           "4:4:cut_MultipleStyles"};
        QTest::newRow("missing family reads as K9") << "" << 5
                                                    << QStringList{"0:0:cut_NoCushionPlate", "1:1:" + s, "2:2:" + l,
                                                                   "3:3:cut_OnCardMat", "4:4:cut_MultipleStyles"};
        QTest::newRow("other family") << "Z5" << 4
                                      << QStringList{"0:0:cut_NoCushionPlate", "1:1:" + s, "2:2:" + l,
                                                     "3:4:cut_MultipleStyles"};
    }
    void rowsFollowTheFamily()
    {
        QFETCH(QString, family);
        QFETCH(int, mats);
        QFETCH(QStringList, rows);
        call("onReload", matJson(family, usable(mats)));
        QCOMPARE(rowsOf(page()), rows);
        // Each title, the mat with its size, shows whole on one line.
        for (int i = 0; i < mats; ++i) {
            QQuickItem* title = child(child(page(), QStringLiteral("plateItem_%1").arg(i)), "rowTitle");
            if (!title)
                continue;
            QCOMPARE(title->property("lineCount").toInt(), 1);
            QVERIFY2(!title->property("truncated").toBool(), qPrintable(title->property("text").toString()));
        }
        QCOMPARE(page()->property("implicitWidth").toInt(), 450);
        QCOMPARE(page()->property("implicitHeight").toInt(), 520);
    }

    // In Arabic a row's title, the mat and the usable size the mat list
    // gives (" ٢١٫٦٠x٣٠٫٤٨سم"), reads from the right width first and stands
    // at the right; the list's own text says the same, marks aside.
    void titlesReadWidthFirstInArabic()
    {
        const testsupport::ShippedLanguage arabic(QStringLiteral("ar"));
        QVERIFY(arabic.loaded());
        const QString size = QStringLiteral(" ٢١٫٦٠x٣٠٫٤٨سم");
        call("onReload", matJson(QStringLiteral("K8"), {{0, false, QString(), size}, {1, false, QString(), size}}));
        QQuickItem* title = child(child(page(), QStringLiteral("plateItem_1")), "rowTitle");
        QVERIFY(title);
        const QString shown = title->property("text").toString();
        QCOMPARE(testsupport::numbersAsRead(shown, Qt::LayoutDirectionAuto), QStringList({"٢١٫٦٠", "٣٠٫٤٨"}));
        QCOMPARE(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
        QVERIFY2(testsupport::withoutDirectionMarks(shown).endsWith(QStringLiteral("\u00a0(٢١٫٦٠x٣٠٫٤٨سم)")),
                 qPrintable(shown));
    }

    void unusableMatsAreGreyedOrOmitted()
    {
        // K9: the long mat cannot be used (reason shown), the Multiple mat,
        // last in the list, cannot either and is omitted.
        QList<Entry> entries = usable(5);
        entries[2] = Entry{2, true, QStringLiteral("cut_tooLarge"), QStringLiteral(" 28.00x59.00cm")};
        entries[4].lose = true;
        call("onReload", matJson("K9", entries));
        QCOMPARE(rowsOf(page()), (QStringList{"0:0:cut_NoCushionPlate", "1:1:cut_OnShortPad\u00a0(28.00x28.00cm)",
                                              "2:2:cut_OnLongPad\u00a0(28.00x59.00cm)!", "3:3:cut_OnCardMat"}));
        QQuickItem* longRow = child(page(), "plateItem_2");
        QVERIFY(longRow);
        QVERIFY(!longRow->isEnabled());
        QVERIFY(child(longRow, "reasonRow")->isVisible());
        QCOMPARE(child(longRow, "reasonText")->property("text").toString(), QStringLiteral("cut_tooLarge"));
        // A disabled row cannot be chosen.
        QVERIFY(click(longRow));
        QCOMPARE(page()->property("choice").toInt(), -1);
    }

    void unusableMultipleMatShowsNoReason()
    {
        call("onReload", matJson("K9", {Entry{4, true, QStringLiteral("cut_mixed"), QString()},
                                        Entry{1, false, QString(), QStringLiteral("0")}}));
        QCOMPARE(rowsOf(page()), (QStringList{"4:4:cut_MultipleStyles!", "1:1:cut_OnShortPad"}));
        QQuickItem* multiple = child(page(), "plateItem_4");
        QVERIFY(!multiple->isEnabled());
        QVERIFY(!child(multiple, "reasonRow")->isVisible());
    }

    void entriesWithoutKindFallBackToTheFamilyList()
    {
        call("onReload", matJson("K8", {Entry{7, false, QString(), QString()}, Entry{9, false, QString(), QString()}}));
        QCOMPARE(rowsOf(page()), (QStringList{"0:0:", "1:1:", "3:3:", "4:4:"}));
    }

    void guidePreselectsTheShortMat_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::newRow("guide") << true;
        QTest::newRow("no guide") << false;
    }
    void guidePreselectsTheShortMat()
    {
        QFETCH(bool, guide);
        call("onReload", matJson("K9", usable(5), guide));
        auto* ok = host->property("oktn").value<QQuickItem*>();
        QVERIFY(ok);
        QCOMPARE(ok->isEnabled(), guide);
        QObject* current = host->property("currentItem").value<QObject*>();
        if (guide) {
            QCOMPARE(current, static_cast<QObject*>(child(page(), "plateItem_1")));
            QVERIFY(current->property("checked").toBool());
        } else {
            QVERIFY(!current);
        }
    }

    void confirmationCarriesTheRowTypeAndTheRecordFlag()
    {
        QSignalSpy confirmed(host.get(), SIGNAL(confirmed(int, bool)));
        call("onReload", matJson("K8", usable(4)));
        QVERIFY(click(child(page(), "plateItem_2")));
        QCOMPARE(host->property("currentItem").value<QObject*>(), static_cast<QObject*>(child(page(), "plateItem_2")));
        QVERIFY(click(child(page(), "recordOption")));
        QVERIFY(click(child(page(), "okButton")));
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(confirmed.at(0).at(0).toInt(), 2);
        QCOMPARE(confirmed.at(0).at(1).toBool(), true);
        QCOMPARE(host->property("selectIndex").toInt(), 2);
    }

    void cancelAndCloseOfTheNormalListCloseTheWindow()
    {
        QSignalSpy closed(host.get(), SIGNAL(closePadSettingWidget()));
        call("onReload", matJson("K9", usable(5)));
        QVERIFY(click(child(page(), "cancelButton")));
        QCOMPARE(closed.size(), 1);
        QVERIFY(QMetaObject::invokeMethod(child(page(), "closeButton"), "clicked"));
        QCOMPARE(closed.size(), 2);
    }

    void alignmentAidFlow()
    {
        QSignalSpy events(&shared, &JxWebCommon::sig_reportEvent);
        QSignalSpy skipped(host.get(), SIGNAL(skipAlign()));
        const QString json = matJson("K9", usable(5));
        call("showAlignSet", json);
        QCOMPARE(pageName(page()), QStringLiteral("AlignSetting"));
        QCOMPARE(page()->property("selectPad").toInt(), -1);

        // Create the aid frame: the alignment list holds the short and long mats only.
        QVERIFY(click(child(page(), "createButton")));
        QTRY_COMPARE(pageName(page()), QStringLiteral("PlateSetting"));
        QCOMPARE(rowsOf(page()),
                 (QStringList{"1:1:cut_OnShortPad\u00a0(28.00x28.00cm)", "2:2:cut_OnLongPad\u00a0(28.00x28.00cm)"}));
        // Cancel goes back to the alignment page.
        QVERIFY(click(child(page(), "cancelButton")));
        QTRY_COMPARE(pageName(page()), QStringLiteral("AlignSetting"));

        // Skip: the aid goes off and the normal list opens.
        QVERIFY(click(child(page(), "skipButton")));
        QTRY_COMPARE(pageName(page()), QStringLiteral("PlateSetting"));
        QCOMPARE(skipped.size(), 1);
        QCOMPARE(host->property("showAlign").toBool(), false);
        QCOMPARE(rowsOf(page()).size(), 5);

        QCOMPARE(events.size(), 2);
        const QJsonObject common{{"page_code", "dorpc00054"},
                                 {"page_name", QStringLiteral("print_cut_counter_support\u200B")},
                                 {"page_title", QStringLiteral("打印后切割对位辅助")}};
        const QStringList names{"with_guide_frame", "without_guide_frame"};
        const QStringList titles{QStringLiteral("创建辅助框"), QStringLiteral("不需要辅助框")};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(events.at(i).at(0).toString(), QStringLiteral("PCElementClick"));
            QCOMPARE(events.at(i).at(1).value<QJsonObject>(), common);
            QCOMPARE(events.at(i).at(2).value<QJsonObject>(),
                     (QJsonObject{
                         {"element_type", "button"}, {"element_name", names.at(i)}, {"element_title", titles.at(i)}}));
        }
    }

    // On the way to the alignment frame a sheet the design does not fit is
    // disabled and says why, as on the normal list.
    void alignmentListSaysWhatDoesNotFit()
    {
        QList<Entry> entries = usable(5);
        entries[2] = Entry{2, true, QStringLiteral("cut_WidthExceeds"), QStringLiteral(" 11.43x30.50cm")};
        call("showAlignSet", matJson("K9", entries));
        QVERIFY(click(child(page(), "createButton")));
        QTRY_COMPARE(pageName(page()), QStringLiteral("PlateSetting"));
        QCOMPARE(rowsOf(page()),
                 (QStringList{"1:1:cut_OnShortPad\u00a0(28.00x28.00cm)", "2:2:cut_OnLongPad\u00a0(11.43x30.50cm)!"}));
        QQuickItem* longRow = child(page(), "plateItem_2");
        QVERIFY(longRow);
        QQuickItem* reason = child(longRow, "reasonText");
        QVERIFY(reason && child(longRow, "reasonRow")->isVisible());
        QCOMPARE(reason->property("text").toString(), QStringLiteral("cut_WidthExceeds"));
        // The disabled sheet cannot be chosen.
        QVERIFY(click(longRow));
        QCOMPARE(page()->property("choice").toInt(), -1);
    }

    void pictureAndCalibrationPages()
    {
        QVERIFY(QMetaObject::invokeMethod(host.get(), "showBigImage"));
        QCOMPARE(pageName(page()), QStringLiteral("BigImageView"));
        QVERIFY(!host->property("oktn").value<QObject*>());
        call("updateBigImage", QStringLiteral("data:image/png;base64,"));
        QCOMPARE(page()->property("imageUrl").toString(), QStringLiteral("data:image/png;base64,"));
        // The picture page's click reaches the host: the window is to close.
        QSignalSpy closed(host.get(), SIGNAL(closePadSettingWidget()));
        QVERIFY(QMetaObject::invokeMethod(page()->parent(), "showMainPage"));
        QCOMPARE(closed.size(), 1);
        // The picture text goes nowhere while another page is shown.
        call("onReload", QString());
        QVERIFY(QMetaObject::invokeMethod(host.get(), "showPlateSetting"));
        call("updateBigImage", QStringLiteral("data:x"));
        QCOMPARE(pageName(page()), QStringLiteral("PlateSetting"));
    }
};

DORVIK_TEST_MAIN(TestMatPages)
#include "tst_mat_pages.moc"
