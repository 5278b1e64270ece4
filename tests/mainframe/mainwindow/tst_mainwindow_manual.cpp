#include "TestSupport.h"

#include "Common.h"
#include "FakeWindowPages.h"
#include "JxConfigManager.h"
#include "JxPdfWidget.h"
#include "WindowHostRecorder.h"
#include "WindowTabButton.h"
#include "jxmainwindow.h"

#include <QImage>
#include <QScrollBar>
#include <QStackedWidget>

#include <memory>

// The product manual page of the main window.
class TestMainWindowManual : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    std::unique_ptr<JxMainWindow> window;

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
    }

    void cleanupTestCase()
    {
        window.reset();
        WindowHostRecorder::uninstall();
    }

    void pictureFollowsLanguageAndMachine_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("isK8");
        QTest::addColumn<QString>("path");
        QTest::newRow("English K7") << "Mervo_en_US"
                                    << "K7" << false << ":/images/Manual/manualK7_en_US.png";
        QTest::newRow("German K8 falls back") << "Mervo_de"
                                              << "K8" << true << ":/images/Manual/manualK8_en_US.png";
        QTest::newRow("German K9") << "Mervo_de"
                                   << "K9" << false << ":/images/Manual/manualK9_de.png";
        QTest::newRow("Chinese falls back") << "Mervo_zh_CN"
                                            << "K9" << false << ":/images/Manual/manualK9_en_US.png";
        QTest::newRow("name without prefix") << "de"
                                             << "K7" << false << ":/images/Manual/manualK7_de.png";
        QTest::newRow("prefix is case-sensitive") << "mervo_de"
                                                  << "K7" << false << ":/images/Manual/manualK7_mervo_de.png";
    }
    void pictureFollowsLanguageAndMachine()
    {
        QFETCH(QString, translation);
        QFETCH(QString, model);
        QFETCH(bool, isK8);
        QFETCH(QString, path);
        QCOMPARE(JxMainWindow::manualPicturePath(translation, model, isK8), path);
    }

    // Every picture the path rule can name for a model the program knows is
    // built in, as a page taller than the view (it scrolls).
    void manualPicturesAreBuiltIn_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* model : {"K7", "K8", "K9"})
            QTest::newRow(model) << JxMainWindow::manualPicturePath(QStringLiteral("Mervo_en_US"), model, false);
        QTest::newRow("K7 German") << JxMainWindow::manualPicturePath(QStringLiteral("Mervo_de"), "K7", false);
        QTest::newRow("K9 German") << JxMainWindow::manualPicturePath(QStringLiteral("Mervo_de"), "K9", false);
    }
    void manualPicturesAreBuiltIn()
    {
        QFETCH(QString, path);
        const QImage picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path));
        QVERIFY(picture.height() > picture.width());
    }

    // Help always has a manual to show: the machine in use, else the one
    // used last, else the first family's.
    void manualWithoutAMachine_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("family");
        QTest::newRow("machine in use") << "M760"
                                        << "M72"
                                        << "K9";
        QTest::newRow("machine used last") << ""
                                           << "M72"
                                           << "K7";
        QTest::newRow("no machine ever") << ""
                                         << ""
                                         << "K8";
    }
    void manualWithoutAMachine()
    {
        QFETCH(QString, current);
        QFETCH(QString, last);
        QFETCH(QString, family);
        Common* common = Common::Instance();
        const Jxen::_Jx_DEVICE_DATA previous = common->getCurrentDevice();
        Jxen::_Jx_DEVICE_DATA device;
        device.type = current;
        common->setCurrentDeviceData(device);
        Jxen::JxConfigManager::instance()->setLastConnectedModelType(last);
        const QString shown = JxMainWindow::manualFamily();
        common->setCurrentDeviceData(previous);
        QCOMPARE(shown, family);
        QVERIFY(!QImage(JxMainWindow::manualPicturePath(QStringLiteral("Mervo_en_US"), shown, false)).isNull());
    }

    void manualOpensOnceInThePageStack()
    {
        Common* common = Common::Instance();
        const Jxen::_Jx_DEVICE_DATA previous = common->getCurrentDevice();
        common->setCurrentDeviceData(common->getFirstDeviceK7());
        window = std::make_unique<JxMainWindow>(nullptr, new FakeWindowPages);
        host.window = window.get();
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        window->showManualView();
        auto* manual = qobject_cast<JxPdfWidget*>(window->manualView());
        QVERIFY(manual);
        QCOMPARE(window->currentPage(), PAGE_MANUAL);
        QCOMPARE(window->pageHistory(), QList<int>({PAGE_MANUAL}));
        QCOMPARE(window->stack()->currentWidget(), manual);
        QVERIFY(window->stack()->isVisible());
        QVERIFY(!window->mainPageView()->isVisible());
        QCOMPARE(manual->scaleButton()->text(), QStringLiteral("100%"));
        // The machine's page is shown at its natural width, scrolled by the bar.
        QCOMPARE(manual->view()->getScrollRect().width(), 900.0);
        QTRY_VERIFY(manual->verticalBar()->isVisible());
        common->setCurrentDeviceData(previous);

        // Open already: the same page, nothing added.
        const int pages = window->stack()->count();
        window->showManualView();
        QCOMPARE(window->manualView(), manual);
        QCOMPARE(window->stack()->count(), pages);
        QCOMPARE(window->pageHistory(), QList<int>({PAGE_MANUAL}));
        if (WindowTabButton* tab = window->tabButton(BAR_MANUAL_TAB))
            QVERIFY(tab->isChecked());

        window->hideManualView();
        QVERIFY(!window->stack()->isVisible());
    }
};

DORVIK_TEST_MAIN(TestMainWindowManual)
#include "tst_mainwindow_manual.moc"
