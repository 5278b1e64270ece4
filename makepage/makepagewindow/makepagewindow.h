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
// Cutting job (makepagewindow_cutpaths.cpp, makepagewindow_cutdata.cpp,
// makepagewindow_packets.cpp, makepagewindow_preview.cpp): loading a material
// sorts the current mat's path records by tool and writes the job's path
// texts in plotter units (400 per cm); generation turns them into packet
// queues on a pool thread; previews render on the global pool. The machine
// is reached through a MakeDeviceFront (the device manager by default).
//
// GUI thread only, except ProcessingCuttingData and getPreCutImage, which
// run on pool threads and share state with the page under cutDataMutex.
//
// Mat layout (makepagewindow_layout.cpp, rules in matlayout.h): the entry
// setElementDatas chooses a mat per element group and spreads each group
// over mat cards (addMaterSetWidget); the card area, the mat strip of
// thumbnails, the grid preview and the zoom read-out follow the cards.
// Selecting, dragging and dropping cards keep the cards numbered 1..N in
// layout order. The widgets the layout works on are made by initWin
// (makepagewindow_frame.cpp).

#include "ElementInfo.h"
#include "JxDeviceData.h"
#include "MakeDeviceFront.h"
#include "MakeJobHost.h"
#include "MaterInfo.h"
#include "PlateData.h"
#include "ToolPathTypes.h"
#include "cutloadwidget.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPageSize>
#include <QPainterPath>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>
#include <functional>
#include <optional>

class CanvasView;
class Common;
class GridPreviewPage;
class JxHttp;
class MakeAllMaterSet;
class MakeEditPlateWidget;
class PlatePushButton;
class MakeExecItem;
class MaterSetWidget;
class JxWarningWidget;
class MakeWarningWidget;
class MakeWarningWidgetK7;
class QTimer;

// One tool of a job: (tool code, knife name).
using KNIFE_INFO = QPair<QString, QString>;

// Packet queue: group key -> packets of that group still to send.
using PacketQueue = QMap<QString, QList<QByteArray>>;
class MakeIndicator;
namespace sensors_analytics {
class PropertiesNode;
}
class MoveNewPlateWidget;
class MakeHideElementListFrame;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QStackedWidget;
class QTimer;
struct ProjectJsonInfo;
namespace Jxen {
class JxFlowLayout;
}

// Request ids of the page's catalogue queries (the all-list id is shared with
// the material library dialog).
inline const QString HTTP_REQUEST_MATERIAL_COLLECTED_QUERY = QStringLiteral("HTTP_REQUEST_MATERIAL_COLLECTED_QUERY");
inline const QString HTTP_REQUEST_MATERIAL_COMPACT_QUERY = QStringLiteral("HTTP_REQUEST_MATERIAL_COMPACT_QUERY");

