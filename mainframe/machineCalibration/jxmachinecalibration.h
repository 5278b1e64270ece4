#pragma once
// The machine calibration window: a full-window wizard over the main
// window's central frame in which the user calibrates the connected cutter.
//
//   kind 0  blade calibration on a K7 cutter: print the blade sheet, the
//           cutter scans its dots and cuts seven lines, the user picks the
//           best one and the eccentric tool radius is corrected;
//   kind 1  print-then-cut calibration on a K7 cutter: pen and blank A4
//           sheet, the cutter runs its camera calibration, the window polls
//           its status;
//   kind 3  print-then-cut calibration on a K8 cutter: print the sheet with
//           corner marks, the cutter scans and cuts 32 shifted lines, the
//           user picks the best numbered and lettered line, a check run cuts
//           a square with the corrected mark offsets.
//
// The window sends its commands through calibrationDeviceFront() and follows
// the replies of Jxen::DeviceManager::instance(). Warnings are
// JxCalibraWarningWidget boxes over the main window's central frame (the
// window's parent when no main window exists); the K8 machine errors use the
// shared widgets' MakeWarningWidgetK7.
//
// Behaviour at the edges, some of it made safe:
// - The K8 check-run offsets are clamped to the 16-bit range (and logged)
//   before the two's-complement step.
// - The delayed K8 mat check is bound to the window: it never reaches the
//   cutter after the window has closed.
// - The job of the check run continues from a single shot bound to the
//   window after the offsets were sent, instead of a nested event loop.
// - The blade sheet image is large (about 100 MB): when it cannot be
//   allocated the failure is logged, no sheet is printed and the print page
//   stays.
// - A corrected eccentric radius below 0 is written as 0.
// - Once the camera-status poll gave up, late "not done" replies are
//   ignored instead of starting an endless poll.
// - The interface language value of the K8 error box size is taken from
//   the language code of Common ("zh..." counts as Chinese, value 7) unless
//   the application sets languageValueHook.

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QMap>
#include <QPageSize>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVector>

#include <functional>

#include "JxDeviceData.h"
#include "PlateData.h"

class MakeWarningWidgetK7;
class QLabel;
class QMovie;
class QPushButton;
class QStackedWidget;
class QTimer;

enum Type_MachCal {
    MachCal_CuttingTool = 0,
    MachCal_PrintCutK7 = 1,
    MachCal_Pressure = 2,
    MachCal_PrintCutK8 = 3,
};

// The calibration's warning box: a translucent mask over its parent with a
// centred message frame (title, optional animation and text, optional
// Cancel, Enter and a close button). Any button or Escape closes it; it
// deletes itself when closed.
class JxCalibraWarningWidget : public QFrame {
    Q_OBJECT
public:
    explicit JxCalibraWarningWidget(QWidget* parent);

    void setTitle(const QString& text);
    void setContent(const QString& text);
    void setWarnContent(const QString& text);
    void setMovie(QString fileName);
    void setMessageSize(int width, int height);
    void setCancelPbText(const QString& text);
    void setEnterPbText(const QString& text);

