// The print page of a print-then-cut job, with a fake printer list and a fake
// job: its states, keys, the printer popup (sizes, elided rows, marks), the
// copies, the page painting, the family texts and a job that outlives the view.

#include "TestSupport.h"

#include "CatalogueTranslator.h"
#include "Common.h"
#include "DeviceMgrFixture.h"
#include "FoundPrinterView.h"
#include "JxComboBox.h"
#include "JxDoingButton.h"
#include "JxK7PrintView.h"
#include "JxNumberInput.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QSemaphore>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>

#include <atomic>
#include <memory>

namespace {

const QString kLongName = QStringLiteral("Office Colour Laser Printer on the second floor next to the kitchen");

struct FakePrinters {
    QStringList names;
    bool opens = true;
    QMutex mutex;
    QList<JxK7PrintView::PrintJob> jobs;
    QSemaphore release{1000};  // a job waits here; tests take the permits to hold jobs back
};

void press(QWidget* widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

QString buttonText(Jxen::JxDoingButton* button)
{
    QString text;
    for (QLabel* label : button->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            text = label->text();
    return text.isEmpty() ? button->text() : text;
}

// What of the page's shown labels is cut: a label lower than its lines need
// at its width, narrower than its one line, still its key, or leaving the page.
QStringList labelsCut(QWidget* shown, const QString& where)
{
    QStringList faults;
    for (QLabel* label : shown->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QString text = QStringLiteral("%1 \"%2\"").arg(where, label->text().left(40));
        if (label->text().startsWith(QLatin1String("cut_")))
            faults << text + QStringLiteral(" is its key");
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        const int wide = label->wordWrap() ? label->width() : label->sizeHint().width();
        if (label->height() < needed || label->width() < wide)
            faults << text
                          + QStringLiteral(": %1 x %2, needs %3 x %4")
                                .arg(label->width())
                                .arg(label->height())
                                .arg(wide)
                                .arg(needed);
        const QRect inPage(label->mapTo(shown, QPoint(0, 0)), label->size());
        if (!shown->rect().contains(inPage))
            faults << text + QStringLiteral(" leaves its page");
    }
    return faults;
}

PrinterListItemView* row(FoundPrinterView* popup, int index)
{
    return qobject_cast<PrinterListItemView*>(popup->listWidget()->itemWidget(popup->listWidget()->item(index)));
}

}  // namespace

class TestK7PrintView : public QObject {
    Q_OBJECT

    std::shared_ptr<FakePrinters> printers;

    // Opens the popup and waits for the listing.
    FoundPrinterView* openPopup(JxK7PrintView& view)
    {
        view.printerCombo()->showPopup();
        FoundPrinterView* popup = view.printerPopup();
        if (!popup)
            return nullptr;
        if (popup->currentPage() != FoundPrinterView::PageSearching || popup->size() != QSize(300, 90)
            || view.printerCombo()->isEnabled() || view.searchTimer()->interval() != 300)
            return nullptr;
        if (!testsupport::waitUntil([&] { return view.printerCombo()->isEnabled(); }))
            return nullptr;
        return popup;
    }

    void choose(JxK7PrintView& view, int index)
    {
        FoundPrinterView* popup = openPopup(view);
        QVERIFY(popup);
        QListWidgetItem* item = popup->listWidget()->item(index);
        QVERIFY(item);
        emit popup->listWidget()->itemClicked(item);
    }

private slots:
    void init()
    {
        printers = std::make_shared<FakePrinters>();
        printers->names = QStringList{QStringLiteral("Laser"), kLongName, QStringLiteral("Inkjet")};
        std::shared_ptr<FakePrinters> fake = printers;
        JxK7PrintView::printerBackend().printerNames = [fake] { return fake->names; };
        JxK7PrintView::printerBackend().print = [fake](const JxK7PrintView::PrintJob& job) {
            if (!fake->release.tryAcquire(1, 10000))
                return false;
            QMutexLocker lock(&fake->mutex);
            fake->jobs << job;
            return fake->opens;
        };
    }

    void cleanup()
    {
        QThreadPool::globalInstance()->waitForDone(15000);
        JxK7PrintView::printerBackend() = JxK7PrintView::defaultPrinterBackend();
    }

    // Before the make page tells its page, the page size reads A4 with the
    // language's numbers.
    void pageSizeBeforeTheMakePageTellsIt_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << QLocale(QLocale::English) << QStringLiteral("21.6x29.7cut_cm(A4)");
        QTest::newRow("German") << QLocale(QLocale::German) << QStringLiteral("21,6x29,7cut_cm(A4)");
    }

    void pageSizeBeforeTheMakePageTellsIt()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        const QLocale before;
        QLocale::setDefault(locale);
        JxK7PrintView view;
        QLocale::setDefault(before);
        QCOMPARE(view.label("labelPrintSize")->text(), shown);
    }