// The frame of every tool's cut text the page generates (cut data and mark
// scan), put around the text before it is cut into packets.
inline const QString kCutTextStart = QStringLiteral("IN;");
inline const QString kCutTextEnd = QStringLiteral("!PG;");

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

    // ---- Cutting job ----
    // The machine the page talks to; the device manager unless replaced.
    void setDeviceFront(std::shared_ptr<MakeDeviceFront> front);
    MakeDeviceFront* deviceFront() const { return m_deviceFront.get(); }

    // Library tool type of a knife code: "FP1", "DP1" 3; "R1", "W1", "P1",
    // "S1", "S2", "E1", "D1", "KB1" 4; anything else 0.
    static int toolCodeToCNCToolType(const QString& knifeCode);
    // Foil pass of a foil record by its "ft-style": "FM" "FoilTransferMin",
    // "FN" "FoilTransferMid", anything else "FoilTransferBig".
    static QString foilPassOf(const PATH_INFO& record);
    // Area of the mat that holds the design, in mat units (28.35 per cm).
    static QRectF getContentRectByPlateData(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
                                            const STRUCT_PAPER_DATA& paper, bool printThenCut);
    // K7 print-then-cut: the displacement (whole mat units, applied as
    // (x, -y)) from the mat to the machine's scan point, and the scan
    // rectangle (plotter units) of the paper's registration marks; both
    // placed by the marks, which sit at the paper's borders.
    struct K7ScanGeometry {
        QPointF shift;
        int x = 0;
        int y = 0;
        int width = 0;
        int length = 0;
    };
    static K7ScanGeometry k7ScanGeometry(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper);
    // Records the mark scan in the cut report ("scan_result", "scan_info").
    static void reportScan(const QVector<QPointF>& destPoints, const QVector<QPointF>& sourcePoints);
    // {"x": x, "y": y} in compact JSON.
    static QString pointToJsonString(const QPointF& point);
    // Print-then-cut outlines: the user's outline margin in centimetres
    // (values in "mm" are divided by 10, any other unit is centimetres), and
    // a path offset outwards by a distance (the tool-path library's offset).
    static double outlineMarginCm(QString* unit = nullptr);
    // How far outside the print a print-then-cut outline is cut, in mat
    // units: a K8 at the user's outline margin, the other families 1 mm out.
    static double printCutOutlineDistance();
    static QPainterPath outlineOffset(const QPainterPath& path, double distance);
    // One connected chain of cubics as one sub-path (later start points are ignored).
    static QPainterPath bezierCurvesToPainterPath(const std::vector<FitCurves::BezierCurve>& curves);
    // Mat and paper records of mat `number`'s card, read on the page's thread
    // (a blocking queued call from other threads). False without a card.
    bool fetchCutMaterGeometry(int number, STRUCT_BASE_PLATE_DATA& plate, STRUCT_PAPER_DATA& paper);
    // Puts the current device's properties into the cut report.
    void reportDeviceInfo();
    // Ends the beginner guide.
    void endGuiding();

    // Rebuilds the path texts of the current mat from toolPathInfoMap for a
    // K7 machine (scan-point displacement for print-then-cut cards).
    void ProcessK7CutData();
    // Generation of the job's packet queues; runs on a pool thread.
    void ProcessingCuttingData();
    // ProcessingCuttingData as a task of the global thread pool. Never wait
    // on the future from the GUI thread: the task asks the GUI thread for the
    // mat's geometry.
    QFuture<void> startCutDataGeneration();
    // What one generation reads: the job's path texts and tools as the page
    // held them, the current mat's geometry and the machine family.
    struct CutDataInputs {
        QStringList order;                  // knife cut types in cutting order
        QMap<QString, QString> knifePaths;  // by cut type
        QList<KNIFE_INFO> tools;            // first stage first
        MATER_INFO material;
        QMap<QString, QStringList> penPaths;  // by colour
        QMap<QString, QStringList> foilMidPaths;
        QMap<QString, QStringList> foilBigPaths;
        QMap<QString, QStringList> foilMinPaths;
        int plateIndex = -1;
        std::shared_ptr<MakeDeviceFront> front;  // K7 cut-file packages
        bool cardFound = false;                  // plate and paper of the current mat were read
        STRUCT_BASE_PLATE_DATA plate;
        STRUCT_PAPER_DATA paper;
        CNCDeviceType device = CNCDeviceK9;
        bool guide = false;  // the beginner guide runs
    };
    // What it makes: the packet queues (maker-tag packets on K8 / K9, K7
    // cut-file packages) with the command counts of K8 / K9, the last tool
    // taken (empty when none) and whether the print-then-cut paths were cut
    // with the base cut.
    struct CutDataOutputs {
        PacketQueue foilMidPackets;
        PacketQueue foilBigPackets;
        PacketQueue foilMinPackets;
        PacketQueue penPackets;
        PacketQueue knifePackets;
        QMap<QString, int> foilMidCounts;
        QMap<QString, int> foilBigCounts;
        QMap<QString, int> foilMinCounts;
        QMap<QString, int> commandCounts;  // pen colours and knife cut types
        int totalCommandCount = 0;
        QString toolName;
        bool printCutMerged = false;
    };
    // The cut data of one job: PLT texts per tool stage (foil passes and
    // pens, then the knives in the order's sequence), framed and cut into
    // packets. Reads nothing but its inputs (and the tool-path library).
    static CutDataOutputs generateCutData(const CutDataInputs& in);
    bool CutDataEmIsEmpty();
    // Splits the pen records and the blade records of a card's elements.
    static QMap<int, QList<PATH_INFO>> splitPathInfosByTool(const QMap<int, ELEMENT_INFO>& elements);
    // The closing pen-up command of a PLT text ("" when none is due).
    static QString closingPenUp(const QString& pltText);
    static int pltCommandCount(const QString& pltText);

    // Maker-tag packets built by the page itself.
    QByteArray getPackageData(const QString& tag, const QString& payload);
    void sendCommand(const QString& command);
    QList<QByteArray> getData(const QString& tag, const QString& text);
    static QByteArray getRandomSecretKey();

    // Previews of the tool that works next.
    void drawCutPathImage(int toolKind, const QString& toolKey, const QString& background, const QString& color);
    // One preview picture (pool thread). The marked records are appended to
    // *marked when given (their resources are recorded on the GUI thread).
    static QImage getPreCutImage(QMap<int, QList<PATH_INFO>> toolPaths, int toolKind, const QString& toolKey,
                                 const QString& background, const QString& color, bool plain,
                                 const QMap<int, ELEMENT_INFO>& elements, QList<PATH_INFO>* marked = nullptr);
    void addMaterialInfo(const PATH_INFO& record);
    QList<QPair<QString, QString>> getCurrCutMaterialInfo() const { return currCutMaterialInfo; }
    static QString materialTypeText(int type);

    // Resets of the job members.
    void clear();
    void initMake();
    void initMachineConnect();
    void initMater();
    // ---- Mat layout (makepagewindow_layout.cpp) ----
    void setElementDatas(QMap<int, QList<STRUCT_ELEMENT_DATA>> groups, const QString& projectName,
                         const ProjectJsonInfo& header);
    void addMaterSetWidget(int& lastPlateNumber, QString type, QString color, QList<STRUCT_ELEMENT_DATA> elements);
    void clearLayout(QLayout* layout);
    void clearGridView();
    void showOverlay();
    QRectF updateContentRect(STRUCT_BASE_PLATE_DATA plate) const;
    bool hasPCTypeByElementData(STRUCT_ELEMENT_DATA data) const;
    bool hasJCorBWCType(STRUCT_ELEMENT_DATA data) const;
    void setPlateType(PlateStyle style);
    bool isDefaultPalteEnable(QList<STRUCT_ELEMENT_DATA> elements) const;
    bool elementAbleByRect(QList<STRUCT_ELEMENT_DATA> elements, QRectF rect) const;
    QWidget* initPlateListView();
    void updatePlateListSize();
    void updateGridPlate();
    // The main page's "Mat: … · Tool: …" line follows the mats: the current
    // mat's kind and cut types, or those of every mat while none is chosen
    // (the kind only when they share it). Sent whenever the mats, their
    // elements or the current mat change.
    void publishJobTools();
    void createScaleFrame();
    void updateDropGridPlate(int number, int position);
    // The page is in its execution (cutting) step.
    bool checkMakeCutting() const { return m_makeStarted; }
    // The job of the execution step that ending the program would cut
    // short: one whose machine holds (a material chosen for the current
    // mat) or cuts a mat, or of whose mats some are cut and others not. A job whose mats are all cut, or that has not
    // begun (back at mat editing), does not run.
    struct RunningJob {
        bool running = false;
        int mats = 0;     // the mats of the job
        int cutMats = 0;  // of them, those cut to their end
        QString machine;  // the machine's name
    };
    RunningJob runningJob() const;
    // Stops the running job as the page's own way back from cutting does
    // (the mat comes out, the page returns to mat editing).
    void stopJob() { slot_cancel(); }

