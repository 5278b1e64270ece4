#include "makeallmaterset.h"

#include "CToastWidget.h"
#include "CutComboboxDelegate.h"
#include "MaterRequests.h"
#include "matertypeitem.h"

#include "Common.h"
#include "DpiUtil.h"
#include "JxHttp.h"
#include "JxLayoutItems.h"
#include "JxToast.h"
#include "DorvikLog.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kAllKey = QStringLiteral("all");
const QString kCustomKey = QStringLiteral("custom");

// The program's main window, when one exists (a top-level widget of that class).
QWidget* mainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->inherits("JxMainWindow"))
            return window;
    }
    return nullptr;
}

QComboBox* makeFilter(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("MAKE_ALLMATER_CB"));
    combo->setItemDelegate(new CutComboboxDelegate(combo));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        style->setParent(combo);
        combo->setStyle(style);
    }
    combo->setStyleSheet(combo->styleSheet() + QStringLiteral("background:#FFFFFF;"));
    return combo;
}

// The catalogue request: all materials, no tool or mat filter.
QJsonObject catalogueBody()
{
    QJsonObject form;
    form.insert(QStringLiteral("toolCodeList"), QJsonArray());
    form.insert(QStringLiteral("subplateCode"), QString());
    QJsonObject body;
    body.insert(QStringLiteral("searchType"), 1);
    body.insert(QStringLiteral("subplateGroupQueryForm"), form);
    return body;
}

// Shows the groups the filter's current entry names ("all": every group),
// each with the materials whose name contains text; hides the others.
void filterGroups(QComboBox* combo, const QMap<QString, MaterTypeItem*>& groups, const QString& text)
{
    const QString filter = combo->currentData(Qt::UserRole).toString();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (filter == kAllKey || filter == it.key()) {
            it.value()->searchItem(text);
            it.value()->show();
        } else {
            it.value()->hide();
        }
    }
}

QScrollArea* makeListArea(QWidget* parent, bool verticalBar, int leftMargin, QVBoxLayout** listLayout)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    auto* frame = new QFrame(area);
    frame->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border:none;}"));
    frame->setContentsMargins(leftMargin, 16, 0, 0);
    frame->setMouseTracking(true);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(24);
    layout->setContentsMargins(0, 0, 0, 0);
    area->setWidget(frame);
    area->setMouseTracking(true);
    *listLayout = layout;
    return area;
}

}  // namespace

MakeAllMaterSet::MakeAllMaterSet(QWidget* parent) : QWidget(parent), m_file(CustomMaterFile::libraryOptions())
{
    initWin();
    parseCustomMaterFile(CustomMaterFile::filePath());
    setMouseTracking(true);
}

MakeAllMaterSet::~MakeAllMaterSet() = default;

