#include "jxfont_view.h"

#include "AppConstants.h"
#include "JxButton.h"
#include "JxFontCard.h"
#include "JxFontStyleTagButton.h"
#include "JxLoadingWidget.h"
#include "JxToastEx.h"
#include "JxUnderlineCheckableButton.h"
#include "jxfont_filter.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

QSet<int> JxFontWidget::m_classificationIds;
QSet<int> JxFontWidget::m_languageIds;
QSet<int> JxFontWidget::m_styleIds;

namespace {

constexpr int kTagGap = 10;
constexpr int kTagReserve = 99;
constexpr int kDragArea = 40;
constexpr int kToastMs = 1000;
const QString kChineseSimplified = QStringLiteral("中文简体");

QString retryLinkHtml(const QString& text, const QString& link)
{
    return QStringLiteral(
               "<html><head/><body><p style=\"font-size: 14px; color: #171717;\">%1<a href=\"link1\">"
               "<span style=\"color: #23D0D8; text-decoration: none;\">%2</span></a></p></body></html>")
        .arg(text.toHtmlEscaped(), link.toHtmlEscaped());
}

QLabel* retryLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

JxFontWidget::Host& JxFontWidget::host()
{
    static Host instance;
    return instance;
}

JxFontWidget::JxFontWidget(QWidget* parent) : QWidget(parent), m_downloads(lcDorvik, "font panel: a font download")
{
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setObjectName(QStringLiteral("JxFontWidget"));
    setFixedWidth(kPanelWidth);
    initUI();
    connect(this, &JxFontWidget::sig_materialData, this, &JxFontWidget::onMaterialData);
    deseralizeRecentUsedFontList();
}

JxFontWidget::~JxFontWidget()
{
    // Download threads are the panel's children: a running one must not be
    // destroyed with the panel. Quitting ends a download's wait for the
    // storage service at once; one still busy is let go, not waited for.
    m_downloads.releaseAll();
    delete m_model.data();
}

void JxFontWidget::clearFilterData()
{
    m_classificationIds.clear();
    m_languageIds.clear();
    m_styleIds.clear();
}

QWidget* JxFontWidget::buildCardPage(const QString& name, QScrollArea*& area, QGridLayout*& grid)
{
    auto* pageWidget = new QWidget;
    pageWidget->setObjectName(QStringLiteral("page") + name);
    pageWidget->setStyleSheet(QStringLiteral("background:transparent;"));
    auto* layout = new QVBoxLayout(pageWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    area = new QScrollArea(pageWidget);
    area->setObjectName(QStringLiteral("scrollArea") + name);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents") + name);
    contents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents%1{\nbackground-color:#FFFFFF;\n"
                                           "border-radius:6px;\n}")
                                .arg(name));
    auto* outer = new QVBoxLayout(contents);
    outer->setContentsMargins(0, 0, 14, 0);
    auto* row = new QHBoxLayout;
    grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayoutCards") + name);
    grid->setSpacing(12);
    row->addLayout(grid);
    row->addStretch();
    outer->addLayout(row);
    outer->addStretch();
    area->setWidget(contents);
    layout->addWidget(area);
    return pageWidget;
}

void JxFontWidget::buildForm()
{
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(9, 9, 9, 9);
    m_widgetMain = new QWidget(this);
    m_widgetMain->setObjectName(QStringLiteral("widgetMain"));
    m_widgetMain->setFixedWidth(500);
    m_widgetMain->setStyleSheet(QStringLiteral(
        "QWidget#widgetMain{\nborder: 1.43px solid #EAEAEA;\nbackground-color:#FFFFFF;\nborder-radius: 10px;\n}"));
    outer->addWidget(m_widgetMain);
    auto* column = new QVBoxLayout(m_widgetMain);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(1, 20, 1, 20);

    m_titleRow = new QHBoxLayout;
    m_titleRow->addSpacing(20);
    m_titleLabel = new QLabel(tr("cut_Font"), m_widgetMain);
    m_titleLabel->setObjectName(QStringLiteral("label"));
    m_titleLabel->setStyleSheet(QStringLiteral("color:#171717;\nfont-size:16px;\nfont-weight:bold;"));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleRow->addWidget(m_titleLabel);
    m_titleRow->addStretch();
    m_titleRow->addSpacing(18);
    column->addLayout(m_titleRow);

    column->addSpacing(10);
    m_searchRow = new QHBoxLayout;
    m_searchRow->setContentsMargins(20, 10, 20, 10);
    column->addLayout(m_searchRow);
    column->addSpacing(10);
    m_tabRow = new QHBoxLayout;
    column->addLayout(m_tabRow);
    m_styleGap = new QWidget(m_widgetMain);
    m_styleGap->setFixedHeight(0);
    column->addWidget(m_styleGap);
    m_styleRow = new QHBoxLayout;
    m_styleRow->setSpacing(0);
    column->addLayout(m_styleRow);
    column->addSpacing(12);

    auto* cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(20, 0, 1, 0);
    m_stkFontCards = new QStackedWidget(m_widgetMain);
    m_stkFontCards->setObjectName(QStringLiteral("stkFontCards"));
    m_stkFontCards->setFixedHeight(312);
    m_stkFontCards->setStyleSheet(QStringLiteral("QWidget#stkFontCards{\nbackground:transparent;\n}"));
    m_stkFontCards->addWidget(buildCardPage(QStringLiteral("All"), m_scrollAll, m_gridAll));
    m_stkFontCards->addWidget(buildCardPage(QStringLiteral("Collect"), m_scrollCollect, m_gridCollect));
    m_stkFontCards->addWidget(buildCardPage(QStringLiteral("Recently"), m_scrollRecently, m_gridRecently));

    auto* loading = new QWidget;
    loading->setObjectName(QStringLiteral("pageLoading"));
    auto* loadingLayout = new QHBoxLayout(loading);
    loadingLayout->setContentsMargins(0, 0, 17, 0);
    auto* loadingBk = new QLabel(loading);
    loadingBk->setObjectName(QStringLiteral("labLoadingBk"));
    loadingBk->setStyleSheet(QStringLiteral("border-image: url(:/images/font/font_loading_bk.png);"));
    loadingLayout->addWidget(loadingBk);
    m_stkFontCards->addWidget(loading);

    const auto messagePage = [this](const QString& name, const QString& picture, QSize size, const QString& text,
                                    QLabel* extra) {
        auto* pageWidget = new QWidget;
        pageWidget->setObjectName(name);
        auto* layout = new QVBoxLayout(pageWidget);
        layout->addSpacing(40);
        auto* image = new QLabel(pageWidget);
        image->setFixedSize(size);
        image->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(picture));
        layout->addWidget(image, 0, Qt::AlignHCenter);
        layout->addSpacing(10);
        auto* label = new QLabel(text, pageWidget);
        label->setStyleSheet(QStringLiteral("font-size:14px;\ncolor:#171717;"));
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        if (extra) {
            layout->addSpacing(6);
            extra->setParent(pageWidget);
            layout->addWidget(extra);
        }
        layout->addStretch();
        m_stkFontCards->addWidget(pageWidget);
    };
    messagePage(QStringLiteral("pageNodata"), QStringLiteral(":images/calication/nodata.png"), QSize(150, 150),
                tr("cut_DataEmpty"), nullptr);
    m_labTryAgain = retryLabel(m_widgetMain, QStringLiteral("labTryAgain"));
    m_labTryAgain->setStyleSheet(QStringLiteral("margin-right:19px;"));
    m_stkFontCards->addWidget(buildOfflinePage());
    connect(m_labTryAgain, &QLabel::linkActivated, this, &JxFontWidget::on_labTryAgain_linkActivated);
    m_stkFontCards->setCurrentWidget(page("pageNodata"));
    cardRow->addWidget(m_stkFontCards);
    column->addLayout(cardRow);

    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(20, 0, 20, 0);
    m_stkBottomStatus = new QStackedWidget(m_widgetMain);
    m_stkBottomStatus->setObjectName(QStringLiteral("stkBottomStatus"));
    m_stkBottomStatus->setFixedHeight(30);
    const auto statusPage = [this](const QString& name, QLabel* icon, QLabel* text) {
        auto* pageWidget = new QWidget;
        pageWidget->setObjectName(name);
        auto* layout = new QHBoxLayout(pageWidget);
        layout->setContentsMargins(0, 10, 0, 0);
        layout->addStretch();
        icon->setParent(pageWidget);
        icon->setFixedSize(20, 20);
        layout->addWidget(icon);
        layout->addSpacing(9);
        text->setParent(pageWidget);
        layout->addWidget(text);
        layout->addStretch();
        m_stkBottomStatus->addWidget(pageWidget);
    };
    m_labLoading = new QLabel;
    m_labLoading->setObjectName(QStringLiteral("labLoading"));
    m_labLoading->setStyleSheet(QStringLiteral("margin:1px;"));
    auto* loadingText = new QLabel(tr("cut_Loading"));
    loadingText->setFixedHeight(20);
    loadingText->setStyleSheet(QStringLiteral("font-size:14px;\ncolor:#171717;"));
    statusPage(QStringLiteral("pageBottomLoading"), m_labLoading, loadingText);
    m_labLoadingRefresh = retryLabel(nullptr, QStringLiteral("labLoadingRefresh"));
    statusPage(QStringLiteral("pageBottomFailed"), new QLabel, m_labLoadingRefresh);
    connect(m_labLoadingRefresh, &QLabel::linkActivated, this, &JxFontWidget::on_labLoadingRefresh_linkActivated);
    m_stkBottomStatus->setCurrentIndex(1);
    statusRow->addWidget(m_stkBottomStatus);
    column->addLayout(statusRow);
    column->addStretch();
    setWindowTitle(tr("Form"));
}