signals:
    void sig_selectChange(const MATER_INFO& mater, QStringList cutTypes, const QString& plateKind, bool printed);
    // The main window's shadow mask over the central frame: shown with the
    // style sheet, or hidden.
    void sig_shadowMask(bool show, const QString& styleSheet);
    // A message for a web page of the main window (page, method, text); the
    // application relays it to the page.
    void sig_sendPageMessage(const QString& page, const QString& method, const QString& text);
    void sig_initCut();
    void sig_connectMachine();
    // The beginner guide ended on the page (endGuiding): the frame ends it
    // everywhere else.
    void sig_guideEnded();
    // The machine changed during a job while the beginner guide runs: the
    // guide starts again at the Make step.
    void sig_guideRestartAtMake();
    void sig_switchTool(int type, const QString& color, const QString& knifecode, const QString& colorName);
    void sig_sendCommand(const QByteArray& bytes);
    void sig_updateCutImage(const QImage& image);

public slots:
    // Loads a material for the current mat (key is not used).
    void slot_materPbClicked(const QString& key, const MATER_INFO& info);
    void slot_selectChange(int index, STRUCT_BASE_PLATE_DATA plate, QMap<int, ELEMENT_INFO> elements);
    // A card reports another mat: the mat change below.
    void slot_plateChanged(STRUCT_BASE_PLATE_DATA plate);
    // A card got another accepted size: its elements and those of the cards
    // with the same mat are laid out again for it.
    void slot_plateSizeChanged(int index, STRUCT_ADAPTER_SIZES_DATA size, bool general);
    // A print-then-cut card got another paper: the elements of every
    // print-then-cut card are filled into sheets of it.
    void slot_materChanged(int index, STRUCT_PAPER_DATA paper);
    void slot_mirror();
    void slot_dragMove(int index, bool before);
    void slot_dropOver(int index);
    void slot_updateElementData(int index, QMap<int, ELEMENT_INFO> elements);
    void slot_gridPlateClicked(int index);
    void slot_hideElementInfo(ELEMENT_INFO element);
    void slot_showElement(QList<int> indexes);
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
    MATER_INFO storeMaterInfo;
    QPointer<MakeAllMaterSet> allMaterSet;
    // Step panels by step number; the execution step's panel is under 2.
    QMap<int, QWidget*> makeItemMap;
    // Mat cards by mat number, and the number of the current mat.
    QMap<int, MaterSetWidget*> m_cards;
    int m_currentIndex = 1;
    // The page's mat canvas, grid preview and strip thumbnails by mat number.
    CanvasView* m_canvasView = nullptr;
    GridPreviewPage* m_gridPage = nullptr;
    QMap<int, PlatePushButton*> m_plateButtons;
    QPointer<QWidget> m_popupFrame;
    MakeEditPlateWidget* m_editPlateWidget = nullptr;  // the open edit-mat dialog

    // ---- Cutting job state ----
    std::shared_ptr<MakeDeviceFront> m_deviceFront;
    STRUCT_BASE_PLATE_DATA currentPlateData;
    bool allPlatesFinished = false;
    // The K7 mat just finished, whose ejection moves the job on to the next
    // mat; 0 once it has. A K7 reports two ejections at the end of a mat,
    // and the job moves on once.
    int m_matToLeave = 0;
    // Material and tools.
    QList<KNIFE_INFO> m_knifeSelectList;  // the job's tools, first pass first
    QString currentToolName;
    // Per-tool paths of the current mat.
    QMap<int, QList<PATH_INFO>> toolPathInfoMap;  // 0 pen, 1 blade
    QMap<QString, QStringList> penPathMap;
    QMap<QString, QStringList> foilBigPathMap;
    QMap<QString, QStringList> foilMidPathMap;
    QMap<QString, QStringList> foilMinPathMap;
    QString knifePathText;
    QMap<QString, QString> knifePathMap;
    QHash<QString, QString> foilColorNameHash;
    float feedPaperLength = 0;
    float cutLength = 0;
    float cutWidth = 0;
    // Packet queues and counts.
    PacketQueue foilMidPacketMap;
    PacketQueue foilBigPacketMap;
    PacketQueue foilMinPacketMap;
    PacketQueue penPacketMap;
    PacketQueue knifePacketMap;
    QStringList knifeCutOrder;
    QMap<QString, int> commandCountMap;
    QMap<QString, int> foilBigCountMap;
    QMap<QString, int> foilMidCountMap;
    QMap<QString, int> foilMinCountMap;
    int totalCommandCount = 0;
    int progressCommandBase = 0;
    // The job's lock, serial and liveness, shared with generation tasks so
    // that a task never touches a page that is gone or a job that was
    // replaced (the serial is bumped by every material load and reset).
    struct CutJobShared {
        QMutex cutDataMutex;
        quint64 serial = 0;
        bool alive = true;  // cleared (under the mutex) when the page is destroyed
    };
    std::shared_ptr<CutJobShared> m_cutShared = std::make_shared<CutJobShared>();
    // The mat of card `number` for a generation task: read on the GUI thread
    // while the page lives (false once it is gone).
    static bool fetchGeometryFor(MakePageWindow* page, const std::shared_ptr<CutJobShared>& shared, int number,
                                 STRUCT_BASE_PLATE_DATA& plate, STRUCT_PAPER_DATA& paper);
    static bool jobAlive(const std::shared_ptr<CutJobShared>& shared);
    // Runs `read` on the GUI thread for a worker and waits for its answer,
    // giving up (false) once the page is gone or the program is closing.
    static bool readCardOnGuiThread(const std::shared_ptr<CutJobShared>& shared,
                                    std::function<bool(STRUCT_BASE_PLATE_DATA&, STRUCT_PAPER_DATA&)> read,
                                    STRUCT_BASE_PLATE_DATA& plate, STRUCT_PAPER_DATA& paper);
    // Delay of the K7 feed-switch query after a material load.
    int feedSwitchQueryDelayMs = 1000;
    // Interval of the preview blink.
    int previewBlinkIntervalMs = 1000;
    // Sending.
    bool groupSending = true;
    QByteArray lastPacket;
    QString currentGroupKey;
    bool cutReportPending = true;
    QList<QByteArray> sendPacketList;
    QByteArray sendPacket;
    QString sendPacketKey;
    QTimer* sendTimer = nullptr;
    // Progress.
    int progressTotal = 0;
    int currFileProgress = 0;
    int progressDone = 0;
    int currFileRate = 0;
    int startCutTotal = 0;
    int cutCurrRate = 0;
    // Job flags and stage.
    bool cutDataReady = false;
    int cutStage = 0;
    bool userPaused = false;
    bool m_reconnectRequested = false;
    bool disconnectedAtK7Start = false;
    bool nextOnConnect = false;
    bool skipBladeCheck = false;
    bool k9SignalsConnected = true;
    QPointer<JxWarningWidget> m_disconnectWarning;
    // Previews.
    QTimer* previewBlinkTimer = nullptr;
    int previewRequestId = 0;
    bool previewBlinkPhase = true;
    QString previewToolKey;
    QList<QPair<QString, QString>> currCutMaterialInfo;
    bool collectCutMaterialInfo = false;
    // Analytics.
    QDateTime m_cutStartTime;
    QDateTime m_cutEndTime;
    int m_penPasses = 0;
    int m_bladePasses = 0;

    // The K7 cut file of a text: the first package, then numbered pieces.
    QList<QByteArray> k7CutFile(const QString& text);

    // ---- Mat layout state ----