void MakeAllMaterSet::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(22);
    layout->setContentsMargins(16, 0, 22, 20);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("MAKE_ALLMATER_TAB"));
    m_pTabWidget->tabBar()->setObjectName(QStringLiteral("MAKE_ALLMATER_TABBAR"));
    m_pTabWidget->setMouseTracking(true);
    if (auto* stack = m_pTabWidget->findChild<QStackedWidget*>())
        stack->setMouseTracking(true);

    // One searchable page: search row (filter, field with its button) above the list.
    auto buildPage = [this](QComboBox*& combo, QLineEdit*& edit, QPushButton*& button, QScrollArea*& area,
                            QVBoxLayout*& listLayout, bool allTab) {
        auto* page = new QWidget(this);
        page->setMouseTracking(true);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setSpacing(24);
        auto* row = new QHBoxLayout;
        combo = makeFilter(page);
        edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("MAKE_SEARCH_LE"));
        edit->setTextMargins(24, 0, 46, 0);
        edit->setPlaceholderText(tr("cut_SearchContent"));
        button = new QPushButton(edit);
        button->setFixedSize(46, 46);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(tr("cut_Search"));
        if (allTab) {
            button->setStyleSheet(QStringLiteral("background-color: #0078D6;"));
            button->setIcon(QIcon(QStringLiteral(":/images/Make_icon/search.png")));
            button->setIconSize(QSize(44, 44));
        } else {
            button->setStyleSheet(
                QStringLiteral("background-color: #0078D6;image: url(:/images/Make_icon/search.png);"));
        }
        auto* editLayout = new QHBoxLayout(edit);
        editLayout->setSpacing(0);
        editLayout->setContentsMargins(0, 0, 0, 0);
        editLayout->addStretch();
        editLayout->addWidget(button);
        row->addStretch();
        row->addWidget(combo);
        row->addWidget(edit);
        row->addStretch();
        pageLayout->addLayout(row);
        area = makeListArea(page, true, 0, &listLayout);
        pageLayout->addWidget(area);

        QPushButton* searchButton = button;
        connect(combo, &QComboBox::currentTextChanged, searchButton,
                [searchButton] { emit searchButton->clicked(false); });
        QLineEdit* field = edit;
        if (allTab) {
            connect(field, &QLineEdit::editingFinished, this, [this, field] { searchAllMater(field->text()); });
            connect(searchButton, &QPushButton::clicked, this, [this, field] { searchAllMater(field->text()); });
        } else {
            connect(searchButton, &QPushButton::clicked, this, [this, field] { searchCompatibleMater(field->text()); });
        }
        return page;
    };

    m_pAllMaterPage =
        buildPage(m_pAllMaterCombo, m_pAllSearchEdit, m_pAllSearchBtn, m_pAllMaterArea, m_pAllMaterLayout, true);
    m_pCompatiblePage = buildPage(m_pCompatibleCombo, m_pCompatibleSearchEdit, m_pCompatibleSearchBtn,
                                  m_pCompatibleArea, m_pCompatibleLayout, false);
    m_pStoreArea = makeListArea(this, false, 10, &m_pStoreLayout);

    m_pTabWidget->addTab(m_pAllMaterPage, tr("cut_AllMater"));
    m_pTabWidget->addTab(m_pStoreArea, tr("cut_Bookmarked"));
    m_pTabWidget->addTab(m_pCompatiblePage, tr("cut_Compatible"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, [this] { updateGeometry(); });
    layout->addWidget(m_pTabWidget);

    auto* buttons = new QHBoxLayout;
    m_pMaterSetBtn = new QPushButton(tr("cut_MaterSet"), this);
    m_pMaterSetBtn->setObjectName(QStringLiteral("MAKE_MATER_SET_PB"));
    m_pMaterSetBtn->setCursor(Qt::PointingHandCursor);
    m_pMaterSetBtn->setFixedWidth(160);
    m_pMaterSetBtn->setMouseTracking(true);
    m_pCompletedBtn = new QPushButton(tr("cut_Completed"), this);
    m_pCompletedBtn->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_pCompletedBtn->setCursor(Qt::PointingHandCursor);
    m_pCompletedBtn->setFixedWidth(160);
    m_pCompletedBtn->setEnabled(false);
    m_pCompletedBtn->setMouseTracking(true);
    connect(m_pMaterSetBtn, &QPushButton::clicked, this, [this] { emit sig_customMaterSet(m_curMater); });
    connect(m_pCompletedBtn, &QPushButton::clicked, this, [this] { emit sig_selectMaterInfo(m_curMater); });
    buttons->addStretch();
    buttons->addWidget(m_pMaterSetBtn);
    buttons->addWidget(m_pCompletedBtn);
    buttons->addStretch();
    layout->addLayout(buttons);
}

void MakeAllMaterSet::takeOutItems(QVBoxLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void MakeAllMaterSet::clearLayout(QLayout* layout)
{
    Jxen::deleteLayoutItems(layout);
}

MaterTypeItem* MakeAllMaterSet::makeGroup(const QString& type, MATER_TYPE kind, const QList<MATER_INFO>& list)
{
    auto* item = new MaterTypeItem(this, false);
    item->setType(type);
    item->setMaterType(kind);
    item->setMaterData(list);
    item->setMaterChecked(m_curMater.localizedName);
    connect(item, &MaterTypeItem::sig_materChecked, this, &MakeAllMaterSet::slot_materChecked);
    connect(item, &MaterTypeItem::sig_materStore, this, &MakeAllMaterSet::slot_materStore);
    return item;
}

void MakeAllMaterSet::setMaterData(const MaterMap& map)
{
    m_allMaterMap = map;
    const QSignalBlocker blocker(m_pAllMaterCombo);
    m_pAllMaterCombo->clear();
    m_allItemMap.clear();
    m_storeMaterMap.clear();
    m_compatibleMaterMap.clear();
    takeOutItems(m_pAllMaterLayout);

    m_pAllMaterCombo->addItem(tr("cut_AllMater"), kAllKey);

    const QString customType = tr("cut_CustomMater");
    const QList<MATER_INFO>& customList = m_file.customMaterList();
    if (!customList.isEmpty()) {
        m_pAllMaterCombo->addItem(customType, kCustomKey);
        MaterTypeItem* item = makeGroup(customType, MATER_TYPE_NO_BOOKMARK, customList);
        m_pAllMaterLayout->addWidget(item);
        m_allItemMap.insert(kCustomKey, item);
        for (const MATER_INFO& info : customList) {
            if (info.localizedMaterialType != customType)
                continue;
            if (info.inBookmark)
                m_storeMaterMap[info.localizedMaterialType].append(info);
            if (info.isCompatible)
                m_compatibleMaterMap[info.localizedMaterialType].append(info);
        }
    }

    const QList<MATER_INFO>& changed = m_file.changedMaterList();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value().isEmpty())
            continue;
        MaterTypeItem* item = makeGroup(it.key(), MATER_TYPE_BOOKMARKABLE, it.value());
        m_pAllMaterLayout->addWidget(item);
        m_allItemMap.insert(it.key(), item);
        m_pAllMaterCombo->addItem(it.key(), it.key());
        for (MATER_INFO copy : it.value()) {
            const int saved = indexOfName(changed, copy.localizedName);
            if (saved >= 0) {
                copy.supportKnifeConfigList = changed.at(saved).supportKnifeConfigList;
                copy.supportPaintingBrushConfigList = changed.at(saved).supportPaintingBrushConfigList;
            }
            if (copy.inBookmark)
                m_storeMaterMap[copy.localizedMaterialType].append(copy);
            if (copy.isCompatible)
                m_compatibleMaterMap[copy.localizedMaterialType].append(copy);
        }
    }
    m_pAllMaterLayout->addStretch();

    updateStoreData(m_storeMaterMap);
    updateCompatibleData(m_compatibleMaterMap);
}

