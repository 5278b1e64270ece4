#include "ElementPickerViewModel.h"

#include "CanvasImageCache.h"
#include "CanvasPaper.h"
#include "DorvikLog.h"
#include "ElementFileService.h"
#include "ElementMaterialApi.h"

namespace {
const int kElementCatalogueType = 3;
const int kPageSize = 30;
const QString kIdKey = QStringLiteral("id");
}  // namespace

ElementPickerViewModel::ElementPickerViewModel(QObject* parent)
    : Z5CanvasViewModel(parent),
      m_categoryApi(makeApi(Route::Categories)),
      m_browseApi(makeApi(Route::Browse)),
      m_searchApi(makeApi(Route::Search)),
      m_files(new ElementFileService(this)),
      m_downloads([this] { emit downloadingChanged(); })
{
    connect(m_files, &ElementFileService::imageReady, this, &ElementPickerViewModel::onImageReady);
    connect(m_files, &ElementFileService::imageFailed, this, &ElementPickerViewModel::onImageFailed);
}

ElementMaterialApi* ElementPickerViewModel::makeApi(Route route)
{
    auto* api = new ElementMaterialApi(this);
    switch (route) {
    case Route::Categories:
        connect(api, &ElementMaterialApi::categoriesReady, this, &ElementPickerViewModel::onCategoriesReady);
        connect(api, &ElementMaterialApi::categoriesFailed, this, &ElementPickerViewModel::onCategoriesFailed);
        break;
    case Route::Browse:
        connect(api, &ElementMaterialApi::pageReady, this, &ElementPickerViewModel::onBrowsePageReady);
        connect(api, &ElementMaterialApi::pageFailed, this, &ElementPickerViewModel::onBrowsePageFailed);
        break;
    case Route::Search:
        connect(api, &ElementMaterialApi::pageReady, this, &ElementPickerViewModel::onSearchPageReady);
        connect(api, &ElementMaterialApi::pageFailed, this, &ElementPickerViewModel::onSearchPageFailed);
        break;
    }
    return api;
}

// The replies still outstanding on the old client never arrive: it is cut
// off at once and deleted on the next turn (a handler of its may be running).
ElementMaterialApi* ElementPickerViewModel::replaceApi(ElementMaterialApi* api, Route route)
{
    disconnect(api, nullptr, this, nullptr);
    api->deleteLater();
    return makeApi(route);
}

// --- Derived values. ---

QString ElementPickerViewModel::currentBrowseCategoryId() const
{
    return m_currentLevel2Id.isEmpty() ? m_currentLevel1Id : m_currentLevel2Id;
}

QString ElementPickerViewModel::state() const
{
    if (m_categoriesLoading)
        return QStringLiteral("loading");
    const QString id = currentBrowseCategoryId();
    if (id.isEmpty())
        return m_globalBrowseState;
    const CategoryTabCache* tab = findTab(id);
    return tab ? tab->state : QStringLiteral("idle");
}

QString ElementPickerViewModel::errorMessage() const
{
    if (m_categoriesLoading)
        return QString();
    const QString id = currentBrowseCategoryId();
    if (id.isEmpty())
        return shown(m_globalErrorMessage);
    const CategoryTabCache* tab = findTab(id);
    return tab ? shown(tab->errorMessage) : QString();
}

QString ElementPickerViewModel::searchErrorMessage() const
{
    return shown(m_searchErrorMessage);
}

QVariantList ElementPickerViewModel::materials() const
{
    return categoryMaterials(currentBrowseCategoryId());
}

bool ElementPickerViewModel::hasMore() const
{
    return categoryHasMore(currentBrowseCategoryId());
}

bool ElementPickerViewModel::loadingMore() const
{
    return categoryLoadingMore(currentBrowseCategoryId());
}

QString ElementPickerViewModel::categoryState(const QString& categoryId) const
{
    const CategoryTabCache* tab = findTab(categoryId);
    return tab ? tab->state : QStringLiteral("idle");
}

QVariantList ElementPickerViewModel::categoryMaterials(const QString& categoryId) const
{
    const CategoryTabCache* tab = findTab(categoryId);
    return tab ? tab->materials : QVariantList();
}

QString ElementPickerViewModel::categoryErrorMessage(const QString& categoryId) const
{
    const CategoryTabCache* tab = findTab(categoryId);
    return tab ? shown(tab->errorMessage) : QString();
}