    void choosingPrintingAndChecking_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("job prints") << true;
        QTest::newRow("printer cannot be opened") << false;
    }

    void choosingPrintingAndChecking()
    {
        QFETCH(bool, opens);
        printers->opens = opens;
        JxK7PrintView view;
        view.show();
        QImage page(40, 60, QImage::Format_RGB32);
        page.fill(Qt::red);
        view.setPreviewImages(page);
        view.setPrinterPageSize(QPageSize(QPageSize::A5), QStringLiteral("14.8x21cm(A5)"));
        QCOMPARE(view.label("labelPrintSize")->text(), QStringLiteral("14.8x21cm(A5)"));

        // Choosing: placeholder, Print disabled, Return prints nothing.
        QCOMPARE(view.printerCombo()->currentText(), QStringLiteral("cut_SelectPrinter"));
        QVERIFY(!view.printButton()->isEnabled());
        press(&view, Qt::Key_Return);
        QCOMPARE(view.currentPage(), int(JxK7PrintView::PagePrintStart));
        QVERIFY(view.isVisible());

        // Ready: the long name shows elided, the job goes to the full name.
        choose(view, 1);
        QCOMPARE(view.printerName(), kLongName);
        QCOMPARE(view.printerCombo()->getRealName(), kLongName);
        QVERIFY(view.printerCombo()->currentText() != kLongName);
        QVERIFY(view.printerCombo()->currentText().endsWith(QChar(0x2026)));
        QVERIFY(view.printButton()->isEnabled());
        QTRY_VERIFY(!view.printerPopup());

        emit view.copiesInput()->sig_numberChanged(3);
        // A printer that cannot be opened is not shown to the user, but logged.
        if (!opens)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("printer .* could not be opened")));
        press(&view, Qt::Key_Return);
        // Printing: everything but the keys is locked.
        QVERIFY(!view.printButton()->isEnabled());
        QCOMPARE(buttonText(view.printButton()), QStringLiteral("cut_Printing"));
        QVERIFY(!view.findChild<QPushButton*>("btnClose")->isEnabled());
        QVERIFY(!view.findChild<QPushButton*>("btnConnectPrinterTips")->isEnabled());
        QVERIFY(!view.printerCombo()->isEnabled());

        QTRY_VERIFY(view.findChild<QPushButton*>("btnClose")->isEnabled());
        {
            QMutexLocker lock(&printers->mutex);
            QCOMPARE(printers->jobs.size(), 1);
            const JxK7PrintView::PrintJob job = printers->jobs.first();
            QCOMPARE(job.printerName, kLongName);
            QCOMPARE(job.copies, 3);
            QCOMPARE(job.image.size(), QSize(40, 60));
            QCOMPARE(job.image.pixelColor(10, 10), QColor(Qt::red));
        }
        if (opens) {
            QCOMPARE(view.currentPage(), int(JxK7PrintView::PagePrintEnd));
            // Reprint goes back to Ready with the same printer and copies.
            QTest::mouseClick(view.findChild<QPushButton*>("btnReprint"), Qt::LeftButton);
        }
        QCOMPARE(view.currentPage(), int(JxK7PrintView::PagePrintStart));
        QVERIFY(view.printButton()->isEnabled());
        QCOMPARE(buttonText(view.printButton()), QStringLiteral("cut_Print"));
        QVERIFY(view.printerCombo()->isEnabled());
        QVERIFY(view.findChild<QPushButton*>("btnConnectPrinterTips")->isEnabled());
        QCOMPARE(view.printerName(), kLongName);
        QCOMPARE(view.copies(), 3);
    }

    void escapeAndReturnByPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("finishes");
        QTest::newRow("Escape on the start page closes") << 0 << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape on the check page finishes") << 1 << int(Qt::Key_Escape) << true;
        QTest::newRow("Return on the check page finishes") << 1 << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on the check page finishes") << 1 << int(Qt::Key_Enter) << true;
    }

    void escapeAndReturnByPage()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(bool, finishes);
        JxK7PrintView view;
        view.show();
        if (page == 1) {
            choose(view, 0);
            QTest::mouseClick(view.printButton(), Qt::LeftButton);
            QTRY_COMPARE(view.currentPage(), 1);
        }
        QSignalSpy closed(&view, &JxK7PrintView::sig_closeWindow);
        QSignalSpy finished(&view, &JxK7PrintView::sig_finishPrint);
        press(&view, key);
        QCOMPARE(closed.size(), finishes ? 0 : 1);
        QCOMPARE(finished.size(), finishes ? 1 : 0);
        QVERIFY(!view.isVisible());
    }

    void copiesStayInRange_data()
    {
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("copies");
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -4 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("ninety-nine") << 99 << 99;
    }

    void copiesStayInRange()
    {
        QFETCH(int, entered);
        QFETCH(int, copies);
        JxK7PrintView view;
        QCOMPARE(view.copies(), 1);
        emit view.copiesInput()->sig_numberChanged(entered);
        QCOMPARE(view.copies(), copies);
    }

    void popupSizes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("page");
        QTest::newRow("no printer, Chinese") << 0 << true << QSize(300, 153) << 0;
        QTest::newRow("no printer, other language") << 0 << false << QSize(300, 171) << 0;
        QTest::newRow("one printer") << 1 << false << QSize(300, 80) << 1;
        QTest::newRow("three printers") << 3 << false << QSize(300, 144) << 1;
        QTest::newRow("five printers") << 5 << false << QSize(300, 208) << 1;
        QTest::newRow("eight printers scroll") << 8 << false << QSize(300, 208) << 1;
    }

    void popupSizes()
    {
        QFETCH(int, count);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        QFETCH(int, page);
        devicetest::RecordingHost host;
        host.chinese = chinese;
        JxDeviceMgr mgr;
        mgr.setWindowHost(&host);
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("Printer %1").arg(i);
        FoundPrinterView popup;
        popup.setWaitSearching();
        QCOMPARE(popup.size(), QSize(300, 90));
        QCOMPARE(popup.currentPage(), int(FoundPrinterView::PageSearching));
        popup.setPrinterList(names, QString());
        QCOMPARE(popup.size(), size);
        QCOMPARE(popup.currentPage(), page);
        QCOMPARE(popup.listWidget()->count(), count);
    }

    // The popup's frame hangs right below the printer field, its left edge
    // on the field's, on each of its pages: it covers nothing of the field.
    void popupHangsBelowThePrinterField_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("no printer") << 0;
        QTest::newRow("three printers") << 3;
        QTest::newRow("eight printers") << 8;
    }
    void popupHangsBelowThePrinterField()
    {
        QFETCH(int, count);
        printers->names.clear();
        for (int i = 0; i < count; ++i)
            printers->names << QStringLiteral("Printer %1").arg(i);
        QWidget window;
        window.resize(900, 700);
        auto* view = new JxK7PrintView(&window);
        window.show();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FoundPrinterView* popup = openPopup(*view);
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->currentPage(),
                 count == 0 ? int(FoundPrinterView::PageNotFound) : int(FoundPrinterView::PagePrinterList));
        QWidget* field = view->printerCombo();
        const QRect fieldOnScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
        const QRect frame(popup->frame()->mapToGlobal(QPoint(0, 0)), popup->frame()->size());
        QCOMPARE(frame.topLeft(), fieldOnScreen.bottomLeft() + QPoint(0, 1));
        QVERIFY(!frame.intersects(fieldOnScreen));
        QVERIFY(QRect(QPoint(0, 0), popup->size()).contains(popup->frame()->geometry()));
    }

    // The list page is framed, its rows are not: a row shows its name on
    // the page's white, with no line round it.
    void listFrameHoldsUnframedRows()
    {
        FoundPrinterView popup;
        popup.setPrinterList({QStringLiteral("PDF"), QStringLiteral("Laser")}, QString());
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const QImage shot = popup.grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const auto at = [&](const QPoint& p) { return QColor(shot.pixel((QPointF(p) * ratio).toPoint())); };
        QWidget* frame = popup.frame();
        const QPoint frameTop = frame->mapTo(&popup, QPoint(frame->width() / 2, 0));
        QVERIFY2(at(frameTop) != QColor(Qt::white), qPrintable(at(frameTop).name()));
        for (int i = 0; i < 2; ++i) {
            QLabel* name = row(&popup, i)->nameLabel();
            const QPoint origin = name->mapTo(&popup, QPoint(0, 0));
            for (int x = 0; x < name->width(); ++x) {
                const QColor top = at(origin + QPoint(x, 0));
                QVERIFY2(top == QColor(Qt::white),
                         qPrintable(QStringLiteral("row %1 x %2: %3").arg(i).arg(x).arg(top.name())));
            }
        }
    }

    // The popup's pages show their texts whole in every shipped language:
    // each label has the height its lines need and stays in its page, the
    // search-again button holds its text.
    void popupTextsShowWholeInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : testsupport::CatalogueTranslator::shippedCodes())
            QTest::addRow("%s", qPrintable(code)) << code;
    }
    void popupTextsShowWholeInEveryLanguage()
    {
        QFETCH(QString, code);
        testsupport::CatalogueTranslator translator;
        QVERIFY(translator.loadShipped(code));
        QCoreApplication::installTranslator(&translator);
        QStringList faults;
        for (bool searching : {true, false}) {
            FoundPrinterView popup;
            if (searching)
                popup.setWaitSearching();
            else
                popup.setPrinterList({}, QString());
            popup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
            QCoreApplication::processEvents();
            auto* stack = popup.findChild<QStackedWidget*>(QStringLiteral("stkMain"));
            QVERIFY(stack);
            faults << labelsCut(stack->currentWidget(),
                                searching ? QStringLiteral("searching") : QStringLiteral("not found"));
            QPushButton* again = popup.researchButton();
            if (!searching && again->width() < again->sizeHint().width())
                faults << QStringLiteral("\"%1\": %2 of %3 px wide")
                              .arg(again->text())
                              .arg(again->width())
                              .arg(again->sizeHint().width());
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void rowsElideAndMark()
    {
        FoundPrinterView popup;
        popup.setPrinterList({QStringLiteral("Laser"), kLongName, QStringLiteral("laser")}, QStringLiteral("Laser"));
        QVERIFY(row(&popup, 0)->isChecked());
        QVERIFY(!row(&popup, 0)->checkLabel()->isHidden());
        QVERIFY(!row(&popup, 2)->isChecked());  // exact, case-sensitive
        QVERIFY(row(&popup, 2)->checkLabel()->isHidden());
        QCOMPARE(row(&popup, 0)->getSelectPrinterName(), QStringLiteral("Laser"));
        QVERIFY(row(&popup, 0)->nameLabel()->toolTip().isEmpty());
        PrinterListItemView* longRow = row(&popup, 1);
        QVERIFY(longRow->getSelectPrinterName() != kLongName);
        QCOMPARE(longRow->getPrinterName(), kLongName);
        QCOMPARE(longRow->nameLabel()->toolTip(), kLongName);
        QFont font = longRow->nameLabel()->font();
        font.setPixelSize(13);
        font.setBold(true);
        QVERIFY(QFontMetrics(font).horizontalAdvance(longRow->getSelectPrinterName()) <= 190);

        QSignalSpy chosen(&popup, &FoundPrinterView::sig_selectOneItem);
        emit popup.listWidget()->itemClicked(popup.listWidget()->item(1));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).toString(), longRow->getSelectPrinterName());
        QCOMPARE(chosen.first().at(1).toString(), kLongName);

        // Setting the state a row already has changes nothing.
        longRow->setChecked(false);
        QVERIFY(longRow->checkLabel()->isHidden());
        popup.setPrinterList({QStringLiteral("Laser")}, QString());
        QVERIFY(!row(&popup, 0)->isChecked());
    }

    void reopeningMarksTheChosenPrinterUntilANewSearch()
    {
        JxK7PrintView view;
        view.show();
        choose(view, 2);
        QTRY_VERIFY(!view.printerPopup());
        FoundPrinterView* popup = openPopup(view);
        QVERIFY(popup);
        QVERIFY(row(popup, 2)->isChecked());
        QVERIFY(!row(popup, 0)->isChecked());

        QSignalSpy research(popup, &FoundPrinterView::sig_research);
        popup->on_btnResearch_clicked();  // the button's page is not shown with a list
        QCOMPARE(research.size(), 1);
        QCOMPARE(popup->currentPage(), int(FoundPrinterView::PageSearching));
        QVERIFY(!view.printerCombo()->isEnabled());
        QTRY_VERIFY(view.printerCombo()->isEnabled());
        QCOMPARE(popup->listWidget()->count(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!row(popup, i)->isChecked());
        QCOMPARE(view.printerName(), QStringLiteral("Inkjet"));  // the choice stays
    }

    void noPrinterShowsNotFoundAndThePlaceholder()
    {
        printers->names.clear();
        JxK7PrintView view;
        view.show();
        FoundPrinterView* popup = openPopup(view);
        QVERIFY(popup);
        QCOMPARE(popup->currentPage(), int(FoundPrinterView::PageNotFound));
        QCOMPARE(view.printerCombo()->currentText(), QStringLiteral("cut_SelectPrinter"));
        QCOMPARE(view.printerCombo()->getRealName(), QString());
        QVERIFY(!view.printButton()->isEnabled());
        // Losing activation closes the popup; nothing else changes.
        emit popup->sig_closeWindow();
        QTRY_VERIFY(!view.printerPopup());
        QVERIFY(!view.printButton()->isEnabled());
    }

    void jobOutlivingTheViewIsDropped()
    {
        printers->release.acquire(1000);  // hold the job back
        auto* view = new JxK7PrintView;
        view->show();
        choose(*view, 0);
        QTest::mouseClick(view->printButton(), Qt::LeftButton);
        QSignalSpy closed(view, &JxK7PrintView::sig_closeWindow);
        press(view, Qt::Key_Escape);  // still works while printing
        QCOMPARE(closed.size(), 1);
        delete view;
        printers->release.release(1000);
        QThreadPool::globalInstance()->waitForDone(15000);
        QCoreApplication::sendPostedEvents();
        QMutexLocker lock(&printers->mutex);
        QCOMPARE(printers->jobs.size(), 1);  // the job ran; its completion found no view
    }

    void pageIsAspectFittedAtTheTopLeft_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        QTest::newRow("square image on a wide page") << QSize(50, 50) << QPoint(90, 90) << QPoint(110, 50);
        QTest::newRow("wide image on a wide page") << QSize(400, 100) << QPoint(190, 40) << QPoint(100, 60);
    }

    void pageIsAspectFittedAtTheTopLeft()
    {
        QFETCH(QSize, imageSize);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        QImage image(imageSize, QImage::Format_RGB32);
        image.fill(Qt::red);
        QImage page(200, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        JxK7PrintView::paintPage(painter, image);
        painter.end();
        QCOMPARE(page.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(page.pixelColor(inside), QColor(Qt::red));
        QCOMPARE(page.pixelColor(outside), QColor(Qt::white));
    }

    void printerIsConfiguredForAFullPage()
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        JxK7PrintView::configurePrinter(printer, QString(), QPageSize(QPageSize::A4), 4);
        QVERIFY(printer.fullPage());
        QCOMPARE(printer.copyCount(), 4);
        QCOMPARE(printer.colorMode(), QPrinter::Color);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(printer.pageLayout().margins(), QMarginsF(0, 0, 0, 0));
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    }

    void familyTexts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("centreLine");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("checkText");
        QTest::addColumn<QString>("startHeading");
        QTest::addColumn<QString>("startText");
        QTest::newRow("K7") << "M72" << true << "cut_PrintCheck"
                            << "cut_PrintCheckDescK7"
                            << "cut_TagAdded"
                            << "cut_TagAddedDesc";
        QTest::newRow("K8") << "M74" << false << "cut_PrintCheck"
                            << "cut_PrintCheckDescK8"
                            << "cut_TagAdded"
                            << "cut_TagAddedDesc";
        // The K9 prints an alignment frame, not registration marks: the
        // heading over its text says so too.
        QTest::newRow("K9, centre line") << "M760" << true << "cut_printedDesc3"
                                         << "cut_printedDesc1"
                                         << "cut_AlignFrameAdded"
                                         << "cut_printedTips";
        QTest::newRow("K9, no centre line") << "M760" << false << "cut_printedDesc3"
                                            << "cut_printedDesc2"
                                            << "cut_AlignFrameAdded"
                                            << "cut_printedTips1";
    }

    void familyTexts()
    {
        QFETCH(QString, model);
        QFETCH(bool, centreLine);
        QFETCH(QString, check);
        QFETCH(QString, checkText);
        QFETCH(QString, startHeading);
        QFETCH(QString, startText);
        Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
        device.type = model;
        Common::Instance()->setCurrentDeviceData(device);
        JxK7PrintView view;
        view.m_hasCenterCutLine = centreLine;
        view.show();
        QCOMPARE(view.label("labelPrintCheck")->text(), check);
        QCOMPARE(view.label("label_7")->text(), checkText);
        QCOMPARE(view.label("label_2")->text(), startHeading);
        QCOMPARE(view.label("labelDesc")->text(), startText);
        device.type.clear();
        Common::Instance()->setCurrentDeviceData(device);
    }

    // Every text of both pages shows whole, in every shipped language and
    // for every family: each wrapped label gets the height its lines need
    // at its width, and no label runs past its page.
    void textsShowWholeInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("centreLine");
        for (const QString& code : testsupport::CatalogueTranslator::shippedCodes()) {
            QTest::addRow("%s, K7", qPrintable(code)) << code << "M72" << true;
            QTest::addRow("%s, K8", qPrintable(code)) << code << "M74" << false;
            QTest::addRow("%s, K9, centre line", qPrintable(code)) << code << "M760" << true;
            QTest::addRow("%s, K9", qPrintable(code)) << code << "M760" << false;
        }
    }

    void textsShowWholeInEveryLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, model);
        QFETCH(bool, centreLine);
        testsupport::CatalogueTranslator translator;
        QVERIFY(translator.loadShipped(code));
        QCoreApplication::installTranslator(&translator);
        Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
        device.type = model;
        Common::Instance()->setCurrentDeviceData(device);
        QStringList faults;
        for (int page : {int(JxK7PrintView::PagePrintStart), int(JxK7PrintView::PagePrintEnd)}) {
            JxK7PrintView view;
            view.m_hasCenterCutLine = centreLine;
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            auto* stack = view.findChild<QStackedWidget*>(QStringLiteral("stkPrintRight"));
            QVERIFY(stack);
            stack->setCurrentIndex(page);
            QCoreApplication::processEvents();
            faults << labelsCut(stack->currentWidget(), QStringLiteral("page %1").arg(page));
        }
        device.type.clear();
        Common::Instance()->setCurrentDeviceData(device);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void tipsPanelClosesWhenDeactivated()
    {
        QWidget window;
        window.show();
        auto* view = new JxK7PrintView(&window);
        view->show();
        QMetaObject::invokeMethod(view, "on_btnConnectPrinterTips_clicked");
        auto* tips = window.findChild<ConnectPrinterTipsView*>();
        QVERIFY(tips);
        QPointer<ConnectPrinterTipsView> guard(tips);
        QCOMPARE(tips->titleLabel()->text(), QStringLiteral("cut_howtoconnect_title"));
        QCOMPARE(tips->flowLayout()->count(), 3);
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(tips, &deactivate);
        QTRY_VERIFY(guard.isNull());
    }
};

DORVIK_TEST_MAIN(TestK7PrintView)
#include "tst_k7_print_view.moc"
