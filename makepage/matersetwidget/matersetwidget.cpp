// The card itself: widgets, states, hover, height, mirror hint and painting.

#include "matersetwidget.h"
#include "NumberText.h"
#include "NumberValidator.h"

#include "JxPushButton.h"
#include "Common.h"
#include "makemirrortipframe.h"
#include "matersetresources.h"
#include "multilinelabel.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>

const QString MaterSetWidget::kMimeType = QStringLiteral("application/mater-set-item");

namespace {
const QString kCardName = QStringLiteral("MATER_SET_WIDGET");
const QString kHoverName = QStringLiteral("MATER_SET_HOVER_WIDGET");
const QString kDarkLabel = QStringLiteral("MAKE_MATERSET_UNCHECKED_LABEL");
const QString kGreyLabel = QStringLiteral("MAKE_MATERSET_LABEL");

// The height of a widget as the card's height rule counts it.
int heightOf(const QWidget* w)
{
    if (!w || w->isHidden())
        return 0;
    return w->height() > 0 ? w->height() : w->sizeHint().height();
}

// Rows of the body joined with a gap of 8.
int join(int acc, int x)
{
    if (x == 0)
        return acc;
    if (acc == 0)
        return x;
    return acc + 8 + x;
}

// A combo box whose chosen text starts where its line is read from. The
// program's style sheet draws a combo box's text at the left whatever the
// direction; in a right-to-left card the text stands at the right instead,
// as far in from it as the style sheet's padding puts it in from the left.
class ReadingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!isRightToLeft()) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QString text = option.currentText;
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        constexpr int kPadding = 8;
        const QRect field = style()
                                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
                                .adjusted(0, 0, -kPadding, 0);
        style()->drawItemText(&painter, field, Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, option.palette,
                              isEnabled(), text, QPalette::Text);
    }
};

QComboBox* makeCombo(QWidget* parent, QObject* filter)
{
    auto* combo = new ReadingComboBox(parent);
    combo->setMinimumHeight(36);
    combo->setView(new QListView(combo));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        style->setParent(combo);
        combo->setStyle(style);
    }
    combo->installEventFilter(filter);
    return combo;
}
}  // namespace

