#include "TestSupport.h"

#include "Common.h"
#include "devicestatustipsview.h"
#include "newdevicetipsview.h"
#include "ui_devicestatustipsview.h"
#include "ui_newdevicetipsview.h"

#include <QPointer>
#include <QPushButton>
#include <QTranslator>

namespace {

// Gives the incompatible-machine messages placeholders, as the real
// translations have.
class MessageTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "DeviceStatusTipsView")
            return QString();
        const QByteArray key(source);
        if (key == "cut_newmachine_incompatible")
            return QStringLiteral("%1 is connected, %2 was connected last.");
        if (key == "cut_newmachine_incompatible2")
            return QStringLiteral("K7: %1 now, %2 before.");
        return QString();
    }
};

void setCurrentModel(const QString& code)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = code;
    Common::Instance()->setCurrentDeviceData(device);
}

}  // namespace

// The status tips (four pages, their buttons and Escape) and the new-machine
// tip (which link a switch goes to, equal button widths).
class TestDeviceTips : public QObject {
    Q_OBJECT

    MessageTranslator translator;

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&translator); }
    void cleanup()
    {
        Common::Instance()->setGuide(false);
        setCurrentModel(QStringLiteral("M760"));
    }

    void pagePerCall_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("page");
        QTest::newRow("built") << ""
                               << "pageDisconnectDevice";
        QTest::newRow("disconnect") << "disconnect"
                                    << "pageDisconnectDevice";
        QTest::newRow("print") << "print"
                               << "pageDisconnectDevicePrint";
        QTest::newRow("change") << "change"
                                << "pageChangeDevice";
        QTest::newRow("incompatible") << "incompatible"
                                      << "pageIncompatibleDevice";
    }

    void pagePerCall()
    {
        QFETCH(QString, call);
        QFETCH(QString, page);
        DeviceStatusTipsView tips;
        if (!call.isEmpty())
            tips.changeToChangeDeviceModel();
        if (call == "disconnect")
            tips.changeToDisconnectDeviceModel();
        else if (call == "print")
            tips.changeToDisconnectDeviceInPrintModel();
        else if (call == "incompatible")
            tips.changeToDeviceIncompatible("A", "B");
        QCOMPARE(tips.form()->stackedWidget->currentWidget()->objectName(), page);
        if (call == "incompatible") {
            QCOMPARE(tips.minimumHeight(), 220);
            QCOMPARE(tips.maximumHeight(), 220);
        }
        QVERIFY(tips.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(tips.windowFlags() & Qt::FramelessWindowHint);
    }

    void buttonsAndEscape_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("action");  // a button's name or "Escape"
        QTest::addColumn<QString>("signal");  // empty: none
        QTest::addColumn<bool>("closes");
        QTest::newRow("disconnect: close") << "disconnect"
                                           << "btnClose"
                                           << "" << true;
        QTest::newRow("disconnect: confirm") << "disconnect"
                                             << "btnConfirm"
                                             << "confirmDisconnect" << false;
        QTest::newRow("disconnect: continue") << "disconnect"
                                              << "btnContinue"
                                              << "continueMake" << false;
        QTest::newRow("disconnect: Escape") << "disconnect"
                                            << "Escape"
                                            << "" << true;
        QTest::newRow("print: close") << "print"
                                      << "btnClosePrint"
                                      << "" << true;
        QTest::newRow("print: cancel") << "print"
                                       << "btnCancel"
                                       << "" << true;
        QTest::newRow("print: reconnect") << "print"
                                          << "btnReconnect"
                                          << "reconnect" << false;
        QTest::newRow("print: Escape") << "print"
                                       << "Escape"
                                       << "" << true;
        QTest::newRow("change: close asks") << "change"
                                            << "btnCloseChange"
                                            << "closeForChange" << false;
        QTest::newRow("change: confirm") << "change"
                                         << "btnConfirmChange"
                                         << "confirmChange" << false;
        QTest::newRow("change: continue") << "change"
                                          << "btnContinueChange"
                                          << "continueMake" << false;
        QTest::newRow("change: Escape asks") << "change"
                                             << "Escape"
                                             << "closeForChange" << false;
        QTest::newRow("incompatible: reconnect") << "incompatible"
                                                 << "btnReconnectIncompatible"
                                                 << "reconnect" << false;
        QTest::newRow("incompatible: continue") << "incompatible"
                                                << "btnOKIncompatible"
                                                << "incompatibleOK" << false;
        QTest::newRow("incompatible: Escape does nothing") << "incompatible"
                                                           << "Escape"
                                                           << "" << false;
    }

    void buttonsAndEscape()
    {
        QFETCH(QString, page);
        QFETCH(QString, action);
        QFETCH(QString, signal);
        QFETCH(bool, closes);
        QPointer<DeviceStatusTipsView> tips = new DeviceStatusTipsView;
        if (page == "print")
            tips->changeToDisconnectDeviceInPrintModel();
        else if (page == "change")
            tips->changeToChangeDeviceModel();
        else if (page == "incompatible")
            tips->changeToDeviceIncompatible("M760-USB", "M720-HID");
        tips->show();
        QVERIFY(QTest::qWaitForWindowExposed(tips));

        QStringList emitted;
        connect(tips, &DeviceStatusTipsView::sig_confirmDisconnectDevice, this,
                [&] { emitted << "confirmDisconnect"; });
        connect(tips, &DeviceStatusTipsView::sig_continueMake, this, [&] { emitted << "continueMake"; });
        connect(tips, &DeviceStatusTipsView::sig_confirmChangeDevice, this, [&] { emitted << "confirmChange"; });
        connect(tips, &DeviceStatusTipsView::sig_closeForChangeDeviceWidget, this,
                [&] { emitted << "closeForChange"; });
        connect(tips, &DeviceStatusTipsView::sig_reconnectDevice, this, [&] { emitted << "reconnect"; });
        connect(tips, &DeviceStatusTipsView::sig_deviceIncompatibleOK, this, [&] { emitted << "incompatibleOK"; });

        if (action == "Escape") {
            QTest::keyClick(tips, Qt::Key_Escape);
        } else {
            auto* button = tips->findChild<QPushButton*>(action);
            QVERIFY(button);
            QVERIFY(button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(emitted, signal.isEmpty() ? QStringList() : QStringList{signal});
        if (closes) {
            QTRY_VERIFY(tips.isNull());  // closed and deleted
        } else {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!tips.isNull());
            QVERIFY(tips->isVisible());
            delete tips;
        }
    }

    void incompatibleMessage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connected");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("short names") << "M760"
                                     << "M760-USB"
                                     << "M720-HID"
                                     << "M760 is connected, M720 was connected last.";
        QTest::newRow("names without dash and empty") << "M760"
                                                      << "Lumo"
                                                      << ""
                                                      << "Lumo is connected,  was connected last.";
        QTest::newRow("K7 machine") << "M720"
                                    << "M720-HID"
                                    << "M760-USB"
                                    << "K7: M720 now, M760 before.";
    }

    void incompatibleMessage()
    {
        QFETCH(QString, model);
        QFETCH(QString, connected);
        QFETCH(QString, last);
        QFETCH(QString, message);
        setCurrentModel(model);
        DeviceStatusTipsView tips;
        tips.changeToDeviceIncompatible(connected, last);
        QCOMPARE(tips.form()->labDeviceIncompatible->text(), message);
    }

    void incompatibleSecondButtonFollowsTheGuide()
    {
        DeviceStatusTipsView outside;
        outside.changeToDeviceIncompatible("A", "B");
        QCOMPARE(outside.form()->btnOKIncompatible->text(), QStringLiteral("cut_not_reconnect"));
        Common::Instance()->setGuide(true);
        DeviceStatusTipsView during;
        during.changeToDeviceIncompatible("A", "B");
        QCOMPARE(during.form()->btnOKIncompatible->text(), QStringLiteral("cut_exittutorial"));
    }

    void panelsAreCentredOnTheirParent()
    {
        QWidget parent;
        parent.resize(1001, 700);
        DeviceStatusTipsView tips(&parent);
        QCOMPARE(tips.pos(), QPoint((1001 - tips.width()) / 2, (700 - tips.height()) / 2));
        NewDeviceTipsView tip(&parent);
        QCOMPARE(tip.size(), QSize(538, 237));
        QCOMPARE(tip.pos(), QPoint((1001 - 538) / 2, (700 - 237) / 2));
    }

    void newDeviceSwitchGoesByName_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("USB") << "M760-USB"
                             << "usb,close";
        QTest::newRow("usb in lower case") << "m760-usb"
                                           << "usb,close";
        QTest::newRow("HID") << "M720-HID"
                             << "hid,close";
        QTest::newRow("any other name") << "Lumo"
                                        << "hid,close";
    }

    void newDeviceSwitchGoesByName()
    {
        QFETCH(QString, newName);
        QFETCH(QString, expected);
        NewDeviceTipsView tip;
        tip.setDeviceInfo("M720-HID", newName);
        QCOMPARE(tip.form()->labCurrentDevice->text(), QStringLiteral(" M720-HID"));
        QCOMPARE(tip.form()->labNewDevice->text(), " " + newName);
        QStringList emitted;
        connect(&tip, &NewDeviceTipsView::changeToUSB, this, [&] { emitted << "usb"; });
        connect(&tip, &NewDeviceTipsView::changeToHID, this, [&] { emitted << "hid"; });
        connect(&tip, &NewDeviceTipsView::sig_close, this, [&] { emitted << "close"; });
        tip.show();
        QTest::mouseClick(tip.form()->btnOK, Qt::LeftButton);
        QCOMPARE(emitted.join(','), expected);
        QVERIFY(tip.isVisible());  // the owner closes it
    }

    void newDeviceOtherWaysOutOnlyClose()
    {
        NewDeviceTipsView tip;
        tip.setDeviceInfo("M720-HID", "M760-USB");
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        QStringList emitted;
        connect(&tip, &NewDeviceTipsView::changeToUSB, this, [&] { emitted << "usb"; });
        connect(&tip, &NewDeviceTipsView::changeToHID, this, [&] { emitted << "hid"; });
        connect(&tip, &NewDeviceTipsView::sig_close, this, [&] { emitted << "close"; });
        QTest::mouseClick(tip.form()->btnCancel, Qt::LeftButton);
        QTest::mouseClick(tip.form()->btnClose, Qt::LeftButton);
        QTest::keyClick(&tip, Qt::Key_Escape);
        QCOMPARE(emitted, (QStringList{"close", "close", "close"}));
    }

    void newDeviceButtonsAreEquallyWide()
    {
        NewDeviceTipsView tip;
        QPushButton* ok = tip.form()->btnOK;
        QPushButton* cancel = tip.form()->btnCancel;
        // The narrower (or, when equal, the cancel button) takes the other's width.
        QPushButton* fixed = ok->minimumWidth() == ok->maximumWidth() ? ok : cancel;
        QCOMPARE(fixed->minimumWidth(), fixed->maximumWidth());
        QCOMPARE(cancel->width(), ok->width());
        QPushButton probeOk(ok->text());
        probeOk.setStyleSheet(ok->styleSheet());
        probeOk.setMinimumSize(80, 32);
        probeOk.adjustSize();
        QPushButton probeCancel(cancel->text());
        probeCancel.setStyleSheet(cancel->styleSheet());
        probeCancel.setMinimumSize(80, 32);
        probeCancel.adjustSize();
        QCOMPARE(ok->width(), qMax(probeOk.width(), probeCancel.width()));
        QCOMPARE(fixed == ok, probeOk.width() < probeCancel.width());
    }
};

DORVIK_TEST_MAIN(TestDeviceTips)
#include "tst_device_tips.moc"
