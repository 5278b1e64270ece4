#include "MoveNewPlateWidget.h"

#include "ColorPopupFrame.h"
#include "ColorSetWidget.h"
#include "CutPushButton.h"
#include "JxFlowLayout.h"
#include "JxLayoutItems.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kTallWindow = 801;
constexpr int kManyColours = 7;
}  // namespace

MoveNewPlateWidget::MoveNewPlateWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("MAKE_NEW_PLATE_FRAME"));
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(20, 30, 20, 30);
    column->setSpacing(30);

    const colorpopup::WhiteScroll scroll = colorpopup::buildWhiteScroll(frame, 20);
    QFrame* content = scroll.content;
    QVBoxLayout* contentLayout = scroll.layout;

    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(tr("cut_MaterialColor"), content);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setWeight(75);
    title->setFont(titleFont);
    titleRow->addWidget(title);
    titleRow->addStretch();
    contentLayout->addLayout(titleRow, 0);

    m_swatchRow = new Jxen::JxFlowLayout(0, 20, 20);
    contentLayout->addLayout(m_swatchRow, 0);

    m_chooser = new ColorSetWidget(content);
    m_chooser->setCanvasHeight(252);
    m_chooser->setColorSize(40, 40);
    m_chooser->setHsvBarHeight(24);
    m_chooser->setBaseLayoutSpacing(20);
    m_chooser->initWin();
    QFont chooserFont = font();
    chooserFont.setPixelSize(16);
    chooserFont.setWeight(50);
    m_chooser->setFont(chooserFont);
    m_chooser->setAhpEditEnable(false);
    m_chooser->adjustSize();
    contentLayout->addWidget(m_chooser, 132);
    column->addWidget(scroll.area);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    buttons->addStretch();
    m_cancelButton = new QPushButton(tr("cut_Cancel"), frame);
    m_cancelButton->setObjectName(QStringLiteral("SECOND_BTN"));
    m_newButton = new QPushButton(tr("cut_New"), frame);
    m_newButton->setObjectName(QStringLiteral("FIRST_BTN"));
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_newButton);
    column->addLayout(buttons);

    connect(m_chooser, &ColorSetWidget::sig_colorChanged, this, &MoveNewPlateWidget::slot_colorChanged);
    connect(m_newButton, &QPushButton::clicked, this, &MoveNewPlateWidget::emitChosen);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        close();
        emit sig_cancel();
    });
}

CutPushButton* MoveNewPlateWidget::addSwatch(const QColor& color, float alpha, bool checked, bool chosen)
{
    auto* swatch = new CutPushButton(this);
    swatch->setType(CutPushButton::kSwatchKind);
    swatch->setFixedSize(40, 40);
    swatch->setCheckable(true);
    swatch->setBackColor(color);
    swatch->setBorderColor(QColor(QStringLiteral("#EAEAEA")));
    swatch->setBorderRadius(5);
    if (chosen)
        swatch->setBorderWidth(1);
    swatch->setProperty("style", QStringLiteral("color"));
    swatch->setProperty("color", color.name());
    swatch->setProperty("alpha", alpha);
    swatch->setChecked(checked);
    m_swatchRow->addWidget(swatch);
    m_swatches.append(swatch);
    return swatch;
}

void MoveNewPlateWidget::resetSwatches()
{
    m_swatches.clear();
    clearLayout(m_swatchRow);
    if (m_group) {
        m_group->deleteLater();
        m_group = nullptr;
    }
}

void MoveNewPlateWidget::groupSwatches()
{
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (CutPushButton* swatch : qAsConst(m_swatches))
        m_group->addButton(swatch);
    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MoveNewPlateWidget::slot_activeButtonClicked);
}

void MoveNewPlateWidget::setColorList(const QList<QColor>& colors, const QColor& current)
{
    m_colors = colors;
    resetSwatches();
    for (const QColor& color : colors)
        addSwatch(color, 1.0f, color == current, false);
    groupSwatches();
    update();
}

void MoveNewPlateWidget::slot_activeButtonClicked(QAbstractButton* button)
{
    if (auto* swatch = qobject_cast<CutPushButton*>(button))
        m_chooser->setColor(QColor(swatch->property("color").toString()), 1.0f);
}

void MoveNewPlateWidget::slot_colorChanged(const QColor& color, float alpha)
{
    resetSwatches();
    for (const QColor& material : qAsConst(m_colors))
        addSwatch(material, 1.0f, false, false);
    addSwatch(color, alpha, true, true);
    groupSwatches();
}

void MoveNewPlateWidget::emitChosen()
{
    for (CutPushButton* swatch : qAsConst(m_swatches)) {
        if (swatch->isChecked()) {
            emit sig_colorChanged(swatch->property("color").toString(), swatch->property("alpha").toFloat());
            return;
        }
    }
}

void MoveNewPlateWidget::clearLayout(QLayout* layout)
{
    Jxen::deleteLayoutItems(layout);
}

void MoveNewPlateWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit sig_cancel();
        close();
    }
    QWidget::keyPressEvent(event);
}

QSize MoveNewPlateWidget::sizeFor(int windowHeight, int colourCount)
{
    QSize fixed = windowHeight > kTallWindow ? QSize(440, 802) : QSize(460, windowHeight);
    if (colourCount > kManyColours)
        fixed.setWidth(460);
    return fixed;
}

void MoveNewPlateWidget::showEvent(QShowEvent* event)
{
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    setFixedSize(sizeFor(host ? host->height() : height(), m_colors.size()));
    QWidget::showEvent(event);
}
