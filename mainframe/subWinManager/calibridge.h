#pragma once
// CaliBridge: the object through which the pressure calibration page and the
// alignment-frame page ("qrc:/calication/Calication.qml", context property
// "CailBridge") drive the machine.
//
// - Pressure test grid: nine squares of side 1000 plotter units cut at the
//   material's default pressure plus -60 + 15k (k = 0..8), each kept inside
//   the material's range. The squares go out as tagged packets through
//   PLT_Manager, one per acknowledgement (PLT_Manager::sig_cutNextCali), the
//   pressure command "SP<n>;" riding in front of each square's first packet.
// - The offset of the square the user picks is stored per material in
//   "cutConfig.ini" of the application data folder, key "cutConfig/<type>_<id>".
// - Alignment cut: one rectangle round the usable area of the mat in use,
//   through the device front.
// - Mat check and unload, and the page's navigation requests to the host
//   windows (through jxSubWinManager and JxWindowHost).
// - While subscribed (initConnect .. clear) it follows the machine: mat check
//   state, progress and end of the cut, errors of the mat check, connection
//   changes (while the calibration-mode flag of Common is set, debounced by
//   1000 ms), with the native warning boxes and dialogs.
//
// Choices of this implementation:
// - initConnect() connects uniquely: a second call adds no second relay.
// - save_cutPress() before any test grid since start-up stores nothing (there
//   is no material to store it for) and logs the refusal.
// - An alignment text longer than one packet queues its further packets like
//   the test grid's, sent one per acknowledgement.
// - The custom-material file name is made of the machine's model code; a code
//   holding a path separator or ".." reads no file.
// - The confirmation dialogs are window-modal without a local event loop:
//   dialogRunner() shows them (default: open()) and the choice runs in the
//   dialog's finished handler, only while the bridge lives; a dialog deletes
//   itself once it has closed, and the bridge going away takes the open ones
//   with it. The debounce reads debounceClock(); tests replace both.
//
// GUI thread only.

#include "JxDeviceData.h"
#include "PlateData.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDialog;

class CaliBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentLocale READ currentLocale WRITE setCurrentLocale NOTIFY currentLocaleChanged)
    Q_PROPERTY(QString subplateCode READ subplateCode WRITE setSubplateCode NOTIFY subplateCodeChanged)
    Q_PROPERTY(QStringList operateList READ operateList WRITE setOperateList NOTIFY operateListChanged)
    Q_PROPERTY(QVariant selectIndex READ selectIndex WRITE setSelectIndex NOTIFY selectIndexChanged)
    Q_PROPERTY(bool inMake READ inMake WRITE setInMake NOTIFY inMakeChanged)
    Q_PROPERTY(bool canNext READ canNext WRITE setCanNext NOTIFY canNextChanged)
    Q_PROPERTY(bool chcekingLoad READ chcekingLoad WRITE setChcekingLoad NOTIFY chcekingLoadChanged)
    Q_PROPERTY(bool login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(bool isAlign READ isAlign WRITE writeAlignFromQml NOTIFY isAlignChanged)

public:
    // The nine squares of the pressure test, row by row.
    static const char* const PRESS_TEST_PATH;
    static constexpr int kDebounceMs = 1000;
    static constexpr int kDefaultToolRadius = 20;
    static constexpr double kPointsPerCm = 28.35;
    static constexpr double kUnitsPerPoint = 14.109347442680775;

    explicit CaliBridge(QObject* parent = nullptr);
    ~CaliBridge() override;

    // ---- properties
    QString currentLocale() const { return m_currentLocale; }
    QString subplateCode() const { return m_subplateCode; }
    QStringList operateList() const { return m_operateList; }
    QVariant selectIndex() const { return m_selectIndex; }
    bool inMake() const { return m_inMake; }
    bool canNext() const { return m_canNext; }
    bool chcekingLoad() const { return m_chcekingLoad; }
    bool login() const { return m_login; }
    bool isAlign() const { return m_isAlign; }

    // Each setter stores the value and always emits the change signal.
    void setCurrentLocale(const QString& locale);
    void setSubplateCode(const QString& code);
    void setOperateList(const QStringList& list);
    void setSelectIndex(const QVariant& value);  // stored as a map
    void setInMake(bool value);
    void setCanNext(bool value);
    void setChcekingLoad(bool value);
    void setLogin(bool value);
    void setAlign(bool value);
    // The mat in use for the alignment cut; switches to align mode.
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate);

    // ---- not callable from QML
    void initCutData();
    void initPlateData();
    static QString buildRectML(const QRectF& rect);
    int load_cutPress(int a, int b) const;
    void initConnect();
    void disConnect();
    void clear();
    void showConnectWarnView();
    void showConectIncompatible(const Jxen::_Jx_DEVICE_DATA& device, bool connected);
    // The usable size of the mat in use for the mat-length warning:
    // "<w>*<h><unit>", in inch (factor 0.39375, two decimals) or cm.
    QString matSizeText() const;

    // The pressure kept in [min, max], the upper bound tested first.
    static int clampPressure(int pressure, int min, int max);

    // ---- QML interface
    Q_INVOKABLE void sendToCanvas(const QString& data);
    Q_INVOKABLE void start_cut(QVariant data);
    Q_INVOKABLE void start_Aligncut(QVariant data);
    Q_INVOKABLE void save_cutPress(int index);
    Q_INVOKABLE void checkedPlate(bool makeFromAlign = false);
    Q_INVOKABLE void uploadPlate();
    Q_INVOKABLE void showExitCalibration();
    Q_INVOKABLE void closeCalibrationWindow();
    Q_INVOKABLE void showToast(const QString& content, int type);
    Q_INVOKABLE void openHelpCenter();
    Q_INVOKABLE void returnMake(bool finish = false);
    Q_INVOKABLE void onQmlHeightChanged(int newHeight);
    Q_INVOKABLE void returnPadSetting();
    Q_INVOKABLE void initAlign();
    Q_INVOKABLE void cutStop();
    Q_INVOKABLE void checkDeviceConnectInAlign(bool makeFromAlign = false);
    Q_INVOKABLE QVariant getLocalCustomMaterials();
    // The material bundled with the program for the connected family, as
    // one group of the server's material list ({"data": [group]}; an empty
    // list without a known family): the page offers it when the server
    // cannot be reached.
    Q_INVOKABLE QVariant getBundledMaterials();

    // ---- state read by tests and hosts
    QList<QByteArray> cutPathParts() const { return m_cutPathParts; }
    QMap<int, int> pressOffsets() const { return m_pressOffsets; }
    int cutCount() const { return m_cutCount; }
    QList<QByteArray> caliPackets() const { return m_caliPackets; }
    int materialTypeId() const { return m_materialTypeId; }
    int materialId() const { return m_materialId; }
    QString materialName() const { return m_materialName; }
    int pressOffset() const { return m_pressOffset; }
    double plateLength() const { return m_plateLength; }
    bool cutFinished() const { return m_cutFinished; }
    STRUCT_BASE_PLATE_DATA plateData() const { return m_plateData; }

    // ---- seams
    // Shows a confirmation dialog (default: open()); its choice follows when
    // it finishes.
    static std::function<void(QDialog*)>& dialogRunner();
    // The confirmation dialogs open now.
    QList<QDialog*> openDialogs() const;
    // Milliseconds of a monotonic clock, for the connection debounce.
    static std::function<qint64()>& debounceClock();
    // Forgets the last handled connection change (tests).
    static void resetDebounce();