bool ElementPickerViewModel::categoryHasMore(const QString& categoryId) const
{
    const CategoryTabCache* tab = findTab(categoryId);
    return tab && tab->hasMore;
}

bool ElementPickerViewModel::categoryLoadingMore(const QString& categoryId) const
{
    const CategoryTabCache* tab = findTab(categoryId);
    return tab && tab->loadingMore;
}

bool ElementPickerViewModel::isCategoryTabOpened(const QString& categoryId) const
{
    const CategoryTabCache* tab = findTab(categoryId);
    return tab && tab->opened;
}

// --- Starting over and the category tree. ---

void ElementPickerViewModel::load()
{
    setCurrentTab(QStringLiteral("materials"));
    m_categoryTabs.clear();
    m_tabCreationOrder.clear();
    m_openedCategoryTabs.clear();
    m_browseQueue.clear();
    if (m_browseRequestInFlight)
        m_browseApi = replaceApi(m_browseApi, Route::Browse);
    m_browseRequestInFlight = false;
    m_activeBrowseRequest = BrowseRequest();
    if (m_categoriesLoading)
        m_categoryApi = replaceApi(m_categoryApi, Route::Categories);
    m_categoriesLoading = true;
    m_globalBrowseState = QStringLiteral("idle");
    m_globalErrorMessage.clear();

    emit openedCategoryTabsChanged();
    bumpRevision();
    emitCurrentViewChanged();
    m_categoryApi->fetchCategories(kElementCatalogueType);
}

void ElementPickerViewModel::reloadMaterials()
{
    if (m_level1Categories.isEmpty())
        load();
    else
        reloadCategory(currentBrowseCategoryId());
}

void ElementPickerViewModel::onCategoriesReady(const QVariantList& categories)
{
    m_categoriesLoading = false;
    m_level1Categories = categories;
    const QString firstId = categories.value(0).toMap().value(kIdKey).toString();
    if (firstId.isEmpty()) {
        m_currentLevel1Id.clear();
        m_currentLevel2Id.clear();
        m_level2Categories.clear();
        emit currentLevel1IdChanged();
        emit currentLevel2IdChanged();
        emit dataChanged();
        m_globalBrowseState = QStringLiteral("empty");
        emit stateChanged();
        emit errorMessageChanged();
        return;
    }
    applyLevel1Selection(firstId, true);
}

void ElementPickerViewModel::onCategoriesFailed(const QString& error)
{
    m_categoriesLoading = false;
    m_globalBrowseState = QStringLiteral("error");
    m_globalErrorMessage = error;
    emit stateChanged();
    emit errorMessageChanged();
}

void ElementPickerViewModel::selectLevel1(const QString& id)
{
    if (!id.isEmpty())
        applyLevel1Selection(id, false);
}

void ElementPickerViewModel::applyLevel1Selection(const QString& id, bool force)
{
    if (id == m_currentLevel1Id && !force)
        return;
    m_currentLevel1Id = id;
    emit currentLevel1IdChanged();
    rebuildLevel2();
    ensureCategoryTabOpened(currentBrowseCategoryId());
    emitCurrentViewChanged();
}

void ElementPickerViewModel::rebuildLevel2()
{
    m_level2Categories.clear();
    for (const QVariant& category : qAsConst(m_level1Categories)) {
        const QVariantMap map = category.toMap();
        if (map.value(kIdKey).toString() == m_currentLevel1Id) {
            m_level2Categories = map.value(QStringLiteral("children")).toList();
            break;
        }
    }
    const QString level2Id = m_level2Categories.value(0).toMap().value(kIdKey).toString();
    if (level2Id != m_currentLevel2Id) {
        m_currentLevel2Id = level2Id;
        emit currentLevel2IdChanged();
    }
    emit dataChanged();
}

void ElementPickerViewModel::selectLevel2(const QString& id)
{
    if (id.isEmpty() || id == m_currentLevel2Id)
        return;
    m_currentLevel2Id = id;
    emit currentLevel2IdChanged();
    ensureCategoryTabOpened(id);
    emitCurrentViewChanged();
}

// --- Tabs. ---

