#pragma once
// The process-wide owner of the secondary windows written in QML: the
// account window, the user-information panel, the pressure-calibration panel
// over a dark mask and the Bluetooth-module upgrade window. It creates the
// bridges those pages talk to (SubBridge, CaliBridge, BlueUpgrade), exposes
// them to QML, places the windows over the main window and forwards calls
// and signals between the bridges and the rest of the program.
//
// The main window and the frame's managers are reached through JxWindowHost.
//
// Choices of this implementation:
// - When the calibration page fails to load, the calibration is undone at
//   once (hidePressCalibration) and an error toast is shown.
// - The calibration takes one frame-resize block while its mask is shown
//   (a second showPressCalibration does not add another) and
//   hidePressCalibration gives back only a block it took.
// - A new Bluetooth-upgrade window closes the previous one first.
// - The user view's hide delay (200 ms) can be changed for tests.
//
// GUI thread only; the instance pointer is not locked.

#include "BlueUpgrade.h"
#include "JxQuickWidget.h"
#include "JxToastEx.h"
#include "PlateData.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickView>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QVariant>
#include <QVariantMap>

class CaliBridge;
class JxMainWindow;
class QTimer;
class SubBridge;

class jxSubWinManager : public QObject {
    Q_OBJECT
public:
    static jxSubWinManager* instance();
    static void destroyInstance();
    ~jxSubWinManager() override;

    void initialize();
    void initConnect();
    bool isInitialised() const { return m_initialised; }

    // Account window.
    void showQmlWindow(int page, bool flag);
    void hideQmlWindow();
    QQuickWindow* getQQuickWindow() const { return m_accountWindow; }
    SubBridge* getSubBridge() const { return m_subBridge; }
    void setVisitor(bool visitor);
    void setLogoutDisabled(bool disabled);
    void setCurrentLocale(const QString& locale);
    void emitToUserPage(const QString& name, const QVariant& value);

    // User-information view.
    void showUserView();
    void hideUserView();
    QQuickView* getUserView() const { return m_userView; }
    void setUserViewHideMs(int ms) { m_userViewHideMs = ms; }
    // Whether a hide asked for waits for its delay to end.
    bool isUserViewHidePending() const { return m_userViewHideTimer && m_userViewHideTimer->isActive(); }

    // Pressure calibration.
    void showPressCalibration();
    void hidePressCalibration();
    void clearCali();
    void initCali();
    void setMaterialType(const QString& code, QStringList list);
    void setSelectIndex(QVariant index);
    void setMakeIndex(bool inMake);
    int getSavedPress(int a, int b);
    void invokeCail(const QString& method, const QVariant& value);
    void invokeCail(const QString& method, const QVariantMap& value);
    void setPlateData(STRUCT_BASE_PLATE_DATA plate);
    void showDeviceConnectionView(bool flag);
    QPointer<QWidget> getMaskWidget() const { return m_caliMask; }
    CaliBridge* getCailBridge() const { return m_caliBridge; }
    QQuickWidget* getCaliWidget() const { return m_caliWidget; }
    // The calibration page's view on the mask: the page (with the bridge as
    // "CailBridge") sized by its root, on a transparent ground, repainted
    // whole at fractional scales so no outline of a former step stays.
    static QQuickWidget* createCalibrationView(QWidget* mask, QObject* bridge, const QUrl& page);
    // Gives the view the page's height, its rounded corners and its place
    // in the middle of the mask.
    static void fitCalibrationView(QQuickWidget* view, int height);

    // Bluetooth upgrade.
    void closeBleUpgrade();
    void checkUpgradeVersion();
    BlueUpgrade* getBlueUpgrade() const { return m_blueUpgrade; }
    JxQuickWidget* getUpgradeWindow() const { return m_upgradeWindow; }

    // Toasts: always 3000 ms and without word wrap.
    void showToast(const QString& text, Jxen::JxToastEx::ToastType type, bool wordWrap = false, int ms = 3000);

    QQmlApplicationEngine& engine() { return m_engine; }

signals:
    void recvFromCali(QString id, QString data);
    void sig_showMachineLangUpgrade();

public slots:
    void onUserDataReady();
    void onCailHeightChanged(int h);
    void showBleUpgrade();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    jxSubWinManager();
    void hideUserViewUnlessCursorInside();
    // The user view shows above the main window in every window state.
    void showUserViewAboveTheWindow();
    QWidget* centralFrame() const;

    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_accountWindow;
    QPointer<QQuickView> m_userView;
    QTimer* m_userViewHideTimer = nullptr;
    QObject* m_accountRoot = nullptr;
    SubBridge* m_subBridge = nullptr;
    QPointer<QQuickWidget> m_caliWidget;
    QPointer<QWidget> m_caliMask;
    CaliBridge* m_caliBridge = nullptr;
    QPointer<BlueUpgrade> m_blueUpgrade;
    QPointer<JxQuickWidget> m_upgradeWindow;

    bool m_initialised = false;
    bool m_caliBlockTaken = false;
    int m_userViewHideMs = 200;

    static jxSubWinManager* s_instance;
};