signals:
    void currentLocaleChanged();
    void subplateCodeChanged();
    void operateListChanged();
    void selectIndexChanged();
    void recvFromCali(QString id, QString data);
    void inMakeChanged();
    void canNextChanged(bool canNext);
    void chcekingLoadChanged();
    void caliFnish();
    void canStartCalirate(bool state);
    void loginChanged();
    void disconnectOnCuting();
    void connectOnCuting();
    void qmlHeightChanged(int newHeight);
    void isAlignChanged();
    void closeFromAlign();
    void enterAlignPre();

public slots:
    void slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device_data, bool connected, bool passive = false,
                                  bool isAutoConnect = true);
    void slot_readyPaperSuccess(const QString& error);
    void slot_cutCurrRate(int value, bool bDefault = false);
    void sendNextCali();

private:
    void writeAlignFromQml(bool value);
    void onCutFinish(bool finished);
    void onCutRate(float percent);
    void onMaterialChecking(bool ok);
    void onSubplateCode(const QString& code);
    // The three confirmation dialogs: content, two buttons (ids 1 and 2) and
    // the choice run once the dialog has closed with a click (not when it was
    // closed otherwise).
    void runChoiceDialog(const QString& title, const QString& content, const QString& first, const QString& second,
                         const std::function<void(int)>& choice);
    // Packets of the text, framed or not, with their command count.
    static int countCommands(const QString& plt);
    QString pltOfPath(const QByteArray& path, int radius, int passes, float angle, float closure) const;

    QString m_currentLocale;
    QString m_subplateCode = QStringLiteral("GeneralBasePlate");
    QStringList m_operateList{QStringLiteral("_ct_jc")};
    QVariant m_selectIndex;
    bool m_inMake = false;
    bool m_canNext = false;
    bool m_chcekingLoad = false;
    bool m_login = false;
    bool m_isAlign = false;
    QList<QPointer<QDialog>> m_dialogs;

    QList<QByteArray> m_cutPathParts;
    QMap<int, int> m_pressOffsets;
    int m_cutCount = 0;
    QList<QByteArray> m_caliPackets;
    int m_materialTypeId = 0;
    int m_materialId = 0;
    QString m_materialName;
    int m_pressOffset = 0;
    double m_plateLength = 0;
    bool m_cutFinished = false;
    STRUCT_BASE_PLATE_DATA m_plateData;
    bool m_gridCut = false;  // a test grid was started since start-up
    QList<QMetaObject::Connection> m_connections;
};
