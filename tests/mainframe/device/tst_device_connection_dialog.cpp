#include "TestSupport.h"
#include "TrackRecorder.h"

#include "DeviceMgrFixture.h"
#include "FakeHttpServer.h"
#include "JxLanguageManager.h"
#include "JxLogManager.h"
#include "JxToastEx.h"
#include "SimulatedMachineRegistry.h"
#include "device_manager.h"
#include "ui_device_connection_view.h"
#include "ui_device_list_view.h"
#include "ui_devicestatustipsview.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

using devicetest::RecordingHost;

struct DeviceConnectionViewTestAccess {
    static QPointer<QTimer>& searchTimer(DeviceConnectionView& v) { return v.m_searchTimer; }
    static QPointer<QTimer>& tipsTimer(DeviceConnectionView& v) { return v.m_searchingTipsTimer; }
    static Jxen::_Jx_DEVICE_DATA& selected(DeviceConnectionView& v) { return v.m_selectedDevice; }
    static QMap<QString, QJsonObject>& searched(DeviceConnectionView& v) { return v.m_searchedDevices; }
};
using Access = DeviceConnectionViewTestAccess;

namespace {

// Records the addresses handed to the desktop browser.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A translator giving the serial-number caption a text of the test's choice.
class CaptionTranslator : public QTranslator {
public:
    QString caption;
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "DeviceConnectionView" && QByteArray(source) == "cut_CurrentMachineSN")
            return caption;
        return QString();
    }
};

Jxen::_Jx_DEVICE_DATA record(const QString& name, const QString& address, int link, const QString& type = "M760")
{
    Jxen::_Jx_DEVICE_DATA device = devicetest::knownModel(type);
    device.type = type;
    device.name = name;
    device.address = address;
    device.isUsb = link == 2;
    device.isHid = link == 4;
    return device;
}

}  // namespace