MaterSetWidget::MaterSetWidget(QWidget* parent) : QPushButton(parent), m_mimeType(kMimeType)
{
    ensureMaterSetResources();
    registerElementInfoMetaTypes();
    setFixedWidth(280);
    setObjectName(kCardName);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setCheckable(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
    // The card's rows read in the direction of the program's language, as
    // the panel around it does: in Arabic a caption stands at the right and
    // its value at the left.
    setLayoutDirection(QLocale().textDirection());

    m_pFinishedOverlay = new QPushButton(this);
    m_pFinishedOverlay->setStyleSheet(
        QStringLiteral("background: rgba(0, 0, 0, 0.4);border-radius: 12px;border:none;"));
    m_pFinishedOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pFinishedOverlay->setIcon(QIcon(QStringLiteral(":/images/Make_icon/cut.png")));
    m_pFinishedOverlay->setIconSize(QSize(80, 81));
    m_pFinishedOverlay->setGeometry(0, 0, m_pFinishedOverlay->width(), m_pFinishedOverlay->height());
    m_pFinishedOverlay->hide();
    m_pFinishedOverlay->raise();

    connect(this, &QPushButton::toggled, this, &MaterSetWidget::onToggled);
    connect(this, &QPushButton::clicked, this, &MaterSetWidget::onClicked);
    connect(qApp, &QApplication::focusChanged, this, &MaterSetWidget::onFocusChanged);
}

MaterSetWidget::~MaterSetWidget()
{
    if (m_pMirrorTip) {
        m_pMirrorTip->close();
        m_pMirrorTip->deleteLater();
    }
    if (m_pFinishedOverlay)
        m_pFinishedOverlay->deleteLater();
}

// A caption of at most two lines on the left and the chosen value on the
// right (word-wrapped, at least 30 high).
QHBoxLayout* MaterSetWidget::choiceRow(const QString& caption, const QFont& font, MultiLineLabel** captionLabel,
                                       QLabel** valueLabel)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    *captionLabel = new MultiLineLabel(caption, this);
    (*captionLabel)->setObjectName(kGreyLabel);
    (*captionLabel)->setFont(font);
    (*captionLabel)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    *valueLabel = new QLabel(this);
    (*valueLabel)->setObjectName(kGreyLabel);
    (*valueLabel)->setFont(font);
    (*valueLabel)->setMinimumHeight(30);
    (*valueLabel)->setWordWrap(true);
    (*valueLabel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(*captionLabel);
    row->addWidget(*valueLabel);
    return row;
}

void MaterSetWidget::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    QFont font;
    font.setPixelSize(16);
    font.setWeight(75);

    auto* header = new QHBoxLayout;
    // Room after the title's row, at the end its line reads towards.
    if (isRightToLeft())
        header->setContentsMargins(16, 0, 0, 0);
    else
        header->setContentsMargins(0, 0, 16, 0);
    m_pTitleLabel = new QLabel(tr("cut_mat_stepnumber"), this);
    m_pTitleLabel->setObjectName(kGreyLabel);
    m_pTitleLabel->setFont(font);
    m_pEditButton = new QPushButton(tr("cut_Edit"), this);
    m_pEditButton->setObjectName(QStringLiteral("MAKE_EDIT_PB"));
    m_pEditButton->setFont(font);
    m_pEditButton->setCursor(Qt::PointingHandCursor);
    m_pEditButton->hide();
    connect(m_pEditButton, &QPushButton::clicked, this, &MaterSetWidget::sig_edit);
    m_pCutIconLabel = new QLabel(this);
    m_pCutIconLabel->setFixedSize(24, 24);
    m_pCutIconLabel->setPixmap(QPixmap(QStringLiteral(":/images/Make_icon/cut.png"))
                                   .scaled(m_pCutIconLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_pCutIconLabel->hide();
    header->addWidget(m_pTitleLabel);
    header->addWidget(m_pEditButton);
    header->addWidget(m_pCutIconLabel);
    layout->addLayout(header);

    font.setPixelSize(14);
    font.setWeight(50);
    m_pPreviewLabel = new QLabel(this);
    m_pPreviewLabel->setFixedSize(160, 170);
    m_pPreviewLabel->setStyleSheet(QStringLiteral("border: 0px solid #FF0000;"));
    m_pPreviewLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pPreviewLabel, 0, Qt::AlignHCenter);

    auto* operation = new QHBoxLayout;
    operation->setContentsMargins(0, 0, 0, 0);
    operation->setSpacing(0);
    m_pOperationCaptionLabel = new QLabel(tr("cut_OperationType"), this);
    m_pOperationCaptionLabel->setObjectName(kGreyLabel);
    m_pOperationCaptionLabel->setFont(font);
    m_pOperationCaptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pOperationValueLabel = new MultiLineLabel(this);
    m_pOperationValueLabel->setObjectName(kGreyLabel);
    m_pOperationValueLabel->setFont(font);
    m_pOperationValueLabel->setFixedWidth(width() - m_pOperationCaptionLabel->width() - 60);
    m_pOperationValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    operation->addWidget(m_pOperationCaptionLabel);
    operation->addStretch();
    operation->addWidget(m_pOperationValueLabel);
    layout->addLayout(operation);

    layout->addLayout(choiceRow(tr("cut_LoadType"), font, &m_pLoadCaptionLabel, &m_pPlateTypeLabel));
    m_pPlateTypeLabel->hide();

    m_pPlateTypeCombo = makeCombo(this, this);
    m_pPlateTypeCombo->setFont(font);
    m_pPlateTypeCombo->setFocusPolicy(Qt::NoFocus);
    connectPlateTypeCombo(true);
    layout->addWidget(m_pPlateTypeCombo);

    layout->addLayout(choiceRow(tr("cut_MatSize2"), font, &m_pSizeCaptionLabel, &m_pPlateSizeLabel));

    m_pSizeStack = new QStackedWidget(this);
    m_pSizeStack->setContentsMargins(0, 0, 0, 0);
    m_pPlateSizeCombo = makeCombo(m_pSizeStack, this);
    m_pPlateSizeCombo->setFont(font);
    connectPlateSizeCombo(true);
    m_pSizeStack->addWidget(m_pPlateSizeCombo);
    auto* lengthRow = new QFrame(m_pSizeStack);
    auto* lengthLayout = new QHBoxLayout(lengthRow);
    lengthLayout->setContentsMargins(0, 0, 0, 0);
    m_pLengthWidthLabel = new QLabel(lengthRow);
    m_pLengthWidthLabel->setFont(font);
    auto* times = new QLabel(QStringLiteral("x"), lengthRow);
    times->setFont(font);
    m_pLengthEdit = new QLineEdit(lengthRow);
    m_pLengthEdit->setFont(font);
    m_pLengthEdit->setFixedHeight(30);
    m_pLengthEdit->setStyleSheet(QStringLiteral("border: 1px solid #EAEAEA;border-radius: 4px;background: #FFFFFF;"));
    m_pLengthEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pLengthValidator = new NumberValidator(m_pLengthEdit);
    m_pLengthValidator->setRange(kNoMatMinLength, m_plateData.height);
    m_pLengthValidator->setDecimals(3);
    connect(m_pLengthEdit, &QLineEdit::editingFinished, this, &MaterSetWidget::onLengthEditingFinished);
    m_pLengthUnitLabel = new QLabel(unitWord(), lengthRow);
    m_pLengthUnitLabel->setFont(font);
    lengthLayout->addWidget(m_pLengthWidthLabel);
    lengthLayout->addWidget(times);
    lengthLayout->addWidget(m_pLengthEdit);
    lengthLayout->addWidget(m_pLengthUnitLabel);
    m_pSizeStack->addWidget(lengthRow);
    m_pSizeStack->hide();
    layout->addWidget(m_pSizeStack);

    auto* mirror = new QHBoxLayout;
    mirror->setContentsMargins(0, 0, 0, 0);
    mirror->setSpacing(4);
    auto* mirrorCaption = new QLabel(tr("cut_MirrorImage"), this);
    mirrorCaption->setObjectName(kGreyLabel);
    mirrorCaption->setFont(font);
    m_pMirrorTipButton = new JxPushButton(this, BTN_ICON);
    m_pMirrorTipButton->setFixedSize(18, 18);
    m_pMirrorTipButton->setIconSize(QSize(18, 18));
    m_pMirrorTipButton->setStyleSheet(QStringLiteral("QPushButton{background: transparent;border:none;}"));
    m_pMirrorTipButton->setIcon(QIcon(QStringLiteral(":/images/Make_icon/mirror.png")));
    connect(m_pMirrorTipButton, &JxPushButton::clicked, this, &MaterSetWidget::slot_tipClicked);
    connect(m_pMirrorTipButton, &JxPushButton::hover, this, &MaterSetWidget::showMirrorTip);
    connect(m_pMirrorTipButton, &JxPushButton::leave, this, &MaterSetWidget::hideMirrorTip);
    m_pMirrorSwitch = new QPushButton(this);
    m_pMirrorSwitch->setObjectName(QStringLiteral("MAKE_MIRRIR_PB"));
    m_pMirrorSwitch->setIconSize(m_pMirrorSwitch->size());
    m_pMirrorSwitch->setCheckable(true);
    m_pMirrorSwitch->setChecked(false);
    m_pMirrorSwitch->setIcon(QIcon(QStringLiteral(":/images/Make_icon/switch_close.png")));
    m_pMirrorSwitch->installEventFilter(this);
    connect(m_pMirrorSwitch, &QPushButton::clicked, this, &MaterSetWidget::slot_mirror);
    connect(m_pMirrorSwitch, &QPushButton::toggled, this, [this](bool checked) {
        m_pMirrorSwitch->setIcon(QIcon(checked ? QStringLiteral(":/images/Make_icon/switch.png")
                                               : QStringLiteral(":/images/Make_icon/switch_close.png")));
    });
    mirror->addWidget(mirrorCaption);
    mirror->addWidget(m_pMirrorTipButton);
    mirror->addStretch();
    mirror->addWidget(m_pMirrorSwitch);
    layout->addLayout(mirror);
    layout->addStretch();

    firstFillPlateTypeList();
    m_pFinishedOverlay->raise();
}

// ---- the row layouts ---------------------------------------------------------------

void MaterSetWidget::applyPlateTypeRule()
{
    m_pPlateTypeLabel->setText(m_pPlateTypeCombo ? m_pPlateTypeCombo->currentText() : QString());
    const bool chooser = !m_cutPadAfterPrinting || Common::Instance()->currentMachineIsK9();
    if (m_pPlateTypeCombo)
        m_pPlateTypeCombo->setVisible(chooser);
    m_pPlateTypeLabel->setVisible(!chooser);
}

void MaterSetWidget::applyEditingLayout()
{
    if (!m_pPlateTypeLabel)
        return;
    applyPlateTypeRule();
    m_pPlateSizeLabel->hide();
    m_pSizeStack->show();
}

// A selected card: the size summary while making, else the editing rows.
void MaterSetWidget::applySelectedRows()
{
    if (!m_pPlateTypeLabel)
        return;
    if (m_makeState) {
        m_pSizeStack->hide();
        m_pPlateSizeLabel->show();
    } else {
        applyEditingLayout();
    }
}

void MaterSetWidget::applySummaryLayout()
{
    if (!m_pPlateTypeLabel)
        return;
    if (m_pPlateTypeCombo)
        m_pPlateTypeCombo->hide();
    m_pPlateTypeLabel->setText(m_pPlateTypeCombo ? m_pPlateTypeCombo->currentText() : QString());
    m_pPlateTypeLabel->show();
    m_pSizeStack->hide();
    m_pPlateSizeLabel->setText(sizeSummary());
    m_pPlateSizeLabel->show();
}

QString MaterSetWidget::sizeSummary() const
{
    if (m_pSizeStack->currentIndex() == 1)
        return NumberText::shownSize(m_pLengthWidthLabel->text() + QStringLiteral("x") + m_pLengthEdit->text()
                                     + QStringLiteral(" ") + unitWord());
    return m_pPlateSizeCombo->currentText();
}

void MaterSetWidget::restyle(QWidget* widget, const QString& objectName)
{
    if (!widget)
        return;
    if (!objectName.isEmpty())
        widget->setObjectName(objectName);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void MaterSetWidget::setStateLabelsName(const QString& name, bool doRestyle)
{
    for (QWidget* label : {static_cast<QWidget*>(m_pTitleLabel), static_cast<QWidget*>(m_pOperationValueLabel),
                           static_cast<QWidget*>(m_pPlateTypeLabel), static_cast<QWidget*>(m_pPlateSizeLabel)})
        if (label)
            label->setObjectName(name);
    if (doRestyle)
        restyleStateLabels();
}

void MaterSetWidget::restyleStateLabels()
{
    for (QWidget* label : {static_cast<QWidget*>(m_pTitleLabel), static_cast<QWidget*>(m_pOperationValueLabel),
                           static_cast<QWidget*>(m_pPlateTypeLabel), static_cast<QWidget*>(m_pPlateSizeLabel)})
        restyle(label, QString());
}

void MaterSetWidget::showFinishedCover(bool show)
{
    if (show) {
        m_pFinishedOverlay->resize(size());
        m_pFinishedOverlay->show();
        m_pFinishedOverlay->raise();
    } else {
        m_pFinishedOverlay->hide();
    }
    if (m_pCutIconLabel)
        m_pCutIconLabel->setVisible(!show);
}

// ---- states ------------------------------------------------------------------------

void MaterSetWidget::setCheckState(bool checked)
{
    m_selectState = checked;
    if (m_pPlateTypeLabel) {
        if (checked) {
            if (m_pEditButton && m_makeState && m_curSelectMater.id == -1)
                m_pEditButton->show();
            applySelectedRows();
        } else {
            if (!m_makeState) {
                applySummaryLayout();
                m_pPlateTypeLabel->adjustSize();
            }
            if (m_pEditButton && m_makeState)
                m_pEditButton->hide();
        }
    }
    m_canvasImageDirty = true;
    m_pcImageDirty = true;
    adjustSize();
    updatePlatePixmap();
    update();
}

void MaterSetWidget::onToggled(bool checked)
{
    updateStyle(checked);
    if (m_pMirrorSwitch)
        m_pMirrorSwitch->setEnabled(m_execState && !m_elementInfos.isEmpty() && checked);
    m_canvasImageDirty = true;
    m_pcImageDirty = true;
    updatePlatePixmap();
    update();
}

void MaterSetWidget::onClicked()
{
    if (isChecked() && !m_makeState) {
        restyle(this, kCardName);
        setStateLabelsName(kDarkLabel, false);
        applyEditingLayout();
    }
    emit sig_selectIndex(m_index, m_plateData, m_elementInfos);
    m_updateState = true;
    if (m_finishCutState) {
        m_pFinishedOverlay->hide();
        if (m_pCutIconLabel)
            m_pCutIconLabel->show();
    }
    if (m_cutPadAfterPrinting) {
        m_pcImageDirty = true;
        update();
    }
    adjustSize();
}

void MaterSetWidget::updateStyle(bool checked)
{
    // Where the click landed is judged on the rows as the user saw them:
    // showing the editing rows below lays the card out again at once.
    const bool onSwitch = m_pMirrorSwitch && m_pMirrorSwitch->geometry().contains(mapFromGlobal(QCursor::pos()));
    if (checked) {
        restyle(this, kCardName);
        setStateLabelsName(kDarkLabel, false);
        applySelectedRows();
    } else {
        setStateLabelsName(kGreyLabel, false);
        if (!m_makeState)
            applySummaryLayout();
    }
    if (m_pEditButton && m_makeState)
        m_pEditButton->setVisible(checked && m_curSelectMater.id == -1);
    if (m_pMirrorSwitch) {
        m_pMirrorSwitch->setAttribute(Qt::WA_TransparentForMouseEvents, !checked);
        if (m_pMirrorSwitch->isEnabled() && checked && onSwitch) {
            m_pMirrorSwitch->setChecked(!m_pMirrorSwitch->isChecked());
            emit sig_mirror();
        }
    }
    if (m_finishCutState)
        showFinishedCover(!checked);
    restyleStateLabels();
}

void MaterSetWidget::setMakeState(bool making)
{
    m_makeState = making;
    if (!m_pPlateTypeLabel)
        return;
    if (making) {
        if (m_pPlateTypeCombo)
            m_pPlateTypeCombo->hide();
        m_pPlateTypeLabel->setText(m_pPlateTypeCombo ? m_pPlateTypeCombo->currentText() : QString());
        m_pPlateTypeLabel->show();
        m_pLengthEdit->clearFocus();
        m_pSizeStack->hide();
        m_pPlateSizeLabel->setText(sizeSummary());
        m_pPlateSizeLabel->show();
        return;
    }
    applyPlateTypeRule();
    if (m_selectState) {
        m_pPlateSizeLabel->hide();
        m_pSizeStack->show();
    } else {
        m_pSizeStack->hide();
        m_pPlateSizeLabel->show();
    }
    m_pFinishedOverlay->hide();
    if (m_pCutIconLabel)
        m_pCutIconLabel->hide();
}

void MaterSetWidget::setEditEnabled(bool enabled)
{
    if (m_pEditButton && m_pEditButton->isVisible() != enabled)
        m_pEditButton->setVisible(enabled);
}

void MaterSetWidget::setExecState(bool enabled)
{
    m_execState = enabled;
    if (m_pMirrorSwitch)
        m_pMirrorSwitch->setEnabled(enabled);
}

void MaterSetWidget::setFinishCutState(bool finished)
{
    m_finishCutState = finished;
    if (finished)
        showFinishedCover(true);
}

void MaterSetWidget::setSortIndex(int number)
{
    m_sortIndex = number;
    if (m_pTitleLabel)
        m_pTitleLabel->setText(tr("cut_mat_stepnumber").replace(QStringLiteral("%1"), QLocale().toString(number)));
}

void MaterSetWidget::clearElementData()
{
    m_elementInfos.clear();
    m_canvasImageDirty = true;
    m_pcImageDirty = true;
    updatePlatePixmap();
    update();
}

void MaterSetWidget::updateCanvasImage(bool replace)
{
    if (replace)
        updateElementPos();
    updatePlatePixmap();
    m_canvasImageDirty = true;
    m_pcImageDirty = true;
    update();
}

void MaterSetWidget::setAcceptDropsState(bool accept)
{
    setAcceptDrops(accept);
    m_acceptDropsState = accept;
}

void MaterSetWidget::setPlateData(const STRUCT_BASE_PLATE_DATA& plate)
{
    m_plateData = plate;
    m_prePlateData = plate;
    m_cutTypeTexts.clear();
}

void MaterSetWidget::setPlateEnable(bool none, bool card, bool general)
{
    m_noneMatEnabled = none;
    m_cardMatEnabled = card;
    m_generalMatEnabled = general;
}

bool MaterSetWidget::IsMirror() const
{
    return m_pMirrorSwitch && m_pMirrorSwitch->isChecked();
}

QString MaterSetWidget::getPapcrSizeStr() const
{
    return m_pPlateSizeLabel ? m_pPlateSizeLabel->text() : QString();
}

// ---- height ------------------------------------------------------------------------

void MaterSetWidget::adjustSize()
{
    if (m_pPlateTypeLabel && m_pPlateTypeLabel->isVisible())
        m_pPlateTypeLabel->updateGeometry();
    if (m_pPlateSizeLabel && m_pPlateSizeLabel->isVisible())
        m_pPlateSizeLabel->updateGeometry();

    const int header = qMax(heightOf(m_pTitleLabel), qMax(heightOf(m_pEditButton), heightOf(m_pCutIconLabel)));
    int total = header > 0 ? header + 24 : 16;
    if (heightOf(m_pPreviewLabel) > 0)
        total += heightOf(m_pPreviewLabel) + 8;

    int acc = m_pOperationValueLabel ? m_pOperationValueLabel->height() : 0;
    acc = join(acc, qMax(heightOf(m_pLoadCaptionLabel), heightOf(m_pPlateTypeLabel)));
    acc = join(acc, qMax(heightOf(m_pSizeCaptionLabel), heightOf(m_pPlateSizeLabel)));
    if (isChecked()) {
        const int combo = heightOf(m_pPlateTypeCombo.data());
        if (combo > 0)
            total += combo + 8;
        if (m_plateData.type != QLatin1String("None")) {
            acc = join(acc, heightOf(m_pPlateSizeCombo));
        } else {
            acc = join(acc, qMax(heightOf(m_pLengthWidthLabel), heightOf(m_pLengthEdit)));
        }
    }
    acc = join(acc, qMax(heightOf(m_pMirrorTipButton), heightOf(m_pMirrorSwitch)));
    const int h = acc == 0 ? total + 16 : total + acc + 8 + 16;
    if (h != height())
        setFixedHeight(h);
}

// ---- mirror hint -------------------------------------------------------------------

void MaterSetWidget::slot_tipClicked()
{
    if (m_pMirrorTip)
        m_pMirrorTip->close();
    else
        showMirrorTip();
}

void MaterSetWidget::showMirrorTip()
{
    if (m_pMirrorTip || !m_pMirrorTipButton)
        return;
    auto* tip = new MakeMirrorTipFrame(this, m_pMirrorTipButton);
    // The guarded pointer clears itself; a handler of the tip's destruction
    // would run while the card itself is being destroyed.
    m_pMirrorTip = tip;
    const QRect button = m_pMirrorTipButton->geometry();
    const int left = qMin(button.x() + button.width(), width() - tip->width());
    tip->move(left, button.y() - tip->height());
    tip->raise();
    tip->show();
}

void MaterSetWidget::hideMirrorTip()
{
    if (m_pMirrorTip && m_pMirrorTip->isVisible())
        m_pMirrorTip->close();
}

// ---- events ------------------------------------------------------------------------

bool MaterSetWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QPushButton::eventFilter(watched, event);
}

void MaterSetWidget::enterEvent(QEvent* event)
{
    if (!isEnabled())
        return;
    if (!isChecked()) {
        restyle(this, kHoverName);
        if (m_finishCutState)
            showFinishedCover(false);
    }
    m_hovered = true;
    setStateLabelsName(kDarkLabel, true);
    m_canvasImageDirty = true;
    update();
    // One hover shadow for the card's life, switched on and off: deleting it
    // on the way out could pull it from under Qt while it hides the card's
    // children (a leave arrives in the middle of that).
    if (!graphicsEffect()) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setBlurRadius(24);
        shadow->setColor(QColor(0, 0, 0, int(0.2 * 255)));
        setGraphicsEffect(shadow);
    }
    graphicsEffect()->setEnabled(true);
    update();
    QPushButton::enterEvent(event);
}

