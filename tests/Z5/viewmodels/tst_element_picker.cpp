// The element picker against the fake application server and object
// storage: the category tree and its selection, the tab records, the browse
// queue (one request at a time, in order, duplicates dropped), the has-more
// rule, load-more and its failures, the search list with its own paging,
// replies of superseded or overlapping requests, and clicks on materials
// with and without a cached picture.

#include "PickerTestSupport.h"

#include "CanvasImage.h"
#include "CanvasPaper.h"
#include "ElementMaterialApi.h"
#include "ElementPickerViewModel.h"

using testsupport::FakeResponse;
using testsupport::RecordedRequest;

namespace {

const QString kCategories = QStringLiteral("/zfive/material/category/app/queryList");
const QString kPage = QStringLiteral("/zfive/material/app/queryPage");
const QString kSearch = QStringLiteral("/zfive/material/app/queryPageByType");

QJsonObject categoryNode(int id, const QString& name, const QJsonArray& children = QJsonArray())
{
    return QJsonObject{{"id", id}, {"name", name}, {"level", children.isEmpty() ? 2 : 1}, {"children", children}};
}

// "1" Animals with the children "11" Cats and "12" Dogs; "2" Plants and "3"
// Food without children.
QByteArray categoryTree()
{
    return pickertest::okReply(
        QJsonArray{categoryNode(1, "Animals", {categoryNode(11, "Cats"), categoryNode(12, "Dogs")}),
                   QJsonObject{{"id", 2}, {"name", "Plants"}, {"level", 1}, {"children", QJsonArray()}},
                   QJsonObject{{"id", 3}, {"name", "Food"}, {"level", 1}}});
}

// A page of `count` records with the ids "<prefix>0<n>" (numbered on from
// the page's first record; ids are numbers) and the file keys
// "el/<id>.png".
QString recordId(const QString& prefix, int n)
{
    return prefix + "0" + QString::number(n);
}

QByteArray pageReply(const QString& prefix, int current, qint64 pages, int count)
{
    QJsonArray records;
    for (int i = 0; i < count; ++i) {
        const QString id = recordId(prefix, (current - 1) * 30 + i + 1);
        records.append(QJsonObject{
            {"id", id}, {"name", "N" + id}, {"coverImg", "http://img/" + id}, {"file", "el/" + id + ".png"}});
    }
    return pickertest::okReply(
        QJsonObject{{"current", current}, {"size", 30}, {"total", count}, {"pages", pages}, {"records", records}});
}

// The ids recordId(prefix, first) ... of `count` records.
QStringList recordIds(const QString& prefix, int first, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << recordId(prefix, first + i);
    return out;
}


}  // namespace

using pickertest::ids;

class TestElementPicker : public QObject {
    Q_OBJECT
private:
    testsupport::FakeHttpServer m_server;

    QStringList pageCategories() const
    {
        QStringList out;
        for (const RecordedRequest& request : m_server.requests("GET", kPage))
            out << request.query.queryItemValue("categoryId");
        return out;
    }
    int pageRequests() const { return m_server.requests("GET", kPage).size(); }