    // Parts the tests look into.
    QFrame* messageFrame() const { return m_messageFrame; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* contentLabel() const { return m_contentLabel; }
    QLabel* movieLabel() const { return m_movieLabel; }
    QPushButton* closeButton() const { return m_closeBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    QPushButton* enterButton() const { return m_enterBtn; }

signals:
    void sig_I_know();
    void sig_cancel();
    void sig_close();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeFrame();

    // What had the keys before the box took them: it takes them back when
    // the box goes (not the next widget of the window's focus chain).
    QPointer<QWidget> m_focusBefore;
    QFrame* m_messageFrame = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_movieLabel = nullptr;
    QLabel* m_contentLabel = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_enterBtn = nullptr;
};

// A result box that ignores the mouse wheel (the event goes on to the parent).
class ResultComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ResultComboBox(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// Paints the rows of a result box's list: a rounded row, the entry's text
// and, on the current entry, a check mark.
class CalibraResultItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CalibraResultItemDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class JxMachineCalibration : public QFrame {
    Q_OBJECT
public:
    JxMachineCalibration(QWidget* parent, Type_MachCal type);
    ~JxMachineCalibration() override;

    void setCalibraType(Type_MachCal type);
    void checkoutPlate();
    void startScanning();
    void abnormalJumpK8();
    void showConnectWarnView();
    bool showMachineNotMatch();
    void drawPcImage();
    void showPrint();
    void initData();
    void setDevice(const Jxen::_Jx_DEVICE_DATA& device) { m_device = device; }

    // The interface language value (7 = Chinese) for the size of the K8
    // machine-error box; unset: derived from Common's language code.
    static std::function<int()>& languageValueHook();

    // Parts the tests look into.
    Type_MachCal calibraType() const { return Type_MachCal(m_calibraType); }
    QFrame* mainFrame() const { return m_mainFrame; }
    QFrame* titleFrame() const { return m_titleFrame; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QPushButton* backButton() const { return m_backBtn; }
    QPushButton* closeButton() const { return m_closeBtn; }
    QStackedWidget* calibraStack() const { return m_calibraStack; }
    QStackedWidget* kbStack() const { return m_kbStack; }
    QStackedWidget* pcStack() const { return m_pcStack; }
    QLabel* printDescLabel() const { return m_printDescLabel; }
    QPushButton* printButton() const { return m_printBtn; }
    QPushButton* printedButton() const { return m_printedBtn; }
    QLabel* statusTitleLabel() const { return m_statusTitleLabel; }
    QLabel* statusHintLabel() const { return m_statusHintLabel; }
    QComboBox* resultBox() const { return m_resultBox; }
    QComboBox* topResultBox() const { return m_topResultBox; }
    QList<QComboBox*> resultBoxes() const { return m_resultBoxes; }
    QPushButton* okButton() const { return m_kbOkBtn; }
    QButtonGroup* checkGroup() const { return m_checkGroup; }
    int checkChoice() const { return m_checkChoice; }
    JxCalibraWarningWidget* warningBox() const { return m_warningBox; }
    MakeWarningWidgetK7* errorBox() const;
    QFrame* loadingMask() const { return m_loadingMask; }
    QList<QByteArray> cutPackets() const { return m_cutPackets; }
    QPixmap printPixmap() const { return m_printPixmap; }
    QPainterPath calibraPath() const { return m_calibraPath; }
    QPainterPath checkPath() const { return m_checkPath; }
    float feedLength() const { return m_feedLength; }
    bool printSent() const { return m_printSent; }
    bool isCheckRun() const { return m_isCheckRun; }
    bool bladeUnrecognized() const { return m_bladeUnrecognized; }
    int toolRadius() const { return m_toolRadius; }
    int statusPolls() const { return m_calibraStatusPolls; }
    QTimer* statusTimer() const { return m_calibraStatusTimer; }
    Jxen::_Jx_DEVICE_DATA device() const { return m_device; }
    STRUCT_BASE_PLATE_DATA plateData() const { return m_plateData; }
    STRUCT_PAPER_DATA paperData() const { return m_paperData; }
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate) { m_plateData = plate; }
    void setPaperData(const STRUCT_PAPER_DATA& paper) { m_paperData = paper; }
    QMap<QString, int> machineOffsets() const { return m_machineOffsets; }
    QPushButton* checkOkButton() const { return m_checkOkBtn; }
    QPushButton* kbFinishButton() const { return m_kbFinishBtn; }
    QPushButton* kbReCalibraButton() const { return m_kbReCalibraBtn; }
    int kbFinishIndex() const;

signals:
    void sig_showDeviceConnectView();
    void sig_exitCalibra();
    void sig_returnSettingView();
    void sig_calibraFromMake();

public slots:
    void showExitWarnView();
    void slot_printedBtnClicked();
    void slot_sendPrintBtnClicked();
    void slot_KBNextBtnClicked();
    void slot_resultChanged(int index);
    void slot_KBOkBtnClicked();
    void slot_KBReCalibraBtnClicked();
    void slot_KBFinishBtnClicked();
    void clearToPrint();
    void slot_PCNextBtnClicked();
    void slot_PCReCalibraBtnClicked();
    void slot_PCFinishBtnClicked();
    void slot_returnBtnClicked();
    void slot_returnClicked();
    void slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive = false);

    void slot_readyPaperSuccess(bool ok);
    void slot_requestPaperEjectionSuccess();
    void slot_requestPaperEjectionRightNowSuccess();
    void slot_requestReadyCutSuccess(bool ok);
    void slot_responseStartCut();
    void slot_setCuttingHeadSuccess(bool ok);
    void slot_checkCuttingHead(QString code);
    void slot_setCuttingToolTypeSuccess(bool ok);
    void slot_setCuttingToolPressureSuccess(bool ok);
    void slot_feedPaperSwitchStatus(bool on);
    void slot_sendCuttingDataSuccess(bool ok);
    void slot_cuttingStatus(int status, int detail = 0);
    void slot_feedPaperStatus(bool feeding);
    void slot_eccentricToolRadius(int radius);
    void slot_setEccentricToolRadiusSuccess(bool ok);
    void slot_cameraCalibrationSuccess(bool ok);
    void slot_readCalibraStatus(bool done);
    void slot_pauseCutting();
    void slot_continueCutting();
    void initK8PcData(QPainterPath path);
    void slot_scanSuccess(QVector<QPointF> marks, QVector<QPointF> corners);
    void slot_cutCurrRate(int rate, bool flag);
    void slot_errorK8(const QString& name);
    void slot_uploadFinish();
    void slot_cancelFinish();
    void slot_getMachineOffest(const QMap<QString, int>& offsets);

    // The mat-check reply and the end of the device connection view.
    void slot_materialChecking(bool ok, bool flag);
    void slot_connectionViewClosed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Frame and pages.
    void initWin();
    QWidget* createKBPrintCalibraWidget();
    QWidget* createKBReadyCalibraWidget();
    QWidget* createKBReadyCalibraWidget_K8();
    QWidget* createKBPushMatWidget();
    QWidget* createKBStartCalibraWidget();
    QWidget* createKBCalibraStatusWidget();
    QWidget* createKBCalibraResultWidget();
    QWidget* createCalibraCheckWidget();
    QFrame* createKBCalibraFinishWidget();
    QWidget* createPCReadyCalibraWidget();
    QWidget* createPCPushMatWidget();
    QWidget* createPCCalibraStatusWidget();
    QFrame* createPCCalibraFinishWidget();
    QWidget* createReadyPage(const char* picture1, const char* text1, const char* picture2, const char* text2,
                             const char* slot);
    QWidget* createPushMatPage(const char* picture1);
    ResultComboBox* createCalibraComboBox(const QFont& font, QWidget* parent, bool letters);
    void updateOkButtonState();
    void onKbPageChanged(int index);
    void onCheckOkClicked();

    // Sheet.
    void drawBladeSheet(QPainter& painter, double wp, double hp, double lp, double tp, double rp, double bp);
    void drawK8Sheet(QPainter& painter, double wp, double hp, double lp, double tp, double rp, double bp);
    void onPrintFinished(bool active);
    void continueK8Job(const QString& cutText);

    // Helpers.
    QWidget* centralFrame() const;
    QWidget* mainWindowWidget() const;
    JxCalibraWarningWidget* raiseWarning(QWidget* parent, int width, int height, const QString& title,
                                         const QString& content, const QString& enter,
                                         const QString& cancel = QString(), const QString& movie = QString());
    JxCalibraWarningWidget* raiseDeviceWarning(int width, int height, const QString& title, const QString& content,
                                               const QString& enter, bool tracked, const QString& movie = QString());
    void closeTrackedBox();
    void showLoadingMask();
    QString expectedSeries() const;
    bool isConnected() const;
    void delayedFeedSwitchQuery();
    void sendNextPacket();
    QString matSizeText(bool usable) const;
    void setPreview(const QString& picture);
    void raiseStatusWarning(int width, int height, const QString& content, bool tracked, const QString& title);

    QFrame* m_mainFrame = nullptr;
    QFrame* m_titleFrame = nullptr;
    QPushButton* m_backBtn = nullptr;
    QLabel* m_titleLabel = nullptr;
    QStackedWidget* m_calibraStack = nullptr;
    QStackedWidget* m_kbStack = nullptr;
    QStackedWidget* m_pcStack = nullptr;
    QLabel* m_printDescLabel = nullptr;
    QPushButton* m_printBtn = nullptr;
    QPushButton* m_printedBtn = nullptr;
    QLabel* m_printPreviewLabel = nullptr;
    QLabel* m_statusIconLabel = nullptr;
    QLabel* m_statusTitleLabel = nullptr;
    QLabel* m_statusHintLabel = nullptr;
    ResultComboBox* m_resultBox = nullptr;
    ResultComboBox* m_topResultBox = nullptr;
    QList<QComboBox*> m_resultBoxes;
    QPushButton* m_kbOkBtn = nullptr;
    QPointer<JxCalibraWarningWidget> m_warningBox;
    QFrame* m_loadingMask = nullptr;
    QList<QByteArray> m_cutPackets;
    QPixmap m_printPixmap;
    QPageSize m_pageSize{QPageSize::A4};
    int m_calibraType = 0;
    float m_feedLength = 0.0f;
    STRUCT_BASE_PLATE_DATA m_plateData;
    STRUCT_PAPER_DATA m_paperData;
    QPainterPath m_calibraPath;
    bool m_printSent = false;
    QMap<int, float> m_radiusAdjust;
    int m_toolRadius = 0;
    QTimer* m_calibraStatusTimer = nullptr;
    int m_calibraStatusPolls = 0;
    Jxen::_Jx_DEVICE_DATA m_device;
    bool m_connectWarnShown = false;
    bool m_bladeUnrecognized = false;
    QPainterPath m_checkPath;
    bool m_isCheckRun = false;
    int m_checkChoice = -1;
    QVector<QPointF> m_scanMarks;
    QVector<QPointF> m_scanCorners;
    QList<double> m_rightOffsets;
    QList<double> m_topOffsets;
    QMap<QString, int> m_machineOffsets;
    QButtonGroup* m_checkGroup = nullptr;
    QPointer<MakeWarningWidgetK7> m_errorBox;

    // Widgets without a member of their own in the layout above.
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_checkOkBtn = nullptr;
    QPushButton* m_kbFinishBtn = nullptr;
    QPushButton* m_kbReCalibraBtn = nullptr;
};