void ElementPickerViewModel::ensureCategoryTabOpened(const QString& id)
{
    if (id.isEmpty())
        return;
    CategoryTabCache& tab = tabFor(id);
    if (tab.loaded || tab.inFlight) {
        if (tab.opened)
            return;
        tab.opened = true;
        appendOpenedCategoryTab(id);
        bumpRevision();
        return;
    }
    tab.state = QStringLiteral("loading");
    if (!tab.opened) {
        tab.opened = true;
        appendOpenedCategoryTab(id);
    }
    bumpRevision();
    enqueueBrowseRequest(id, 1, false);
}

void ElementPickerViewModel::appendOpenedCategoryTab(const QString& id)
{
    for (const QVariant& entry : qAsConst(m_openedCategoryTabs)) {
        if (entry.toMap().value(kIdKey).toString() == id)
            return;
    }
    m_openedCategoryTabs.append(QVariantMap{{kIdKey, id}, {QStringLiteral("name"), categoryDisplayName(id)}});
    emit openedCategoryTabsChanged();
}

QString ElementPickerViewModel::categoryDisplayName(const QString& id) const
{
    for (const QVariantList* list : {&m_level2Categories, &m_level1Categories}) {
        for (const QVariant& category : *list) {
            const QVariantMap map = category.toMap();
            if (map.value(kIdKey).toString() == id)
                return map.value(QStringLiteral("name")).toString();
        }
    }
    return QString();
}

void ElementPickerViewModel::reloadCategory(const QString& categoryId)
{
    if (categoryId.isEmpty())
        return;
    CategoryTabCache& tab = tabFor(categoryId);
    tab.materials.clear();
    tab.pageNum = 0;
    tab.pages = 0;
    tab.hasMore = false;
    tab.loadingMore = false;
    tab.inFlight = false;
    tab.loaded = false;
    tab.errorMessage.clear();
    tab.state = QStringLiteral("loading");
    tab.opened = true;
    // The page of this tab that runs now answers for the list before the
    // reload: its reply is dropped (it still lets the queue move on).
    if (m_browseRequestInFlight && m_activeBrowseRequest.categoryId == categoryId)
        m_activeBrowseRequest.superseded = true;
    appendOpenedCategoryTab(categoryId);
    bumpRevision();
    if (categoryId == currentBrowseCategoryId())
        emitCurrentViewChanged();
    enqueueBrowseRequest(categoryId, 1, false);
}

void ElementPickerViewModel::loadMore()
{
    loadMoreForCategory(currentBrowseCategoryId());
}

void ElementPickerViewModel::loadMoreForCategory(const QString& categoryId)
{
    if (categoryId.isEmpty())
        return;
    if (m_currentTab == QLatin1String("search")) {
        if (m_searchHasMore && !m_searchRequestInFlight && !m_searchLoadingMore)
            requestSearchPage(m_searchPageNum + 1, true);
        return;
    }
    const CategoryTabCache* tab = findTab(categoryId);
    if (!tab || !tab->hasMore || tab->inFlight || tab->loadingMore || tab->state != QLatin1String("ready"))
        return;
    enqueueBrowseRequest(categoryId, tab->pageNum + 1, true);
}

// --- The browse queue. ---

void ElementPickerViewModel::enqueueBrowseRequest(const QString& id, int pageNum, bool loadMore)
{
    if (id.isEmpty())
        return;
    const CategoryTabCache& tab = tabFor(id);
    const bool admitted = loadMore ? (!tab.inFlight && !tab.loadingMore) : (!tab.loaded && !tab.inFlight);
    if (!admitted)
        return;
    for (const BrowseRequest& waiting : qAsConst(m_browseQueue)) {
        if (waiting.categoryId == id && waiting.pageNum == pageNum && waiting.loadMore == loadMore)
            return;
    }
    BrowseRequest request;
    request.categoryId = id;
    request.pageNum = pageNum;
    request.loadMore = loadMore;
    m_browseQueue.append(request);
    tryStartNextBrowseRequest();
}

