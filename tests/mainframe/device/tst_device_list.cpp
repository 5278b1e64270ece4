#include "TestSupport.h"

#include "Common.h"
#include "device_list_view.h"
#include "device_manager.h"
#include "ui_device_list_item_view.h"
#include "ui_device_list_view.h"

#include <QImage>
#include <QListWidget>
#include <QMovie>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStringListModel>

#include <cmath>
#include <limits>
#include <memory>

namespace {

enum Link { Bluetooth, Usb, Hid };

Jxen::_Jx_DEVICE_DATA machine(const QString& name, const QString& address, Link link = Usb,
                              const QString& type = QStringLiteral("M760"), quint16 pid = 0x5740, quint16 vid = 0x2E3C)
{
    Jxen::_Jx_DEVICE_DATA record;
    record.name = name;
    record.address = address;
    record.type = type;
    record.pid = pid;
    record.vid = vid;
    record.isUsb = link == Usb;
    record.isHid = link == Hid;
    return record;
}

// Which of the three icons a row shows.
QString icon(DeviceListItemView* row)
{
    Ui::DeviceListItemView* ui = row->form();
    QStringList shown;
    if (!ui->labConnectionDoing->isHidden())
        shown << "doing";
    if (!ui->labConnectionSuccess->isHidden())
        shown << "success";
    if (!ui->labConnectionNone->isHidden())
        shown << "none";
    return shown.join('+');
}

QListWidget* listOf(DeviceListView& view)
{
    return view.form()->listWidgetMain;
}

DeviceListItemView* rowAt(DeviceListView& view, int row)
{
    QListWidget* list = listOf(view);
    return qobject_cast<DeviceListItemView*>(list->itemWidget(list->item(row)));
}

}  // namespace

// The list of found machines: one row per key in report order, the listing
// rules, clicks that ask for a connection, the connection states and the
// guide highlight.
class TestDeviceList : public QObject {
    Q_OBJECT

private slots:
    void init() { Common::Instance()->setGuide(false); }
    void cleanup() { Common::Instance()->setGuide(false); }

    void keyJoinsNameIdsAndAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pid");
        QTest::addColumn<int>("vid");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("key");
        QTest::newRow("decimal ids") << "AB" << 0x5740 << 0x2E3C << "X"
                                     << "AB2233611836X";
        QTest::newRow("zero ids") << "M720-HID" << 0 << 0 << ""
                                  << "M720-HID00";
        QTest::newRow("largest ids, no sign") << "" << 0xFFFF << 0xFFFF << "a:b"
                                              << "6553565535a:b";
    }

    void keyJoinsNameIdsAndAddress()
    {
        QFETCH(QString, name);
        QFETCH(int, pid);
        QFETCH(int, vid);
        QFETCH(QString, address);
        QFETCH(QString, key);
        QCOMPARE(deviceListKey(machine(name, address, Usb, "M760", quint16(pid), quint16(vid))), key);
    }

    void listingRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("listed");
        QTest::newRow("USB machine") << "M760-USB"
                                     << "" << int(Usb) << "M760" << true;
        QTest::newRow("empty name") << ""
                                    << "AA:BB" << int(Bluetooth) << "M760" << false;
        QTest::newRow("USB without model code") << "M760-USB"
                                                << "" << int(Usb) << "" << false;
        QTest::newRow("HID without model code") << "M720-HID"
                                                << "" << int(Hid) << "" << true;
        QTest::newRow("Bluetooth without address") << "Lumo"
                                                   << "" << int(Bluetooth) << "M760" << false;
        QTest::newRow("Bluetooth address without colon") << "Lumo"
                                                         << "AABB" << int(Bluetooth) << "M760" << false;
        QTest::newRow("Bluetooth address ending in colon") << "Lumo"
                                                           << "AA:" << int(Bluetooth) << "M760" << true;
        QTest::newRow("Bluetooth address") << "Lumo"
                                           << "AA:BB:CC" << int(Bluetooth) << "M760" << true;
    }

    void listingRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(int, link);
        QFETCH(QString, type);
        QFETCH(bool, listed);
        DeviceListView view;
        view.updateDeviceData(machine(name, address, Link(link), type));
        QCOMPARE(view.deviceListIsEmpty(), !listed);
        QCOMPARE(listOf(view)->count(), listed ? 1 : 0);
    }

    void oneRowPerMachineInReportOrder()
    {
        DeviceListView view;
        view.updateDeviceData(machine("Orna", "AA:02", Bluetooth));
        view.updateDeviceData(machine("Lumo", "AA:01", Bluetooth));
        view.updateDeviceData(machine("Orna", "AA:02", Bluetooth));  // the same machine again
        view.updateDeviceData(machine("Orna", "AA:03", Bluetooth));  // another address
        QListWidget* list = listOf(view);
        QCOMPARE(list->count(), 3);
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << rowAt(view, row)->form()->labDeviceNumber->text() + '@' + rowAt(view, row)->deviceData().address;
        QCOMPARE(names, (QStringList{"Orna@AA:02", "Lumo@AA:01", "Orna@AA:03"}));
        QCOMPARE(list->item(0)->sizeHint(), QSize(285, 40));
        // A new row is unchecked and not connected.
        QVERIFY(!rowAt(view, 0)->isChecked());
        QCOMPARE(icon(rowAt(view, 0)), QStringLiteral("none"));

        view.resetDeviceData();
        QVERIFY(view.deviceListIsEmpty());
        QVERIFY(!view.rowWidget(deviceListKey(machine("Lumo", "AA:01", Bluetooth))));
        // Refused records leave it empty.
        view.updateDeviceData(machine("", "AA:01", Bluetooth));
        view.updateDeviceData(machine("Lumo", "", Bluetooth));
        QVERIFY(view.deviceListIsEmpty());
    }

    void clicksAskForAConnectionOnce()
    {
        DeviceListView view;
        view.resize(400, 300);
        view.updateDeviceData(machine("A-USB", "usb-1"));
        view.updateDeviceData(machine("B-USB", "usb-2"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy asked(&view, &DeviceListView::doDeviceConnection);
        QListWidget* list = listOf(view);
        auto click = [&](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        };

        click(0);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().value<Jxen::_Jx_DEVICE_DATA>().name, QStringLiteral("A-USB"));
        QVERIFY(rowAt(view, 0)->isChecked());
        QCOMPARE(icon(rowAt(view, 0)), QStringLiteral("doing"));
        QVERIFY(rowAt(view, 0)->loadingMovie());
        QCOMPARE(rowAt(view, 0)->loadingMovie()->state(), QMovie::Running);
        QCOMPARE(rowAt(view, 0)->loadingMovie()->scaledSize(), QSize(36, 36));

        click(0);  // already checked: nothing
        QCOMPARE(asked.count(), 1);

        click(1);
        QCOMPARE(asked.count(), 2);
        QCOMPARE(asked.last().first().value<Jxen::_Jx_DEVICE_DATA>().name, QStringLiteral("B-USB"));
        QVERIFY(!rowAt(view, 0)->isChecked());
        QCOMPARE(icon(rowAt(view, 0)), QStringLiteral("none"));
        QCOMPARE(icon(rowAt(view, 1)), QStringLiteral("doing"));
    }

    // The machine of the checked row was connected, then let go without the
    // user (unplugged, or refused for its link key): the row stays checked,
    // and a click on it connects again instead of doing nothing.
    void clickOnACheckedRowWhoseConnectionEndedAsksAgain()
    {
        DeviceListView view;
        view.resize(400, 300);
        view.updateDeviceData(machine("A-USB", "usb-1"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy asked(&view, &DeviceListView::doDeviceConnection);
        QListWidget* list = listOf(view);
        auto click = [&] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        };

        view.setItemConnectionStatus(machine("A-USB", "usb-1"), CONNECTION_SUCCESS);
        click();  // connected: nothing
        QCOMPARE(asked.count(), 0);

        view.setItemConnectionStatus(machine("A-USB", "usb-1"), CONNECTION_NONE);
        QVERIFY(rowAt(view, 0)->isChecked());
        click();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().value<Jxen::_Jx_DEVICE_DATA>().name, QStringLiteral("A-USB"));
        QCOMPARE(icon(rowAt(view, 0)), QStringLiteral("doing"));
        click();  // connecting: nothing more
        QCOMPARE(asked.count(), 1);
    }

    void connectionStates()
    {
        DeviceListView view;
        view.updateDeviceData(machine("A-USB", "usb-1"));
        view.updateDeviceData(machine("B-USB", "usb-2"));
        QSignalSpy asked(&view, &DeviceListView::doDeviceConnection);
        rowAt(view, 1)->setConnectionStatus(CONNECTION_DOING);

        // A machine without a row still turns every row to not connected.
        view.setItemConnectionStatus(machine("C-USB", "usb-3"), CONNECTION_SUCCESS);
        QCOMPARE(icon(rowAt(view, 1)), QStringLiteral("none"));
        QCOMPARE(rowAt(view, 1)->loadingMovie()->state(), QMovie::NotRunning);
        QVERIFY(!listOf(view)->currentItem());

        // Connected: checked without asking, current item, success icon.
        view.setItemConnectionStatus(machine("B-USB", "usb-2"), CONNECTION_SUCCESS);
        QVERIFY(rowAt(view, 1)->isChecked());
        QCOMPARE(icon(rowAt(view, 1)), QStringLiteral("success"));
        QCOMPARE(listOf(view)->currentItem(), listOf(view)->item(1));
        QCOMPARE(asked.count(), 0);

        // An unknown state shows as not connected.
        view.setItemConnectionStatus(machine("A-USB", "usb-1"), CONNECTION_STATUS(7));
        QCOMPARE(icon(rowAt(view, 0)), QStringLiteral("none"));
        QCOMPARE(icon(rowAt(view, 1)), QStringLiteral("none"));

        // Clearing the selection unchecks the current row and forgets it.
        view.clearSelectedState();
        QVERIFY(!rowAt(view, 1)->isChecked());
        QVERIFY(!listOf(view)->currentItem());
        QCOMPARE(asked.count(), 0);
        view.clearSelectedState();  // no current item: nothing else happens
        QVERIFY(!listOf(view)->currentItem());
    }

    void uncheckedRowStillShowsItsState()
    {
        DeviceListItemView row;
        QSignalSpy asked(&row, &DeviceListItemView::doDeviceConnection);
        row.setConnectionStatus(CONNECTION_SUCCESS);
        QCOMPARE(icon(&row), QStringLiteral("success"));
        QVERIFY(!row.isChecked());
        row.setChecked(true, false);  // checked: icons as the state, no request
        QCOMPARE(icon(&row), QStringLiteral("success"));
        row.setChecked(false, true);  // unchecked: always the not-connected icon
        QCOMPARE(icon(&row), QStringLiteral("none"));
        QCOMPARE(row.connectionStatus(), CONNECTION_SUCCESS);
        QCOMPARE(asked.count(), 0);
    }

    void guideHighlightStartsAndStops()
    {
        Common::Instance()->setGuide(true);
        DeviceListView view;
        QSignalSpy changed(view.delegate(), &GradientDelegate::gradientPosChanged);
        // A refused record still starts the highlight (after the name checks).
        view.updateDeviceData(machine("Lumo", "", Bluetooth));
        QVERIFY(view.deviceListIsEmpty());
        QPropertyAnimation* animation = view.highlightAnimation();
        QVERIFY(animation);
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        QCOMPARE(animation->duration(), 2000);
        QCOMPARE(animation->loopCount(), -1);
        QCOMPARE(animation->startValue().toDouble(), 1.0);
        QCOMPARE(animation->endValue().toDouble(), 0.0);
        QTRY_VERIFY(changed.count() > 0);

        // A connection stops it without releasing it or resetting the value.
        emit Jxen::DeviceManager::instance().sig_connectStateChanged(machine("x", "y"), true, false, false, false);
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(view.highlightAnimation(), animation);

        // Outside the guide the next record removes it and resets the value once.
        view.delegate()->setGradientPos(0.5);
        Common::Instance()->setGuide(false);
        changed.clear();
        view.updateDeviceData(machine("A-USB", "usb-1"));
        QVERIFY(!view.highlightAnimation());
        QCOMPARE(view.delegate()->gradientPos(), 0.0);
        QCOMPARE(changed.count(), 1);
        view.updateDeviceData(machine("B-USB", "usb-2"));
        QCOMPARE(changed.count(), 1);  // already 0: nothing
    }

    void connectionStopsTheHighlightOnlyWhenTheListBeganInTheGuide()
    {
        DeviceListView view;  // built outside the guide
        Common::Instance()->setGuide(true);
        view.updateDeviceData(machine("A-USB", "usb-1"));
        QVERIFY(view.highlightAnimation());
        emit Jxen::DeviceManager::instance().sig_connectStateChanged(machine("x", "y"), true, false, false, false);
        QCOMPARE(view.highlightAnimation()->state(), QAbstractAnimation::Running);

        // Built in the guide, a connection while no highlight exists does nothing.
        DeviceListView guided;
        emit Jxen::DeviceManager::instance().sig_connectStateChanged(machine("x", "y"), true, false, false, false);
        QVERIFY(!guided.highlightAnimation());
    }

    void delegateValueAndPainting_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("opaque start") << 1.0 << true;
        QTest::newRow("cleared") << 0.0 << false;
        QTest::newRow("beyond the colour range paints nothing") << 2.0 << false;
    }

    void delegateValueAndPainting()
    {
        QFETCH(double, position);
        QFETCH(bool, tinted);
        GradientDelegate delegate;
        QSignalSpy changed(&delegate, &GradientDelegate::gradientPosChanged);
        QVERIFY(delegate.setProperty("gradientPos", position));
        QCOMPARE(changed.count(), position == 0.0 ? 0 : 1);
        delegate.setGradientPos(position);
        QCOMPARE(changed.count(), position == 0.0 ? 0 : 1);

        QStringListModel model(QStringList{QString()});
        QImage image(100, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 100, 40);
            delegate.paint(&painter, option, model.index(0, 0));
        }
        const QColor left = image.pixelColor(2, 20);
        QCOMPARE(left != QColor(Qt::white), tinted);
        if (tinted) {
            QVERIFY(left.blue() < 245);                           // the pale yellow
            QCOMPARE(image.pixelColor(2, 1), QColor(Qt::white));  // above the rounded band
            QCOMPARE(image.pixelColor(97, 20).blue(), 255);       // faded out on the right
        }
    }

    void notANumberAlwaysCountsAsAChange()
    {
        GradientDelegate delegate;
        QSignalSpy changed(&delegate, &GradientDelegate::gradientPosChanged);
        delegate.setGradientPos(std::numeric_limits<double>::quiet_NaN());
        delegate.setGradientPos(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(changed.count(), 2);
    }
};

DORVIK_TEST_MAIN(TestDeviceList)
#include "tst_device_list.moc"