QWidget* JxFontWidget::page(const char* name) const
{
    return m_stkFontCards->findChild<QWidget*>(QLatin1String(name));
}

QGridLayout* JxFontWidget::grid(int tab) const
{
    return tab == TabAll        ? m_gridAll
           : tab == TabCollect  ? m_gridCollect
           : tab == TabRecently ? m_gridRecently
                                : nullptr;
}

QScrollArea* JxFontWidget::scrollArea(int tab) const
{
    return tab == TabAll        ? m_scrollAll
           : tab == TabCollect  ? m_scrollCollect
           : tab == TabRecently ? m_scrollRecently
                                : nullptr;
}

void JxFontWidget::initUI()
{
    m_closeButton = new Jxen::JxButton(m_widgetMain);
    m_closeButton->setFixedSize(22, 22);
    m_closeButton->setToolTip(tr("cut_CommClose"));
    m_closeButton->disableOverallTransparency();
    m_closeButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/common/close_normal.png);margin:2px;}"
                       "QPushButton::hover{border-image: url(:/images/common/close_hover.png);}"
                       "QPushButton::pressed{border-image: url(:/images/common/close_pressed.png);}"
                       "QPushButton::disabled{border-image: url(:/images/common/close_disabled.png);}"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    m_titleRow->insertWidget(3, m_closeButton);

    m_searchEdit = new QLineEdit(m_widgetMain);
    m_searchEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_searchEdit->setFixedHeight(34);
    m_searchEdit->setPlaceholderText(tr("cut_SearchFonts"));
    m_searchEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{border:1px solid #EAEAEA; background:#FFFFFF; border-radius:17px; padding-left:20px; "
        "padding-right:60px; font-size:14px; color:#171717;}QLineEdit::disabled{border:1px solid #F7F7F7; "
        "color:#D8D8D8;}QLineEdit QAbstractButton {margin-right: 40px;}"));
    auto* editLayout = new QHBoxLayout(m_searchEdit);
    editLayout->setContentsMargins(4, 4, 4, 4);
    editLayout->setSpacing(10);
    editLayout->addStretch();
    m_clearButton = new QPushButton(m_searchEdit);
    m_clearButton->setCursor(Qt::PointingHandCursor);
    m_clearButton->setToolTip(tr("cut_CommClear"));
    m_clearButton->setFixedSize(26, 26);
    m_clearButton->setIcon(QIcon(QStringLiteral(":/images/clear_normal.png")));
    m_clearButton->setIconSize(QSize(26, 26));
    m_clearButton->setStyleSheet(QStringLiteral(
        "QPushButton{margin-left:10px; margin-right:6px;margin-top:10px; margin-bottom:10px; border-radius:14px;}"));
    m_clearButton->hide();
    m_searchButton = new QPushButton(m_searchEdit);
    m_searchButton->setCursor(Qt::PointingHandCursor);
    m_searchButton->setToolTip(tr("cut_CSearch"));
    m_searchButton->setFixedSize(26, 26);
    m_searchButton->setIcon(QIcon(QStringLiteral(":/images/search.png")));
    m_searchButton->setIconSize(QSize(26, 26));
    m_searchButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color:#23D0D8; border:none; border-radius:13px; margin:4px;}"));
    editLayout->addWidget(m_clearButton);
    editLayout->addWidget(m_searchButton);
    connect(m_clearButton, &QPushButton::clicked, m_searchEdit, &QLineEdit::clear);
    connect(m_searchButton, &QPushButton::clicked, this, &JxFontWidget::onSearch);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &JxFontWidget::onSearch);
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_searchKeyword = text;
        m_clearButton->setVisible(!text.isEmpty());
        // Without the catalogue the computer's fonts follow the text at once.
        if (m_stkFontCards && m_stkFontCards->currentWidget() == page("pageEmpty"))
            filterLocalFonts();
    });
    m_searchRow->addWidget(m_searchEdit);

    m_model = new JxFontModel;
    connect(m_model, &JxFontModel::networkError, this, [this] {
        emit networkError();
        onNetworkError();
    });
    connect(m_model, &JxFontModel::updateFilterInfo, this, &JxFontWidget::onFilterInfo);
    connect(m_model, &JxFontModel::updateCardInfo, this, &JxFontWidget::onCardInfo);
    connect(m_model, &JxFontModel::updateCardInfoFailed, this, &JxFontWidget::onCardInfoFailed);
    connect(m_model, &JxFontModel::collectSuccess, this,
            [this](const QString& id, bool collect) { onCollectResult(id, collect, true); });
    connect(m_model, &JxFontModel::collectFailed, this,
            [this](const QString& id, bool collect) { onCollectResult(id, collect, false); });

    m_styleGap->setFixedHeight(0);
    initTabTitle();
    enableFontWidget(false);
    m_model->queryFilterInfo();
    m_stkFontCards->setCurrentWidget(page("pageLoading"));
    m_currentTab = TabNone;
    m_records.clear();
    m_row = -1;

    auto* movie = new QMovie(QStringLiteral(":/images/font/loading.gif"), QByteArray(), m_labLoading);
    movie->setScaledSize(QSize(20, 20));
    m_labLoading->setMovie(movie);
    movie->start();
    m_stkBottomStatus->hide();
    m_styleRowShown = false;
    updateHeight(true);
    m_styleGap->setFixedHeight(0);

    m_labTryAgain->setText(retryLinkHtml(tr("cut_FontNetworkAbnormality"), tr("cut_FontNetworkRefresh")));
    m_labLoadingRefresh->setText(retryLinkHtml(tr("cut_FontLoadingFailed"), tr("cut_FontNetworkRefresh")));

    connect(m_scrollAll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { onScrolled(value, TabAll); });
    connect(m_scrollCollect->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { onScrolled(value, TabCollect); });
}