public:
    // Gives the current card another mat: picks its accepted size, gathers
    // the elements of the cards that had its former mat, deals them over as
    // many mats of the new kind as they need (new cards right behind the
    // current one) and refreshes the card area.
    void setPlateData(STRUCT_BASE_PLATE_DATA plate);

protected:
    // Connects a card's signals to the page's handlers.
    void connectCardSignals(MaterSetWidget* card);
    // A card for a further mat of a re-layout: chooser kinds by the type
    // text, the print-then-cut flag when given, the mat, numbered `key`.
    MaterSetWidget* newRelaidCard(const QString& type, std::optional<bool> printCut,
                                  const STRUCT_BASE_PLATE_DATA& plate, int key);
    // Adds the card to the card area and the key behind `previousKey`
    // (later cards move up by one) and connects it.
    void insertCardAfter(int previousKey, MaterSetWidget* card);
    // Shows a mat on the canvas with its paper (print-then-cut) or size (cm).
    void showMatOnCanvas(bool printCut, const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper,
                         const QSizeF& size);
    // Shows the card's mat, size or paper and elements on the canvas.
    void showCardOnCanvas(MaterSetWidget* card);
    // Re-adds every card to the card area in key order, drops the empty
    // cards `dropEmpty` names, renumbers the rest 1..N, checks and shows the
    // current card, scrolls to it and refreshes the strip, the hidden
    // button and the count.
    void refreshCardArea(const std::function<bool(MaterSetWidget*)>& dropEmpty);
    void refreshHiddenElements();
    void placeHiddenButton();
    void updateHiddenButtonText();
    // Ejects the loaded material: the eject command on K9/K8, the immediate
    // ejection request on K7 (replaceable for tests).
    std::function<void()> m_ejectMaterial;
    MakeHideElementListFrame* m_hideElementList = nullptr;
    QScrollArea* m_cardScrollArea = nullptr;
    Jxen::JxFlowLayout* m_cardLayout = nullptr;
    QButtonGroup* m_cardGroup = nullptr;  // every card, not exclusive
    MakeIndicator* m_dropIndicator = nullptr;
    QWidget* m_materSetFrame = nullptr;  // left panel holding the card area
    QWidget* m_plateListView = nullptr;  // the mat strip
    QHBoxLayout* m_plateListLayout = nullptr;
    QButtonGroup* m_plateButtonGroup = nullptr;
    QScrollArea* m_plateListArea = nullptr;
    QScrollBar* m_plateListBar = nullptr;
    bool m_plateBarSyncing = false;
    QStackedWidget* m_viewStack = nullptr;
    QFrame* m_scaleFrame = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QPushButton* m_scaleButton = nullptr;
    QPushButton* m_hiddenButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QLabel* m_plateCountLabel = nullptr;
    QLineEdit* m_countEdit = nullptr;
    QTimer* m_dragScrollTimer = nullptr;
    int m_dragScrollDirection = 1;          // 0 up, 1 none, 2 down
    STRUCT_BASE_PLATE_DATA m_plateData;     // the mat of the make request ("Multiple": chosen per group)
    STRUCT_BASE_PLATE_DATA m_newPlateData;  // the mat of the group being laid out / of the shown card
    QRectF m_contentRect;
    int m_plateCount = 0;
    bool m_makeStarted = false;  // execution step
    bool m_isCutting = false;    // a material is in the machine
    MATER_INFO m_curMater;       // the material loaded for the job (id -1: none)
    int m_jobPhase = 0;
    QList<ELEMENT_INFO> m_elementInfos;
    QWidget* m_overlay = nullptr;
    QString m_firstEntry;
    QString m_entryText;

    // ---- Copies of the design and moving elements between mats ----
    // (makepagewindow_copies.cpp, makepagewindow_move.cpp)
public:
    // Lays `count` copies of every element out over new mats: the cards are
    // rebuilt ten per step of a timer (first step at once, then every 5 ms)
    // between sig_showLoading and sig_hideLoading (500 ms after the last
    // step). A layout still being built is stopped and dropped first.
    void makeApply(int count);
    // Distributes one plate group over new mats (see MatLayout::distributeCopies).
    void applyData(int& plateCount, QMap<int, QMap<int, ELEMENT_INFO>>& plateElementInfos,
                   QList<QMap<int, ELEMENT_INFO>>& platePages, QMap<int, ELEMENT_INFO>& openPage,
                   QList<ELEMENT_INFO> elements);
    bool isBuildingCopies() const;
    // Sizes of the new-mat colour chooser in a central frame of `frameHeight`
    // pixels offering `colourCount` colours.
    static QSize newPlateChooserSize(int frameHeight, int colourCount);

signals:
    void sig_showLoading();
    void sig_hideLoading();
    // A move the dialog refused (shown by the main window as a toast).
    void sig_movePlateToast(QString text);

public slots:
    // The copies field was edited: keeps it within 1..462 and applies it.
    void slot_makeCountChange();
    // Lays out the typed number of copies when it differs from the shown
    // layout, after a confirmation when a card carries edits the new layout
    // would undo.
    void slot_apply();
    void slot_next();
    // Opens the move dialog for the selected element of the current mat.
    void slot_addMovePlate(int index);

