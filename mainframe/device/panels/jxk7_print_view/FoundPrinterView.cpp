#include "FoundPrinterView.h"

#include "DevicePanel.h"
#include "JxFlowLayout.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRowWidth = 240;
constexpr int kRowHeight = 32;
constexpr int kPopupWidth = 300;
constexpr int kVisibleRows = 5;
// The pages' frame stands this far inside the window at its top, left and
// right (the rest is transparent): the print view places the window as far
// left of and above the printer field's bottom-left corner, so the frame
// hangs right below the field with its left edge on the field's.
constexpr int kFrameInset = 18;

const char* const kPageFrame = "background: white; border: 1.43px solid #EAEAEA; border-radius: 6px;";

// The frame's look on the page alone: a sheet without a selector would
// frame every label and row inside it too.
void setPageFrame(QWidget* page, const char* name)
{
    page->setObjectName(QString::fromLatin1(name));
    page->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(QString::fromLatin1(name), QString::fromLatin1(kPageFrame)));
}

}  // namespace

// ---------------------------------------------------------------- row

PrinterListItemView::PrinterListItemView(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_nameLabel = new QLabel(QStringLiteral("None"), this);
    m_nameLabel->setObjectName(QStringLiteral("labPrinterName"));
    m_nameLabel->setFixedSize(200, 26);
    m_nameLabel->setStyleSheet(
        QStringLiteral("font-weight: bold; font-size: 13px; color: #3D3D3D; background: transparent;"));
    row->addWidget(m_nameLabel, 0, Qt::AlignVCenter);
    row->addStretch();
    m_checkLabel = new QLabel(this);
    m_checkLabel->setObjectName(QStringLiteral("labChecked"));
    m_checkLabel->setFixedSize(16, 16);
    m_checkLabel->setStyleSheet(QStringLiteral("background: transparent;"));
    m_checkLabel->setPixmap(QPixmap(QStringLiteral(":/images/connectpage/connect_success.png")));
    m_checkLabel->setScaledContents(true);
    row->addWidget(m_checkLabel, 0, Qt::AlignVCenter);
    row->addSpacing(8);
    m_checkLabel->hide();
}

void PrinterListItemView::setPrinterName(const QString& name)
{
    m_printerName = name;
    m_nameLabel->setWordWrap(false);
    m_nameLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = m_nameLabel->font();
    font.setPixelSize(13);
    font.setBold(true);
    const QString elided = QFontMetrics(font).elidedText(name, Qt::ElideRight, m_nameLabel->width() - 10);
    m_nameLabel->setText(elided);
    m_nameLabel->setToolTip(elided == name ? QString() : name);
}

void PrinterListItemView::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    m_checkLabel->setVisible(checked);
}

QString PrinterListItemView::getSelectPrinterName() const
{
    return m_nameLabel->text();
}

// ---------------------------------------------------------------- popup

