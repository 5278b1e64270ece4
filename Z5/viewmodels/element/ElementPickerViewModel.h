#pragma once
// The view model of the element panel (catalogue type 3).
//
// Categories: the level-1 list of the catalogue and the "children" of the
// selected level-1 category as level 2. The browse category is the selected
// level-2 id, else the level-1 id; choosing a level-1 category with children
// browses its first child.
//
// Tabs: one CategoryTabCache per category id, kept until load() starts over,
// so going back to a category sends no request. Opened tabs are listed in
// `openedCategoryTabs`; every change of any tab record moves
// `categoryTabsRevision` on, and the panel re-reads a tab through the query
// methods (categoryState, categoryMaterials, ...).
//
// Failures are kept as their sources and the messages read in the language
// of the moment: a language chosen in place sends errorMessageChanged,
// searchErrorMessageChanged and moves `categoryTabsRevision` on.
//
// Browse requests wait in a queue and go out one at a time, first in first
// out; a request equal to a waiting one (same category, page and load-more
// flag) is dropped. Every request sent completes exactly once, by its reply
// or its failure, and then the next one starts.
//
// A page has more when its reply's page count is above 0 and its number
// below it; with a page count of 0 or less, when it holds 30 records.
//
// Browse pages, search pages and the category list each come through a
// catalogue client of their own, so a reply can never be taken for another
// kind. A request that is superseded (load() while a category list or a page
// runs, a new search or clearSearch() while a search page runs, a reload of
// the tab whose page runs) is dropped: its client is replaced, or its reply
// only completes the queue.
//
// Clicking a material whose picture the image cache holds (under the
// material id) answers downloadSucceeded at once; otherwise its picture is
// downloaded and kept until placeOnCanvas puts it on the paper, which files
// the decoded picture in the image cache under the material id.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "PickerDownloads.h"
#include "Z5CanvasViewModel.h"

class ElementFileService;
class ElementMaterialApi;

class ElementPickerViewModel : public Z5CanvasViewModel {
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QString searchState READ searchState NOTIFY searchStateChanged)
    Q_PROPERTY(QString searchErrorMessage READ searchErrorMessage NOTIFY searchErrorMessageChanged)
    Q_PROPERTY(QString currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QVariantList level1Categories READ level1Categories NOTIFY dataChanged)
    Q_PROPERTY(QVariantList level2Categories READ level2Categories NOTIFY dataChanged)
    Q_PROPERTY(QString currentLevel1Id READ currentLevel1Id WRITE setCurrentLevel1Id NOTIFY currentLevel1IdChanged)
    Q_PROPERTY(QString currentLevel2Id READ currentLevel2Id WRITE setCurrentLevel2Id NOTIFY currentLevel2IdChanged)
    Q_PROPERTY(QVariantList materials READ materials NOTIFY dataChanged)
    Q_PROPERTY(QVariantList searchMaterials READ searchMaterials NOTIFY searchDataChanged)
    Q_PROPERTY(QString searchKeyword READ searchKeyword NOTIFY searchKeywordChanged)
    Q_PROPERTY(QStringList downloadingIds READ downloadingIds NOTIFY downloadingChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY pageInfoChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY pageInfoChanged)
    Q_PROPERTY(bool searchHasMore READ searchHasMore NOTIFY searchPageInfoChanged)
    Q_PROPERTY(bool searchLoadingMore READ searchLoadingMore NOTIFY searchPageInfoChanged)
    Q_PROPERTY(QVariantList openedCategoryTabs READ openedCategoryTabs NOTIFY openedCategoryTabsChanged)
    Q_PROPERTY(int categoryTabsRevision READ categoryTabsRevision NOTIFY categoryTabsRevisionChanged)

