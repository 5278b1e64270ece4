#include "RoadPrint.h"

#include "RoadApp.h"

#include "TestSupport.h"

#include "FoundPrinterView.h"
#include "JxComboBox.h"
#include "JxDoingButton.h"
#include "JxK7PrintView.h"
#include "JxQuickWidget.h"
#include "jxmainwindow.h"

#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

namespace road {

const QString kRoadPrinter = QStringLiteral("Road PDF printer");

PdfPrinter::PdfPrinter(const QString& outputFolder) : folder(outputFolder)
{
    JxK7PrintView::printerBackend().printerNames = [] { return QStringList{kRoadPrinter}; };
    JxK7PrintView::printerBackend().print = [this](const JxK7PrintView::PrintJob& job) {
        QMutexLocker lock(&mutex);
        const QString path = QDir(folder).filePath(QStringLiteral("sheet-%1.pdf").arg(files.size() + 1));
        QPrinter printer(QPrinter::ScreenResolution);
        JxK7PrintView::configurePrinter(printer, QString(), job.pageSize, job.copies);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QPainter painter(&printer);
        if (!painter.isActive())
            return false;
        JxK7PrintView::paintPage(painter, job.image);
        painter.end();
        files << path;
        images << job.image;
        return true;
    };
}

PdfPrinter::~PdfPrinter()
{
    JxK7PrintView::printerBackend() = JxK7PrintView::defaultPrinterBackend();
}

int PdfPrinter::fileCount()
{
    QMutexLocker lock(&mutex);
    return files.size();
}

bool hasColour(const QImage& image, const QColor& colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 2)
        for (int x = 0; x < rgb.width(); x += 2) {
            const QColor c = rgb.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 24 && qAbs(c.green() - colour.green()) < 24
                && qAbs(c.blue() - colour.blue()) < 24)
                return true;
        }
    return false;
}

namespace {

// The item of the object name in the item tree (items a repeater made have
// no object parent, so the visual children are walked).
QQuickItem* quickItemNamed(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = quickItemNamed(child, objectName))
            return found;
    return nullptr;
}

}  // namespace

QQuickItem* shownQuickItem(RoadApp& app, const QString& objectName, QQuickWidget** view)
{
    for (JxQuickWidget* frame : app.window()->findChildren<JxQuickWidget*>()) {
        if (!frame->isVisible() || !frame->rootObject())
            continue;
        QQuickItem* item = quickItemNamed(frame->rootObject(), objectName);
        if (item && item->isVisible() && item->isEnabled() && item->width() > 0) {
            if (view)
                *view = frame->view();
            return item;
        }
    }
    return nullptr;
}

bool clickQuickItem(RoadApp& app, const QString& objectName)
{
    QQuickItem* item = nullptr;
    QQuickWidget* view = nullptr;
    const bool found =
        testsupport::waitUntil([&] { return (item = shownQuickItem(app, objectName, &view)) != nullptr; }, 10000);
    if (!found) {
        qWarning() << "road: no QML item" << objectName << "to click";
        return false;
    }
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

JxK7PrintView* printView(RoadApp& app)
{
    for (JxK7PrintView* view : app.window()->findChildren<JxK7PrintView*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

bool printSheet(RoadApp& app)
{
    JxK7PrintView* view = nullptr;
    if (!testsupport::waitUntil([&] { return (view = printView(app)) != nullptr; }, 20000)) {
        qWarning() << "road: Print showed no print page";
        return false;
    }
    if (!testsupport::waitUntil([&] { return view->printerCombo()->isEnabled(); }, 10000))
        return false;
    QTest::mouseClick(view->printerCombo(), Qt::LeftButton);
    QListWidget* list = nullptr;
    const bool listed = testsupport::waitUntil(
        [&] {
            FoundPrinterView* popup = view->printerPopup();
            list = popup ? popup->listWidget() : nullptr;
            return list && list->isVisible() && list->count() > 0;
        },
        10000);
    if (!listed) {
        qWarning() << "road: the print page lists no printer";
        return false;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    if (!testsupport::waitUntil([&] { return view->printButton()->isEnabled(); }, 10000)) {
        qWarning() << "road: choosing the printer left Print disabled";
        return false;
    }
    QTest::mouseClick(view->printButton(), Qt::LeftButton);
    if (!testsupport::waitUntil([&] { return view->currentPage() == JxK7PrintView::PagePrintEnd; }, 20000)) {
        qWarning() << "road: the print page did not reach its check page";
        return false;
    }
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnFinished")), Qt::LeftButton);
    return testsupport::waitUntil([&] { return printView(app) == nullptr; }, 10000);
}

}  // namespace road