void JxFontWidget::initTabTitle()
{
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    const QStringList texts = {tr("cut_All"), tr("cut_Collect"), tr("cut_RecentUsed")};
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new Jxen::JxUnderlineCheckableButton(this);
        button->setCheckable(true);
        button->setText(texts.at(i));
        m_tabGroup->addButton(button);
        m_tabButtons.append(button);
        const int tab = i + 1;
        connect(button, &QAbstractButton::toggled, this, [this, tab](bool checked) { onTabToggled(tab, checked); });
    }
    m_filterButton = new Jxen::JxButton(this);
    m_filterButton->setIcon(QIcon(QStringLiteral(":/images/font/font_filter.png")));
    m_filterButton->setIconSize(QSize(14, 14));
    m_filterButton->setFixedSize(22, 22);
    m_filterButton->setStyleSheet(QStringLiteral("QPushButton{margin:4px; border:none;}"));
    m_filterButton->setToolTip(tr("cut_Filter"));
    connect(m_filterButton, &QPushButton::clicked, this, [this] { showFilter(false, false); });
    m_tabRow->addSpacing(20);
    for (auto* button : m_tabButtons) {
        m_tabRow->addWidget(button);
        m_tabRow->addSpacing(20);
    }
    m_tabRow->addStretch();
    m_tabRow->addWidget(m_filterButton);
    m_tabRow->addSpacing(20);
    m_tabButtons.first()->setChecked(true);
}

