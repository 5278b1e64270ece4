#include "JxK7PrintView.h"

#include "Common.h"
#include "DevicePanel.h"
#include "FoundPrinterView.h"
#include "JxComboBox.h"
#include "JxDoingButton.h"
#include "JxNumberInput.h"
#include "NumberText.h"
#include "DorvikLog.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

constexpr int kSearchDelayMs = 300;
const char* const kPlaceholderColour = "#B6B9BC";
const char* const kChosenColour = "#19191A";

QLabel* makeLabel(const char* name, const QString& text, const QString& style, QWidget* parent, bool wrap = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(style);
    label->setWordWrap(wrap);
    return label;
}

QFrame* makeLine(const char* name, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #ECEEF1; border: none;"));
    return line;
}

}  // namespace

// ---------------------------------------------------------------- printing

void JxK7PrintView::configurePrinter(QPrinter& printer, const QString& name, const QPageSize& size, int copies)
{
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    printer.setColorMode(QPrinter::Color);
    if (size.isValid())
        printer.setPageSize(size);
    printer.setFullPage(true);
    printer.setCopyCount(copies);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

void JxK7PrintView::paintPage(QPainter& painter, const QImage& image)
{
    const QRect viewport = painter.viewport();
    QSize size = image.size();
    size.scale(viewport.size(), Qt::KeepAspectRatio);
    painter.setViewport(viewport.x(), viewport.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
}

JxK7PrintView::PrinterBackend JxK7PrintView::defaultPrinterBackend()
{
    PrinterBackend backend;
    backend.printerNames = [] { return QPrinterInfo::availablePrinterNames(); };
    backend.print = [](const PrintJob& job) {
        QPrinter printer(QPrinter::ScreenResolution);
        configurePrinter(printer, job.printerName, job.pageSize, job.copies);
        QPainter painter(&printer);
        if (!painter.isActive())
            return false;
        paintPage(painter, job.image);
        painter.end();
        return true;
    };
    return backend;
}

JxK7PrintView::PrinterBackend& JxK7PrintView::printerBackend()
{
    static PrinterBackend backend = defaultPrinterBackend();
    return backend;
}

// ---------------------------------------------------------------- view

JxK7PrintView::JxK7PrintView(QWidget* parent) : QWidget(parent)
{
    buildForm();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    initUI();
    centerWidget();
    followMainWindowResize(this);
}

JxK7PrintView::~JxK7PrintView() = default;

void JxK7PrintView::buildForm()
{
    setObjectName(QStringLiteral("JxK7PrintView"));
    setWindowTitle(tr("cut_Print"));
    setFixedSize(700, 560);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* main = new QWidget(this);
    main->setObjectName(QStringLiteral("widgetMain"));
    main->setAttribute(Qt::WA_StyledBackground);
    main->setStyleSheet(QStringLiteral("#widgetMain { background: white; border-radius: 16px; }"));
    outer->addWidget(main);
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(16);

    auto* title = new QHBoxLayout;
    title->setContentsMargins(24, 0, 24, 0);
    title->addWidget(makeLabel("label", tr("cut_Print"),
                               QStringLiteral("font-weight: bold; font-size: 16px; color: #232530;"), main));
    title->addStretch();
    m_btnClose = new QPushButton(main);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setFixedSize(28, 28);
    m_btnClose->setCursor(Qt::PointingHandCursor);
    m_btnClose->setToolTip(tr("cut_Close"));
    m_btnClose->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border-image: url(:/images/common/close_normal.png); } "
                       "QPushButton:hover { border-image: url(:/images/common/close_hover.png); } "
                       "QPushButton:pressed { border-image: url(:/images/common/close_pressed.png); } "
                       "QPushButton:disabled { border-image: url(:/images/common/close_disabled.png); }"));
    title->addWidget(m_btnClose);
    column->addLayout(title);

    auto* body = new QHBoxLayout;
    auto* preview = new QWidget(main);
    preview->setObjectName(QStringLiteral("widgetPreview"));
    preview->setAttribute(Qt::WA_StyledBackground);
    preview->setStyleSheet(QStringLiteral("#widgetPreview { background: #FAFAFA; }"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(40, 20, 40, 20);
    m_previewLabel = makeLabel("labPreviewPic", QString(), QString(), preview);
    m_previewLabel->setFixedSize(240, 340);
    previewLayout->addWidget(m_previewLabel);
    body->addWidget(preview);

    m_stack = new QStackedWidget(main);
    m_stack->setObjectName(QStringLiteral("stkPrintRight"));
    body->addWidget(m_stack, 1);
    column->addLayout(body, 1);

    const QString heading = QStringLiteral("color: #5B5F70; font-size: 14px;");
    const QString text = QStringLiteral("color: #232530; font-size: 14px;");

    auto* start = new QWidget;
    start->setObjectName(QStringLiteral("pagePrintStart"));
    auto* sp = new QVBoxLayout(start);
    sp->setContentsMargins(24, 20, 24, 0);
    sp->setSpacing(16);
    auto* tagGroup = new QVBoxLayout;
    auto* tagHeading = makeLabel("label_2", tr("cut_TagAdded"), heading, start);
    tagHeading->setFixedHeight(24);
    tagGroup->addWidget(tagHeading);
    tagGroup->addWidget(makeLabel("labelDesc", tr("cut_TagAddedDesc"), text, start, true));
    sp->addLayout(tagGroup);
    auto* printerGroup = new QVBoxLayout;
    auto* printerRow = new QHBoxLayout;
    printerRow->setObjectName(QStringLiteral("hboxPrintSelectPrinter"));
    printerRow->addWidget(makeLabel("label_4", tr("cut_ConnectPrinter"), heading, start, true));
    m_btnTips = new QPushButton(start);
    m_btnTips->setObjectName(QStringLiteral("btnConnectPrinterTips"));
    m_btnTips->setFixedSize(24, 24);
    m_btnTips->setCursor(Qt::PointingHandCursor);
    m_btnTips->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; border-image: url(:/images/Make_icon/3d_print/connect_printer_tips_normal.png); } "
        "QPushButton:hover { border-image: url(:/images/Make_icon/3d_print/connect_printer_tips_hover.png); }"));
    printerRow->addWidget(m_btnTips);
    printerRow->addStretch();
    printerGroup->addLayout(printerRow);
    m_printerBox = new QWidget(start);
    m_printerBox->setObjectName(QStringLiteral("printerVLay"));
    new QVBoxLayout(m_printerBox);
    m_printerBox->layout()->setContentsMargins(0, 0, 0, 0);
    printerGroup->addWidget(m_printerBox);
    sp->addLayout(printerGroup);
    auto* sizeGroup = new QVBoxLayout;
    sizeGroup->addWidget(makeLabel("label_8", tr("cut_print_size"), heading, start));
    // Until the make page tells its page, the size shown is A4's, its
    // numbers in the language's form.
    const QString a4 = NumberText::shownSize(
        QStringLiteral("%1x%2%3(A4)")
            .arg(NumberText::significant(21.6), NumberText::significant(29.7), NumberText::unit(false)));
    m_printSizeLabel = makeLabel("labelPrintSize", a4,
                                 QStringLiteral("color: #B4B8C4; font-size: 14px; border-radius: 8px; "
                                                "border: 1px solid #E0E2E7; padding: 8px 12px;"),
                                 start);
    m_printSizeLabel->setFixedHeight(36);
    sizeGroup->addWidget(m_printSizeLabel);
    sp->addLayout(sizeGroup);
    // The copies field sits on its label's row, so the page keeps room for
    // the wrapped texts above in every language.
    auto* copiesRow = new QHBoxLayout;
    copiesRow->setObjectName(QStringLiteral("hboxPrintCopies"));
    copiesRow->addWidget(makeLabel("label_5", tr("cut_Copies"), heading, start));
    copiesRow->addStretch();
    m_copiesBox = new QWidget(start);
    m_copiesBox->setObjectName(QStringLiteral("copiesVLay"));
    new QVBoxLayout(m_copiesBox);
    m_copiesBox->layout()->setContentsMargins(0, 0, 0, 0);
    copiesRow->addWidget(m_copiesBox);
    sp->addLayout(copiesRow);
    sp->addStretch();
    auto* bottom = new QVBoxLayout;
    bottom->addWidget(makeLine("frame", start));
    m_printBottom = new QWidget(start);
    m_printBottom->setObjectName(QStringLiteral("hboxPrintBottom"));
    auto* bottomRow = new QHBoxLayout(m_printBottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addStretch();
    bottom->addWidget(m_printBottom);
    sp->addLayout(bottom);
    m_stack->addWidget(start);

    auto* end = new QWidget;
    end->setObjectName(QStringLiteral("pagePrintEnd"));
    auto* ep = new QVBoxLayout(end);
    ep->setContentsMargins(24, 20, 24, 0);
    ep->addWidget(makeLabel("labelPrintCheck", tr("cut_PrintCheck"), heading, end, true));
    ep->addWidget(makeLabel("label_7", tr("cut_PrintCheckDesc"), text, end, true));
    ep->addStretch();
    ep->addWidget(makeLine("frame_2", end));
    auto* endRow = new QHBoxLayout;
    endRow->addStretch();
    auto* reprint = new QPushButton(tr("cut_Reprint"), end);
    reprint->setObjectName(QStringLiteral("btnReprint"));
    reprint->setMinimumSize(128, 36);
    reprint->setStyleSheet(
        QStringLiteral("QPushButton { background: white; border: 2px solid #171717; "
                       "border-radius: 18px; font-size: 16px; }"));
    endRow->addWidget(reprint);
    endRow->addSpacing(16);
    auto* finished = new QPushButton(tr("cut_Done"), end);
    finished->setObjectName(QStringLiteral("btnFinished"));
    finished->setMinimumWidth(128);
    finished->setFixedHeight(36);
    finished->setStyleSheet(
        QStringLiteral("QPushButton { background: #171717; color: white; border: none; "
                       "border-radius: 18px; font-size: 16px; }"));
    endRow->addWidget(finished);
    ep->addLayout(endRow);
    m_stack->addWidget(end);

    QMetaObject::connectSlotsByName(this);
}