void MakeAllMaterSet::updateCompatibleData(const MaterMap& map)
{
    takeOutItems(m_pCompatibleLayout);
    m_compatibleItemMap.clear();
    const QSignalBlocker blocker(m_pCompatibleCombo);
    m_pCompatibleCombo->clear();
    m_pCompatibleCombo->addItem(tr("cut_AllMater"), kAllKey);
    const QString customType = tr("cut_CustomMater");
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value().isEmpty())
            continue;
        const MATER_TYPE kind = it.key() == customType ? MATER_TYPE_NO_BOOKMARK : MATER_TYPE_BOOKMARKABLE;
        MaterTypeItem* item = makeGroup(it.key(), kind, it.value());
        m_pCompatibleLayout->addWidget(item);
        m_compatibleItemMap.insert(it.key(), item);
        m_pCompatibleCombo->addItem(it.key(), it.key());
    }
    m_pCompatibleLayout->addStretch();
}

void MakeAllMaterSet::updateStoreData(const MaterMap& map)
{
    takeOutItems(m_pStoreLayout);
    m_storeItemMap.clear();
    if (map.isEmpty()) {
        auto* label = new QLabel(tr("cut_ThereAreCurrentlyNoCollection"), this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        QFont font = label->font();
        font.setPixelSize(22);
        label->setFont(font);
        label->setFixedHeight(200);
        m_pStoreLayout->addWidget(label);
        return;
    }
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value().isEmpty())
            continue;
        MaterTypeItem* item = makeGroup(it.key(), MATER_TYPE_BOOKMARKABLE, it.value());
        m_pStoreLayout->addWidget(item);
        m_storeItemMap.insert(it.key(), item);
    }
    m_pStoreLayout->addStretch();
}

void MakeAllMaterSet::setCurSelectInfo(const MATER_INFO& info)
{
    if (info.localizedName.isEmpty())
        return;
    m_curMater = info;
    m_pMaterSetBtn->setEnabled(true);
    m_pCompletedBtn->setEnabled(true);
    for (MaterTypeItem* item : qAsConst(m_storeItemMap))
        item->setMaterChecked(m_curMater.localizedName);
    for (MaterTypeItem* item : qAsConst(m_allItemMap))
        item->setMaterChecked(m_curMater.localizedName);
    for (MaterTypeItem* item : qAsConst(m_compatibleItemMap))
        item->setMaterChecked(m_curMater.localizedName);
}

void MakeAllMaterSet::setCTypeList(const QStringList& types)
{
    m_file.setCTypeList(types);
    for (MATER_INFO& info : m_file.customMaterList())
        info.isCompatible = isCompatibleWithCutTypes(info, types);
}

void MakeAllMaterSet::searchAllMater(const QString& text)
{
    filterGroups(m_pAllMaterCombo, m_allItemMap, text);
}

void MakeAllMaterSet::searchCompatibleMater(const QString& text)
{
    filterGroups(m_pCompatibleCombo, m_compatibleItemMap, text);
}

void MakeAllMaterSet::initCustomMater(const QString& path)
{
    parseCustomMaterFile(path);
}