protected:
    void setCountButtons(int count);
    // The rows above the cards in the language's digits: the number of mats
    // and the copies. A number of copies is typed in the language's digits
    // or in Latin ones; typedCopies() is 0 for a text that is no whole number.
    void showPlateCount(int count);
    void showCopies(int copies);
    int typedCopies() const;
    // Stops and drops a copy layout whose cards are still being built.
    void stopCopyBuild();
    void buildCopyCards();
    void finishCopyBuild();
    // Moves the selected element of `source` onto the card numbered `target`.
    void moveElementToPlate(MaterSetWidget* source, int target);
    // Appends a card for the selected element of `source`; colour as chosen
    // (none for print-then-cut sources).
    void addNewPlateForElement(MaterSetWidget* source, const QString& colour);
    QPushButton* m_subCountButton = nullptr;
    QPushButton* m_addCountButton = nullptr;
    int m_copies = 1;            // copies of the layout now shown
    bool m_nextPending = false;  // Next waits for the typed copies to be laid out
    int m_buildPageIndex = 0;    // next page of cards the build makes
    QTimer* m_buildTimer = nullptr;
    struct CopyBuild;
    std::shared_ptr<CopyBuild> m_copyBuild;
    int m_hideLoadingDelayMs = 500;
    QPointer<JxWarningWidget> m_applyWarning;           // the open confirmation of a new copy layout
    QPointer<MoveNewPlateWidget> m_moveNewPlateWidget;  // the open new-mat colour chooser
    // Delay before a new mat becomes the current one.
    int m_newPlateSelectDelayMs = 20;

    // ---- Page frame, views and steps ----
    // (makepagewindow_frame.cpp, makepagewindow_views.cpp,
    // makepagewindow_steps.cpp, makepagewindow_tools.cpp,
    // makepagewindow_analytics.cpp)
    //
    // The page is built once by its constructor (initWin,
    // createHideElementListWidget) and reused for every job: initMake resets
    // it, clear drops the job data. The preview step runs until slot_next
    // enters the execution step (m_makeStarted); slot_cancel leaves it. The
    // page filters the events of the whole application and never consumes
    // one. Device slots receive the device manager's job signals (connected
    // by the constructor); the application's device-connection signals reach
    // slot_confirmDisconnectDeviceInMake and slot_closeConnectionView through
    // the application frame.
public:
    void initWin();
    void createHideElementListWidget();
    void metricChange(bool inch);
    // Switches to the preview (true) or the execution view (false).
    void resizeMakeView(bool preview);
    // The Next button in the popup frame's coordinates, grown by 5 on each side.
    QRect getNextStepRect() const;
    void hideOverlay();
    void showWarnMessage(const QString& content);
    // Placement of the free widgets (page coordinates).
    void placeScaleFrame();
    void placeNextButton();
    void placeHideElementList();

    // Tool codes: the K7 head's tool type and the tool-path library's tool type.
    static int toolType(const QString& code);
    // Whether the mounted tool `tagId` is the job's first tool (first argument unused).
    bool toolTypeIsCorrect(const QString& unused, const QString& tagId) const;
    // Cut report records.
    static void reportMaterial(const KNIFE_INFO& curKnife, const MATER_INFO& info);
    static void reportMaterialInfo(const MATER_KNIFECONFIG_INFO& info, bool skip);
    static void reportMaterialInfo(const MATER_PAINTBRUSHCONFIG_INFO& info, bool skip);
    static void reportError(const QString& error, int errorCode);
    // Analytics of the job: one "PCCutResult" per mat, "PCCutSuccess" at the end.
    void singleTrack(MaterSetWidget* card, bool success);
    void allTrack();
    void resourceTrack(sensors_analytics::PropertiesNode& node) const;
    static QString bladeTrackName(const QString& bladeName);
    static QString matTrackName(const STRUCT_BASE_PLATE_DATA& plate);
    static QString resourceTypeTrackName(int type);
    // The cut process id of the current make (the application frame sets it).
    void setCutProcessIdSource(std::function<QString()> source) { m_cutProcessId = std::move(source); }
    QString cutProcessId() const { return m_cutProcessId ? m_cutProcessId() : QString(); }
    bool isCutting() const { return m_isCutting; }
    int jobPhase() const { return m_jobPhase; }
    const QList<KNIFE_INFO>& knifeSelectList() const { return m_knifeSelectList; }

signals:
    void sig_cancel();
    void sig_cutFinish();
    void changeMakeMode();
    void sig_next(QStringList cutTypeList, QString plateType);
    void sig_cutAllFinish(QImage image);
    void sig_materialChecking(bool state, bool bDefault);
    void sig_startCut(int total, bool bDefault);
    void sig_updateCutCurrRate(int value, bool bDefault);
    void sig_showPressCalibration();
    void sig_makeLog(int makeTimes);
    // Job notices the main window relays to the canvas manager (the job of
    // this page reports through the web page instead and emits none of them).
    void loginFromInvalidLogin();
    void sig_cutTotalRate(int total);
    void sig_cutRate(int rate);
    void sig_showChecking();
    void sig_showWarn(const QString& text);
    void sig_checkingMaterialSuccess();
    // The guide overlay is to be rebuilt over the page with this focus
    // (empty: no highlighted area), arrow direction and bubble text.
    void sig_guideFocus(const QRect& area, int arrowDirection, const QString& text);
    // The plate size of a print-then-cut mat at Next, for the canvas manager.
    void sig_printPlateSize(const STRUCT_BASE_PLATE_DATA& plate);

