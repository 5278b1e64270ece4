#include "TestSupport.h"

#include "DeviceMgrFixture.h"

#include "Common.h"
#include "DevicePushButton.h"
#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "JxDeviceNotifier.h"
#include "JxDeviceSelection.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using devicetest::pngBytes;
using devicetest::q;

namespace {

Jxen::_Jx_DEVICE_DATA model(const QString& type, const QString& series, int id = -1)
{
    Jxen::_Jx_DEVICE_DATA d;
    d.type = type;
    d.series = series;
    d.id = id;
    return d;
}

QList<DevicePushButton*> buttons(const JxDeviceSelection& chooser)
{
    QList<DevicePushButton*> list;
    for (QAbstractButton* b : chooser.buttonGroup()->buttons())
        list << qobject_cast<DevicePushButton*>(b);
    return list;
}

QStringList names(const JxDeviceSelection& chooser)
{
    QStringList list;
    for (DevicePushButton* b : buttons(chooser))
        list << b->displayedName();
    return list;
}

}  // namespace

class TestDeviceSelection : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;

    // A chooser whose model list has been answered.
    std::unique_ptr<JxDeviceSelection> answeredChooser()
    {
        auto chooser = std::make_unique<JxDeviceSelection>();
        chooser->resize(1000, 700);
        if (!testsupport::waitUntil([&] { return !chooser->buttonGroup()->buttons().isEmpty(); }))
            return nullptr;
        return chooser;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/fileHost"), server.baseUrl());
        server.route("GET", "/img/m760.png", testsupport::FakeResponse::bytes(pngBytes(), "image/png"));
    }

    void init()
    {
        Common::Instance()->setServerDeviceData({});
        server.clearRequests();
    }

    void serverModelsMakeOneButtonEach()
    {
        server.route(
            "POST", "/device/snprefix/list",
            testsupport::FakeResponse::json(q(
                "{'data':[ {'id':11,'typeName':'M760','series':'Velta Lumo','imgFileUrl':'/img/m760.png'}, {'id':12,'typeName':'M72','series':'Velta Orna','imgFileUrl':'/img/missing.png'}, {'id':13,'typeName':'M760','series':'Velta Lumo'}]}")));
        QSignalSpy showing(JxDeviceNotifier::instance(), &JxDeviceNotifier::showLoading);
        QSignalSpy hiding(JxDeviceNotifier::instance(), &JxDeviceNotifier::hideLoading);
        auto chooser = answeredChooser();
        QVERIFY(chooser);
        QCOMPARE(showing.count(), 1);
        QCOMPARE(server.requests("POST", "/device/snprefix/list").first().header("request_code"),
                 QByteArray("HTTP_REQUEST_SERIES_LIST_QUERY"));
        QCOMPARE(names(*chooser), (QStringList{"M760", "M72"}));
        QVERIFY(buttons(*chooser).first()->isChecked());
        QVERIFY(!buttons(*chooser).last()->isChecked());
        // stretch, button, 16 px spacer, button, stretch
        QHBoxLayout* row = chooser->buttonLayout();
        QCOMPARE(row->count(), 5);
        QVERIFY(row->itemAt(2)->spacerItem());
        QCOMPARE(row->itemAt(2)->spacerItem()->sizeHint().width(), 16);
        // Each picture request ends the loading indicator, the failed one too.
        QTRY_COMPARE(hiding.count(), 2);
        QTRY_VERIFY(!buttons(*chooser).first()->pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(chooser->scrollArea()->isHidden());
        chooser->setBtnVisable(true);
        QVERIFY(!chooser->scrollArea()->isHidden());

        // Confirm: the base library's model of that code (it knows M760) ...
        QSignalSpy selected(chooser.get(), &JxDeviceSelection::sig_selectDevice);
        chooser->show();
        QPushButton* ok = chooser->findChild<QPushButton*>("DEVICE_SELECT_OK_BTN");
        QVERIFY(ok);
        ok->click();
        QCOMPARE(selected.count(), 1);
        auto chosen = selected.takeFirst().first().value<Jxen::_Jx_DEVICE_DATA>();
        QCOMPARE(chosen.type, QStringLiteral("M760"));
        QCOMPARE(chosen.snPrefix, QStringLiteral("E001"));
        QVERIFY(chooser->isHidden());
    }

    void confirmUsesTheServerRecordOfAnUnknownCode()
    {
        server.route(
            "POST", "/device/snprefix/list",
            testsupport::FakeResponse::json(q(
                "{'data':[ {'id':11,'typeName':'M760','series':'Velta Lumo'},{'id':21,'typeName':'Z9','series':'Velta Nova'}]}")));
        auto chooser = answeredChooser();
        QVERIFY(chooser);
        buttons(*chooser).last()->click();
        QVERIFY(!buttons(*chooser).first()->isChecked());
        QSignalSpy selected(chooser.get(), &JxDeviceSelection::sig_selectDevice);
        chooser->findChild<QPushButton*>("DEVICE_SELECT_OK_BTN")->click();
        auto chosen = selected.takeFirst().first().value<Jxen::_Jx_DEVICE_DATA>();
        QCOMPARE(chosen.type, QStringLiteral("Z9"));
        QCOMPARE(chosen.id, 21);
        QCOMPARE(chosen.series, QStringLiteral("Velta Nova"));
    }

    void fallbackToKnownModels_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::newRow("empty data") << q("{'data':[]}") << 200;
        QTest::newRow("server error") << QByteArray("broken") << 500;
        QTest::newRow("not a JSON object") << QByteArray("[1]") << 200;
    }

    void fallbackToKnownModels()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        testsupport::FakeResponse response = testsupport::FakeResponse::json(reply, status);
        response.contentType = status == 200 ? "application/json" : "text/plain";
        server.route("POST", "/device/snprefix/list", response);
        QSignalSpy hiding(JxDeviceNotifier::instance(), &JxDeviceNotifier::hideLoading);
        auto chooser = answeredChooser();
        QVERIFY(chooser);
        QCOMPARE(names(*chooser), (QStringList{"M760", "M720", "M72", "M74"}));
        QVERIFY(buttons(*chooser).first()->isChecked());
        QCOMPARE(hiding.count(), 1);
        // No spacers between fallback buttons: stretch, 4 buttons, stretch.
        QCOMPARE(chooser->buttonLayout()->count(), 6);
    }

    // In the window at its smallest size the four models of the machine's
    // own list show side by side, none behind a scroll.
    void fourModelsShowInTheSmallestWindow()
    {
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json(q("{'data':[]}")));
        auto chooser = answeredChooser();
        QVERIFY(chooser);
        chooser->resize(900, 600);
        chooser->setBtnVisable(true);
        chooser->show();
        QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
        QCOMPARE(buttons(*chooser).size(), 4);
        QCOMPARE(chooser->scrollArea()->horizontalScrollBar()->maximum(), 0);
        QWidget* viewport = chooser->scrollArea()->viewport();
        for (DevicePushButton* button : buttons(*chooser)) {
            const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
            QVERIFY2(viewport->rect().contains(shown), qPrintable(button->displayedName()));
        }
    }

    void knownModelsOnePerCodeOfTheThreeSeries()
    {
        Common::Instance()->setServerDeviceData({model("M760", "Velta Lumo"), model("M760", "Velta Lumo", 5),
                                                 model("Q1", "Velta Nova"), model("M74", "Velta Pivo")});
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json(q("{'data':[]}")));
        auto chooser = answeredChooser();
        QVERIFY(chooser);
        QCOMPARE(names(*chooser), (QStringList{"M760", "M74"}));
    }

    void confirmWithoutButtonsGivesADefaultRecord()
    {
        Common::Instance()->setServerDeviceData({model("Q1", "Velta Nova"), model("Q2", "Velta Nova")});
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json(q("{'data':[]}")));
        JxDeviceSelection chooser;
        QSignalSpy hiding(JxDeviceNotifier::instance(), &JxDeviceNotifier::hideLoading);
        QVERIFY(testsupport::waitForSignal(hiding, hiding.count() + 1));
        QVERIFY(chooser.buttonGroup()->buttons().isEmpty());
        QSignalSpy selected(&chooser, &JxDeviceSelection::sig_selectDevice);
        chooser.findChild<QPushButton*>("DEVICE_SELECT_OK_BTN")->click();
        QCOMPARE(selected.count(), 1);
        QVERIFY(selected.first().first().value<Jxen::_Jx_DEVICE_DATA>() == Jxen::_Jx_DEVICE_DATA());
    }

    void contentFrameStaysCentred()
    {
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json(q("{'data':[]}")));
        auto chooser = answeredChooser();
        QVERIFY(chooser);
        chooser->show();
        chooser->resize(601, 400);
        QCOMPARE(chooser->contentFrame()->size(), QSize(672, 480));
        QCOMPARE(chooser->contentFrame()->pos(), QPoint((601 - 672) / 2, (400 - 480) / 2));
        QVERIFY(chooser->contentFrame()->x() < 0);
        QCOMPARE(chooser->buttonContainer()->height(), 222);
    }
};

DORVIK_TEST_MAIN(TestDeviceSelection)
#include "tst_device_selection.moc"