MATER_INFO MakeAllMaterSet::getMemoryInfo(const QString& name) const
{
    const int index = indexOfName(m_file.customMaterList(), name);
    return index >= 0 ? m_file.customMaterList().at(index) : MATER_INFO();
}

void MakeAllMaterSet::showToast(const QString& text, int x, int y, int fontSize)
{
    if (m_pToast && m_pToast->isVisible()) {
        m_pToast->close();
        m_pToast = nullptr;
    }
    const int size = static_cast<int>(DpiUtil::Scaled(fontSize));
    if (!m_pToast)
        m_pToast = new CToastWidget(0, text, this);
    m_pToast->setBackgroundColor(QColor(36, 36, 33, 204));
    m_pToast->setContentFontSize(size);
    m_pToast->setContentTextColor(255, 255, 255);
    m_pToast->move(x - m_pToast->width() / 2, y - m_pToast->height() / 2);
    m_pToast->show();
    QTimer::singleShot(2000, this, [this] {
        if (m_pToast) {
            m_pToast->close();
            m_pToast = nullptr;
        }
    });
}

void MakeAllMaterSet::showMessage(const QString& text)
{
    Jxen::JxToast::showToast(text, this, 14, 3000, QPixmap(), false, false, QPoint(0, 0), QString());
}

bool MakeAllMaterSet::parseCustomMaterFile(const QString& path)
{
    return m_file.parseCustomMaterFile(path);
}

bool MakeAllMaterSet::updateJsonData()
{
    if (m_file.updateJsonData())
        return true;
    // The lists hold the change, the file does not: the user is told.
    showMessage(tr("cut_SaveFailed"));
    return false;
}

QJsonArray MakeAllMaterSet::QStringListToJsonArray(const QStringList& list)
{
    return CustomMaterFile::QStringListToJsonArray(list);
}

void MakeAllMaterSet::postRequest(const QString& requestId, const QString& path, const QJsonObject& body)
{
    if (!m_pHttp) {
        m_pHttp = new JxHttp(this, true);
        connect(m_pHttp, &JxHttp::signalReceiveResults, this, &MakeAllMaterSet::onReceivedHttpResults);
        connect(m_pHttp, &JxHttp::signalHttpError, this, &MakeAllMaterSet::onHttpRequestError);
    }
    m_pHttp->setLoginToken(materialRequestToken());
    m_pHttp->post(requestId, Common::Instance()->getHost() + path, body);
}

void MakeAllMaterSet::queryMaterialAllList()
{
    postRequest(HTTP_REQUEST_MATERIAL_ALLLIST_QUERY, kMaterialAllListPath, catalogueBody());
}

void MakeAllMaterSet::queryMaterialSetList()
{
    postRequest(HTTP_REQUEST_MATERIAL_SETTINGLIST_QUERY, kMaterialSettingListPath, catalogueBody());
}

void MakeAllMaterSet::slot_materChecked(const QString& name, const MATER_INFO& info)
{
    if (!info.isCompatible) {
        showMessage(tr("cut_ThisMaterialIsNotCompatible"));
        m_pCompletedBtn->setEnabled(false);
        return;
    }
    m_pCompletedBtn->setEnabled(true);
    m_curMater = info;
    for (MaterTypeItem* item : qAsConst(m_allItemMap))
        item->setMaterChecked(name);
    for (MaterTypeItem* item : qAsConst(m_compatibleItemMap))
        item->setMaterChecked(name);
    m_pMaterSetBtn->setEnabled(true);
    for (MaterTypeItem* item : qAsConst(m_storeItemMap))
        item->setMaterChecked(name);
}

void MakeAllMaterSet::slot_materStore(const MATER_INFO& info, bool stored)
{
    int count = 0;
    for (const QList<MATER_INFO>& list : qAsConst(m_storeMaterMap))
        count += list.size();
    if (!stored && count >= 10) {
        showMessage(tr("cut_YouCanCollectUpTo10Materials"));
        return;
    }
    // One bookmark request at a time: its reply belongs to the material starred.
    if (m_bookmarkPending)
        return;
    m_curMater = info;
    m_bookmarkMater = info;
    m_bookmarkPending = true;

    QJsonObject body;
    body.insert(QStringLiteral("sourceMaterialId"), info.id);
    body.insert(QStringLiteral("materialTypeId"), info.materialTypeId);
    if (!stored)
        postRequest(HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT, kBookmarkCollectPath, body);
    else
        postRequest(HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM, kBookmarkRemovePath, body);
}

