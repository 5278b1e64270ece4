#pragma once
// The font panel of the design window: a small frameless window with the
// fonts of the online font library as cards on three tabs (All, Collected,
// Recently used), a search field, a row of style tags, a filter popup and a
// status row for the loading of further pages. Choosing a card applies its
// font to the selected text: the panel loads the font (from the downloaded-
// font cache or from the server through a font task on a thread of its own)
// and reports it by sig_fontData / sig_SVGFontData, then hands the design
// window a text node naming the font (sig_materialNodeData).
//
// Choices of this panel:
// - Paging stops after a page shorter than the page size (the last page)
//   until the next first-page request.
// - Preview pictures are fetched only over http(s) and only up to
//   kMaxPreviewBytes; larger replies are not decoded.
// - The recently used file lies in a folder named by the account name made
//   safe as a file-name component.
// - Cache folders are named by the server's font name only when that name is
//   a safe folder name, and a failed load removes only a folder strictly
//   inside the cache root (FontCache).
// The panel asks the application frame for the signed-in account, the login
// view, the main window's shadow mask and the interface language through
// the hooks of host(); without them nobody is signed in, no mask is shown
// and the language follows the system.
//
// Everything here runs on the GUI thread; font loads run on worker threads
// and answer by queued signals. A worker's thread is asked to quit once it
// has answered, never waited for; the panel going away lets go of the
// downloads still running, which finish on their own, their answers going
// nowhere.

#include "CSVGParse/ProjectNodes.h"
#include "FontCache.h"
#include "JxButton.h"
#include "JxFontCard.h"
#include "JxLoadingWidget.h"
#include "JxToastEx.h"
#include "WorkerThreadEnd.h"
#include "jxfont_filter.h"
#include "jxfont_model.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class FontTaskPool;
class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QThread;
class JxLoadFontTask;

namespace Jxen {
class JxFontStyleTagButton;
class JxUnderlineCheckableButton;
}  // namespace Jxen

class JxFontWidget : public QWidget {
    Q_OBJECT
public:
    // What the panel asks of the application frame.
    struct Host {
        std::function<QString()> loginAccount;  // empty: nobody signed in
        std::function<void()> showLoginView;
        std::function<bool()> maskShown;         // the main window's shadow mask
        std::function<int()> interfaceLanguage;  // 0 follow system, 1 English, 7 Chinese ...
    };
    static Host& host();

    enum Tab { TabNone = 0, TabAll = 1, TabCollect = 2, TabRecently = 3 };
    static constexpr int kBaseHeight = 492;
    static constexpr int kStyleRowHeight = 34;
    static constexpr int kStatusRowHeight = 30;
    static constexpr int kPanelWidth = 518;
    static constexpr int kCardWidth = 145;
    static constexpr int kCardHeight = 96;
    static constexpr qint64 kMaxPreviewBytes = 4 * 1024 * 1024;
    static constexpr int kRecentDays = 90;

    explicit JxFontWidget(QWidget* parent = nullptr);
    ~JxFontWidget() override;

    void setSelectedFontId(const QString& id);
    void enableFontWidget(bool enable);
    static void clearFilterData();

    // Class-wide filter selection (type, language, style option ids).
    static QSet<int> m_classificationIds;
    static QSet<int> m_languageIds;
    static QSet<int> m_styleIds;

    void initUI();
    void initTabTitle();
    void initStyleTags(QVector<JxFontModel::FontGroupInfo> groups);
    void showStyleTags();
    void showFilter(bool onlyStyles, bool unused = false);
    void showLoadingState(bool show, bool loading);

    // Cards and the recently used list.
    void requestFontMaterialData(bool loadMore);
    void initFontCardsAll(QVector<JxFontModel::FontMaterialInfo> records);
    void initFontCardsCollect(QVector<JxFontModel::FontMaterialInfo> records);
    void initFontCardsRecently(QList<JxFontModel::FontMaterialInfo> records);
    void updateRecentlyUsedFontMaterialList(JxFontModel::FontMaterialInfo record);
    static void removeOldEntries(QList<JxFontModel::FontMaterialInfo>& list, const QDate& today);
    void seralizeRecentUsedFontList();
    void deseralizeRecentUsedFontList();
    void report(const QString& event, const JxFontModel::FontMaterialInfo& record, int index);
    // "<app data>/recently used/font[/<account>]" and the file in it.
    static QString recentFolder();
    static QString recentFilePath();