void ElementPickerViewModel::tryStartNextBrowseRequest()
{
    if (m_browseRequestInFlight || m_browseQueue.isEmpty())
        return;
    const BrowseRequest request = m_browseQueue.takeFirst();
    CategoryTabCache& tab = tabFor(request.categoryId);
    m_browseRequestInFlight = true;
    m_activeBrowseRequest = request;
    tab.inFlight = true;
    if (request.loadMore)
        tab.loadingMore = true;
    else if (!tab.loaded)
        tab.state = QStringLiteral("loading");
    bumpRevision();
    if (request.categoryId == currentBrowseCategoryId())
        emitCurrentViewChanged();
    qCDebug(lcDorvik) << "[ElementPickerViewModel] queryPage"
                      << "page" << request.pageNum << "categoryId" << request.categoryId << "loadMore"
                      << (request.loadMore ? "true" : "false");
    m_browseApi->fetchPage(request.pageNum, kPageSize, kElementCatalogueType, request.categoryId);
}

QString ElementPickerViewModel::finishBrowseRequest(BrowseRequest* request)
{
    *request = m_activeBrowseRequest;
    m_browseRequestInFlight = false;
    m_activeBrowseRequest = BrowseRequest();
    if (!request->categoryId.isEmpty() && !request->superseded) {
        CategoryTabCache& tab = tabFor(request->categoryId);
        tab.loadingMore = false;
        tab.inFlight = false;
    }
    return request->categoryId;
}

void ElementPickerViewModel::onBrowsePageReady(const QVariantList& records, int pageNum, int /*pageSize*/,
                                               qlonglong /*total*/, qlonglong pages)
{
    if (!m_browseRequestInFlight)
        return;
    BrowseRequest request;
    const QString id = finishBrowseRequest(&request);
    if (!request.superseded)
        applyBrowsePageResult(id, records, pageNum, pages, request.loadMore);
    tryStartNextBrowseRequest();
    if (!id.isEmpty() && id == currentBrowseCategoryId())
        emitCurrentViewChanged();
}

void ElementPickerViewModel::onBrowsePageFailed(const QString& error)
{
    if (!m_browseRequestInFlight)
        return;
    BrowseRequest request;
    const QString id = finishBrowseRequest(&request);
    if (!request.superseded)
        applyBrowsePageError(id, error, request.loadMore);
    tryStartNextBrowseRequest();
    if (!id.isEmpty() && id == currentBrowseCategoryId())
        emitCurrentViewChanged();
}

void ElementPickerViewModel::applyBrowsePageResult(const QString& id, const QVariantList& records, int pageNum,
                                                   qint64 pages, bool loadMore)
{
    if (id.isEmpty())
        return;
    CategoryTabCache& tab = tabFor(id);
    if (loadMore && tab.loaded)
        tab.materials.append(records);
    else
        tab.materials = records;
    tab.pageNum = pageNum;
    tab.pages = pages;
    tab.hasMore = pageHasMore(pageNum, pages, records.size());
    tab.errorMessage.clear();
    tab.loaded = true;
    tab.state = tab.materials.isEmpty() ? QStringLiteral("empty") : QStringLiteral("ready");
    bumpRevision();
}

void ElementPickerViewModel::applyBrowsePageError(const QString& id, const QString& error, bool loadMore)
{
    if (id.isEmpty())
        return;
    CategoryTabCache& tab = tabFor(id);
    if (!(loadMore && tab.loaded && !tab.materials.isEmpty())) {
        tab.errorMessage = error;
        tab.loaded = true;
        tab.state = QStringLiteral("error");
    }
    bumpRevision();
}

bool ElementPickerViewModel::pageHasMore(int pageNum, qint64 pages, int recordCount)
{
    if (pages > 0)
        return pageNum < pages;
    return recordCount >= kPageSize;
}

// --- Search. ---

void ElementPickerViewModel::search(const QString& keyword)
{
    const QString trimmed = keyword.trimmed();
    if (trimmed.isEmpty())
        return;
    if (m_searchRequestInFlight) {
        m_searchApi = replaceApi(m_searchApi, Route::Search);
        m_searchRequestInFlight = false;
    }
    if (m_searchKeyword != trimmed) {
        m_searchKeyword = trimmed;
        emit searchKeywordChanged();
    }
    setCurrentTab(QStringLiteral("search"));
    setSearchErrorMessage(QString());
    setSearchState(QStringLiteral("loading"));
    m_searchMaterials.clear();
    m_searchPageNum = 0;
    m_searchPages = 0;
    m_searchHasMore = false;
    m_searchLoadingMore = false;
    emit searchDataChanged();
    emit searchPageInfoChanged();
    requestSearchPage(1, false);
}