FoundPrinterView::FoundPrinterView(QWidget* parent) : QWidget(parent)
{
    // A window of its own: the window list names it by what it offers.
    setWindowTitle(tr("cut_ConnectPrinter"));
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kFrameInset, kFrameInset, kFrameInset, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stkMain"));
    outer->addWidget(m_stack);

    auto* notFound = new QWidget;
    setPageFrame(notFound, "pageNotFound");
    auto* nf = new QVBoxLayout(notFound);
    nf->setContentsMargins(8 + 4, 20, 4, 20);
    nf->setSpacing(0);
    auto* title = new QLabel(tr("cut_NotFoundPrinterTitle"), notFound);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px; color: #19191A; border: none;"));
    nf->addWidget(title);
    nf->addSpacing(4);
    auto* desc = new QLabel(tr("cut_NotFoundPrinterDesc"), notFound);
    desc->setWordWrap(true);
    desc->setMinimumHeight(20);
    desc->setStyleSheet(QStringLiteral("font-size: 13px; color: #4E5052; border: none;"));
    nf->addWidget(desc);
    nf->addSpacing(16);
    // The button between two 40 px gaps, which give way to a longer text.
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->addSpacerItem(new QSpacerItem(40, 0, QSizePolicy::Preferred));
    m_btnResearch = new QPushButton(tr("cut_searchAgain"), notFound);
    m_btnResearch->setObjectName(QStringLiteral("btnResearch"));
    m_btnResearch->setMinimumSize(100, 32);
    m_btnResearch->setFixedHeight(32);
    m_btnResearch->setCursor(Qt::PointingHandCursor);
    m_btnResearch->setStyleSheet(QStringLiteral(
        "QPushButton { background: #30CCD8; color: white; font-size: 16px; border-radius: 16px; padding: 0 20px; "
        "border: none; } QPushButton:hover { background: rgba(48, 204, 216, 204); } "
        "QPushButton:pressed { background: rgba(48, 204, 216, 128); }"));
    // Never narrower than its text, however little room the gaps leave.
    m_btnResearch->ensurePolished();
    m_btnResearch->setMinimumWidth(qMax(100, m_btnResearch->sizeHint().width()));
    connect(m_btnResearch, &QPushButton::clicked, this, &FoundPrinterView::on_btnResearch_clicked);
    buttonRow->addWidget(m_btnResearch);
    buttonRow->addSpacerItem(new QSpacerItem(40, 0, QSizePolicy::Preferred));
    nf->addLayout(buttonRow);
    m_stack->addWidget(notFound);

    auto* listPage = new QWidget;
    setPageFrame(listPage, "pagePrinterList");
    auto* lp = new QVBoxLayout(listPage);
    lp->setContentsMargins(4, 4, 4, 4);
    m_list = new QListWidget(listPage);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setStyleSheet(QStringLiteral(
        "QListWidget { background: white; border: none; outline: none; } "
        "QListWidget::item { border-radius: 5px; padding-left: 5px; } "
        "QListWidget::item:hover { background: #F3F3F3; } QListWidget::item:selected { background: #E1E1E1; }"));
    lp->addWidget(m_list);
    m_stack->addWidget(listPage);

    auto* searching = new QWidget;
    setPageFrame(searching, "pageSearching");
    auto* sp = new QVBoxLayout(searching);
    sp->setContentsMargins(8, 0, 0, 0);
    sp->addStretch();
    auto* searchingText = new QLabel(tr("cut_connectprinter_searching"), searching);
    searchingText->setAlignment(Qt::AlignCenter);
    searchingText->setStyleSheet(QStringLiteral("font-size: 13px; color: #4E5052; border: none;"));
    sp->addWidget(searchingText);
    sp->addStretch();
    m_stack->addWidget(searching);
    m_stack->setCurrentIndex(PageSearching);

    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (auto* row = qobject_cast<PrinterListItemView*>(m_list->itemWidget(item)))
            emit sig_selectOneItem(row->getSelectPrinterName(), row->getPrinterName());
    });
}

QWidget* FoundPrinterView::frame() const
{
    return m_stack;
}

int FoundPrinterView::currentPage() const
{
    return m_stack->currentIndex();
}

void FoundPrinterView::setWaitSearching()
{
    m_stack->setCurrentIndex(PageSearching);
    setFixedSize(kPopupWidth, 90);
}

void FoundPrinterView::setPrinterList(const QStringList& names, const QString& currentName)
{
    m_list->clear();
    if (names.isEmpty()) {
        // A language whose texts take more lines than the designed height
        // holds gets the height they need.
        QWidget* page = m_stack->widget(PageNotFound);
        page->ensurePolished();
        const int needed = page->layout()->totalHeightForWidth(kPopupWidth - 2 * kFrameInset) + kFrameInset;
        setFixedSize(kPopupWidth, qMax(deviceInterfaceIsChinese() ? 153 : 171, needed));
        m_stack->setCurrentIndex(PageNotFound);
        return;
    }
    for (const QString& name : names)
        addPrinterItem(name, name == currentName);
    setFixedSize(kPopupWidth, qMin(int(names.size()), kVisibleRows) * kRowHeight + 48);
    m_stack->setCurrentIndex(PagePrinterList);
}