public slots:
    void slot_cancel();
    void slot_resetMaterial();
    void slot_updateMater(const MATER_INFO& info, const QVector<std::pair<QString, QString>>& knifeSelectList);
    void slot_guideFeedPaperRead();
    void showCalibrationBox();
    void slot_editCutType();
    void slot_pressureValueChanged(int value);
    void slot_canvasHBarValueChanged(int value);
    void slot_canvasVBarValueChanged(int value);
    // The canvas's scroll ranges and wheel steps.
    void slot_canvasScrollRange(int hValue, int vValue);
    void slot_canvasWheel(int delta);
    // The grid of thumbnails: a thumbnail dropped at a place.
    void slot_thumbnailMoved(int position, int fromIndex);
    // The application's device connection: disconnection confirmed in the
    // make page, the connection view closed, the main window resized.
    void slot_confirmDisconnectDeviceInMake();
    void slot_closeConnectionView();
    void slot_mainWindowResize(const QSize& size);
    // Device slots of the cutting job.
    void slot_readyPaperSuccess(bool success);
    void slot_requestReadyCutSuccess(bool success);
    void slot_requestPaperEjectionRightNowSuccess();
    void slot_requestPaperEjectionSuccess();
    void slot_responseStartCut();
    void slot_checkCuttingHead(QString tagId);
    void slot_setCuttingToolTypeSuccess(bool success);
    void slot_setCuttingToolPressureSuccess(bool success);
    void slot_feedPaperSwitchStatus(bool hasPaper);
    void slot_sendCuttingDataSuccess(bool success);
    void slot_cuttingStatus(int status, int errorCode);
    void slot_setCuttingHeadSuccess(bool success);
    void slot_feedPaperStatus(bool success);
    void slot_updateCutCurrRateK7(int value, bool bDefault);
    void slot_updateCutCurrRateK8(float value, bool bDefault);
    void slot_continueCutWhenReconnect(bool status);
    void slot_materialChecking(bool state, bool bDefault);
    void slot_pauseCutting();
    void slot_continueCutting();
    void slot_reSendCuttData();
    void slot_scanSuccess(QVector<QPointF> destPoints, QVector<QPointF> sourcePoints);
    void slot_errorK8(const QString& error);
    void slot_cancelFinish();
    void slot_uploadFinish();
    void PCPerformanceCutLogWithLog(QString fileUrl);
    // Sends the cut report collected so far and empties it.
    void PCPerformanceCutLog();
    // Starts the cut of a K9 job.
    void K9_startCut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void connectDeviceSignals();
    void copiesStep(bool plus);
    void showZoom(int scale);
    // Ejects the material: K8/K9 the eject command, other families the
    // immediate (rightNow) or the ordinary ejection request.
    void ejectMaterial(bool rightNow);
    void endCardDrag();
    void scrollCardIntoView(QWidget* card);
    // Numbers the strip's mat buttons 1..N in layout order and scrolls to the checked one.
    void renumberStripButtons();
    // A box over the popup frame with the make page's common size.
    JxWarningWidget* newPageBox(const QString& title, const QString& content, const QString& okText,
                                const QString& cancelText);
    QLabel* m_countLabel = nullptr;
    QScrollBar* m_canvasHBar = nullptr;
    QScrollBar* m_canvasVBar = nullptr;
    int m_lastHBarValue = 0;
    int m_lastVBarValue = 0;
    QPointer<MakeWarningWidget> m_warnWidget;
    QPointer<QWidget> m_machineWarnBox;
    // The machine warning box reports a cutting fault the machine ended the
    // job with; it stays until the user closes it or a new start.
    bool m_machineWarnIsFault = false;
    // Set by slot_transferTimedOut until the job's end reads it.
    bool m_transferTimedOut = false;
    // lastPacket went out and no acknowledgement came for it yet; a job
    // resumed after a lost link sends it again first.
    bool m_lastPacketUnacknowledged = false;
    // A K7 tool change announced the next tool and asked the machine to get
    // ready: its ready answer announces nothing more.
    bool m_readyAfterToolChange = false;
    QPointer<CutLoadWidget> m_loadingWidget;
    QPointer<CutLoadWidget> m_pauseWidget;
    QPointer<QWidget> m_movePlateWidget;
    QPointer<QWidget> m_wrongBladeBox;
    bool m_unloadOnReconnect = false;
    int m_cutSeconds = 0;
    QString m_projectId;
    QString m_secondPageName;
    QString m_secondPageTitle;
    QString m_moduleName;
    int m_cutTotal = 0;
    int m_cutRate = 0;
    std::function<QString()> m_cutProcessId;
    // Delay of the guide focus after the preview view is shown.
    int m_guideFocusDelayMs = 100;

private:
    void writeToolPathTexts(const MATER_INFO& material, MaterSetWidget* card);
    void finishToolPathTexts(const QString& background);
    // Empties the path texts (caller holds the job's lock) and sets the knife order.
    void resetPathTexts(const QStringList& knifeOrder);
    static QTransform k7ScanShift(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper);
    void appendPathText(int key, const PATH_INFO& record, const QString& text, bool k9);
    MaterSetWidget* currentCard() const;
    void showDisconnectWarning();
    // The steps of slot_next: copies typed but not applied hold it back
    // (true); cut types the machine cannot make are refused with a box
    // (true); the machine and the page are readied for the job; the cards
    // are numbered again (answers how many are hidden) and the current one
    // starts (answered, null without one); the print size of a
    // print-then-cut mat goes to the web page.
    bool copiesAwaitConfirmation();
    bool machineRefusesCutTypes(const Common* common);
    void prepareMachineForJob(const Common* common);
    void enterJobLayout();
    int renumberCardsForJob();
    MaterSetWidget* startFirstJobCard(int hidden);
    void sendPrintPaperSize(MaterSetWidget* card, const Common* common);
    static QList<QByteArray> k7CutFileOf(MakeDeviceFront* front, const QString& text);
    // A task started for the job of `startSerial` does nothing once another
    // job replaced it (by the time it runs or installs its queues).
    static void runCutDataGeneration(MakePageWindow* page, const std::shared_ptr<CutJobShared>& shared,
                                     std::optional<quint64> startSerial = std::nullopt);
    // The page's side of a generation (the caller holds the job's lock):
    // the inputs it copies and the installing of what was made.
    CutDataInputs cutDataInputs() const;
    void installCutData(const CutDataOutputs& out, bool k7);

    // ---- print-then-cut page (makepagewindow_printcut.cpp)
