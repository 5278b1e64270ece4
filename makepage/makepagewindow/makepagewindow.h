#pragma once
// The make page: the window in which a design is laid out on mats, given a
// material and cut.
//
// Material queries (makepagewindow_material.cpp): the page can fetch the
// catalogue that fits its current mat (all, collected or compatible
// materials; kinds 1, 2, 3) through its own HTTP client, keeps the reply as
// three collections (materials by type, bookmarked, popular) and pushes them
// to the execution step's panel and to the material library dialog when
// those exist. A library material takes the knife and pen settings the user
// saved for a material of the same name in the custom material file. Reply
// bodies in warnings are cut to their first 1024 bytes; the login token is
// never logged.
//
// Edit-mat dialog (makepagewindow_editplate.cpp): the current card's mat and
// elements open in a dialog over the main window's central frame (given with
// setPopupFrame; without one no dialog opens). Its Save writes the elements
// back to the card, to the page's canvas when that card is the current one,
// to the grid preview and to the card's strip thumbnail. The main window's
// shadow mask is asked for through sig_shadowMask while the dialog is open.
//
// GUI thread only.

#include "ElementInfo.h"
#include "MaterInfo.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class CanvasView;
class GridPreviewPage;
class JxHttp;
class MakeAllMaterSet;
class MakeEditPlateWidget;
class PlatePushButton;
class MakeExecItem;
class MaterSetWidget;

// Request ids of the page's catalogue queries (the all-list id is shared with
// the material library dialog).
inline const QString HTTP_REQUEST_MATERIAL_COLLECTED_QUERY = QStringLiteral("HTTP_REQUEST_MATERIAL_COLLECTED_QUERY");
inline const QString HTTP_REQUEST_MATERIAL_COMPACT_QUERY = QStringLiteral("HTTP_REQUEST_MATERIAL_COMPACT_QUERY");

class MakePageWindow : public QWidget {
    Q_OBJECT
public:
    explicit MakePageWindow(QWidget* parent = nullptr);
    ~MakePageWindow() override;

    // Catalogue queries for the current card's cut types and mat kind.
    // Only the all-list query creates the client; the others need it to
    // exist. Without a current card nothing is sent.
    void queryMaterialAllList();
    void queryMaterialCollectedList();
    void queryMaterialCompactList();
    // Pushes the three collections to the execution step's panel, when there is one.
    void updateMaterList();
    void updateStoreData(const QList<MATER_INFO>& list);
    // Reads the saved settings of library materials from the custom
    // material file at path (custom materials are dropped).
    void initCustomMater(const QString& path);

    // The body of a catalogue query: tool codes of the cut types ("" for a
    // type without one) and the mat code of the mat kind ("" for others).
    static QJsonObject materialQueryBody(int searchType, const QStringList& cutTypes, const QString& plateKind);
    static QString toolCodeOfCutType(const QString& cutType);
    static QString subplateCodeOfPlateKind(const QString& plateKind);

    // The main window's central frame: parent of the page's popups.
    void setPopupFrame(QWidget* frame) { m_popupFrame = frame; }
    QWidget* popupFrame() const { return m_popupFrame; }
    // Shows or hides the main window's shadow mask (sig_shadowMask); nothing
    // happens without a popup frame.
    void showShadowMask();
    void hideShadowMask();
    MakeEditPlateWidget* editPlateWidget() const { return m_editPlateWidget; }

signals:
    // The main window's shadow mask over the central frame: shown with the
    // style sheet, or hidden.
    void sig_shadowMask(bool show, const QString& styleSheet);

public slots:
    // Opens (or fills again) the edit-mat dialog for the current card.
    void slot_editPlate();
    // Save of the edit-mat dialog: the elements of mat `number`.
    void slot_editPlateElementData(int number, const QMap<int, ELEMENT_INFO>& elements);
    void onReceivedHttpResults(const QString& requestCode, const QByteArray& bytes);
    void onHttpRequestError(const QString& error);

protected:
    void queryMaterials(const QString& requestId, int searchType, bool createClient);
    void handleListReply(const QJsonObject& reply);
    void handleBookmarkReply(const QJsonObject& reply, bool collect);
    void setMaterialToken();
    MakeExecItem* execItem() const;

    // Page state.
    JxHttp* materialHttp = nullptr;
    QMap<QString, QList<MATER_INFO>> allMaterMap;
    QList<MATER_INFO> storeMaterList;
    QList<MATER_INFO> popularMaterList;
    QList<MATER_INFO> savedMaterSettingList;
    MATER_INFO currentMaterInfo;
    MATER_INFO storeMaterInfo;
    QPointer<MakeAllMaterSet> allMaterSet;
    // Step panels by step number; the execution step's panel is under 2.
    QMap<int, QWidget*> makeItemMap;
    // Mat cards by mat number, and the number of the current mat.
    QMap<int, MaterSetWidget*> materSetWidgetMap;
    int currPlateIndex = -1;
    // The page's mat canvas, grid preview and strip thumbnails by mat number.
    CanvasView* m_canvasView = nullptr;
    GridPreviewPage* m_gridPreviewPage = nullptr;
    QMap<int, PlatePushButton*> m_gridPlateButtons;
    QPointer<QWidget> m_popupFrame;
    MakeEditPlateWidget* m_editPlateWidget = nullptr;  // the open edit-mat dialog
};