    // Applying a font.
    void loadFontData(Jxen::JxFontCard* card);
    void queryFontFileByFontId(const QString& fontId, const QString& unused = QString());
    static bool checkUpdateInfo(const QString& fontId, const QString& fontName, QString& updateTime, QString& fontPath);
    void loadDefaultFont();
    // "<app resources>font/defaultFont".
    static QString defaultFontFolder();

    // Read access (tests and the design window).
    QString selectedFontId() const { return m_selectedFontId; }
    int currentTab() const { return m_currentTab; }
    int pageNumber() const { return m_pageNum; }
    QString searchKeyword() const { return m_searchKeyword; }
    bool isFontWidgetEnabled() const;
    QStackedWidget* cardStack() const { return m_stkFontCards; }
    QStackedWidget* statusStack() const { return m_stkBottomStatus; }
    QWidget* page(const char* name) const;
    QLineEdit* searchEdit() const { return m_searchEdit; }
    QPushButton* clearButton() const { return m_clearButton; }
    QPushButton* searchButton() const { return m_searchButton; }
    Jxen::JxButton* filterButton() const { return m_filterButton; }
    Jxen::JxButton* moreButton() const { return m_moreButton; }
    Jxen::JxButton* closeButton() const { return m_closeButton; }
    QList<Jxen::JxUnderlineCheckableButton*> tabButtons() const { return m_tabButtons; }
    QVector<Jxen::JxFontStyleTagButton*> styleTagButtons() const { return m_styleTags; }
    QGridLayout* grid(int tab) const;
    QScrollArea* scrollArea(int tab) const;
    QVector<QPointer<Jxen::JxFontCard>> shownCards() const { return m_cards; }
    Jxen::JxFontCard* currentCard() const { return m_currentCard; }
    QVector<JxFontModel::FontMaterialInfo> loadedRecords() const { return m_records; }
    QList<JxFontModel::FontMaterialInfo> recentlyUsed() const { return m_recentList; }
    JxFontFilterWidget* filterPopup() const { return m_filterPopup; }
    Jxen::JxLoadingWidget* loadingOverlay() const { return m_loadingWidget; }
    Jxen::JxToastEx* toast() const { return m_toast; }
    JxFontModel* model() const { return m_model; }
    // The threads of the font file downloads not yet ended.
    QList<QThread*> downloadThreads() const { return m_downloads.threads(); }
    QLabel* tryAgainLabel() const { return m_labTryAgain; }
    QLabel* loadingRefreshLabel() const { return m_labLoadingRefresh; }
    // The fonts offered while the online catalogue cannot be reached.
    QListWidget* localFontList() const { return m_localFonts; }
    // Applies a font of that list: the built-in default font (empty family)
    // or a font installed on the computer.
    void applyLocalFont(const QString& family);
    bool isStyleRowShown() const { return m_styleRowShown; }
    bool isLastPageReached() const { return m_lastPageReached; }

signals:
    void networkError();
    void finishRequest();
    void loadLocalFont();
    void loginFromInvalidLogin();
    void sig_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families,
                      QString fontStyle = QString(), bool bChanged = false);
    void sig_SVGFontData(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes,
                         QString fontStyle = QStringLiteral("Regular"), bool bChanged = false);
    void sig_materialData();
    void sig_materialNodeData(QSharedPointer<Node_JSON> pMaterialNode);
    void loadFont();
    void sig_downloadFontData(const QString& path, const QString& fontId, const QString& fontName,
                              const QString& fontStyleName);

public slots:
    void on_labTryAgain_linkActivated(const QString& link);
    void on_labLoadingRefresh_linkActivated(const QString& link);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onQueryFontFileData(const QString& path, const QString& fontId, const QString& fontName,
                             const QString& fontStyleName);
    void onReceivedFontFileData(const QByteArray& fileContent, const QString& fontId, const QString& fontName,
                                const QString& fontStyleName);