public:
    // The page to print for the current mat card: the card's own picture on
    // K7 and K8 machines; on K9 the card is marked for printing and the page
    // is drawn by drawK9PcImage. Null without a current card.
    QImage getPcImage();
    // One K9 page at 4 pixels per point: the mats' outlines, orientation
    // triangles and (not on A5) the dashed centre cutting line, and their
    // print-then-cut content. `mats` and `plates` run in parallel.
    QImage drawK9PcImage(QList<QMap<int, ELEMENT_INFO>> mats, QList<STRUCT_BASE_PLATE_DATA> plates,
                         STRUCT_PAPER_DATA paper);
    // Page size and paper name of the current card (invalid / empty without one).
    QPageSize getPapcrSize() const;
    QString getPapcrSizeStr() const;
    bool hasCenterCutLine() const { return m_hasCenterCutLine; }
    // The printed sheet was confirmed: every card whose sheet went into the
    // page (property "print") is marked printed. Other cards stay as they are.
    void finishPrint();

private:
    // True when the last K9 page drawn carries the dashed centre cutting line.
    bool m_hasCenterCutLine = false;

    // ---- Running the job with the machine ----
    // (makepagewindow_start.cpp: start, K7 set-up chain, blade check;
    // makepagewindow_packetflow.cpp: packets, statuses, tool changes;
    // makepagewindow_progress.cpp: progress, mat and job end, user actions;
    // makepagewindow_connection.cpp: signal sets, connection loss, resume,
    // pause; makepagewindow_paperfeed.cpp: feed, mat check, ejection, next
    // mat; makepagewindow_machineerrors.cpp: machine pause / continue,
    // errors, cancel and unload; makepagewindow_cutreport.cpp: cut report.)
    // Every handler runs on the GUI thread. The packet queues are touched
    // under the job's lock; a start that finds generation still running
    // sends nothing (the completion step sends the first packet).
public:
    void setJobHost(const MakeJobHost& host) { m_jobHost = host; }
    const MakeJobHost& jobHost() const { return m_jobHost; }
    // Connects (true) or disconnects (false) the K7 signal set (22 signals;
    // unique connections, so a repeated true connects nothing twice) or the
    // K8 / K9 set (5, kept in k9SignalsConnected). The main window reaches
    // these invokables by name.
    Q_INVOKABLE void connectAdapterK7(bool connect);
    Q_INVOKABLE void connectAdapterK9(bool connect);
    void onDisconnectSteps();
    void showDisConnectWare();
    Q_INVOKABLE void returnLastStepInKakeCut();
    Q_INVOKABLE void resetMakeCut();
    void reSendDataK7();
    void pauseOrContinuePrint(bool state);
    Q_INVOKABLE void getPlateToAlign();
    void showWrongBladePlacement();
    void startMaterialCutting() { slot_start(); }
    // The size text of the mat-size warning: usable width and height with
    // two decimals and the unit ("%1*%2%3"; inch = cm x 0.39375).
    static QString matSizeText(const STRUCT_BASE_PLATE_DATA& plate, bool inch);
    // The family's knife order (K7: seven cut types; K8 / K9: three).
    static QStringList defaultKnifeOrder();

public slots:
    void slot_start();
    void slot_stop(bool state);
    void slot_pauseChanged(bool state, bool bDefault);
    void slot_sendTimerOut();
    // The machine stopped answering cut data: the job's end that follows
    // (slot_cuttingStatus 4) reports a failed cut, not a fault of the blade.
    void slot_transferTimedOut();
    void slot_failedCut(bool bDefault);
    void slot_hadPrinted();
    void slot_disconnetFromK7MakeStart();
    void slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive = false,
                                  bool isUsb = true);
    void slot_makeFinish();
    void slot_makeUnload();
    void slot_makeUnloadPlate();
    void slot_restart();
    void slot_restartFromCail();
    void slot_cutNext();
    void slot_startCut(int total, bool bDefault);
    void slot_updateCutCurrRate(int value, bool bDefault);
    void slot_finishCut(bool state, bool bDefault);
    void slot_showWarn(QString content, bool bDefault);
    void scrollDown();

protected:
    // The five queues in sending order (foil middle, rough, fine, pen, knife).
    enum JobQueue { QueueFoilMid, QueueFoilBig, QueueFoilMin, QueuePen, QueueKnife, QueueNone };
    PacketQueue& packetQueue(int queue);
    // The first non-empty queue and its group key (knife: head of knifeCutOrder).
    int activeQueue(QString* key = nullptr) const;
    // Sends the next packet of the group `key` of `queue` when it has one and
    // groupSending is set; the last packet ends the group. True when sent.
    bool sendNextPacket(int queue, const QString& key);
    void postWebMessage(const QString& method, const QString& text);
    void postMakeStep(int step);
    QWidget* windowFrame() const;
    void runGeneratingStart();
    void finishGeneration();
    void dispatchGroup(bool resumed);
    void trimKnifeSelectList();
    // The next group (as activeQueue), counted as a pen or a tool group.
    int countNextGroup(QString* key);
    void k7ToolChange();
    void k8ToolChange();
    // sig_switchTool + preview of the next group of `queue` with key `key`.
    void announceGroup(int queue, const QString& key, const QString& background);
    QString currentBackground() const;
    MakeWarningWidgetK7* showJobWarning(const QString& title, const QString& content, int width, int height);
    void emitK7Rate(const char* label);
    void matEndK7();
    void matEndK8();
    void finishedCheck();
    void jobEnd(int ejectCommand);
    void restartMaking(bool fromCalibration);
    void selectCardForEditing(int number);
    // Moves to the next unfinished mat; `applyMaterial`: the unload variant
    // that applies the found card's material again. False when none was found.
    bool moveToNextUnfinishedMat(bool applyMaterial);
    void showMatCheckOverlay(bool fromMatCheck);
    MakeWarningWidgetK7* showMatSizeWarning(MaterSetWidget* card);
    void applyMaterialLater(const MATER_INFO& info);
    void recheckCurrentMat();
    // Closes the tool prompts and the machine warning box; a box reporting a
    // cutting fault stays open when keepFaultReport is set.
    void closeJobPrompts(bool keepFaultReport = false);
    // Scrolls to the card, gives it back its edit button and mirror switch,
    // lets every card take drops again and shows its mirror tip.
    void reopenCardForEditing(MaterSetWidget* card);
    // A full-frame overlay with one tip line, deleted when closed.
    CutLoadWidget* newLoadOverlay();

    MakeJobHost m_jobHost;
    QPointer<QObject> m_generationWatcher;
    // Timer delays (injectable for tests).
    int statusQueryDelayMs = 1000;      // K7 status query after a reconnect
    int materialReapplyDelayMs = 1000;  // K7 material applied again
    int nextOnConnectDelayMs = 200;     // Next after a waited-for connect
    int penAfterFoilDelayMs = 100;      // second tool-change display value
    QList<QMetaObject::Connection> m_k9Connections;

    // ---- Print-then-cut: cut data after the mark scan (makepagewindow_scan.cpp)
    //
    // A K8 machine scans the registration marks of the printed sheet and
    // reports them (slot_scanSuccess): the scan goes into the cut report,
    // the current mat's records are sorted into m_scanPathInfos and
    // ProcessScanCutData runs on the global pool. It only reads and fills
    // its ScanCutJob; startScanJob installs the result on the GUI thread
    // (dropped when the page is gone or the job was reset meanwhile) and
    // starts the first tool stage. The packet and count queues are emptied
    // whenever a scan run is prepared, so one sheet is never cut twice.