void ElementPickerViewModel::requestSearchPage(int pageNum, bool loadMore)
{
    if (m_searchKeyword.trimmed().isEmpty()) {
        m_searchMaterials.clear();
        emit searchDataChanged();
        setSearchState(QStringLiteral("empty"));
        return;
    }
    if (loadMore) {
        if (m_searchRequestInFlight)
            return;
        m_searchLoadingMore = true;
        m_searchRequestInFlight = true;
        emit searchPageInfoChanged();
    } else {
        m_searchRequestInFlight = true;
    }
    m_searchRequestLoadMore = loadMore;
    qCDebug(lcDorvik) << "[ElementPickerViewModel] queryPageByType"
                      << "page" << pageNum << "name" << m_searchKeyword << "loadMore" << (loadMore ? "true" : "false");
    m_searchApi->fetchPageByType(pageNum, kPageSize, kElementCatalogueType, m_searchKeyword);
}

void ElementPickerViewModel::onSearchPageReady(const QVariantList& records, int pageNum, int /*pageSize*/,
                                               qlonglong /*total*/, qlonglong pages)
{
    if (!m_searchRequestInFlight)
        return;
    const bool loadMore = m_searchRequestLoadMore;
    m_searchLoadingMore = false;
    m_searchRequestInFlight = false;
    m_searchPageNum = pageNum;
    m_searchPages = pages;
    m_searchHasMore = pageHasMore(pageNum, pages, records.size());
    if (loadMore)
        m_searchMaterials.append(records);
    else
        m_searchMaterials = records;
    emit searchDataChanged();
    emit searchPageInfoChanged();
    setSearchErrorMessage(QString());
    if (!loadMore)
        setSearchState(m_searchMaterials.isEmpty() ? QStringLiteral("empty") : QStringLiteral("ready"));
}

void ElementPickerViewModel::onSearchPageFailed(const QString& error)
{
    if (!m_searchRequestInFlight)
        return;
    const bool loadMore = m_searchRequestLoadMore;
    m_searchLoadingMore = false;
    m_searchRequestInFlight = false;
    emit searchPageInfoChanged();
    if (loadMore && !m_searchMaterials.isEmpty())
        return;
    setSearchErrorMessage(error);
    setSearchState(QStringLiteral("error"));
}

void ElementPickerViewModel::clearSearch()
{
    if (m_searchRequestInFlight)
        m_searchApi = replaceApi(m_searchApi, Route::Search);
    if (!m_searchKeyword.isEmpty()) {
        m_searchKeyword.clear();
        emit searchKeywordChanged();
    }
    m_searchMaterials.clear();
    m_searchPageNum = 0;
    m_searchPages = 0;
    m_searchHasMore = false;
    m_searchLoadingMore = false;
    m_searchRequestInFlight = false;
    emit searchDataChanged();
    emit searchPageInfoChanged();
    setSearchErrorMessage(QString());
    setSearchState(QStringLiteral("idle"));
    setCurrentTab(QStringLiteral("materials"));
}

void ElementPickerViewModel::reloadSearch()
{
    if (!m_searchKeyword.trimmed().isEmpty())
        search(m_searchKeyword);
}

// --- Materials: download and placement. ---

void ElementPickerViewModel::onMaterialClick(const QString& materialId)
{
    if (materialId.isEmpty()) {
        emit downloadFailed(loadFailedText());
        return;
    }
    const QVariantMap material = findMaterialById(materialId);
    if (material.isEmpty()) {
        qCWarning(lcDorvik) << "[ElementPickerViewModel] onMaterialClick: unknown id" << materialId;
        emit downloadFailed(loadFailedText());
        return;
    }
    const QString fileKey = material.value(QStringLiteral("file")).toString();
    const QString name = material.value(QStringLiteral("name")).toString();
    if (fileKey.isEmpty()) {
        qCWarning(lcDorvik) << "[ElementPickerViewModel] onMaterialClick: empty fileKey for" << materialId;
        emit downloadFailed(loadFailedText());
        return;
    }
    if (CanvasImageCache::instance().contains(materialId)) {
        emit downloadSucceeded(fileKey, name, materialId);
        return;
    }
    downloadMaterial(fileKey, name, materialId);
}