// The connection dialog against the simulated machine registry: its pages,
// the details panel, the searching hint, the help and contact links, the
// search, connect and disconnect flows with their questions, and its
// analytics.
class TestDeviceConnectionDialog : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    std::unique_ptr<testsupport::SimulatedMachineRegistry> registry;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<JxDeviceMgr> mgr;
    QPointer<DeviceConnectionView> dialog;
    UrlSink urls;

    Jxen::DeviceManager& transport() { return Jxen::DeviceManager::instance(); }
    Ui::DeviceConnectionView* ui() { return dialog->form(); }
    QWidget* rightPage() { return ui()->stkMainRight->currentWidget(); }
    QWidget* leftPage() { return ui()->stkMainLeft->currentWidget(); }
    QListWidget* list() { return dialog->deviceListView()->form()->listWidgetMain; }

    DeviceConnectionView* makeDialog()
    {
        dialog = new DeviceConnectionView(host->frame);
        return dialog;
    }

    // The texts of the toasts the dialog shows.
    QStringList shownToasts() const
    {
        QStringList texts;
        for (Jxen::JxToastEx* toast : dialog->findChildren<Jxen::JxToastEx*>())
            if (toast->isVisible())
                texts << toast->textLabel()->text();
        return texts;
    }

    void chooseRow(int row)
    {
        QListWidget* rows = list();
        emit rows->itemClicked(rows->item(row));
    }

    bool connectDirectly(testsupport::SimulatedMachine* machine)
    {
        QSignalSpy changed(&transport(), &Jxen::JxDeviceManagerBase::sig_connectStateChanged);
        transport().connectToDevice(machine->record(), false);
        return testsupport::waitForSignal(changed) && transport().isDeviceConnected();
    }

    // The dialog's search reports (the manager sends its own form, without
    // "$is_first_time").
    static QList<sensors_analytics::PropertiesNode> dialogReports()
    {
        QList<sensors_analytics::PropertiesNode> list;
        for (const sensors_analytics::PropertiesNode& node : devicetest::events("PCPerformanceDeviceLog")) {
            if (node.contains("$is_first_time"))
                list << node;
        }
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
        server.route("POST", "/device/upload", testsupport::FakeResponse::json("{\"code\":0}"));
        registry = std::make_unique<testsupport::SimulatedMachineRegistry>(transport());
        devicetest::useShortDelays();
        DeviceConnectionView::timing().bluetoothOffPageMs = 30;
        DeviceConnectionView::timing().changeConnectMs = 30;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
    }

    // The picture of the Bluetooth-off page exists under the translation
    // name of every shipped language (the page names it so).
    void bluetoothOffPictureInEveryLanguage()
    {
        for (const char* code : {"en", "zh", "de", "fr", "es", "it", "ja", "ru", "tr", "ar"}) {
            const QString locale =
                JxLanguageManager::translationNameFor(QLatin1String(code)).remove(QStringLiteral("Mervo_"));
            const QString picture = QStringLiteral(":/images/connectpage/open_bluetooth_mac_%1.png").arg(locale);
            QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
        }
    }

    void init()
    {
        transport().disconnectDevice();
        registry->clear();
        registry->setReady(true);
        registry->setBluetoothOutcome(testsupport::SimulatedMachineRegistry::Outcome::Finished);
        Common::Instance()->setGuide(false);
        Common::Instance()->m_isCalibration.store(false);
        devicetest::setCurrentModel(QStringLiteral("M760"));
        DeviceConnectionView::timing().searchTimeoutMs = 30000;
        DeviceConnectionView::timing().searchingTipsMs = 500;
        host = std::make_unique<RecordingHost>();
        host->window.show();
        mgr = std::make_unique<JxDeviceMgr>();
        mgr->setWindowHost(host.get());
        testsupport::TrackRecorder::clear();
        urls.opened.clear();
    }

    void cleanup()
    {
        delete dialog;
        mgr.reset();
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void builtForm()
    {
        makeDialog();
        QCOMPARE(leftPage(), ui()->pageConnectedDevice);
        QCOMPARE(rightPage(), ui()->pageSearchFailed);
        QCOMPARE(dialog->height(), 553);
        QCOMPARE(dialog->width(), 701);
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!dialog->isWindow());
        QVERIFY(ui()->widgetBleVer->isHidden());
        QCOMPARE(ui()->labSearchingGif->movie()->state(), QMovie::Running);
        QVERIFY(ui()->label_50->text().contains("cut_noDeviceConnect"));
        QVERIFY(ui()->labSearchFailedContactUS->text().contains("cut_ContactUS"));
        // The failed search's tips are the USB ones: no Bluetooth step.
        QVERIFY(!ui()->labSearchFailedUsbLine->isHidden());
        for (QWidget* tip : {static_cast<QWidget*>(ui()->label_42), static_cast<QWidget*>(ui()->labSearchFailedBth),
                             static_cast<QWidget*>(ui()->labSearchFailedNearby),
                             static_cast<QWidget*>(ui()->labSearchFailedSystemRight)})
            QVERIFY2(tip->isHidden(), qPrintable(tip->objectName()));
        QCOMPARE(dialog->pos(), QPoint((host->frame->width() - 701) / 2, (host->frame->height() - 553) / 2));
        // The current machine (not connected) shows as no machine.
        dialog->initConnectionStats();
        QCOMPARE(leftPage(), ui()->pageNoDevice);
        QCOMPARE(dialog->getConnectionStatus(), CONNECTION_NONE);
    }

    void connectedDetails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("macRow");
        QTest::addColumn<QString>("macShown");
        QTest::newRow("HID hides the address") << "M720-HID"
                                               << "hid-1" << false << "hid-1";
        QTest::newRow("USB shows it") << "M760-USB"
                                      << "usb-1" << true << "usb-1";
        QTest::newRow("Bluetooth shows it") << "Lumo"
                                            << "AA:01" << true << "AA:01";
        QTest::newRow("empty address: the current machine's") << "Lumo"
                                                              << "" << true << "CU:RR";
    }

    void connectedDetails()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(bool, macRow);
        QFETCH(QString, macShown);
        Jxen::_Jx_DEVICE_DATA current = devicetest::knownModel("M760");
        current.address = "CU:RR";
        current.snNumber = "SN-1";
        current.firmwareVer = "FW_V1.2";
        current.bleVer = "1.0.3";
        Common::Instance()->setCurrentDeviceData(current);
        makeDialog();
        dialog->setItemConnectionStatus(record(name, address, 1), CONNECTION_SUCCESS);
        QCOMPARE(leftPage(), ui()->pageConnectedDevice);
        QCOMPARE(ui()->labDeviceName->text(), name);
        QCOMPARE(ui()->labDeviceMac->text(), macShown);
        QCOMPARE(!ui()->widgetMacAddr->isHidden(), macRow);
        QCOMPARE(ui()->labDeviceSN->text(), QStringLiteral("SN-1"));
        QCOMPARE(ui()->labDeviceFirmwareVer->text(), QStringLiteral("FW_V1.2"));
        QCOMPARE(ui()->labDeviceBleVer->text(), QStringLiteral("1.0.3"));
        QCOMPARE(dialog->getConnectionStatus(), CONNECTION_SUCCESS);
        // The serial number's caption has the room its lines need (the
        // English one takes three beside a long number).
        CaptionTranslator english;
        english.caption = QStringLiteral("Machine Serial Number");
        QCoreApplication::installTranslator(&english);
        ui()->labDeviceSN->setText(QStringLiteral("SIM000000000001"));
        dialog->show();
        QCoreApplication::removeTranslator(&english);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(ui()->label_7->text(), english.caption);
        QTRY_VERIFY2(ui()->label_7->height() >= ui()->label_7->heightForWidth(ui()->label_7->width()),
                     qPrintable(QStringLiteral("%1 high for %2")
                                    .arg(ui()->label_7->height())
                                    .arg(ui()->label_7->heightForWidth(ui()->label_7->width()))));
        dialog->hide();

        // Any other state: no machine, values cleared, module row hidden.
        dialog->checkBleVer();
        QVERIFY(!ui()->widgetBleVer->isHidden());
        dialog->setItemConnectionStatus(record(name, address, 1), CONNECTION_DOING);
        QCOMPARE(leftPage(), ui()->pageNoDevice);
        QVERIFY(ui()->labDeviceName->text().isEmpty());
        QVERIFY(ui()->labDeviceSN->text().isEmpty());
        QVERIFY(ui()->widgetBleVer->isHidden());
    }

    void pictureOfTheConnectedMachine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("localPicture");
        QTest::addColumn<QString>("expected");  // resource, "local" or empty
        QTest::newRow("local picture") << "M74" << true << "local";
        QTest::newRow("K8 family") << "M74" << false << ":/images/common/K8.png";
        QTest::newRow("K7 family") << "M720" << false << ":/images/common/K7.png";
        QTest::newRow("K9 family") << "M760" << false << ":/images/common/K9.png";
        QTest::newRow("no family") << "Z5" << false << "";
    }

    void pictureOfTheConnectedMachine()
    {
        QFETCH(QString, type);
        QFETCH(bool, localPicture);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        Jxen::_Jx_DEVICE_DATA current;
        current.type = type;
        current.localImgFile = folder.filePath("missing.png");
        if (localPicture) {
            QImage picture(60, 30, QImage::Format_ARGB32);
            picture.fill(Qt::red);
            current.localImgFile = folder.filePath("model.png");
            QVERIFY(picture.save(current.localImgFile));
        }
        Common::Instance()->setCurrentDeviceData(current);
        makeDialog();
        dialog->setItemConnectionStatus(record("M", "a:b", 1, type), CONNECTION_SUCCESS);
        const QPixmap shown = ui()->labDevicePic->pixmap(Qt::ReturnByValue);
        if (expected.isEmpty()) {
            QVERIFY(shown.isNull());
            return;
        }
        const QString source = expected == "local" ? current.localImgFile : expected;
        const QImage wanted =
            QPixmap(source).scaled(ui()->labDevicePic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
        QVERIFY(!wanted.isNull());
        QCOMPARE(shown.toImage(), wanted);
    }

    void moduleRowHiddenOnlyForOneSeries_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Velta Orna") << "Velta Orna" << false;
        QTest::newRow("other case") << "velta orna" << true;
        QTest::newRow("Velta Lumo") << "Velta Lumo" << true;
    }

    void moduleRowHiddenOnlyForOneSeries()
    {
        QFETCH(QString, series);
        QFETCH(bool, shown);
        Jxen::_Jx_DEVICE_DATA current;
        current.series = series;
        Common::Instance()->setCurrentDeviceData(current);
        makeDialog();
        dialog->checkBleVer();
        QCOMPARE(!ui()->widgetBleVer->isHidden(), shown);
    }

    void helpLinkOnListPageFollowsTheLeftColumn()
    {
        makeDialog();
        ui()->stkMainLeft->setCurrentWidget(ui()->pageNoDevice);
        QVERIFY(ui()->noDeviceCanConect->text().contains("cut_noDeviceConnect"));
        ui()->stkMainLeft->setCurrentWidget(ui()->pageConnectedDevice);
        QVERIFY(ui()->noDeviceCanConect->text().isEmpty());
    }

    void heightsByPageAndLanguage_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<int>("rightMargin");
        QTest::newRow("Chinese") << true << 325 << 30;
        QTest::newRow("English") << false << 500 << 4;
    }

    void heightsByPageAndLanguage()
    {
        QFETCH(bool, chinese);
        QFETCH(int, contentHeight);
        QFETCH(int, rightMargin);
        host->chinese = chinese;
        makeDialog();
        ui()->stkMainRight->setCurrentWidget(ui()->pageDevicesList);
        QCOMPARE(dialog->height(), 580);
        ui()->stkMainRight->setCurrentWidget(ui()->pageSearchFailed);
        QCOMPARE(dialog->height(), 553);
        QCOMPARE(ui()->scrollAreaWidgetContents->height(), contentHeight);
        QCOMPARE(ui()->verticalLayoutSearchFailed->contentsMargins(), QMargins(30, 0, rightMargin, 0));
        QCOMPARE(dialog->pos(), QPoint((host->frame->width() - 701) / 2, (host->frame->height() - 553) / 2));
        ui()->stkMainRight->setCurrentWidget(ui()->pageBthNotOpenMac);
        QCOMPARE(dialog->height(), 580);
    }

    void searchingHintCycles_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("plain text") << "base" << QStringList{"base.", "base..", "base...", "base", "base."};
        QTest::newRow("a dot of its own is lost at the wrap") << "a.b" << QStringList{"a.b.", "a.b..", "a.b...", "ab"};
    }

    void searchingHintCycles()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        DeviceConnectionView::timing().searchingTipsMs = 15;
        makeDialog();
        ui()->labSearchingTips->setText(start);
        QVERIFY(!Access::tipsTimer(*dialog));
        ui()->stkMainRight->setCurrentWidget(ui()->pageSearching);
        QVERIFY(Access::tipsTimer(*dialog));
        QCOMPARE(Access::tipsTimer(*dialog)->interval(), 15);
        QStringList seen;
        connect(Access::tipsTimer(*dialog), &QTimer::timeout, this, [&] { seen << ui()->labSearchingTips->text(); });
        QTRY_VERIFY(seen.size() >= steps.size());
        QCOMPARE(seen.mid(0, steps.size()), steps);
        // Only on the searching page.
        ui()->stkMainRight->setCurrentWidget(ui()->pageDevicesList);
        QVERIFY(!Access::tipsTimer(*dialog));
    }

    void serialCaptionWrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");  // in characters of the test font
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "ABCD" << 4 << "ABCD";
        QTest::newRow("broken before the overflow") << "ABCDEF" << 4 << "ABC-\nDEF";
        QTest::newRow("first character alone wider") << "AB" << 0 << "-\nAB";
    }

    void serialCaptionWrap()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, shown);
        QFont font(QStringLiteral("Monospace"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(10);
        const QFontMetrics metrics(font);
        const int advance = metrics.horizontalAdvance(QLatin1Char('A'));
        QCOMPARE(DeviceConnectionView::wrapSingleWord(text, metrics, width * advance), shown);
    }

    void serialCaptionOnShow_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("broken");
        QTest::newRow("long single word") << "MachineSerialNumberOfThisCutter" << false << true;
        QTest::newRow("Chinese is never changed") << "MachineSerialNumberOfThisCutter" << true << false;
        QTest::newRow("caption with a space") << "Machine SerialNumberOfThisCutterAndMore" << false << false;
        QTest::newRow("short word") << "SN" << false << false;
    }

    void serialCaptionOnShow()
    {
        QFETCH(QString, caption);
        QFETCH(bool, chinese);
        QFETCH(bool, broken);
        CaptionTranslator translator;
        translator.caption = caption;
        QCoreApplication::installTranslator(&translator);
        host->chinese = chinese;
        makeDialog();
        ui()->label_7->setText(caption);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString text = ui()->label_7->text();
        QCOMPARE(text.contains("-\n"), broken);
        QCOMPARE(QString(text).remove("-\n"), caption);
        // A second show breaks the caption itself again, not the broken text.
        dialog->hide();
        dialog->show();
        const QString again = ui()->label_7->text();
        QCOMPARE(QString(again).remove("-\n"), caption);
        if (broken)
            QCOMPARE(again, DeviceConnectionView::wrapSingleWord(caption, QFontMetrics(ui()->label_7->font()),
                                                                 ui()->label_7->width()));
        QCoreApplication::removeTranslator(&translator);
    }

    void escapeAndCloseButton()
    {
        testsupport::SimulatedMachine* machine = registry->addUsb("M760-USB");
        makeDialog();
        dialog->show();
        QVERIFY(connectDirectly(machine));
        QSignalSpy closed(dialog.data(), &DeviceConnectionView::closeWindow);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QVERIFY(transport().isDeviceConnected());  // closing keeps the machine
        QTest::mouseClick(ui()->btnClose, Qt::LeftButton);
        QCOMPARE(closed.count(), 2);

        Common::Instance()->setGuide(true);
        dialog->hide();
        dialog->show();
        QVERIFY(ui()->btnClose->isHidden());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(closed.count(), 2);
    }

    void helpLinkOpensTheHelpCentre()
    {
        makeDialog();
        for (QLabel* link :
             {ui()->label_50, ui()->label_16, ui()->label_48, ui()->label_49, ui()->label_4, ui()->noDeviceCanConect})
            emit link->linkActivated("link1");
        QCOMPARE(urls.opened.size(), 6);
        const QUrl url = urls.opened.first();
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), Jxen::JxConfigManager::instance()->helpHost());
        QCOMPARE(url.fragment(), "/product?pl=dorvik&lang=" + Common::getHelpLang() + "&mo=Software");
        QCOMPARE(url, DeviceConnectionView::helpUrl());
        // Each click says where the page opens, in one toast that takes the
        // place of the one before.
        const QStringList told = shownToasts();
        QCOMPARE(told, QStringList{DeviceConnectionView::tr("cut_HelpPageOpening")});
    }

    // Without a web browser the click is not lost: the address is copied and
    // the user told where it is.
    void helpLinkWithoutABrowserCopiesTheAddress()
    {
        const auto opener = DeviceConnectionView::urlOpener();
        QList<QUrl> tried;
        DeviceConnectionView::urlOpener() = [&tried](const QUrl& url) {
            tried << url;
            return false;
        };
        makeDialog();
        QGuiApplication::clipboard()->clear();
        emit ui()->noDeviceCanConect->linkActivated("link1");
        DeviceConnectionView::urlOpener() = opener;
        QCOMPARE(tried, QList<QUrl>{DeviceConnectionView::helpUrl()});
        QCOMPARE(QGuiApplication::clipboard()->text(), DeviceConnectionView::helpUrl().toString());
        QCOMPARE(shownToasts(), QStringList{DeviceConnectionView::tr("cut_HelpPageNotOpened")});
        Jxen::JxToastEx* toast = dialog->findChild<Jxen::JxToastEx*>();
        QVERIFY(toast);
        QCOMPARE(toast->type(), Jxen::JxToastEx::Error);
        // Over the dialog, where it is read.
        QVERIFY(QRect(dialog->mapToGlobal(QPoint(0, 0)), dialog->size()).contains(toast->geometry().center()));
    }

    // The toast of a failed search's help link lies below the dialog's
    // close mark: the × takes the click that closes the dialog while the
    // toast shows.
    void closeMarkTakesItsClickUnderTheHelpToast()
    {
        const auto opener = DeviceConnectionView::urlOpener();
        DeviceConnectionView::urlOpener() = [](const QUrl&) { return false; };
        makeDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        ui()->stkMainRight->setCurrentWidget(ui()->pageSearchFailed);
        emit ui()->noDeviceCanConect->linkActivated("link1");
        DeviceConnectionView::urlOpener() = opener;
        Jxen::JxToastEx* toast = dialog->findChild<Jxen::JxToastEx*>();
        QVERIFY(toast && toast->isVisible());
        QWidget* close = ui()->btnClose;
        QVERIFY(close->isVisible());
        const QRect mark(close->mapToGlobal(QPoint(0, 0)), close->size());
        // Below it, however wide its words make the toast.
        QVERIFY2(toast->geometry().top() > mark.bottom(),
                 qPrintable(QStringLiteral("toast %1,%2 %3x%4, close mark %5,%6")
                                .arg(toast->x())
                                .arg(toast->y())
                                .arg(toast->width())
                                .arg(toast->height())
                                .arg(mark.x())
                                .arg(mark.y())));
        QWidget* under = QApplication::widgetAt(mark.center());
        QCOMPARE(under, close);
        QSignalSpy closed(dialog.data(), &DeviceConnectionView::closeWindow);
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFromGlobal(mark.center()));
        QCOMPARE(closed.count(), 1);
        // A second help toast takes the first one's place; both go with the
        // dialog.
        QPointer<Jxen::JxToastEx> first = toast;
        DeviceConnectionView::urlOpener() = [](const QUrl&) { return false; };
        emit ui()->noDeviceCanConect->linkActivated("link1");
        DeviceConnectionView::urlOpener() = opener;
        QTRY_VERIFY(!first || !first->isVisible());
        QPointer<Jxen::JxToastEx> second;
        for (Jxen::JxToastEx* shown : dialog->findChildren<Jxen::JxToastEx*>()) {
            if (shown->isVisible())
                second = shown;
        }
        QVERIFY(second);
        dialog->hide();
        QTRY_VERIFY(!second || !second->isVisible());
    }

    void contactLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("userCentre");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("uploads");
        QTest::newRow("search failed") << "labSearchFailedContactUS" << true << 1 << 1;
        QTest::newRow("search failed, no user centre") << "labSearchFailedContactUS" << false << 0 << 1;
        QTest::newRow("USB failed") << "labConnectUSBFailedContactUS" << true << 1 << 1;
        QTest::newRow("USB failed, no user centre") << "labConnectUSBFailedContactUS" << false << 0 << 0;
        QTest::newRow("Bluetooth failed") << "labConnectBthFailedContactUS" << true << 1 << 1;
        QTest::newRow("Bluetooth failed, no user centre") << "labConnectBthFailedContactUS" << false << 0 << 0;
    }

    void contactLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, userCentre);
        QFETCH(int, opened);
        QFETCH(int, uploads);
        host->hasUserCentre = userCentre;
        makeDialog();
        QSignalSpy failedLogs(&JxLogManager::Instance(), &JxLogManager::failedLogUploadRequested);
        emit dialog->findChild<QLabel*>(link)->linkActivated("link1");
        QCOMPARE(host->calls.count("openHelpCenter") > 0 && userCentre ? 1 : 0, opened);
        QCOMPARE(failedLogs.count(), uploads);
    }

    void searchStartsAtOnceAndTheTransportLater()
    {
        registry->setReady(false);  // no client ready: the delay is kept
        makeDialog();
        const int searches = registry->searchCount();
        dialog->searchDeviceAgain(200);
        QCOMPARE(rightPage(), ui()->pageSearching);
        QVERIFY(Access::searchTimer(*dialog) && Access::searchTimer(*dialog)->isActive());
        QCOMPARE(Access::searchTimer(*dialog)->interval(), 30000);
        QCOMPARE(registry->searchCount(), searches);
        QTRY_COMPARE(registry->searchCount(), searches + 1);

        // A ready client starts the search without the delay.
        registry->setReady(true);
        dialog->searchDeviceAgain(100000);
        QTRY_COMPARE(registry->searchCount(), searches + 2);
    }

    void searchOutcomes_data()
    {
        using Outcome = testsupport::SimulatedMachineRegistry::Outcome;
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("withMachine");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("status");  // sig_updateSearchStatus, empty: none
        QTest::newRow("machine found") << int(Outcome::Finished) << true << "pageDevicesList"
                                       << "1:poweredOn";
        QTest::newRow("nothing found") << int(Outcome::Finished) << false << "pageSearchFailed"
                                       << "1:poweredOn";
        QTest::newRow("set-up error") << int(Outcome::SetUpError) << false << "pageSearchFailed"
                                      << "0:resetting";
        QTest::newRow("set-up error with machines") << int(Outcome::SetUpError) << true << "pageDevicesList"
                                                    << "0:resetting";
        QTest::newRow("Bluetooth off") << int(Outcome::NotTurnedOn) << false << "pageBthNotOpenMac"
                                       << "0:poweredOff";
        QTest::newRow("Bluetooth off with machines") << int(Outcome::NotTurnedOn) << true << "pageDevicesList"
                                                     << "0:poweredOff";
        QTest::newRow("search error keeps the page") << int(Outcome::SearchError) << false << "pageSearching"
                                                     << "";
    }

    void searchOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(bool, withMachine);
        QFETCH(QString, right);
        QFETCH(QString, status);
        registry->setBluetoothOutcome(testsupport::SimulatedMachineRegistry::Outcome(outcome), "scan broke");
        if (withMachine)
            registry->addUsb("M760-USB");
        makeDialog();
        QSignalSpy statuses(dialog.data(), &DeviceConnectionView::sig_updateSearchStatus);
        QSignalSpy uploads(&JxLogManager::Instance(), &JxLogManager::uploadRequested);
        const int searches = registry->searchCount();
        // Without a delay a pending Bluetooth-off page comes at the next turn
        // of the event loop, so the page seen after two turns is final.
        const int savedDelay = DeviceConnectionView::timing().bluetoothOffPageMs;
        DeviceConnectionView::timing().bluetoothOffPageMs = 0;
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(registry->searchCount(), searches + 1);
        QTRY_COMPARE(rightPage()->objectName(), right);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(rightPage()->objectName(), right);
        DeviceConnectionView::timing().bluetoothOffPageMs = savedDelay;
        QStringList seen;
        for (const QList<QVariant>& args : statuses)
            seen << QStringLiteral("%1:%2").arg(int(args.at(0).toBool())).arg(args.at(1).toString());
        QCOMPARE(seen, status.isEmpty() ? QStringList() : QStringList{status});
        // Every Bluetooth outcome ends the time-out and enables the list.
        QVERIFY(!Access::searchTimer(*dialog) || !Access::searchTimer(*dialog)->isActive());
        QVERIFY(ui()->btnSearchAgainList->isEnabled());
        if (right == "pageBthNotOpenMac") {
            QCOMPARE(leftPage(), ui()->pageNoDevice);
            QCOMPARE(ui()->labNotOpenMac->styleSheet(),
                     QStringLiteral("border-image: url(:/images/connectpage/open_bluetooth_mac_en_US.png);"));
            QVERIFY(!QPixmap(":/images/connectpage/open_bluetooth_mac_en_US.png").isNull());
        }
        if (status.isEmpty()) {
            QCOMPARE(uploads.count(), 1);
            QCOMPARE(uploads.first().first().toInt(), int(JxLogManager::UploadSearch));
        }
    }

    void searchTimeOut()
    {
        DeviceConnectionView::timing().searchTimeoutMs = 40;
        registry->setReady(false);
        makeDialog();
        // Nothing reported before the time-out: search failed.
        dialog->searchDeviceAgain(5000);
        QTRY_COMPARE(rightPage(), ui()->pageSearchFailed);

        // During a connection the rows stay; the time-out then shows the list.
        dialog->deviceListView()->updateDeviceData(record("M760-USB", "usb-1", 2));
        dialog->setItemConnectionStatus(record("M760-USB", "usb-1", 2), CONNECTION_DOING);
        dialog->doConnectOrSearchDevice();
        dialog->searchDeviceAgain(5000);
        QCOMPARE(rightPage(), ui()->pageSearching);
        QCOMPARE(list()->count(), 1);
        QVERIFY(!dialog->deviceListView()->isEnabled());  // not enabled during the connection
        QTRY_COMPARE(rightPage(), ui()->pageDevicesList);
        QVERIFY(dialog->deviceListView()->isEnabled());
    }

    void firstMachineEndsTheTimeOut()
    {
        DeviceConnectionView::timing().searchTimeoutMs = 60;
        registry->setReady(false);
        makeDialog();
        dialog->searchDeviceAgain(5000);
        emit transport().sig_updateDeviceData(record("M760-USB", "usb-1", 2));
        QCOMPARE(rightPage(), ui()->pageDevicesList);
        QVERIFY(!Access::searchTimer(*dialog) || !Access::searchTimer(*dialog)->isActive());
    }

    void lostClientShowsSearchFailed()
    {
        registry->addUsb("M760-USB");
        makeDialog();
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(rightPage(), ui()->pageDevicesList);
        emit transport().sig_clientDisconnected();
        QCOMPARE(rightPage(), ui()->pageSearchFailed);
    }

    // The machine connected shows chosen in the list searched again, a cable
    // machine whatever its name.
    void connectedMachineIsRecognisedInTheList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("named after its link") << "M760-USB";
        QTest::newRow("a name of its own") << "Simulated K9";
    }

    void connectedMachineIsRecognisedInTheList()
    {
        QFETCH(QString, name);
        testsupport::SimulatedMachine* usb = registry->addUsb(name);
        registry->addBluetooth("Lumo", "AA:01", -50);
        makeDialog();
        QVERIFY(connectDirectly(usb));  // the dialog shows it connected
        QCOMPARE(leftPage(), ui()->pageConnectedDevice);
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(list()->count(), 2);
        auto* usbRow = dialog->deviceListView()->rowWidget(deviceListKey(usb->record()));
        QVERIFY(usbRow);
        QCOMPARE(usbRow->connectionStatus(), CONNECTION_SUCCESS);
        QVERIFY(usbRow->isChecked());
    }

    void failedAttemptShowsTheLinksPage_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("page");
        QTest::newRow("USB") << 2 << "pageConnectUSBFailed";
        QTest::newRow("HID") << 4 << "pageConnectBluetoothFailed";
        QTest::newRow("Bluetooth") << 1 << "pageConnectBluetoothFailed";
    }

    void failedAttemptShowsTheLinksPage()
    {
        QFETCH(int, link);
        QFETCH(QString, page);
        testsupport::SimulatedMachine* machine = link == 2   ? registry->addUsb("M760-USB")
                                                 : link == 4 ? registry->addHid("M720-HID")
                                                             : registry->addBluetooth("Lumo", "AA:01", -50);
        machine->setRefuseConnections(true);
        makeDialog();
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(list()->count(), 1);
        chooseRow(0);
        QTRY_COMPARE(rightPage()->objectName(), page);
        QCOMPARE(leftPage(), ui()->pageNoDevice);
        QVERIFY(dialog->deviceListView()->isEnabled());
    }

    void passiveOrAutomaticResultsKeepThePage_data()
    {
        QTest::addColumn<bool>("passive");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("passive") << true << false;
        QTest::newRow("automatic") << false << true;
    }

    void passiveOrAutomaticResultsKeepThePage()
    {
        QFETCH(bool, passive);
        QFETCH(bool, automatic);
        makeDialog();
        ui()->stkMainRight->setCurrentWidget(ui()->pageDevicesList);
        emit transport().sig_connectStateChanged(record("M760-USB", "usb-1", 2), false, passive, automatic, false);
        QCOMPARE(rightPage(), ui()->pageDevicesList);
        QCOMPARE(leftPage(), ui()->pageNoDevice);
    }

    void directChoiceConnects()
    {
        testsupport::SimulatedMachine* lumo = registry->addBluetooth("Lumo", "AA:01", -47);
        makeDialog();
        QSignalSpy changed(&transport(), &Jxen::JxDeviceManagerBase::sig_connectStateChanged);
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(list()->count(), 1);
        chooseRow(0);
        // Chosen: the list is disabled, the row connects, the current machine
        // holds only the model, the log belongs to the chosen machine.
        QVERIFY(!dialog->deviceListView()->isEnabled());
        QVERIFY(!ui()->btnSearchAgainList->isEnabled());
        QCOMPARE(dialog->getConnectionStatus(), CONNECTION_DOING);
        QCOMPARE(Access::selected(*dialog).rssi, qint16(-47));
        QVERIFY(Common::Instance()->getCurrentDevice().name.isEmpty());
        QCOMPARE(JxLogManager::Instance().m_deviceName, QStringLiteral("Lumo"));
        QCOMPARE(JxLogManager::Instance().m_deviceAddress, QStringLiteral("AA:01"));
        QVERIFY(testsupport::waitForSignal(changed));
        QTRY_VERIFY(transport().isDeviceConnected());
        QCOMPARE(transport().connectedDevice().address, lumo->record().address);
        QCOMPARE(leftPage(), ui()->pageConnectedDevice);
        QVERIFY(dialog->deviceListView()->isEnabled());
        QCOMPARE(dialog->deviceListView()->rowWidget(deviceListKey(lumo->record()))->connectionStatus(),
                 CONNECTION_SUCCESS);
    }

    void choiceWithoutSignalReportKeepsItsStrength()
    {
        makeDialog();
        Access::searched(*dialog).insert("AA:09", QJsonObject{{"mac", "AA:09"}, {"rssi", -70}, {"name", "x"}});
        Jxen::_Jx_DEVICE_DATA chosen = record("Lumo", "AA:01", 1);
        chosen.rssi = -33;
        dialog->deviceListView()->updateDeviceData(chosen);
        chooseRow(0);
        QCOMPARE(Access::selected(*dialog).rssi, qint16(-33));
    }

    void choiceDuringMaking_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("confirm") << "confirm";
        QTest::newRow("keep making") << "continue";
        QTest::newRow("closed without a choice") << "close";
    }

    void choiceDuringMaking()
    {
        QFETCH(QString, answer);
        testsupport::SimulatedMachine* first = registry->addUsb("M760-USB");
        testsupport::SimulatedMachine* second = registry->addBluetooth("Lumo", "AA:01", -50);
        makeDialog();
        QVERIFY(connectDirectly(first));
        host->hasMakePage = true;
        host->makePageWidget->show();
        dialog->show();
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(list()->count(), 2);
        QSignalSpy closed(dialog.data(), &DeviceConnectionView::closeWindow);
        QSignalSpy confirmed(dialog.data(), &DeviceConnectionView::sig_confirmChangeDeviceInMake);
        const int searches = registry->searchCount();
        host->calls.clear();

        chooseRow(1);
        QPointer<DeviceStatusTipsView> tips = dialog->statusTipsView();
        QVERIFY(tips);
        QCOMPARE(tips->parentWidget(), host->frame);
        QCOMPARE(tips->form()->stackedWidget->currentWidget(), tips->form()->pageChangeDevice);
        QVERIFY(tips->isVisible());
        QCOMPARE(host->calls, QStringList{"showShadowMask2:1:background-color: rgba(0, 0, 0, 76);"});
        QVERIFY(transport().isDeviceConnected());  // nothing changed yet

        if (answer == "confirm") {
            QTest::mouseClick(tips->form()->btnConfirmChange, Qt::LeftButton);
            QCOMPARE(confirmed.count(), 1);
            QCOMPARE(dialog->getConnectionStatus(), CONNECTION_DOING);
            QTRY_COMPARE(transport().connectedDevice().address, second->record().address);
            QCOMPARE(closed.count(), 0);
        } else if (answer == "continue") {
            QTest::mouseClick(tips->form()->btnContinueChange, Qt::LeftButton);
            QCOMPARE(closed.count(), 1);
            QCOMPARE(transport().connectedDevice().address, first->record().address);
        } else {
            QTest::mouseClick(tips->form()->btnCloseChange, Qt::LeftButton);
            QCOMPARE(closed.count(), 0);
            QTRY_VERIFY(registry->searchCount() > searches);  // searches again at once
        }
        QTRY_VERIFY(tips.isNull());
        QVERIFY(host->calls.contains("hideShadowMask2"));
        QCOMPARE(confirmed.count(), answer == "confirm" ? 1 : 0);
    }

    void choiceDuringCalibrationConnectsAtOnce()
    {
        testsupport::SimulatedMachine* first = registry->addUsb("M760-USB");
        testsupport::SimulatedMachine* second = registry->addHid("M720-HID");
        makeDialog();
        QVERIFY(connectDirectly(first));
        host->hasMakePage = true;
        host->makePageWidget->show();
        Common::Instance()->m_isCalibration.store(true);
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(list()->count(), 2);
        chooseRow(1);
        QVERIFY(!dialog->statusTipsView());
        QTRY_COMPARE(transport().connectedDevice().address, second->record().address);
    }

    void disconnectButton_data()
    {
        QTest::addColumn<bool>("making");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("emitted");
        QTest::newRow("no make page") << false << "" << QStringList{"disconnect:0"};
        QTest::newRow("making, confirmed")
            << true << "confirm" << QStringList{"confirmInMake", "disconnect:0", "close"};
        QTest::newRow("making, keep making") << true << "continue" << QStringList{"close"};
    }

    void disconnectButton()
    {
        QFETCH(bool, making);
        QFETCH(QString, answer);
        QFETCH(QStringList, emitted);
        testsupport::SimulatedMachine* machine = registry->addUsb("M760-USB");
        makeDialog();
        QVERIFY(connectDirectly(machine));
        host->hasMakePage = true;
        host->makePageWidget->setVisible(making);
        dialog->show();
        QStringList seen;
        connect(dialog, &DeviceConnectionView::sig_confirmDisconnectDeviceInMake, this,
                [&] { seen << "confirmInMake"; });
        connect(dialog, &DeviceConnectionView::disconnectCurrentDevice, this,
                [&](bool flag) { seen << QStringLiteral("disconnect:%1").arg(flag); });
        connect(dialog, &DeviceConnectionView::closeWindow, this, [&] { seen << "close"; });

        QTest::mouseClick(ui()->btnDisconnect, Qt::LeftButton);
        if (!making) {
            QVERIFY(!dialog->statusTipsView());
            QCOMPARE(leftPage(), ui()->pageNoDevice);
        } else {
            QPointer<DeviceStatusTipsView> tips = dialog->statusTipsView();
            QVERIFY(tips);
            QCOMPARE(tips->parentWidget(), &host->window);
            QCOMPARE(tips->form()->stackedWidget->currentWidget(), tips->form()->pageDisconnectDevice);
            QVERIFY(seen.isEmpty());
            QTest::mouseClick(answer == "confirm" ? tips->form()->btnConfirm : tips->form()->btnContinue,
                              Qt::LeftButton);
            QTRY_VERIFY(tips.isNull());
            QVERIFY(host->calls.contains("hideShadowMask2"));
        }
        QCOMPARE(seen, emitted);
    }

    void pageViews()
    {
        DeviceConnectionView::m_firstTimeShow = true;
        registry->addUsb("M760-USB");
        registry->addUsb("M760-USB-2");
        makeDialog();
        dialog->show();
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(list()->count(), 2);
        const QList<sensors_analytics::PropertiesNode> views = devicetest::events("$pageview");
        QCOMPARE(views.size(), 3);  // shown, search, first result only
        QStringList codes;
        for (const sensors_analytics::PropertiesNode& view : views) {
            QCOMPARE(devicetest::keysOf(view), (QStringList{"$is_first_time", "page_code", "page_name", "$title"}));
            codes << devicetest::text(view, "page_code") + '/' + devicetest::text(view, "page_name");
        }
        QCOMPARE(codes, (QStringList{"dorpc00048/device_search", "dorpc00031/device_search",
                                     "dorpc00032/device_search_result"}));
        QCOMPARE(std::get<std::int64_t>(views.at(0).value("$is_first_time")), std::int64_t(1));
        QCOMPARE(std::get<std::int64_t>(views.at(1).value("$is_first_time")), std::int64_t(0));
        QCOMPARE(devicetest::text(views.at(0), "$title"), QString::fromUtf8("设备连接"));

        // A later dialog starts with 0 as well.
        delete dialog;
        testsupport::TrackRecorder::clear();
        makeDialog();
        dialog->show();
        QCOMPARE(std::get<std::int64_t>(devicetest::events("$pageview").first().value("$is_first_time")),
                 std::int64_t(0));
    }

    void searchReport()
    {
        registry->addBluetooth("Orna", "AA:02", -61);
        registry->addBluetooth("Lumo", "AA:01", -48);
        makeDialog();
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(dialogReports().size(), 1);
        const sensors_analytics::PropertiesNode report = dialogReports().first();
        QCOMPARE(devicetest::keysOf(report),
                 (QStringList{"$is_first_time", "device_logType", "begin_timestamp", "end_timestamp", "search_devices",
                              "search_status", "ble_status", "log"}));
        QCOMPARE(devicetest::text(report, "device_logType"), QStringLiteral("search"));
        QCOMPARE(devicetest::text(report, "ble_status"), QStringLiteral("poweredOn"));
        QVERIFY(devicetest::flag(report, "search_status"));
        const auto devices = std::get<std::vector<std::string>>(report.value("search_devices"));
        QCOMPARE(devices.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(devices.at(0)),
                 QStringLiteral("{\"mac\":\"AA:01\",\"name\":\"Lumo\",\"rssi\":-48}"));
        QVERIFY(std::get<std::int64_t>(report.value("begin_timestamp"))
                <= std::get<std::int64_t>(report.value("end_timestamp")));

        // A search error: the failed logs go up, and the log manager's answer
        // sends the report with the error text and no machines.
        testsupport::TrackRecorder::clear();
        registry->setBluetoothOutcome(testsupport::SimulatedMachineRegistry::Outcome::SearchError, "scan broke");
        dialog->searchDeviceAgain(0);
        QTRY_COMPARE(dialogReports().size(), 1);
        const sensors_analytics::PropertiesNode failed = dialogReports().first();
        QCOMPARE(devicetest::text(failed, "ble_status"), QStringLiteral("scan broke"));
        QVERIFY(!devicetest::flag(failed, "search_status"));
        QVERIFY(std::get<std::vector<std::string>>(failed.value("search_devices")).empty());
    }

    void searchLogWithoutAnErrorHasAnEmptyStatus()
    {
        makeDialog();
        emit JxLogManager::Instance().PCPerformanceSearchLog(QStringLiteral("https://logs/1"));
        const sensors_analytics::PropertiesNode report = dialogReports().first();
        QCOMPARE(devicetest::text(report, "ble_status"), QString());
        QCOMPARE(devicetest::text(report, "log"), QStringLiteral("https://logs/1"));
        QVERIFY(std::get<std::vector<std::string>>(report.value("search_devices")).empty());
    }
};

DORVIK_TEST_MAIN(TestDeviceConnectionDialog)
#include "tst_device_connection_dialog.moc"
