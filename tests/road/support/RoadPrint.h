#pragma once
// Print then cut as a person goes through it: the system's printers are one
// PDF printer that keeps what it printed, and the print page and the QML
// windows over the main window are clicked as a user clicks them.
//
//   road::PdfPrinter printer(folder);          // installed until it goes
//   QVERIFY(road::clickQuickItem(app, "plateItem_1"));
//   ...
//   QVERIFY(road::printSheet(app));           // printer chosen, Print, Done

#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>

class JxK7PrintView;
class QQuickItem;
class QQuickWidget;

namespace road {

class RoadApp;

// The system's printers while it lives: one, which writes each job into a
// PDF file of the folder ("sheet-<n>.pdf") and keeps its picture.
struct PdfPrinter {
    explicit PdfPrinter(const QString& folder);
    ~PdfPrinter();
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    int fileCount();

    QString folder;
    QMutex mutex;          // guards files and images (the print runs on a worker)
    QStringList files;     // written, in order
    QList<QImage> images;  // the pictures printed, in order
};

// The printer's name as the print page lists it.
extern const QString kRoadPrinter;

// Whether the picture holds the colour (each channel within 24), looking at
// every second pixel.
bool hasColour(const QImage& image, const QColor& colour);

// The visible, enabled item of the object name in a QML window over the main
// window (null when none shows), and a click on it as a user clicks; false
// when none shows within a few seconds.
QQuickItem* shownQuickItem(RoadApp& app, const QString& objectName, QQuickWidget** view = nullptr);
bool clickQuickItem(RoadApp& app, const QString& objectName);

// The print page showing, else null.
JxK7PrintView* printView(RoadApp& app);

// The print page as a user goes through it: the printer chosen from the
// list, Print, and Done on the check page once the sheet is out.
bool printSheet(RoadApp& app);

}  // namespace road