public:
    explicit ElementPickerViewModel(QObject* parent = nullptr);

    QString state() const;
    QString errorMessage() const;
    QString searchState() const { return m_searchState; }
    QString searchErrorMessage() const;
    QString currentTab() const { return m_currentTab; }
    QVariantList level1Categories() const { return m_level1Categories; }
    QVariantList level2Categories() const { return m_level2Categories; }
    QString currentLevel1Id() const { return m_currentLevel1Id; }
    void setCurrentLevel1Id(const QString& id) { selectLevel1(id); }
    QString currentLevel2Id() const { return m_currentLevel2Id; }
    void setCurrentLevel2Id(const QString& id) { selectLevel2(id); }
    QVariantList materials() const;
    QVariantList searchMaterials() const { return m_searchMaterials; }
    QString searchKeyword() const { return m_searchKeyword; }
    QStringList downloadingIds() const { return m_downloads.ids(); }
    bool hasMore() const;
    bool loadingMore() const;
    bool searchHasMore() const { return m_searchHasMore; }
    bool searchLoadingMore() const { return m_searchLoadingMore; }
    QVariantList openedCategoryTabs() const { return m_openedCategoryTabs; }
    int categoryTabsRevision() const { return m_categoryTabsRevision; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void reload() { load(); }
    Q_INVOKABLE void reloadMaterials();
    Q_INVOKABLE void selectLevel1(const QString& id);
    Q_INVOKABLE void selectLevel2(const QString& id);
    Q_INVOKABLE void search(const QString& keyword);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void reloadSearch();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void onMaterialClick(const QString& materialId);
    Q_INVOKABLE bool isDownloading(const QString& idOrFileKey) const { return m_downloads.contains(idOrFileKey); }
    Q_INVOKABLE bool placeOnCanvas(QObject* canvasPaper, const QString& fileKey, const QString& materialId = QString());
    Q_INVOKABLE QString categoryState(const QString& categoryId) const;
    Q_INVOKABLE QVariantList categoryMaterials(const QString& categoryId) const;
    Q_INVOKABLE QString categoryErrorMessage(const QString& categoryId) const;
    Q_INVOKABLE bool categoryHasMore(const QString& categoryId) const;
    Q_INVOKABLE bool categoryLoadingMore(const QString& categoryId) const;
    Q_INVOKABLE bool isCategoryTabOpened(const QString& categoryId) const;
    Q_INVOKABLE void reloadCategory(const QString& categoryId);
    Q_INVOKABLE void loadMoreForCategory(const QString& categoryId);

signals:
    void stateChanged();
    void errorMessageChanged();
    void searchStateChanged();
    void searchErrorMessageChanged();
    void currentTabChanged();
    void dataChanged();
    void searchDataChanged();
    void currentLevel1IdChanged();
    void currentLevel2IdChanged();
    void searchKeywordChanged();
    void downloadingChanged();
    void pageInfoChanged();
    void searchPageInfoChanged();
    void openedCategoryTabsChanged();
    void categoryTabsRevisionChanged();
    void downloadSucceeded(QString fileKey, QString displayName, QString materialId);
    void downloadFailed(QString error);

protected:
    void languageChanged() override;

private:
    struct CategoryTabCache {
        QVariantList materials;
        int pageNum = 0;
        qint64 pages = 0;
        bool hasMore = false;
        bool loadingMore = false;
        bool inFlight = false;
        QString state = QStringLiteral("idle");
        QString errorMessage;  // the failure's source (ElementMaterialApi::shownError)
        bool loaded = false;
        bool opened = false;
    };
    struct BrowseRequest {
        QString categoryId;
        int pageNum = 1;
        bool loadMore = false;
        // Its reply only completes the queue (the tab was reloaded meanwhile).
        bool superseded = false;
    };
    enum class Route { Categories, Browse, Search };

    ElementMaterialApi* makeApi(Route route);
    ElementMaterialApi* replaceApi(ElementMaterialApi* api, Route route);

    void onCategoriesReady(const QVariantList& categories);
    void onCategoriesFailed(const QString& error);
    // A page reply is read as the route of the client that asked for it
    // says (one client for the tabs, one for the search), instead of as the
    // last request was: a late reply of a tab can never fill the search.
    // The browse and search handlers stand for one onPageReady (and
    // onPageFailed) that told the two apart by the kind of the last request.
    void onBrowsePageReady(const QVariantList& records, int pageNum, int pageSize, qlonglong total, qlonglong pages);
    void onBrowsePageFailed(const QString& error);
    void onSearchPageReady(const QVariantList& records, int pageNum, int pageSize, qlonglong total, qlonglong pages);
    void onSearchPageFailed(const QString& error);
    void onImageReady(const QString& fileKey, const QByteArray& imageData, const QString& displayName);
    void onImageFailed(const QString& fileKey, const QString& error);

    void applyLevel1Selection(const QString& id, bool force);
    void rebuildLevel2();
    void ensureCategoryTabOpened(const QString& id);
    void appendOpenedCategoryTab(const QString& id);
    QString categoryDisplayName(const QString& id) const;
    void enqueueBrowseRequest(const QString& id, int pageNum, bool loadMore);
    void tryStartNextBrowseRequest();
    // Ends the browse request in flight; the id it was for.
    QString finishBrowseRequest(BrowseRequest* request);
    void applyBrowsePageResult(const QString& id, const QVariantList& records, int pageNum, qint64 pages,
                               bool loadMore);
    void applyBrowsePageError(const QString& id, const QString& error, bool loadMore);
    void requestSearchPage(int pageNum, bool loadMore);
    void downloadMaterial(const QString& fileKey, const QString& name, const QString& materialId);
    QVariantMap findMaterialById(const QString& id) const;

    QString currentBrowseCategoryId() const;
    CategoryTabCache& tabFor(const QString& id);
    const CategoryTabCache* findTab(const QString& id) const;
    void bumpRevision();
    // The derived browse values of the current category may have changed.
    void emitCurrentViewChanged();
    void setCurrentTab(const QString& tab);
    void setSearchState(const QString& state);
    void setSearchErrorMessage(const QString& message);
    QString loadFailedText() const;
    static QString shown(const QString& source);
    static bool pageHasMore(int pageNum, qint64 pages, int recordCount);

    ElementMaterialApi* m_categoryApi = nullptr;
    ElementMaterialApi* m_browseApi = nullptr;
    ElementMaterialApi* m_searchApi = nullptr;
    ElementFileService* m_files = nullptr;

    QString m_searchState = QStringLiteral("idle");
    QString m_searchErrorMessage;  // a source, as errorMessage
    QString m_currentTab = QStringLiteral("materials");
    QVariantList m_level1Categories;
    QVariantList m_level2Categories;
    QString m_currentLevel1Id;
    QString m_currentLevel2Id;

    QVariantList m_searchMaterials;
    QString m_searchKeyword;
    int m_searchPageNum = 0;
    qint64 m_searchPages = 0;
    bool m_searchHasMore = false;
    bool m_searchLoadingMore = false;
    bool m_searchRequestInFlight = false;
    bool m_searchRequestLoadMore = false;

    QHash<QString, CategoryTabCache> m_categoryTabs;
    QStringList m_tabCreationOrder;
    QVariantList m_openedCategoryTabs;
    int m_categoryTabsRevision = 0;
    QList<BrowseRequest> m_browseQueue;
    bool m_browseRequestInFlight = false;
    BrowseRequest m_activeBrowseRequest;

    PickerDownloads m_downloads;
    bool m_categoriesLoading = false;
    QString m_globalBrowseState = QStringLiteral("idle");
    QString m_globalErrorMessage;  // a source, as errorMessage
};