void FoundPrinterView::addPrinterItem(const QString& name, bool checked)
{
    auto* item = new QListWidgetItem;
    auto* row = new PrinterListItemView(nullptr);
    row->setPrinterName(name);
    row->setFixedSize(kRowWidth, kRowHeight);
    item->setSizeHint(QSize(kRowWidth, kRowHeight));
    m_list->addItem(item);
    m_list->setItemWidget(item, row);
    row->setChecked(checked);
}

void FoundPrinterView::on_btnResearch_clicked()
{
    emit sig_research();
}

bool FoundPrinterView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        emit sig_closeWindow();
    return QWidget::event(event);
}

// ---------------------------------------------------------------- tips

ConnectPrinterTipsView::ConnectPrinterTipsView(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("cut_howtoconnect_title"));
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    initUi();
}

void ConnectPrinterTipsView::initUi()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* container = new QWidget(this);
    container->setObjectName(QStringLiteral("tipsContainer"));
    container->setFixedSize(532, 360);
    container->setAttribute(Qt::WA_StyledBackground);
    container->setStyleSheet(QStringLiteral("#tipsContainer { border-radius: 8px; background: rgba(0, 0, 0, 0.9); }"));
    outer->addWidget(container);
    auto* column = new QVBoxLayout(container);
    column->setContentsMargins(16, 16, 0, 16);
    column->setSpacing(0);

    m_titleLabel = new QLabel(tr("cut_howtoconnect_title"), container);
    m_titleLabel->setFixedHeight(20);
    m_titleLabel->setStyleSheet(
        QStringLiteral("font-size: 14px; font-weight: 500; line-height: 20px; color: white; background: transparent;"));
    column->addWidget(m_titleLabel);
    column->addSpacing(16);

    auto* scroll = new QScrollArea(container);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; } "
        "QScrollBar:vertical { width: 8px; background: rgba(0, 0, 0, 0.9); } "
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 0.4); border-radius: 4px; min-height: 40px; } "
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("tipsContent"));
    content->setStyleSheet(QStringLiteral("#tipsContent { background: rgba(0, 0, 0, 0.9); }"));
    auto* flow = new Jxen::JxFlowLayout(content, 0, 20, 16);
    flow->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_flowLayout = flow;
    flow->addWidget(createStepCard(tr("cut_howtoconnect_guide1"),
                                   QStringLiteral(":/images/Make_icon/3d_print/connect_to_printer.png")));
    flow->addWidget(createStepCard(tr("cut_howtoconnect_guide2"),
                                   QStringLiteral(":/images/Make_icon/3d_print/connect_to_same_wifi.png")));
    flow->addWidget(createStepCard(tr("cut_howtoconnect_guide3"),
                                   QStringLiteral(":/images/Make_icon/3d_print/connect_by_usb.png")));
    scroll->setWidget(content);
    column->addWidget(scroll);
}

QWidget* ConnectPrinterTipsView::createStepCard(const QString& caption, const QString& imagePath)
{
    auto* card = new QFrame;
    card->setStyleSheet(QStringLiteral("background: transparent;"));
    card->setFixedWidth(240);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* picture = new QLabel(card);
    picture->setFixedSize(150, 150);
    const QPixmap pixmap(imagePath);
    if (!pixmap.isNull())
        picture->setPixmap(pixmap.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* text = new QLabel(caption, card);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: normal; color: #DEE0E0;"));
    column->addWidget(text, 0, Qt::AlignHCenter | Qt::AlignTop);
    return card;
}

bool ConnectPrinterTipsView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return QWidget::event(event);
}