void ElementPickerViewModel::downloadMaterial(const QString& fileKey, const QString& name, const QString& materialId)
{
    if (fileKey.isEmpty()) {
        emit downloadFailed(loadFailedText());
        return;
    }
    // Recorded before asking: the service may answer inside the call.
    m_downloads.begin(fileKey, name, materialId);
    m_files->ensureImage(fileKey, name);
}

void ElementPickerViewModel::onImageReady(const QString& fileKey, const QByteArray& imageData,
                                          const QString& displayName)
{
    const PickerDownloads::Finished finished = m_downloads.delivered(fileKey, imageData, displayName);
    emit downloadSucceeded(fileKey, finished.displayName, finished.assetId);
}

void ElementPickerViewModel::onImageFailed(const QString& fileKey, const QString& error)
{
    m_downloads.finish(fileKey);
    qCWarning(lcDorvik) << "[ElementPickerViewModel] download failed:" << fileKey << error;
    emit downloadFailed(error);
}

bool ElementPickerViewModel::placeOnCanvas(QObject* canvasPaper, const QString& fileKey, const QString& materialId)
{
    auto* paper = qobject_cast<CanvasPaper*>(canvasPaper);
    if (!paper || fileKey.isEmpty())
        return false;
    if (!materialId.isEmpty() && CanvasImageCache::instance().contains(materialId)) {
        m_downloads.dropPayload(fileKey);
        paper->createImageFromData(QByteArray(), -1, -1, materialId);
        return true;
    }
    QByteArray bytes;
    if (!m_downloads.takePayload(fileKey, &bytes)) {
        qCWarning(lcDorvik) << "[ElementPickerViewModel] placeOnCanvas: no payload for" << fileKey;
        return false;
    }
    paper->createImageFromData(bytes, -1, -1, materialId);
    return true;
}

QVariantMap ElementPickerViewModel::findMaterialById(const QString& id) const
{
    for (const QString& tabId : m_tabCreationOrder) {
        for (const QVariant& material : m_categoryTabs.value(tabId).materials) {
            const QVariantMap map = material.toMap();
            if (map.value(kIdKey).toString() == id)
                return map;
        }
    }
    for (const QVariant& material : m_searchMaterials) {
        const QVariantMap map = material.toMap();
        if (map.value(kIdKey).toString() == id)
            return map;
    }
    return {};
}

// --- Small helpers. ---

ElementPickerViewModel::CategoryTabCache& ElementPickerViewModel::tabFor(const QString& id)
{
    auto it = m_categoryTabs.find(id);
    if (it == m_categoryTabs.end()) {
        it = m_categoryTabs.insert(id, CategoryTabCache());
        m_tabCreationOrder.append(id);
    }
    return it.value();
}

const ElementPickerViewModel::CategoryTabCache* ElementPickerViewModel::findTab(const QString& id) const
{
    if (id.isEmpty())
        return nullptr;
    auto it = m_categoryTabs.constFind(id);
    return it == m_categoryTabs.constEnd() ? nullptr : &it.value();
}

void ElementPickerViewModel::bumpRevision()
{
    ++m_categoryTabsRevision;
    emit categoryTabsRevisionChanged();
}

void ElementPickerViewModel::emitCurrentViewChanged()
{
    emit dataChanged();
    emit pageInfoChanged();
    emit stateChanged();
    emit errorMessageChanged();
}

void ElementPickerViewModel::setCurrentTab(const QString& tab)
{
    if (m_currentTab == tab)
        return;
    m_currentTab = tab;
    emit currentTabChanged();
}

void ElementPickerViewModel::setSearchState(const QString& state)
{
    if (m_searchState == state)
        return;
    m_searchState = state;
    emit searchStateChanged();
}

void ElementPickerViewModel::setSearchErrorMessage(const QString& message)
{
    if (m_searchErrorMessage == message)
        return;
    m_searchErrorMessage = message;
    emit searchErrorMessageChanged();
}

// A failure's message from its source, as the catalogue client tells it.
QString ElementPickerViewModel::shown(const QString& source)
{
    return source.isEmpty() ? QString() : ElementMaterialApi::shownError(source);
}

void ElementPickerViewModel::languageChanged()
{
    emit errorMessageChanged();
    emit searchErrorMessageChanged();
    bumpRevision();
}

QString ElementPickerViewModel::loadFailedText() const
{
    return tr("加载失败，请稍后重试");
}
