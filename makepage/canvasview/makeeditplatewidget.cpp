#include "makeeditplatewidget.h"

#include "canvasresources.h"
#include "canvasview.h"
#include "JxPixelFont.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

using Jxen::pixelFont;

MakeEditPlateWidget::MakeEditPlateWidget(QWidget* parent) : QFrame(parent)
{
    ensureCanvasViewResources();
    setObjectName(QStringLiteral("MAKE_HIDE_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);
    initWin();
}

void MakeEditPlateWidget::initWin()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(20);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("cut_EditMat"), this);
    title->setFont(pixelFont(20, 75));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_closeButton = new QPushButton(this);
    m_closeButton->setFixedSize(30, 30);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/Make_icon/close_tip.png")));
    m_closeButton->setIconSize(QSize(30, 30));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    titleRow->addWidget(title);
    titleRow->addStretch();
    titleRow->addWidget(m_closeButton);

    auto* subtitle = new QLabel(tr("cut_EditMaterial"), this);
    subtitle->setFont(pixelFont(16, 50));
    subtitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* canvasBlock = new QVBoxLayout;
    canvasBlock->setContentsMargins(0, 0, 0, 0);
    canvasBlock->setSpacing(0);
    auto* canvasRow = new QHBoxLayout;
    canvasRow->setContentsMargins(0, 0, 0, 0);
    m_canvasView = new CanvasView(this, PlateStyle_None);
    m_canvasView->setAutoSize(true);
    m_canvasView->setStyleSheet(QStringLiteral("background-color: #F3F3F3;border: none;"));
    m_canvasView->setMoveEable(false);
    m_vScrollBar = new QScrollBar(Qt::Vertical, this);
    m_hScrollBar = new QScrollBar(Qt::Horizontal, this);
    canvasRow->addWidget(m_canvasView);
    canvasRow->addWidget(m_vScrollBar);
    canvasBlock->addLayout(canvasRow);
    canvasBlock->addWidget(m_hScrollBar);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->setSpacing(16);
    m_scaleFrame = new QFrame(this);
    m_scaleFrame->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    m_scaleFrame->setFixedSize(141, 40);
    m_scaleFrame->setCursor(Qt::PointingHandCursor);
    m_scaleFrame->installEventFilter(this);
    auto* scaleLayout = new QHBoxLayout(m_scaleFrame);
    scaleLayout->setSpacing(0);
    scaleLayout->setContentsMargins(20, 0, 20, 0);
    m_zoomOutButton = new QPushButton(m_scaleFrame);
    m_zoomOutButton->setObjectName(QStringLiteral("UPLOAD_OUT_PB"));
    m_zoomOutButton->setFixedSize(20, 20);
    m_zoomOutButton->setIconSize(QSize(20, 20));
    m_scaleButton = new QPushButton(m_scaleFrame);
    m_scaleButton->setObjectName(QStringLiteral("SCALE_PB"));
    m_scaleButton->setFont(pixelFont(16, 50));
    m_scaleButton->setText(QStringLiteral("100%"));
    m_scaleButton->setProperty("scale", 100);
    m_zoomInButton = new QPushButton(m_scaleFrame);
    m_zoomInButton->setObjectName(QStringLiteral("UPLOAD_IN_PB"));
    m_zoomInButton->setFixedSize(20, 20);
    m_zoomInButton->setIconSize(QSize(20, 20));
    scaleLayout->addWidget(m_zoomOutButton);
    scaleLayout->addWidget(m_scaleButton);
    scaleLayout->addWidget(m_zoomInButton);

    m_cancelButton = new QPushButton(tr("cut_Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("SECOND_BTN"));
    m_cancelButton->setFixedSize(112, 40);
    m_cancelButton->setCursor(Qt::PointingHandCursor);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    m_saveButton = new QPushButton(tr("cut_Save"), this);
    m_saveButton->setObjectName(QStringLiteral("FIRST_BTN"));
    m_saveButton->setFixedSize(112, 40);
    connect(m_saveButton, &QPushButton::clicked, this, &MakeEditPlateWidget::slot_okPbClicked);
    bottomRow->addWidget(m_scaleFrame);
    bottomRow->addStretch();
    bottomRow->addWidget(m_cancelButton);
    bottomRow->addWidget(m_saveButton);

    outer->addLayout(titleRow, 0);
    outer->addWidget(subtitle, 0);
    outer->addLayout(canvasBlock, 1);
    outer->addLayout(bottomRow, 0);

    connectBars();
    connect(m_canvasView, &CanvasView::sig_canvasScale, this, &MakeEditPlateWidget::onCanvasScale);
    connect(m_canvasView, &CanvasView::sig_scrollBarMaxValueChange, this, &MakeEditPlateWidget::onScrollMax);
    connect(m_canvasView, &CanvasView::sig_vBarValueChange, this, &MakeEditPlateWidget::onWheelScroll);
    connect(m_zoomOutButton, &QPushButton::clicked, this, [this] { zoomStep(false); });
    connect(m_zoomInButton, &QPushButton::clicked, this, [this] { zoomStep(true); });
}

void MakeEditPlateWidget::connectBars()
{
    connect(m_vScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasVBarValueChanged,
            Qt::UniqueConnection);
    connect(m_hScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasHBarValueChanged,
            Qt::UniqueConnection);
}

void MakeEditPlateWidget::disconnectBars()
{
    disconnect(m_vScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasVBarValueChanged);
    disconnect(m_hScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasHBarValueChanged);
}

void MakeEditPlateWidget::setCutPadAfterPrinting(bool on)
{
    if (m_canvasView)
        m_canvasView->setCutPadAfterPrinting(on);
}

void MakeEditPlateWidget::setCanvasData(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper,
                                        const STRUCT_ADAPTER_SIZES_DATA&, float width, float height,
                                        QMap<int, ELEMENT_INFO> elements)
{
    if (!m_canvasView)
        return;
    m_canvasView->setPlateData(plate);
    if (m_canvasView->getCutPadAfterPrinting())
        m_canvasView->setMaterData(paper, false);
    else
        m_canvasView->setPlateSize(width, height);
    for (ELEMENT_INFO& e : elements)
        e.isSelected = false;
    m_canvasView->updateELementInfoData(elements);
}

void MakeEditPlateWidget::setTipContent(int number, int)
{
    m_tipContent = number;
}

void MakeEditPlateWidget::slot_okPbClicked()
{
    if (!m_canvasView)
        return;
    m_scale = m_canvasView->getScale();
    emit sig_elementData(m_tipContent, m_canvasView->getElementInfoMap());
}

void MakeEditPlateWidget::showScale(int scale)
{
    if (!m_scaleButton)
        return;
    m_scaleButton->setProperty("scale", scale);
    m_scaleButton->setText(QStringLiteral("%1%").arg(scale));
}

void MakeEditPlateWidget::zoomStep(bool in)
{
    if (!m_scaleButton || !m_zoomInButton || !m_zoomOutButton)
        return;
    int s = m_scaleButton->property("scale").toInt();
    if (in) {
        if (s == 600)
            return;
        if (s < 590) {
            s += 10;
        } else {
            s = 600;
            m_zoomInButton->setEnabled(false);
        }
        m_zoomOutButton->setEnabled(true);
    } else {
        if (s == 30)
            return;
        if (s > 40) {
            s -= 10;
        } else {
            s = 30;
            m_zoomOutButton->setEnabled(false);
        }
        m_zoomInButton->setEnabled(true);
    }
    if (m_canvasView) {
        m_canvasView->setScale(s);
        m_screenMat = m_canvasView->getScreenMat();
    }
    showScale(s);
}

void MakeEditPlateWidget::onCanvasScale(int scale)
{
    m_scale = scale;
    if (m_canvasView)
        m_screenMat = m_canvasView->getScreenMat();
    showScale(scale);
    if (m_zoomOutButton)
        m_zoomOutButton->setEnabled(scale != 30);
    if (m_zoomInButton)
        m_zoomInButton->setEnabled(scale != 600);
}

void MakeEditPlateWidget::onScrollMax(int hMax, int vMax)
{
    if (!m_hScrollBar || !m_vScrollBar || !m_canvasView)
        return;
    disconnectBars();
    m_hScrollBar->setRange(0, hMax);
    m_hScrollBar->setVisible(hMax != 0);
    m_vScrollBar->setRange(0, vMax);
    m_vScrollBar->setVisible(vMax != 0);
    const QRectF r = m_canvasView->getScrollRect();
    m_vScrollBar->setValue(int(-r.y()));
    m_hScrollBar->setValue(int(-r.x()));
    m_vBarValue = m_vScrollBar->value();
    m_hBarValue = m_hScrollBar->value();
    connectBars();
}

void MakeEditPlateWidget::onWheelScroll(int delta)
{
    if (!m_vScrollBar || !m_canvasView)
        return;
    disconnect(m_vScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasVBarValueChanged);
    const int v = m_vScrollBar->value();
    m_vBarValue = v;
    const bool atEnd = (delta > 0 && v == m_vScrollBar->maximum()) || (delta < 0 && v == m_vScrollBar->minimum());
    if (!atEnd && !m_vScrollBar->isHidden()) {
        const int clamped = qBound(m_vScrollBar->minimum(), v + delta, m_vScrollBar->maximum());
        m_canvasView->moveCanvas(0, clamped - v);
        m_vScrollBar->setValue(clamped);
        m_vBarValue = clamped;
    }
    connect(m_vScrollBar, &QScrollBar::valueChanged, this, &MakeEditPlateWidget::slot_canvasVBarValueChanged,
            Qt::UniqueConnection);
}

void MakeEditPlateWidget::slot_canvasVBarValueChanged(int value)
{
    if (m_canvasView)
        m_canvasView->moveCanvas(0, value - m_vBarValue);
    m_vBarValue = value;
}

void MakeEditPlateWidget::slot_canvasHBarValueChanged(int value)
{
    if (m_canvasView)
        m_canvasView->moveCanvas(value - m_hBarValue, 0);
    m_hBarValue = value;
}

bool MakeEditPlateWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scaleFrame && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        const bool hover = event->type() == QEvent::Enter;
        for (QWidget* child : m_scaleFrame->findChildren<QWidget*>()) {
            child->setProperty("hover", hover);
            child->style()->unpolish(child);
            child->style()->polish(child);
            child->update();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void MakeEditPlateWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QFrame::keyPressEvent(event);
}

void MakeEditPlateWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

void MakeEditPlateWidget::showEvent(QShowEvent* event)
{
    showScale(m_scale);
    if (m_zoomOutButton)
        m_zoomOutButton->setEnabled(m_scale != 30);
    if (m_zoomInButton)
        m_zoomInButton->setEnabled(m_scale != 600);
    QFrame::showEvent(event);
}