    // Pages of a category: "<category id>_" records, 5 on one page.
    void answerPagesOfFive()
    {
        m_server.route("GET", kPage, [](const RecordedRequest& request) {
            const QString id = request.query.queryItemValue("categoryId");
            return FakeResponse::json(pageReply(id, request.query.queryItemValue("pageNum").toInt(), 1, 5));
        });
    }
    // The catalogue clients of superseded requests are gone (a picker has
    // three: categories, browse pages, search pages): no reply of theirs can
    // arrive any more.
    static bool clientsSettled(ElementPickerViewModel& picker)
    {
        return testsupport::waitUntil([&] {
            return picker.findChildren<ElementMaterialApi*>(QString(), Qt::FindDirectChildrenOnly).size() == 3;
        });
    }
    bool loaded(ElementPickerViewModel& picker, const QString& id)
    {
        return testsupport::waitUntil([&] {
            const QString state = picker.categoryState(id);
            return state != QLatin1String("loading") && state != QLatin1String("idle");
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        pickertest::useServer(m_server);
    }
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
    }

    void anEmptyCategoryListSendsNoPageRequest()
    {
        m_server.route("GET", kCategories, FakeResponse::json(pickertest::okReply(QJsonArray())));
        ElementPickerViewModel picker;
        QCOMPARE(picker.state(), QStringLiteral("idle"));
        picker.load();
        QCOMPARE(picker.state(), QStringLiteral("loading"));
        QVERIFY(testsupport::waitUntil([&] { return picker.state() != QLatin1String("loading"); }));
        QCOMPARE(picker.state(), QStringLiteral("empty"));
        QVERIFY(picker.currentLevel1Id().isEmpty());
        QVERIFY(picker.currentLevel2Id().isEmpty());
        QVERIFY(picker.openedCategoryTabs().isEmpty());
        QCOMPARE(pageRequests(), 0);
        QCOMPARE(m_server.requests("GET", kCategories).first().query.queryItemValue("type"), QStringLiteral("3"));
    }

    void aFailedCategoryListIsTheGlobalError()
    {
        m_server.route("GET", kCategories, FakeResponse::dropped());
        ElementPickerViewModel picker;
        picker.load();
        QVERIFY(picker.errorMessage().isEmpty());
        QVERIFY(testsupport::waitUntil([&] { return picker.state() != QLatin1String("loading"); }));
        QCOMPARE(picker.state(), QStringLiteral("error"));
        QCOMPARE(picker.errorMessage(), pickertest::networkText());
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        answerPagesOfFive();
        picker.reloadMaterials();
        QVERIFY(loaded(picker, "11"));
        QCOMPARE(picker.state(), QStringLiteral("ready"));
    }

    // Failures shown while the language is chosen in place (the category
    // list's, a category tab's and the search's) read in the new language,
    // and the panel is told to read each again.
    void shownFailuresFollowTheLanguage()
    {
        m_server.route("GET", kCategories, FakeResponse::dropped());
        ElementPickerViewModel picker;
        picker.load();
        QVERIFY(testsupport::waitUntil([&] { return picker.state() == QLatin1String("error"); }));
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        m_server.route("GET", kPage, FakeResponse::json(pickertest::refusedReply()));
        m_server.route("GET", kSearch, FakeResponse::dropped());
        QSignalSpy global(&picker, &ElementPickerViewModel::errorMessageChanged);
        QSignalSpy tabs(&picker, &ElementPickerViewModel::categoryTabsRevisionChanged);
        QSignalSpy search(&picker, &ElementPickerViewModel::searchErrorMessageChanged);
        const auto told = [&] {
            const bool all = !global.isEmpty() && !tabs.isEmpty() && !search.isEmpty();
            global.clear();
            tabs.clear();
            search.clear();
            return all;
        };
        {
            pickertest::TableTranslator english({{{"ElementMaterialApi", pickertest::networkText()}, "Network error"}});
            QVERIFY(told());
            QCOMPARE(picker.errorMessage(), QStringLiteral("Network error"));
        }
        QVERIFY(told());
        QCOMPARE(picker.errorMessage(), pickertest::networkText());

        picker.reloadMaterials();
        QVERIFY(testsupport::waitUntil([&] { return picker.categoryState("11") == QLatin1String("error"); }));
        picker.search("cat");
        QVERIFY(testsupport::waitUntil([&] { return picker.searchState() == QLatin1String("error"); }));
        told();
        pickertest::TableTranslator german({{{"ElementMaterialApi", pickertest::loadText()}, "Laden fehlgeschlagen"},
                                            {{"ElementMaterialApi", pickertest::networkText()}, "Netzwerkfehler"}});
        QVERIFY(told());
        QCOMPARE(picker.categoryErrorMessage("11"), QStringLiteral("Laden fehlgeschlagen"));
        QCOMPARE(picker.searchErrorMessage(), QStringLiteral("Netzwerkfehler"));
    }

    void levelsAndTabs()
    {
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        answerPagesOfFive();
        ElementPickerViewModel picker;
        picker.load();
        // A level-1 category with children browses its first child.
        QVERIFY(loaded(picker, "11"));
        QCOMPARE(picker.currentLevel1Id(), QStringLiteral("1"));
        QCOMPARE(picker.currentLevel2Id(), QStringLiteral("11"));
        QCOMPARE(ids(picker.level2Categories()), (QStringList{"11", "12"}));
        QCOMPARE(picker.state(), QStringLiteral("ready"));
        QCOMPARE(ids(picker.materials()), recordIds("11", 1, 5));
        QCOMPARE(picker.openedCategoryTabs(), (QVariantList{QVariantMap{{"id", "11"}, {"name", "Cats"}}}));
        QVERIFY(picker.isCategoryTabOpened("11"));
        QVERIFY(!picker.isCategoryTabOpened("12"));
        QCOMPARE(pageCategories(), QStringList{"11"});
        const RecordedRequest first = m_server.requests("GET", kPage).first();
        QCOMPARE(first.query.queryItemValue("pageNum"), QStringLiteral("1"));
        QCOMPARE(first.query.queryItemValue("pageSize"), QStringLiteral("30"));
        QCOMPARE(first.query.queryItemValue("categoryType"), QStringLiteral("3"));

        // A level-1 category without children is browsed itself.
        picker.selectLevel1("2");
        QVERIFY(picker.currentLevel2Id().isEmpty());
        QVERIFY(picker.level2Categories().isEmpty());
        QVERIFY(loaded(picker, "2"));
        QCOMPARE(ids(picker.materials()).first(), recordId("2", 1));
        QCOMPARE(pageCategories(), (QStringList{"11", "2"}));

        // Selecting the current one, or going back to a loaded tab, asks nothing.
        QSignalSpy revisions(&picker, &ElementPickerViewModel::categoryTabsRevisionChanged);
        QSignalSpy level1(&picker, &ElementPickerViewModel::currentLevel1IdChanged);
        picker.selectLevel1("2");
        picker.selectLevel1(QString());
        QCOMPARE(level1.count(), 0);
        picker.selectLevel1("1");
        QCOMPARE(picker.currentLevel2Id(), QStringLiteral("11"));
        QCOMPARE(ids(picker.materials()).first(), recordId("11", 1));
        QCOMPARE(revisions.count(), 0);
        QCOMPARE(pageRequests(), 2);

        // The level-2 id can be written as a property.
        QVERIFY(picker.setProperty("currentLevel2Id", "12"));
        QVERIFY(loaded(picker, "12"));
        QCOMPARE(pageCategories(), (QStringList{"11", "2", "12"}));
        QCOMPARE(picker.openedCategoryTabs().size(), 3);
        QCOMPARE(picker.openedCategoryTabs().last().toMap().value("name").toString(), QStringLiteral("Dogs"));

        // The queries never create a tab.
        QCOMPARE(picker.categoryState("99"), QStringLiteral("idle"));
        QVERIFY(picker.categoryMaterials("99").isEmpty());
        QVERIFY(!picker.categoryHasMore("99"));
        picker.loadMoreForCategory("99");
        QCOMPARE(pageRequests(), 3);

        // A second category list selects its first category again and, the
        // tabs being dropped, asks for its page anew.
        picker.reload();
        QCOMPARE(picker.state(), QStringLiteral("loading"));
        QVERIFY(picker.openedCategoryTabs().isEmpty());
        QVERIFY(testsupport::waitUntil([&] { return pageRequests() == 4; }));
        QVERIFY(loaded(picker, "11"));
        QCOMPARE(picker.currentLevel1Id(), QStringLiteral("1"));
    }

    // Category opens in quick succession: the requests go out one after
    // another, each once the one before was answered, in the order asked;
    // an open that is queued already adds nothing.
    void theBrowseQueue()
    {
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        m_server.route("GET", kPage, FakeResponse::held());
        ElementPickerViewModel picker;
        picker.load();
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", kPage) == 1; }));
        picker.selectLevel2("12");
        picker.selectLevel1("2");
        picker.selectLevel1("3");
        picker.selectLevel1("1");
        picker.selectLevel2("12");
        QCOMPARE(picker.categoryState("3"), QStringLiteral("loading"));
        const QStringList expected{"11", "12", "2", "3"};
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", kPage) == 1; }));
            QCOMPARE(pageRequests(), i + 1);
            QCOMPARE(pageCategories().last(), expected.at(i));
            // The last one fails: the queue moves on failures too.
            const FakeResponse answer = i == 1 ? FakeResponse::json(pickertest::refusedReply())
                                               : FakeResponse::json(pageReply(expected.at(i), 1, 1, 3));
            QVERIFY(m_server.releaseHeld("GET", kPage, answer));
            QVERIFY(loaded(picker, expected.at(i)));
        }
        QCOMPARE(pageCategories(), expected);
        QCOMPARE(picker.categoryState("12"), QStringLiteral("error"));
        QCOMPARE(picker.categoryErrorMessage("12"), pickertest::loadText());
        QCOMPARE(picker.state(), QStringLiteral("error"));
        QCOMPARE(picker.errorMessage(), pickertest::loadText());
        QCOMPARE(picker.categoryState("3"), QStringLiteral("ready"));

        // A failed tab is asked again through its reload.
        m_server.route("GET", kPage, FakeResponse::json(pageReply("12", 1, 1, 2)));
        picker.reloadMaterials();
        QCOMPARE(picker.state(), QStringLiteral("loading"));
        QVERIFY(picker.errorMessage().isEmpty());
        QVERIFY(loaded(picker, "12"));
        QCOMPARE(picker.state(), QStringLiteral("ready"));
        QCOMPARE(ids(picker.materials()), recordIds("12", 1, 2));
    }