void JxFontWidget::onTabToggled(int tab, bool checked)
{
    if (!checked)
        return;
    if (tab == TabAll) {
        qCDebug(lcDorvik) << "change to all tab";
        m_stkFontCards->setCurrentWidget(page("pageAll"));
        m_currentTab = TabAll;
        requestFontMaterialData(false);
        showStyleTags();
        m_filterButton->show();
    } else if (tab == TabCollect) {
        qCDebug(lcDorvik) << "change to collect tab";
        m_stkFontCards->setCurrentWidget(page("pageCollect"));
        m_currentTab = TabCollect;
        m_records.clear();
        requestFontMaterialData(false);
        showStyleTags();
        m_filterButton->show();
    } else {
        m_records.clear();
        qCDebug(lcDorvik) << "change to recently tab";
        m_currentTab = TabRecently;
        showRecentlyList();
        showStyleTags();
        m_filterButton->hide();
        setSearchControlsEnabled(false);
    }
}

void JxFontWidget::onSearch()
{
    m_searchButton->setEnabled(false);
    m_searchKeyword = m_searchEdit->text();
    requestFontMaterialData(false);
}

void JxFontWidget::initStyleTags(QVector<JxFontModel::FontGroupInfo> groups)
{
    while (QLayoutItem* item = m_styleRow->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const auto isStyleGroup = [](const JxFontModel::FontGroupInfo& group) {
        return group.groupType.contains(KEY_FONT_STYLE_ID_LIST) && group.childList.size() >= 2;
    };
    m_styleRowShown = std::any_of(groups.begin(), groups.end(), isStyleGroup);
    updateHeight(true);
    m_styleGap->setFixedHeight(m_styleRowShown ? 10 : 0);
    m_pageNum = 1;
    m_styleTags.clear();
    m_moreButton = nullptr;
    m_styleRow->addSpacing(20);
    bool overflow = false;
    int used = 0;
    for (const JxFontModel::FontGroupInfo& group : groups) {
        if (!isStyleGroup(group))
            continue;
        for (int i = 0; i < group.childList.size(); ++i) {
            const JxFontModel::FontClassificationInfo& option = group.childList.at(i);
            auto* tag = new Jxen::JxFontStyleTagButton(this);
            tag->setCheckable(true);
            tag->setText(option.localClassificationName);
            tag->setProperty("tagId", option.id);
            tag->setProperty("tagName", option.localClassificationName);
            tag->setChecked(m_styleIds.contains(option.id));
            connect(tag, &QAbstractButton::toggled, this, [this, tag](bool on) { onTagToggled(tag, on); });
            const int width = tag->width();
            if (used + width + kTagReserve > kPanelWidth) {
                delete tag;
                overflow = true;
                break;
            }
            m_styleRow->addWidget(tag);
            m_styleTags.append(tag);
            used += width + kTagGap;
            if (i + 1 < group.childList.size())
                m_styleRow->addSpacing(kTagGap);
        }
    }
    if (overflow) {
        m_styleRow->addSpacing(6);
        m_moreButton = new Jxen::JxButton(this);
        m_moreButton->setToolTip(tr("cut_More"));
        m_moreButton->setFixedSize(24, 24);
        m_moreButton->setIcon(QIcon(QStringLiteral(":/images/font/font_style_more.png")));
        m_moreButton->setIconSize(QSize(16, 16));
        m_moreButton->setStyleSheet(QStringLiteral("QPushButton{margin:4px; border:none;}"));
        connect(m_moreButton, &QPushButton::clicked, this, [this] { showFilter(true, false); });
        m_styleRow->addWidget(m_moreButton);
    }
    m_styleRow->addStretch();
}

void JxFontWidget::onTagToggled(Jxen::JxFontStyleTagButton* tag, bool checked)
{
    const int id = tag->property("tagId").toInt();
    if (checked)
        m_styleIds.insert(id);
    else
        m_styleIds.remove(id);
    m_records.clear();
    requestFontMaterialData(false);
}

void JxFontWidget::showStyleTags()
{
    const bool visible = m_currentTab == TabAll || m_currentTab == TabCollect;
    m_styleGap->setFixedHeight(visible ? 10 : 0);
    for (int i = 0; i < m_styleRow->count(); ++i) {
        QWidget* widget = m_styleRow->itemAt(i)->widget();
        if (!widget)
            continue;
        widget->setVisible(visible);
        if (auto* tag = qobject_cast<Jxen::JxFontStyleTagButton*>(widget))
            tag->setChecked(m_styleIds.contains(tag->property("tagId").toInt()));
    }
}

void JxFontWidget::showFilter(bool onlyStyles, bool)
{
    delete m_filterPopup.data();
    m_filterOpen = true;
    m_active = false;
    m_filterPopup = new JxFontFilterWidget(this);
    connect(m_filterPopup, &JxFontFilterWidget::startFilterData, this, &JxFontWidget::onFilterConfirmed);
    connect(m_filterPopup, &JxFontFilterWidget::closeWindow, this, &JxFontWidget::onFilterClosed);
    m_filterPopup->setFixedHeight(m_styleRowShown ? 400 : 364);
    m_filterPopup->restoreFilterData(m_classificationIds, m_languageIds, m_styleIds);
    m_filterPopup->setFilterData(m_groups);
    if (onlyStyles)
        m_filterPopup->setOnlyExpandStyles();
    m_filterPopup->show();
    m_filterPopup->activateWindow();
    const QPoint corner = mapToGlobal(QPoint(width(), height()));
    m_filterPopup->move(corner.x() - m_filterPopup->width() - 2, corner.y() - m_filterPopup->height() - 2);
}

void JxFontWidget::onFilterConfirmed(QSet<int> types, QSet<int> languages, QSet<int> styles)
{
    m_records.clear();
    m_classificationIds = types;
    m_languageIds = languages;
    m_styleIds = styles;
    showStyleTags();
    requestFontMaterialData(false);
}

void JxFontWidget::onFilterClosed(bool okBtn)
{
    m_filterOpen = false;
    if (!okBtn && !m_active)
        close();
}

void JxFontWidget::onScrolled(int value, int tab)
{
    // A list that does not scroll (emptied for a fresh request) has not been
    // scrolled to its end.
    QScrollArea* area = scrollArea(tab);
    if (!area || area->verticalScrollBar()->maximum() <= 0 || value != area->verticalScrollBar()->maximum())
        return;
    // The last page came back short: there is nothing further to fetch.
    if (m_lastPageReached)
        return;
    m_loadingMore = true;
    showLoadingState(true, true);
    requestFontMaterialData(true);
}

void JxFontWidget::onFilterInfo(QVector<JxFontModel::FontGroupInfo> groups)
{
    initStyleTags(groups);
    m_groups = groups;
    const int language = host().interfaceLanguage ? host().interfaceLanguage() : 0;
    for (const JxFontModel::FontGroupInfo& group : groups) {
        if (group.groupType != KEY_SUPPORT_LANG_LIST)
            continue;
        for (const JxFontModel::FontClassificationInfo& option : group.childList) {
            const QString& name = option.localClassificationName;
            if (((language == 0 || language == 7) && name.contains(kChineseSimplified))
                || (language == 1 && name.contains(QLatin1String("english"), Qt::CaseInsensitive)))
                m_languageIds.insert(option.id);
        }
    }
    if (m_model)
        requestFontMaterialData(false);
}

void JxFontWidget::onCardInfo(QVector<JxFontModel::FontMaterialInfo> records, QueryFontDataType type, bool loadMore)
{
    if (m_loadingMore) {
        m_loadingMore = false;
        showLoadingState(false, true);
    }
    if (!loadMore && records.isEmpty()) {
        m_stkFontCards->setCurrentWidget(page("pageNodata"));
    } else if (type == QueryFontCollect || type == QueryFontAll) {
        const bool collect = type == QueryFontCollect;
        m_stkFontCards->setCurrentWidget(page(collect ? "pageCollect" : "pageAll"));
        m_currentTab = collect ? TabCollect : TabAll;
        if (collect)
            initFontCardsCollect(records);
        else
            initFontCardsAll(records);
        ++m_pageNum;
    }
    if ((type == QueryFontCollect || type == QueryFontAll) && records.size() < JxFontModel::kPageSize)
        m_lastPageReached = true;
    setSearchControlsEnabled(true);
    removeOverlay();
}

void JxFontWidget::onCardInfoFailed()
{
    if (m_loadingMore) {
        m_loadingMore = false;
        showLoadingState(false, false);
    }
    fillLocalFonts();
    m_stkFontCards->setCurrentWidget(page("pageEmpty"));
    qCWarning(lcDorvik) << "update card info failed";
    setSearchControlsEnabled(true);
    removeOverlay();
}

void JxFontWidget::onNetworkError()
{
    fillLocalFonts();
    m_stkFontCards->setCurrentWidget(page("pageEmpty"));
    setSearchControlsEnabled(true);
    removeOverlay();
}

void JxFontWidget::onCollectResult(const QString& materialId, bool collect, bool success)
{
    for (const QPointer<Jxen::JxFontCard>& card : m_cards) {
        if (!card || card->property("materialId").toString() != materialId)
            continue;
        if (success)
            card->setFontSelectedReal(collect);
        else
            card->setFontCollected(card->isFontSelectedReal());
        break;
    }
    if (success)
        for (JxFontModel::FontMaterialInfo& entry : m_recentList)
            if (entry.id == materialId)
                entry.inBookmark = collect;
    if (isSignedIn()) {
        delete m_toast.data();
        m_toast = new Jxen::JxToastEx(this);
        connect(m_toast, &QObject::destroyed, this, [this] { activateWindow(); });
        const QString text = success ? (collect ? tr("cut_FavoritesSuccess") : tr("cut_RemoveFavoritesSuccess"))
                                     : (collect ? tr("cut_FavoritesFailed") : tr("cut_RemoveFavoritesFailed"));
        m_toast->setContent(text, success ? Jxen::JxToastEx::Success : Jxen::JxToastEx::Error);
        m_toast->showWithTimeout(kToastMs);
    }
    setSearchControlsEnabled(true);
    removeOverlay();
}

void JxFontWidget::setSearchControlsEnabled(bool enable)
{
    m_searchEdit->setEnabled(enable);
    m_clearButton->setEnabled(enable);
    m_searchButton->setEnabled(enable);
}

void JxFontWidget::removeOverlay()
{
    delete m_loadingWidget.data();
}

bool JxFontWidget::isFontWidgetEnabled() const
{
    return m_searchEdit->isEnabled() && !m_loadingWidget;
}

void JxFontWidget::enableFontWidget(bool enable)
{
    setSearchControlsEnabled(enable);
    removeOverlay();
    if (!enable) {
        m_loadingWidget = new Jxen::JxLoadingWidget(this);
        m_loadingWidget->setGeometry(9, 9, width() - 18, height() - 18);
        m_loadingWidget->show();
    }
}

void JxFontWidget::updateHeight(bool fixed)
{
    const int h = kBaseHeight + (m_styleRowShown ? kStyleRowHeight : 0) + (m_statusRowShown ? kStatusRowHeight : 0);
    if (fixed)
        setFixedHeight(h);
    else
        setMinimumHeight(h);
}

void JxFontWidget::showLoadingState(bool show, bool loading)
{
    m_statusRowShown = show;
    m_stkBottomStatus->setVisible(show);
    updateHeight(false);
    m_stkBottomStatus->setCurrentIndex(loading ? 0 : 1);
}

void JxFontWidget::setSelectedFontId(const QString& id)
{
    m_selectedFontId = id;
    m_selecting = true;
    QWidget* current = m_stkFontCards->currentWidget();
    for (int tab : {int(TabAll), int(TabCollect), int(TabRecently)}) {
        if (current != m_stkFontCards->widget(tab - 1))
            continue;
        QGridLayout* layout = grid(tab);
        for (int i = 0; i < layout->count(); ++i)
            if (auto* card = qobject_cast<Jxen::JxFontCard*>(layout->itemAt(i)->widget()))
                card->setFontSelected(card->property("fontId").toString() == id);
    }
    m_selecting = false;
}

void JxFontWidget::onMaterialData()
{
    auto node = QSharedPointer<TextNode_JSON>::create();
    if (m_currentCard) {
        GoodsInfo goods;
        goods.id = m_currentCard->property("materialId").toString();
        goods.type = 2;
        node->goodsInfo.append(goods);
    }
    emit sig_materialNodeData(node.staticCast<Node_JSON>());
}

void JxFontWidget::on_labTryAgain_linkActivated(const QString&)
{
    if (!m_model)
        return;
    enableFontWidget(false);
    m_stkFontCards->setCurrentWidget(page("pageLoading"));
    m_model->queryFilterInfo();
}

void JxFontWidget::on_labLoadingRefresh_linkActivated(const QString&)
{
    requestFontMaterialData(false);
}

bool JxFontWidget::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        m_active = true;
    } else if (e->type() == QEvent::WindowDeactivate) {
        if (!m_filterOpen && !(m_toast && m_toast->isVisible())) {
            if (host().maskShown && host().maskShown())
                return true;
            m_active = false;
            close();
        }
    }
    return QWidget::event(e);
}

void JxFontWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && qRound(event->localPos().y()) <= kDragArea) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
}

void JxFontWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void JxFontWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        move(event->globalPos() - m_dragOffset);
        event->ignore();
    }
}

void JxFontWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        m_active = false;
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