void MaterSetWidget::leaveEvent(QEvent* event)
{
    if (!isEnabled())
        return;
    m_hovered = false;
    if (isChecked()) {
        if (m_pPlateTypeLabel)
            m_pPlateTypeLabel->setObjectName(kDarkLabel);
        if (m_pPlateSizeLabel)
            m_pPlateSizeLabel->setObjectName(kDarkLabel);
    } else {
        setStateLabelsName(kGreyLabel, false);
        restyle(m_pOperationValueLabel, QString());
        restyle(m_pTitleLabel, QString());
        if (m_finishCutState)
            showFinishedCover(true);
    }
    restyle(m_pPlateTypeLabel, QString());
    restyle(m_pPlateSizeLabel, QString());
    m_canvasImageDirty = true;
    update();
    restyle(this, kCardName);
    if (QGraphicsEffect* shadow = graphicsEffect())
        shadow->setEnabled(false);
    update();
    QPushButton::leaveEvent(event);
}

void MaterSetWidget::paintEvent(QPaintEvent* event)
{
    if (m_canvasImageDirty) {
        drawCanvasImage();
        m_canvasImageDirty = false;
    }
    if (m_pcImageDirty) {
        drawPcImage();
        m_pcImageDirty = false;
    }
    QPushButton::paintEvent(event);
}

void MaterSetWidget::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    if (m_pFinishedOverlay)
        m_pFinishedOverlay->resize(size());
}

void MaterSetWidget::showEvent(QShowEvent* event)
{
    adjustSize();
    m_pFinishedOverlay->resize(size());
    m_pFinishedOverlay->move(0, 0);
    m_pFinishedOverlay->raise();
    QPushButton::showEvent(event);
}
