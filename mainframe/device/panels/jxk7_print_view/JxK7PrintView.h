#pragma once
// The print page of a print-then-cut job: the sheet's preview, a printer
// chooser (FoundPrinterView popup), copies and Print; after a successful job
// the check page asks the user to compare the printed sheet and confirm.
// Leaving by Close or Escape on the first page emits sig_closeWindow; Done,
// Return / Enter or Escape on the check page emit sig_finishPrint.
//
// The system printers and the job are reached through printerBackend(), so
// tests hand in a fake list and a fake job; the default lists the CUPS
// printers (QPrinterInfo) and prints with QPrinter on the global pool.

#include <QImage>
#include <QPageSize>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QStackedWidget;
class QTimer;
#include "FoundPrinterView.h"

namespace Jxen {
class JxComboBox;
class JxDoingButton;
class JxNumberInput;
}  // namespace Jxen

class JxK7PrintView : public QWidget {
    Q_OBJECT
public:
    // What a print job carries; the job runs on a worker thread with copies only.
    struct PrintJob {
        QString printerName;
        QPageSize pageSize;
        int copies = 1;
        QImage image;
    };
    struct PrinterBackend {
        std::function<QStringList()> printerNames;
        // Runs on a pool thread; true when the printer could be opened.
        std::function<bool(const PrintJob&)> print;
    };
    // The process-wide backend (CUPS printers, QPrinter job by default).
    static PrinterBackend& printerBackend();
    static PrinterBackend defaultPrinterBackend();
    // Configures `printer` for a job (margins 0, full page, colour, copies).
    static void configurePrinter(QPrinter& printer, const QString& name, const QPageSize& size, int copies);
    // Paints the image aspect-fitted at the top-left of the painter's viewport.
    static void paintPage(QPainter& painter, const QImage& image);

    enum Page { PagePrintStart = 0, PagePrintEnd = 1 };

    explicit JxK7PrintView(QWidget* parent = nullptr);
    ~JxK7PrintView() override;

    void setPreviewImages(QImage image);
    void setPrinterPageSize(const QPageSize& size, const QString& text);
    void startPrintAsync(const QString& printerName, int copies);
    void centerWidget();

    // Set by the creator before showing: the sheet carries the centre cutting line.
    bool m_hasCenterCutLine = false;

    // Parts the tests look into.
    QPixmap previewPixmap() const { return m_previewPixmap; }
    QPageSize pageSize() const { return m_pageSize; }
    QString printerName() const { return m_printerName; }
    int copies() const { return m_copies; }
    int currentPage() const;
    Jxen::JxDoingButton* printButton() const { return m_printButton; }
    Jxen::JxNumberInput* copiesInput() const { return m_copiesInput; }
    Jxen::JxComboBox* printerCombo() const { return m_printerCombo; }
    FoundPrinterView* printerPopup() const { return m_popup; }
    QTimer* searchTimer() const { return m_searchTimer; }
    QLabel* label(const char* objectName) const;

signals:
    void sig_closeWindow();
    void sig_finishPrint();

public slots:
    void on_btnClose_clicked();
    void on_btnReprint_clicked();
    void on_btnFinished_clicked();
    void on_btnConnectPrinterTips_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void initUI();
    void openPrinterPopup();
    void listPrinters();
    void startPrinting();
    void onPrintFinished(bool success);
    void styleCombo(const QString& textColour, const char* image);

    int m_copies = 1;
    QString m_printerName;
    QPageSize m_pageSize;
    QPixmap m_previewPixmap;
    Jxen::JxDoingButton* m_printButton = nullptr;
    Jxen::JxNumberInput* m_copiesInput = nullptr;
    Jxen::JxComboBox* m_printerCombo = nullptr;
    QTimer* m_searchTimer = nullptr;
    QPointer<FoundPrinterView> m_popup;

    QStackedWidget* m_stack = nullptr;
    QLabel* m_previewLabel = nullptr;
    QLabel* m_printSizeLabel = nullptr;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_btnTips = nullptr;
    QWidget* m_printerBox = nullptr;
    QWidget* m_copiesBox = nullptr;
    QWidget* m_printBottom = nullptr;
};