    void hasMore_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<qlonglong>("pages");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("more");
        QTest::newRow("no page count, full page") << 1 << 0LL << 30 << true;
        QTest::newRow("no page count, short page") << 1 << 0LL << 29 << false;
        QTest::newRow("page 3 of 3") << 3 << 3LL << 30 << false;
        QTest::newRow("page 2 of 3") << 2 << 3LL << 4 << true;
        QTest::newRow("pages beyond 32 bits") << 1 << 5000000000LL << 1 << true;
    }
    void hasMore()
    {
        QFETCH(int, current);
        QFETCH(qlonglong, pages);
        QFETCH(int, records);
        QFETCH(bool, more);
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        m_server.route("GET", kPage, FakeResponse::json(pageReply("9", current, pages, records)));
        ElementPickerViewModel picker;
        picker.load();
        QVERIFY(loaded(picker, "11"));
        QCOMPARE(picker.hasMore(), more);
        QCOMPARE(picker.categoryHasMore("11"), more);
    }

    // Load-more appends the next page, is asked once however often it is
    // called while it runs, and when it fails on a shown list keeps it.
    void loadMore()
    {
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        m_server.route("GET", kPage, FakeResponse::json(pageReply("5", 1, 3, 30)));
        ElementPickerViewModel picker;
        picker.load();
        QVERIFY(loaded(picker, "11"));
        QVERIFY(picker.hasMore());

        m_server.route("GET", kPage, FakeResponse::held());
        QSignalSpy pageInfo(&picker, &ElementPickerViewModel::pageInfoChanged);
        picker.loadMore();
        picker.loadMore();
        picker.loadMoreForCategory("11");
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", kPage) == 1; }));
        QVERIFY(picker.loadingMore());
        QVERIFY(picker.categoryLoadingMore("11"));
        QVERIFY(pageInfo.count() > 0);
        QCOMPARE(picker.state(), QStringLiteral("ready"));
        QCOMPARE(pageRequests(), 2);
        QCOMPARE(m_server.requests("GET", kPage).last().query.queryItemValue("pageNum"), QStringLiteral("2"));
        QVERIFY(m_server.releaseHeld("GET", kPage, FakeResponse::json(pageReply("5", 2, 3, 30))));
        QVERIFY(testsupport::waitUntil([&] { return !picker.loadingMore(); }));
        QCOMPARE(picker.materials().size(), 60);
        QCOMPARE(ids(picker.materials()).at(30), recordId("5", 31));
        QVERIFY(picker.hasMore());

        m_server.route("GET", kPage, FakeResponse::json(pickertest::refusedReply()));
        const int revision = picker.categoryTabsRevision();
        picker.loadMore();
        QVERIFY(testsupport::waitUntil([&] { return pageRequests() == 3 && !picker.loadingMore(); }));
        QCOMPARE(picker.state(), QStringLiteral("ready"));
        QVERIFY(picker.errorMessage().isEmpty());
        QCOMPARE(picker.materials().size(), 60);
        QVERIFY(picker.hasMore());
        QVERIFY(picker.categoryTabsRevision() > revision);
    }

    void search()
    {
        m_server.route("GET", kSearch, [](const RecordedRequest& request) {
            const int page = request.query.queryItemValue("pageNum").toInt();
            return FakeResponse::json(pageReply("7", page, 2, page == 1 ? 30 : 4));
        });
        // No categories: loadMore's category is empty, so it does nothing
        // even on the search tab.
        ElementPickerViewModel picker;
        QSignalSpy tabs(&picker, &ElementPickerViewModel::currentTabChanged);
        picker.search("   ");
        QCOMPARE(tabs.count(), 0);
        QCOMPARE(picker.currentTab(), QStringLiteral("materials"));
        QCOMPARE(picker.searchState(), QStringLiteral("idle"));

        picker.search("  cat ");
        QCOMPARE(picker.currentTab(), QStringLiteral("search"));
        QCOMPARE(picker.searchKeyword(), QStringLiteral("cat"));
        QCOMPARE(picker.searchState(), QStringLiteral("loading"));
        QVERIFY(testsupport::waitUntil([&] { return picker.searchState() == QLatin1String("ready"); }));
        QCOMPARE(picker.searchMaterials().size(), 30);
        QVERIFY(picker.searchHasMore());
        const RecordedRequest first = m_server.requests("GET", kSearch).first();
        QCOMPARE(first.query.queryItemValue("name"), QStringLiteral("cat"));
        QCOMPARE(first.query.queryItemValue("categoryType"), QStringLiteral("3"));
        picker.loadMore();
        QVERIFY(!picker.searchLoadingMore());

        // With a category, loadMore on the search tab pages the search.
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        answerPagesOfFive();
        picker.load();
        QCOMPARE(picker.currentTab(), QStringLiteral("materials"));
        QVERIFY(loaded(picker, "11"));
        picker.search("cat");
        QVERIFY(testsupport::waitUntil([&] { return picker.searchState() == QLatin1String("ready"); }));
        picker.loadMore();
        QVERIFY(picker.searchLoadingMore());
        picker.loadMore();
        QVERIFY(testsupport::waitUntil([&] { return !picker.searchLoadingMore(); }));
        QCOMPARE(picker.searchMaterials().size(), 34);
        QVERIFY(!picker.searchHasMore());
        QCOMPARE(m_server.requests("GET", kSearch).size(), 3);
        QCOMPARE(m_server.requests("GET", kSearch).last().query.queryItemValue("pageNum"), QStringLiteral("2"));

        // A failed first page is the search's error; reloadSearch asks again.
        m_server.route("GET", kSearch, FakeResponse::json(pickertest::refusedReply()));
        picker.search("dog");
        QVERIFY(testsupport::waitUntil([&] { return picker.searchState() == QLatin1String("error"); }));
        QCOMPARE(picker.searchErrorMessage(), pickertest::loadText());
        QVERIFY(picker.searchMaterials().isEmpty());
        m_server.route("GET", kSearch, FakeResponse::json(pageReply("8", 1, 1, 0)));
        picker.reloadSearch();
        QVERIFY(picker.searchErrorMessage().isEmpty());
        QVERIFY(testsupport::waitUntil([&] { return picker.searchState() == QLatin1String("empty"); }));

        // Leaving the search returns to the categories.
        QSignalSpy keyword(&picker, &ElementPickerViewModel::searchKeywordChanged);
        picker.clearSearch();
        QCOMPARE(keyword.count(), 1);
        QCOMPARE(picker.searchState(), QStringLiteral("idle"));
        QCOMPARE(picker.currentTab(), QStringLiteral("materials"));
        QVERIFY(picker.searchKeyword().isEmpty());
        picker.clearSearch();
        QCOMPARE(keyword.count(), 1);
        QCOMPARE(picker.state(), QStringLiteral("ready"));
    }

    void aFailedSearchLoadMoreKeepsTheList()
    {
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        answerPagesOfFive();
        m_server.route("GET", kSearch, FakeResponse::json(pageReply("7", 1, 0, 30)));
        ElementPickerViewModel picker;
        picker.load();
        QVERIFY(loaded(picker, "11"));
        picker.search("cat");
        QVERIFY(testsupport::waitUntil([&] { return picker.searchState() == QLatin1String("ready"); }));
        m_server.route("GET", kSearch, FakeResponse::dropped());
        picker.loadMore();
        QVERIFY(testsupport::waitUntil([&] { return !picker.searchLoadingMore(); }));
        QCOMPARE(picker.searchState(), QStringLiteral("ready"));
        QVERIFY(picker.searchErrorMessage().isEmpty());
        QCOMPARE(picker.searchMaterials().size(), 30);
    }

    // A search while a browse page runs: each reply reaches its own list and
    // the queue goes on with the next category.
    void overlappingBrowseAndSearchRepliesReachTheirLists()
    {
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        m_server.route("GET", kPage, FakeResponse::held());
        m_server.route("GET", kSearch, FakeResponse::json(pageReply("7", 1, 1, 2)));
        ElementPickerViewModel picker;
        picker.load();
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", kPage) == 1; }));
        picker.selectLevel2("12");
        picker.search("cat");
        QVERIFY(testsupport::waitUntil([&] { return picker.searchState() == QLatin1String("ready"); }));
        QCOMPARE(ids(picker.searchMaterials()), recordIds("7", 1, 2));
        QCOMPARE(picker.categoryState("11"), QStringLiteral("loading"));

        QVERIFY(m_server.releaseHeld("GET", kPage, FakeResponse::json(pageReply("41", 1, 1, 3))));
        QVERIFY(loaded(picker, "11"));
        QCOMPARE(ids(picker.categoryMaterials("11")), recordIds("41", 1, 3));
        QCOMPARE(ids(picker.searchMaterials()), recordIds("7", 1, 2));
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", kPage) == 1; }));
        QCOMPARE(pageCategories(), (QStringList{"11", "12"}));
        QVERIFY(m_server.releaseHeld("GET", kPage, FakeResponse::json(pageReply("42", 1, 1, 1))));
        QVERIFY(loaded(picker, "12"));
        QCOMPARE(ids(picker.categoryMaterials("12")), recordIds("42", 1, 1));
    }

    // Replies of requests that were superseded are dropped: an older search
    // answering after a newer one, a page of a tab that was reloaded
    // meanwhile, a page answering after load() started over. (A superseded
    // request may be cut off instead of answered: then releasing it finds
    // nothing to answer.)
    void repliesOfSupersededRequestsAreDropped()
    {
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        m_server.route("GET", kPage, FakeResponse::held());
        m_server.enqueue("GET", kSearch, FakeResponse::held());
        m_server.route("GET", kSearch, FakeResponse::json(pageReply("61", 1, 1, 1)));
        ElementPickerViewModel picker;
        picker.search("old");
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", kSearch) == 1; }));
        picker.search("new");
        QVERIFY(testsupport::waitUntil([&] { return picker.searchState() == QLatin1String("ready"); }));
        m_server.releaseHeld("GET", kSearch, FakeResponse::json(pageReply("62", 1, 1, 5)));
        QVERIFY(clientsSettled(picker));
        QCOMPARE(ids(picker.searchMaterials()), recordIds("61", 1, 1));
        QCOMPARE(picker.searchState(), QStringLiteral("ready"));

        picker.load();
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", kPage) == 1; }));
        picker.reloadCategory("11");
        QVERIFY(m_server.releaseHeld("GET", kPage, FakeResponse::json(pageReply("63", 1, 1, 1))));
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", kPage) == 1; }));
        QCOMPARE(pageRequests(), 2);
        QCOMPARE(picker.categoryState("11"), QStringLiteral("loading"));
        QVERIFY(picker.categoryMaterials("11").isEmpty());

        // Starting over while the reloaded page runs.
        m_server.route("GET", kPage, FakeResponse::json(pageReply("64", 1, 1, 3)));
        picker.load();
        QVERIFY(loaded(picker, "11"));
        QCOMPARE(ids(picker.categoryMaterials("11")), recordIds("64", 1, 3));
        m_server.releaseHeld("GET", kPage, FakeResponse::json(pageReply("63", 1, 1, 2)));
        QVERIFY(clientsSettled(picker));
        QCOMPARE(ids(picker.categoryMaterials("11")), recordIds("64", 1, 3));
        QCOMPARE(picker.state(), QStringLiteral("ready"));
        QCOMPARE(pageRequests(), 3);
    }

    void materialClicksAndPlacement()
    {
        m_server.route("GET", kCategories, FakeResponse::json(categoryTree()));
        m_server.route("GET", kPage, FakeResponse::json(pageReply("3", 1, 1, 3)));
        ElementPickerViewModel picker;
        picker.load();
        QVERIFY(loaded(picker, "11"));
        CanvasImageCache::instance().remove("301");
        CanvasImageCache::instance().remove("302");
        QSignalSpy succeeded(&picker, &ElementPickerViewModel::downloadSucceeded);
        QSignalSpy failed(&picker, &ElementPickerViewModel::downloadFailed);
        QSignalSpy downloading(&picker, &ElementPickerViewModel::downloadingChanged);

        picker.onMaterialClick(QString());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("onMaterialClick: unknown id"));
        picker.onMaterialClick("nope");
        QCOMPARE(failed.count(), 2);
        QCOMPARE(failed.last().at(0).toString(), pickertest::loadText());

        // Two clicks while it downloads: one download, one answer.
        m_server.route("GET", "/cos/el/301.png", FakeResponse::held());
        picker.onMaterialClick("301");
        picker.onMaterialClick("301");
        QCOMPARE(picker.downloadingIds(), (QStringList{"301", "el/301.png"}));
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", "/cos/el/301.png") == 1; }));
        const QByteArray png = pickertest::pngBytes(Qt::blue, 6);
        QVERIFY(m_server.releaseHeld("GET", "/cos/el/301.png", FakeResponse::bytes(png, "image/png")));
        QVERIFY(testsupport::waitForSignal(succeeded));
        QCOMPARE(succeeded.first(), (QList<QVariant>{"el/301.png", "N301", "301"}));
        QVERIFY(picker.downloadingIds().isEmpty());
        QCOMPARE(m_server.requests("GET", "/cos/el/301.png").size(), 1);

        // Placed with its bytes under the material id, which files the
        // picture in the image cache.
        CanvasPaper paper;
        QVERIFY(!picker.placeOnCanvas(nullptr, "el/301.png", "301"));
        QVERIFY(picker.placeOnCanvas(&paper, "el/301.png", "301"));
        QCOMPARE(paper.itemCount(), 1);
        QVERIFY(qobject_cast<CanvasImage*>(paper.items().first()));
        QCOMPARE(CanvasImageCache::instance().get("301").size(), QSize(6, 6));

        // Now a click answers at once, without a download, and placing it
        // needs no bytes.
        downloading.clear();
        succeeded.clear();
        picker.onMaterialClick("301");
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(downloading.count(), 0);
        QVERIFY(picker.placeOnCanvas(&paper, "el/301.png", "301"));
        QCOMPARE(paper.itemCount(), 2);
        QVERIFY(qobject_cast<CanvasImage*>(paper.items().last()));
        QCOMPARE(m_server.requests("GET", "/cos/el/301.png").size(), 1);

        // Without bytes and without a cached picture there is nothing to place.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("placeOnCanvas: no payload for"));
        QVERIFY(!picker.placeOnCanvas(&paper, "el/302.png", "302"));
        QCOMPARE(paper.itemCount(), 2);

        // A failed download only reports.
        m_server.route("GET", "/cos/el/302.png", FakeResponse::bytes("garbage bytes, no picture"));
        m_server.route("GET", "/support/file/downLoad", FakeResponse::json(pickertest::refusedReply()));
        failed.clear();
        picker.onMaterialClick("302");
        QVERIFY(testsupport::waitForSignal(failed));
        QCOMPARE(failed.first().at(0).toString(), pickertest::loadText());
        QVERIFY(picker.downloadingIds().isEmpty());
        QCOMPARE(picker.state(), QStringLiteral("ready"));
    }
};

DORVIK_TEST_GUI_MAIN(TestElementPicker)
#include "tst_element_picker.moc"