QLabel* JxK7PrintView::label(const char* objectName) const
{
    return findChild<QLabel*>(QString::fromLatin1(objectName));
}

int JxK7PrintView::currentPage() const
{
    return m_stack->currentIndex();
}

void JxK7PrintView::styleCombo(const QString& textColour, const char* image)
{
    m_printerCombo->setStyleSheet(
        QStringLiteral("QComboBox { font-size: 13px; border-radius: 8px; border: 1px solid #E0E2E7; color: %1; "
                       "padding-left: 12px; } QComboBox:hover { border-color: #30CCD8; } "
                       "QComboBox::drop-down { border: none; width: 20px; height: 20px; top: 8px; right: 8px; "
                       "image: url(:/images/Make_icon/3d_print/%2); } QComboBox::down-arrow { image: none; }")
            .arg(textColour, QString::fromLatin1(image)));
}

void JxK7PrintView::initUI()
{
    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);

    m_printerCombo = new Jxen::JxComboBox();
    m_printerCombo->setCursor(Qt::PointingHandCursor);
    m_printerCombo->setMinimumWidth(260);
    m_printerCombo->setFixedHeight(36);
    styleCombo(QString::fromLatin1(kPlaceholderColour), "combobox_open.png");
    m_printerCombo->addItem(tr("cut_SelectPrinter"));
    m_printerCombo->setCurrentIndex(0);
    connect(m_printerCombo, &Jxen::JxComboBox::sig_showPopup, this, &JxK7PrintView::openPrinterPopup);
    m_printerBox->layout()->addWidget(m_printerCombo);

    label("label_8")->setText(tr("cut_print_size"));

    m_copiesInput = new Jxen::JxNumberInput(nullptr);
    m_copiesBox->layout()->addWidget(m_copiesInput);
    connect(m_copiesInput, &Jxen::JxNumberInput::sig_numberChanged, this,
            [this](int value) { m_copies = value < 2 ? 1 : value; });

    m_printButton = new Jxen::JxDoingButton(m_printBottom);
    m_printButton->setFocusPolicy(Qt::StrongFocus);
    m_printButton->setFixedSize(128, 36);
    m_printButton->setText(tr("cut_Print"));
    m_printButton->setCursor(Qt::PointingHandCursor);
    m_printButton->setEnabled(false);
    static_cast<QHBoxLayout*>(m_printBottom->layout())->addWidget(m_printButton);
    m_printButton->setDefault(true);
    connect(m_printButton, &QPushButton::clicked, this, &JxK7PrintView::startPrinting);

    m_stack->setCurrentIndex(PagePrintStart);
}

