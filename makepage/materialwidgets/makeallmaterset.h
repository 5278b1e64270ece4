#pragma once
// The material library dialog: three tabs (all materials grouped by type with
// the user's custom materials first, bookmarked materials, materials
// compatible with the current mat), a type filter and a name search above the
// All and Compatible lists, and the buttons "cut_MaterSet" and
// "cut_Completed" that hand the current material out.
//
// Materials are identified by their localizedName inside the dialog; the
// server's bookmark replies by id. Bookmarks go to the server through one
// HTTP client of the dialog, at most 10 at a time. While a bookmark request
// is under way further star presses are ignored, and its reply is applied to
// the material that was starred, whatever is current when it arrives.
//
// The custom material lists are those of the account's custom material file,
// shared with every other window that edits that file.
//
// The window that opens the dialog constructs it, calls setCTypeList, hands
// it to the make page and connects its signals. GUI thread only.

#include "CToastWidget.h"
#include "CustomMaterFile.h"
#include "MaterInfo.h"
#include "makematerbutton.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

class JxHttp;
class MaterTypeItem;
class QComboBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;

class MakeAllMaterSet : public QWidget {
    Q_OBJECT
public:
    using MaterMap = QMap<QString, QList<MATER_INFO>>;

    explicit MakeAllMaterSet(QWidget* parent = nullptr);
    ~MakeAllMaterSet() override;

    void setMaterData(const MaterMap& map);
    void updateCompatibleData(const MaterMap& map);
    void updateStoreData(const MaterMap& map);
    void setCurSelectInfo(const MATER_INFO& info);
    void setCTypeList(const QStringList& types);
    void searchAllMater(const QString& text);
    void searchCompatibleMater(const QString& text);
    void initCustomMater(const QString& path);
    MATER_INFO getMemoryInfo(const QString& name) const;
    void showToast(const QString& text, int x, int y, int fontSize);
    void clearLayout(QLayout* layout);

    // Catalogue requests (replies change nothing in the dialog).
    void queryMaterialAllList();
    void queryMaterialSetList();

    // The custom material file's reader and writer, on the shared lists. A
    // write that fails shows "cut_SaveFailed" (the lists keep the change).
    bool parseCustomMaterFile(const QString& path);
    bool updateJsonData();
    static QJsonArray QStringListToJsonArray(const QStringList& list);

    // State, for the window that embeds the dialog and for tests.
    MATER_INFO curMater() const { return m_curMater; }
    MaterMap allMaterMap() const { return m_allMaterMap; }
    MaterMap storeMaterMap() const { return m_storeMaterMap; }
    MaterMap compatibleMaterMap() const { return m_compatibleMaterMap; }
    QMap<QString, MaterTypeItem*> allItemMap() const { return m_allItemMap; }
    QMap<QString, MaterTypeItem*> storeItemMap() const { return m_storeItemMap; }
    QMap<QString, MaterTypeItem*> compatibleItemMap() const { return m_compatibleItemMap; }
    QList<MATER_INFO> customMaterList() const { return m_file.customMaterList(); }
    QList<MATER_INFO> changedMaterList() const { return m_file.changedMaterList(); }
    QStringList cTypeList() const { return m_file.cTypeList(); }
    bool bookmarkPending() const { return m_bookmarkPending; }
    QTabWidget* tabWidget() const { return m_pTabWidget; }
    QComboBox* allMaterCombo() const { return m_pAllMaterCombo; }
    QComboBox* compatibleCombo() const { return m_pCompatibleCombo; }
    QLineEdit* allSearchEdit() const { return m_pAllSearchEdit; }
    QLineEdit* compatibleSearchEdit() const { return m_pCompatibleSearchEdit; }
    QPushButton* allSearchButton() const { return m_pAllSearchBtn; }
    QPushButton* compatibleSearchButton() const { return m_pCompatibleSearchBtn; }
    QPushButton* materSetButton() const { return m_pMaterSetBtn; }
    QPushButton* completedButton() const { return m_pCompletedBtn; }
    QVBoxLayout* storeLayout() const { return m_pStoreLayout; }
    QWidget* allMaterPage() const { return m_pAllMaterPage; }
    CToastWidget* toast() const { return m_pToast; }

signals:
    void sig_customMaterSet(MATER_INFO info);
    void sig_materStoreChanged(MATER_INFO info);
    void sig_selectMaterInfo(MATER_INFO info);
    void sig_materSave(MATER_INFO info);
    void loginFromInvalidLogin();

public slots:
    void slot_materChecked(const QString& name, const MATER_INFO& info);
    void slot_materStore(const MATER_INFO& info, bool stored);
    void slot_materSave(MATER_INFO info);
    void slot_materAdd(const MATER_INFO& info);
    void slot_materDelete(const MATER_INFO& info);
    void onReceivedHttpResults(const QString& requestId, const QByteArray& reply);
    void onHttpRequestError(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initWin();
    MaterTypeItem* makeGroup(const QString& type, MATER_TYPE kind, const QList<MATER_INFO>& list);
    void takeOutItems(QVBoxLayout* layout);
    void postRequest(const QString& requestId, const QString& path, const QJsonObject& body);
    void applyBookmark(bool stored);
    void showMessage(const QString& text);
    void fixGroupWidths(bool compatibleToo);

    QTabWidget* m_pTabWidget = nullptr;
    QScrollArea* m_pStoreArea = nullptr;
    QVBoxLayout* m_pStoreLayout = nullptr;
    QScrollArea* m_pAllMaterArea = nullptr;
    QVBoxLayout* m_pAllMaterLayout = nullptr;
    QWidget* m_pAllMaterPage = nullptr;
    QScrollArea* m_pCompatibleArea = nullptr;
    QVBoxLayout* m_pCompatibleLayout = nullptr;
    QWidget* m_pCompatiblePage = nullptr;
    QComboBox* m_pAllMaterCombo = nullptr;
    QComboBox* m_pCompatibleCombo = nullptr;
    QLineEdit* m_pAllSearchEdit = nullptr;
    QLineEdit* m_pCompatibleSearchEdit = nullptr;
    QPushButton* m_pAllSearchBtn = nullptr;
    QPushButton* m_pCompatibleSearchBtn = nullptr;
    QPushButton* m_pMaterSetBtn = nullptr;
    QPushButton* m_pCompletedBtn = nullptr;
    MaterMap m_allMaterMap;
    MaterMap m_storeMaterMap;
    QMap<QString, MaterTypeItem*> m_allItemMap;
    QMap<QString, MaterTypeItem*> m_storeItemMap;
    MaterMap m_compatibleMaterMap;
    QMap<QString, MaterTypeItem*> m_compatibleItemMap;
    CustomMaterFile m_file;
    MATER_INFO m_curMater;
    JxHttp* m_pHttp = nullptr;
    QPointer<CToastWidget> m_pToast;
    // The material of the bookmark request under way.
    MATER_INFO m_bookmarkMater;
    bool m_bookmarkPending = false;
};