void MakeAllMaterSet::applyBookmark(bool stored)
{
    MATER_INFO& mater = m_bookmarkMater;
    for (auto it = m_allMaterMap.begin(); it != m_allMaterMap.end(); ++it) {
        QList<MATER_INFO>& list = it.value();
        for (MATER_INFO& entry : list) {
            if (entry.id != mater.id)
                continue;
            mater.inBookmark = stored;
            entry.inBookmark = stored;
            if (MaterTypeItem* item = m_allItemMap.value(it.key()))
                item->setStoreState(mater, stored);
            if (MaterTypeItem* item = m_compatibleItemMap.value(it.key()))
                item->setStoreState(mater, stored);
            emit sig_materStoreChanged(mater);
            break;
        }
    }
    if (m_curMater.id == mater.id && m_curMater.localizedName == mater.localizedName)
        m_curMater.inBookmark = mater.inBookmark;

    const QString key = mater.localizedMaterialType;
    if (stored) {
        m_storeMaterMap[key].append(mater);
    } else if (m_storeMaterMap.contains(key)) {
        QList<MATER_INFO>& list = m_storeMaterMap[key];
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).id == mater.id) {
                list.removeAt(i);
                if (list.isEmpty())
                    m_storeMaterMap.remove(key);
                break;
            }
        }
    }
    updateStoreData(m_storeMaterMap);
}

void MakeAllMaterSet::onReceivedHttpResults(const QString& requestId, const QByteArray& reply)
{
    const bool collect = requestId == HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT;
    const bool remove = requestId == HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM;
    if (collect || remove)
        m_bookmarkPending = false;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcDorvik) << "CWorksSideBar_HTTP:" << requestId
                            << "parse SubscribeInfo fcst Failed to parse text message as JSON object:"
                            << replyForLog(reply) << "Error is:" << error.errorString();
        return;
    }
    if (!document.isObject()) {
        qCWarning(lcDorvik) << "CWorksSideBar_HTTP:" << requestId
                            << "parse SubscribeInfo fcst Received JSON message that is not an object: "
                            << replyForLog(reply);
        return;
    }
    if (!collect && !remove)
        return;  // catalogue replies leave the dialog as it is; other ids are not ours

    const QJsonObject object = document.object();
    if (object.contains(QStringLiteral("ok")) && object.value(QStringLiteral("ok")).toBool()) {
        applyBookmark(collect);
        return;
    }
    if (object.value(QStringLiteral("code")).toInt() == kInvalidLoginCode) {
        if (QWidget* window = mainWindow())
            window->setProperty("loginAccountStr", QString());
        emit loginFromInvalidLogin();
    }
}

void MakeAllMaterSet::onHttpRequestError(const QString& text)
{
    qCDebug(lcDorvik) << "ERROR:" << text;
    // The client does not say which request failed; a failed bookmark request
    // must not block the stars for good.
    m_bookmarkPending = false;
}

void MakeAllMaterSet::slot_materSave(MATER_INFO info)
{
    info.updateTime = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh:mm"));
    replaceFirstByName(m_file.customMaterList(), info);
    for (auto it = m_allMaterMap.begin(); it != m_allMaterMap.end(); ++it)
        replaceFirstByName(it.value(), info);
    updateJsonData();
    emit sig_materSave(info);
}

void MakeAllMaterSet::slot_materAdd(const MATER_INFO& info)
{
    m_file.customMaterList().append(info);
    updateJsonData();
}

void MakeAllMaterSet::slot_materDelete(const MATER_INFO& info)
{
    QList<MATER_INFO>& list = m_file.customMaterList();
    const int index = indexOfName(list, info.localizedName);
    if (index >= 0)
        list.removeAt(index);
    updateJsonData();
}

void MakeAllMaterSet::fixGroupWidths(bool compatibleToo)
{
    const int width = m_pAllMaterPage->width();
    for (MaterTypeItem* item : qAsConst(m_allItemMap))
        item->setFixedWidth(width);
    if (compatibleToo) {
        for (MaterTypeItem* item : qAsConst(m_compatibleItemMap))
            item->setFixedWidth(width);
    }
}

void MakeAllMaterSet::showEvent(QShowEvent* event)
{
    setMaterData(MaterMap(m_allMaterMap));
    fixGroupWidths(false);
    for (MaterTypeItem* item : qAsConst(m_compatibleItemMap))
        item->setMaterChecked(m_curMater.localizedName);
    QWidget::showEvent(event);
}

void MakeAllMaterSet::resizeEvent(QResizeEvent* event)
{
    setMaterData(MaterMap(m_allMaterMap));
    fixGroupWidths(true);
    QWidget::resizeEvent(event);
}