private:
    void buildForm();
    // The page shown when the catalogue cannot be reached: what failed, the
    // retry link and the fonts of this computer (jxfont_local.cpp).
    QWidget* buildOfflinePage();
    // Lists the fonts of this computer (once), then shows those whose name
    // holds the search text (all of them without one).
    void fillLocalFonts();
    void filterLocalFonts();
    QWidget* buildCardPage(const QString& name, QScrollArea*& area, QGridLayout*& grid);
    void onTabToggled(int tab, bool checked);
    void onSearch();
    void onTagToggled(Jxen::JxFontStyleTagButton* tag, bool checked);
    void onFilterConfirmed(QSet<int> types, QSet<int> languages, QSet<int> styles);
    void onFilterClosed(bool okBtn);
    void onScrolled(int value, int tab);
    void onFilterInfo(QVector<JxFontModel::FontGroupInfo> groups);
    void onCardInfo(QVector<JxFontModel::FontMaterialInfo> records, QueryFontDataType type, bool loadMore);
    void onCardInfoFailed();
    void onNetworkError();
    void onCollectResult(const QString& materialId, bool collect, bool success);
    void onMaterialData();
    void updateHeight(bool fixed);
    void setSearchControlsEnabled(bool enable);
    void removeOverlay();
    void clearGrid(QGridLayout* grid);
    // Reads the recently used list again and shows it (or pageNodata).
    void showRecentlyList();
    void buildCards(int tab, const QVector<JxFontModel::FontMaterialInfo>& records);
    void requestPreview(Jxen::JxFontCard* card, const QString& url);
    void onCardSelected(int tab, Jxen::JxFontCard* card, bool selected);
    void onCardCollected(int tab, Jxen::JxFontCard* card, bool collected);
    int findRecord(const QString& id, JxFontModel::FontMaterialInfo& record) const;
    QString loginAccount() const;
    bool isSignedIn() const;
    // Starts a font task on a thread of its own (card, cached reply and
    // download roads); folderOnFail is removed when the load fails.
    enum class Road { Card, CachedReply, Download };
    void startTask(Road road, JxLoadFontTask* task, const QString& folderOnFail);
    static void removeFontFolder(const QString& folder);

    // Form.
    QWidget* m_widgetMain = nullptr;
    QLabel* m_titleLabel = nullptr;
    QHBoxLayout* m_titleRow = nullptr;
    QHBoxLayout* m_searchRow = nullptr;
    QHBoxLayout* m_tabRow = nullptr;
    QWidget* m_styleGap = nullptr;
    QHBoxLayout* m_styleRow = nullptr;
    QStackedWidget* m_stkFontCards = nullptr;
    QStackedWidget* m_stkBottomStatus = nullptr;
    QScrollArea* m_scrollAll = nullptr;
    QScrollArea* m_scrollCollect = nullptr;
    QScrollArea* m_scrollRecently = nullptr;
    QGridLayout* m_gridAll = nullptr;
    QGridLayout* m_gridCollect = nullptr;
    QGridLayout* m_gridRecently = nullptr;
    QLabel* m_labTryAgain = nullptr;
    QLabel* m_labLoadingRefresh = nullptr;
    QLabel* m_labLoading = nullptr;
    QListWidget* m_localFonts = nullptr;

    QLineEdit* m_searchEdit = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPointer<Jxen::JxButton> m_closeButton;
    QPointer<Jxen::JxButton> m_filterButton;
    QPointer<Jxen::JxButton> m_moreButton;
    QButtonGroup* m_tabGroup = nullptr;
    QList<Jxen::JxUnderlineCheckableButton*> m_tabButtons;
    QPointer<JxFontModel> m_model;
    Jxen::WorkerThreads m_downloads;
    // The font tasks' threads (a child, made with the first task).
    FontTaskPool* m_fontTasks = nullptr;
    // The server's records of the fonts being downloaded, by font id,
    // handed to the task that stores each font.
    QHash<QString, fontcache::FontRecord> m_downloadRecords;

    int m_currentTab = TabNone;
    QVector<JxFontModel::FontGroupInfo> m_groups;
    bool m_styleRowShown = false;
    bool m_statusRowShown = false;
    bool m_loadingMore = false;
    bool m_lastPageReached = false;
    QVector<Jxen::JxFontStyleTagButton*> m_styleTags;
    int m_pageNum = 1;
    QString m_searchKeyword;
    QString m_selectedFontId;
    bool m_selecting = false;
    QPointer<JxFontFilterWidget> m_filterPopup;
    bool m_filterOpen = false;
    bool m_active = false;
    QPointer<Jxen::JxToastEx> m_toast;
    QPointer<Jxen::JxLoadingWidget> m_loadingWidget;
    bool m_dragging = false;
    QPoint m_dragOffset;

    QVector<JxFontModel::FontMaterialInfo> m_records;
    QVector<QPointer<Jxen::JxFontCard>> m_cards;
    QPointer<Jxen::JxFontCard> m_currentCard;
    QList<JxFontModel::FontMaterialInfo> m_recentList;
    int m_row = -1;
    int m_cellCount = 0;
};