public:
    // The tool-path call that makes one PLT text (CNCTool::getPLTString's
    // parameters).
    using ScanPltFunction = std::function<std::string(
        std::string& pathText, CNCDeviceType device, CNCToolType tool, int radius, int cutTimes, bool outline,
        float sharpAngle, float closure, std::vector<CNCPoint> source, std::vector<CNCPoint> target, bool finalCut)>;
    // What one scan run produces: the job's path texts, packet queues,
    // command counts, the knife order it leaves and the last tool it took.
    struct ScanCutResult {
        QMap<QString, QStringList> penPaths;
        QMap<QString, QStringList> foilRoughPaths;
        QMap<QString, QStringList> foilMiddlePaths;
        QMap<QString, QStringList> foilFinePaths;
        QMap<QString, QString> knifePaths;
        QHash<QString, QString> foilColorNames;
        PacketQueue foilMiddlePackets;
        PacketQueue foilRoughPackets;
        PacketQueue foilFinePackets;
        PacketQueue penPackets;
        PacketQueue knifePackets;  // print-then-cut outlines under "_ct_jc"
        QMap<QString, int> foilMiddleCommandCounts;
        QMap<QString, int> foilRoughCommandCounts;
        QMap<QString, int> foilFineCommandCounts;
        QMap<QString, int> commandCounts;  // pen colours and knife cut types
        int totalCommandCount = 0;
        QStringList cutTypeOrder;
        QString currentToolName;
        bool toolTaken = false;  // currentToolName holds a tool the run took
        QStringList texts;       // the finished PLT texts in the order made
    };
    // What a scan run reads of the program's state, taken where its job is
    // made (the GUI thread): the machine family, the outline margin of the
    // print-then-cut outlines (K8) and whether inner outlines are cut.
    struct ScanSettings {
        CNCDeviceType device = CNCDeviceK9;
        bool k8 = false;
        double outlineMarginCm = 0;
        QString outlineMarginUnit;
        bool innerOutlines = false;
        static ScanSettings current();
    };
    // The record of one scan run: built on the GUI thread, read and filled
    // by ProcessScanCutData on a pool thread, taken back by startScanJob.
    struct ScanCutJob {
        QPointer<MakePageWindow> page;
        QPointF scaleCentre;               // always (0, 0)
        STRUCT_BASE_PLATE_DATA plate;      // the scanned card's mat (top and right border used)
        QVector<QPointF> expectedCorners;  // the scanned rectangle's corners (plotter units)
        QVector<QPointF> measuredMarks;    // the marks the machine measured, same order
        // Inputs copied from the page.
        QMap<int, QList<PATH_INFO>> pathInfos;  // 0 pen, 1 every other record
        MATER_INFO material;
        QList<KNIFE_INFO> tools;
        QStringList cutTypeOrder;
        ScanPltFunction plt;
        ScanSettings settings = ScanSettings::current();
        quint64 serial = 0;  // the job serial when the run was prepared
        ScanCutResult result;
    };
    // The machine transform of a scan run: mat units less the mat's right
    // and top border, scaled to plotter units about `centre`.
    static QTransform scanMachineTransform(const STRUCT_BASE_PLATE_DATA& plate, const QPointF& centre);
    // Points as integer tool-path points, each coordinate truncated toward zero.
    static std::vector<CNCPoint> toCNCPoints(const QVector<QPointF>& points);
    // A card's records for a scan run: pens under 0, every other record
    // under 1; a flattened element becomes one united "_ct_pc" record, a
    // flattened part of an attached group one "_ct_pc" record of its
    // children's paths added together.
    static QMap<int, QList<PATH_INFO>> scanPathInfosOf(const QMap<int, ELEMENT_INFO>& elements);
    // The records of a card's visible elements by tool (0 pens, 1 the rest):
    // a flattened element as one united "_ct_pc" record, a flattened part
    // of an attached group as one "_ct_pc" record of its children, united
    // or only added together.
    static QMap<int, QList<PATH_INFO>> pathInfosByTool(const QMap<int, ELEMENT_INFO>& elements,
                                                       bool uniteAttachedParts);
    // The cut data of a scan run (pool thread): reads only the job and fills
    // job.result.
    static void ProcessScanCutData(ScanCutJob& job);
    // Replaces the tool-path call of later scan runs (null: the library's).
    void setScanPltFunction(ScanPltFunction plt) { m_scanPlt = std::move(plt); }

protected:
    void startScanJob(QFutureWatcher<void>* watcher, const std::shared_ptr<ScanCutJob>& job);
    // Sends the first packet of `queue` under `key` and files the rest; the
    // key goes and sending stops when it was the last one.
    void sendFirstScanPacket(PacketQueue& queue, const QString& key);
    QMap<int, QList<PATH_INFO>> m_scanPathInfos;
    QMap<int, QList<PATH_INFO>> m_scanPathInfos2;
    QString m_currentPenColor;
    ScanPltFunction m_scanPlt;
    quint64 m_lastScanSerial = 0;  // the job serial of the latest scan run
};