void JxK7PrintView::setPreviewImages(QImage image)
{
    if (image.isNull())
        qCDebug(lcDorvik) << "打印预览图为空。。。";
    else
        m_previewPixmap = QPixmap::fromImage(image);
    if (m_previewPixmap.isNull())
        qCDebug(lcDorvik) << "打印预览图加载失败：" << QDateTime::currentDateTime();
    m_previewLabel->setPixmap(
        m_previewPixmap.isNull()
            ? QPixmap()
            : m_previewPixmap.scaled(m_previewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void JxK7PrintView::setPrinterPageSize(const QPageSize& size, const QString& text)
{
    m_pageSize = size;
    m_printSizeLabel->setText(text);
}

void JxK7PrintView::centerWidget()
{
    centerDevicePanel(this);
}

// ---------------------------------------------------------------- printer popup

void JxK7PrintView::openPrinterPopup()
{
    disconnect(m_searchTimer, &QTimer::timeout, this, nullptr);
    m_searchTimer->stop();

    auto* popup = new FoundPrinterView(this);
    m_popup = popup;
    connect(popup, &FoundPrinterView::sig_closeWindow, this, [this, popup] {
        if (m_popup != popup)
            return;
        const bool placeholder = m_printerCombo->currentText() == tr("cut_SelectPrinter");
        styleCombo(QString::fromLatin1(placeholder ? kPlaceholderColour : kChosenColour), "combobox_open.png");
        popup->deleteLater();
    });
    connect(popup, &FoundPrinterView::sig_selectOneItem, this,
            [this, popup](const QString& shown, const QString& full) {
                if (m_popup != popup)
                    return;
                styleCombo(QString::fromLatin1(kChosenColour), "combobox_open.png");
                m_printerCombo->clear();
                m_printerCombo->addItem(shown);
                m_printerCombo->setCurrentIndex(0);
                m_printerCombo->setRealName(full);
                m_printerName = full;
                m_printButton->setEnabled(true);
                m_printButton->setFocus();
                popup->deleteLater();
            });
    connect(popup, &FoundPrinterView::sig_research, this, [this, popup] {
        if (m_popup != popup)
            return;
        popup->setWaitSearching();
        m_printerCombo->setEnabled(false);
        connect(m_searchTimer, &QTimer::timeout, this, [this, popup] {
            if (m_popup != popup)
                return;
            popup->setPrinterList(printerBackend().printerNames(), QString());
            m_printerCombo->setEnabled(true);
        });
        m_searchTimer->start(kSearchDelayMs);
    });
    popup->setWaitSearching();

    const QString colour = m_printerCombo->currentText() == tr("cut_SelectPrinter")
                               ? QString::fromLatin1(kPlaceholderColour)
                               : QString::fromLatin1(kChosenColour);
    styleCombo(colour, "combobox_close.png");
    m_printerCombo->setEnabled(false);
    connect(m_searchTimer, &QTimer::timeout, this, &JxK7PrintView::listPrinters);
    popup->show();
    popup->activateWindow();
    m_searchTimer->start(kSearchDelayMs);
    popup->move(m_printerCombo->mapToGlobal(QPoint(0, 0)) + QPoint(-18, m_printerCombo->height() - 18));
}

void JxK7PrintView::listPrinters()
{
    FoundPrinterView* popup = m_popup;
    if (!popup)
        return;
    const bool placeholder = m_printerCombo->currentText() == tr("cut_SelectPrinter");
    styleCombo(QString::fromLatin1(placeholder ? kPlaceholderColour : kChosenColour), "combobox_close.png");
    const QStringList names = printerBackend().printerNames();
    if (names.isEmpty()) {
        m_printerCombo->addItem(tr("cut_SelectPrinter"));
        m_printerCombo->setCurrentIndex(m_printerCombo->count() - 1);
        m_printerCombo->setRealName(QString());
        popup->setPrinterList({}, QString());
    } else {
        popup->setPrinterList(names, m_printerCombo->getRealName());
    }
    m_printerCombo->setEnabled(true);
}

// ---------------------------------------------------------------- job

void JxK7PrintView::startPrinting()
{
    if (!m_printButton->isEnabled())
        return;
    m_btnTips->setEnabled(false);
    m_btnClose->setEnabled(false);
    m_printButton->setDoingAction();
    m_printButton->setEnabled(false);
    m_printButton->setFixedSize(128, 36);
    m_printButton->setText(tr("cut_Printing"));
    m_copiesInput->setEnabled(false);
    m_printerCombo->setEnabled(false);
    startPrintAsync(m_printerName, m_copies);
}

void JxK7PrintView::startPrintAsync(const QString& printerName, int copies)
{
    QPrinter printer(QPrinter::ScreenResolution);
    configurePrinter(printer, printerName, m_pageSize, copies);
    PrintJob job;
    // The printer object forgets a name it does not know; the job keeps the
    // chosen one so that the worker's own printer reports the failure.
    job.printerName = printer.printerName().isEmpty() ? printerName : printer.printerName();
    job.copies = printer.copyCount();
    job.pageSize = m_pageSize.isValid() ? printer.pageLayout().pageSize() : QPageSize();
    job.image = m_previewPixmap.toImage();
    const std::function<bool(const PrintJob&)> print = printerBackend().print;
    QPointer<JxK7PrintView> guard(this);
    QtConcurrent::run(QThreadPool::globalInstance(), [print, job, guard] {
        const bool ok = print && print(job);
        if (!ok)
            qCWarning(lcDorvik) << "print: the printer" << job.printerName << "could not be opened";
        QMetaObject::invokeMethod(
            qApp,
            [guard, ok] {
                if (guard)
                    guard->onPrintFinished(ok);
            },
            Qt::QueuedConnection);
    });
}

void JxK7PrintView::onPrintFinished(bool success)
{
    m_btnClose->setEnabled(true);
    if (!success) {
        on_btnReprint_clicked();
        return;
    }
    m_stack->setCurrentIndex(PagePrintEnd);
}

// ---------------------------------------------------------------- buttons and keys

void JxK7PrintView::on_btnClose_clicked()
{
    emit sig_closeWindow();
    close();
}

void JxK7PrintView::on_btnReprint_clicked()
{
    m_btnTips->setEnabled(true);
    m_printButton->setEnabled(true);
    m_printButton->resetUI();
    m_printButton->setFixedSize(128, 36);
    m_printButton->setText(tr("cut_Print"));
    m_copiesInput->setEnabled(true);
    m_printerCombo->setEnabled(true);
    m_stack->setCurrentIndex(PagePrintStart);
}

void JxK7PrintView::on_btnFinished_clicked()
{
    emit sig_finishPrint();
    close();
}

void JxK7PrintView::on_btnConnectPrinterTips_clicked()
{
    auto* tips = new ConnectPrinterTipsView(window());
    tips->show();
    tips->activateWindow();
    tips->move(m_btnTips->mapToGlobal(QPoint(0, m_btnTips->height())) + QPoint(-107, 5));
}

void JxK7PrintView::keyPressEvent(QKeyEvent* event)
{
    const bool startPage = m_stack->currentIndex() == PagePrintStart;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (startPage) {
            if (m_printButton->isEnabled())
                startPrinting();
        } else {
            on_btnFinished_clicked();
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        if (startPage)
            on_btnClose_clicked();
        else
            on_btnFinished_clicked();
        event->accept();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void JxK7PrintView::showEvent(QShowEvent* event)
{
    const Common* common = Common::Instance();
    QString check = tr("cut_PrintCheck");
    QString checkText;
    // The K7 and K8 print registration marks, the K9 an alignment frame:
    // the heading names what its text describes.
    QString startHeading = tr("cut_TagAdded");
    QString startText = tr("cut_TagAddedDesc");
    if (common->currentMachineIsK7()) {
        checkText = tr("cut_PrintCheckDescK7");
    } else if (common->currentMachineIsK8()) {
        checkText = tr("cut_PrintCheckDescK8");
    } else {
        check = tr("cut_printedDesc3");
        checkText = m_hasCenterCutLine ? tr("cut_printedDesc1") : tr("cut_printedDesc2");
        startHeading = tr("cut_AlignFrameAdded");
        startText = m_hasCenterCutLine ? tr("cut_printedTips") : tr("cut_printedTips1");
    }
    label("labelPrintCheck")->setText(check);
    label("label_7")->setText(checkText);
    label("label_2")->setText(startHeading);
    label("labelDesc")->setText(startText);
    QWidget::showEvent(event);
}
