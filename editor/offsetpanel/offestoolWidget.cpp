#include "offestoolWidget.h"

#include "ColorPopupFrame.h"
#include "Common.h"
#include "JxPushButton.h"
#include "NumberText.h"
#include "NumberValidator.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double kPointsPerCm = 28.35;
constexpr double kPointsPerInch = 72.0;
constexpr double kMaxDisplayDistance = 2.5;
constexpr int kSliderPerUnit = 1000;  // slider steps per cm or inch
constexpr int kDistanceStep = 100;    // one click of ⊖ or ⊕: 0.1 cm or inch
constexpr int kCloseAfterApplyMs = 100;

const char kWeldChecked[] = ":/images/ToolBar_icon/weld_checked.png";
const char kWeldUnchecked[] = ":/images/ToolBar_icon/weld_unchecked.png";
const char kBoxChecked[] = ":/images/ToolBar_icon/checkedbox.png";
const char kBoxUnchecked[] = ":/images/ToolBar_icon/uncheckedbox.png";

QString sliderStyle(const QString& handleBorder)
{
    return QStringLiteral(
               "QSlider::groove:horizontal{height:2px;background:#BEC2C2;border-radius:2px;}"
               "QSlider::handle:horizontal{background:white;width:8px;margin:-7px 0px;"
               "border-radius:8px;border:4px solid %1;}")
        .arg(handleBorder);
}

QLabel* pictureLabel(QWidget* parent, const QString& path, int size)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(size, size);
    label->setPixmap(QPixmap(path).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

QPushButton* stepButton(QWidget* parent, const QString& path, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(24, 24));
    button->setIcon(QIcon(path));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;padding:0px;}"));
    // Held down, it keeps stepping.
    button->setAutoRepeat(true);
    return button;
}

}  // namespace

// ---- OffestSlider -------------------------------------------------------------------------------

OffestSlider::OffestSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void OffestSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (value() == 0 || maximum() == minimum())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int half = style()->pixelMetric(QStyle::PM_SliderLength) / 2;
    const int span = width() - 2 * half;
    const double range = maximum() - minimum();
    const int zero = static_cast<int>((0 - minimum()) / range * span + half);
    const int middle = height() / 2;
    const int handle = static_cast<int>((value() - minimum()) / range * span + half);
    const QRect bar = value() > 0 ? QRect(QPoint(zero, middle - 1), QPoint(handle - 6, middle))
                                  : QRect(QPoint(handle + 6, middle - 1), QPoint(zero, middle));
    painter.fillRect(bar, QColor(QStringLiteral("#30CCD8")));
    painter.setPen(QPen(QColor(QStringLiteral("#BEC2C2")), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(zero, middle - 5, zero, middle + 5);
}

// ---- offestoolWidget ----------------------------------------------------------------------------

offestoolWidget* offestoolWidget::instance()
{
    // The design view hangs the panel on the main window, which then owns
    // it: the pointer forgets a panel its parent deleted.
    static QPointer<offestoolWidget> panel;
    if (!panel)
        panel = new offestoolWidget();
    return panel;
}

offestoolWidget::offestoolWidget() : QWidget(nullptr)
{
    delayHook = [this](int ms, std::function<void()> done) { QTimer::singleShot(ms, this, std::move(done)); };
    m_activeStyle = sliderStyle(QStringLiteral("#30CCD8"));
    m_inactiveStyle = sliderStyle(QStringLiteral("rgb(160, 163, 163)"));
    initWin();
}

void offestoolWidget::initWin()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(332, 300);
    setObjectName(QStringLiteral("OffsetToolWidget"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* distanceRow = new QHBoxLayout;
    auto* heading = new QLabel(tr("cut_distance"), this);
    heading->setObjectName(QStringLiteral("OFFEST_DISTANCE"));
    distanceRow->addWidget(heading);
    distanceRow->addStretch();
    m_distanceEdit = new QLineEdit(this);
    m_distanceEdit->setObjectName(QStringLiteral("OFFEST_DISTANCEEDIT"));
    m_distanceEdit->setFocusPolicy(Qt::StrongFocus);
    m_distanceEdit->setFixedSize(56, 28);
    m_distanceEdit->setAlignment(Qt::AlignCenter);
    // Takes the distances the panel reads ("-1.25", and "-1,25" in German);
    // a text that is none gives way to the distance again.
    auto* validator = new NumberValidator(m_distanceEdit);
    connect(validator, &NumberValidator::refused, this,
            [this] { showDistanceText(double(m_info.distance) / unitFactor()); });
    showDistanceText(0);
    distanceRow->addWidget(m_distanceEdit);
    distanceRow->addSpacing(8);
    m_unitLabel = new QLabel(this);
    distanceRow->addWidget(m_unitLabel);
    column->addLayout(distanceRow);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->setSpacing(12);
    m_stepDownBtn =
        stepButton(this, QStringLiteral(":/images/ToolBar_icon/left_circle.png"), QStringLiteral("OFFEST_STEP_DOWN"));
    sliderRow->addWidget(m_stepDownBtn);
    m_slider = new OffestSlider(Qt::Horizontal, this);
    m_slider->setRange(-m_halfRange, m_halfRange);
    m_slider->setSingleStep(kDistanceStep);
    m_slider->setPageStep(kDistanceStep);
    m_slider->setValue(0);
    m_slider->setStyleSheet(m_inactiveStyle);
    sliderRow->addWidget(m_slider);
    m_stepUpBtn =
        stepButton(this, QStringLiteral(":/images/ToolBar_icon/right_circle.png"), QStringLiteral("OFFEST_STEP_UP"));
    sliderRow->addWidget(m_stepUpBtn);
    column->addLayout(sliderRow);

    auto* corner = new QLabel(tr("cut_Corner"), this);
    corner->setObjectName(QStringLiteral("OFFEST_DISTANCE"));
    column->addWidget(corner);

    auto* cornerRow = new QHBoxLayout;
    cornerRow->setContentsMargins(0, 0, 0, 0);
    cornerRow->setSpacing(0);
    m_cornerGroup = new QButtonGroup(this);
    auto newRadio = [this](int id) {
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QStringLiteral("OFFEST_ROUNDED"));
        radio->setFixedSize(30, 20);
        radio->setIconSize(QSize(30, 20));
        radio->setIcon(QIcon(QString::fromLatin1(kBoxUnchecked)));
        radio->setCursor(Qt::PointingHandCursor);
        connect(radio, &QRadioButton::toggled, radio,
                [radio](bool on) { radio->setIcon(QIcon(QString::fromLatin1(on ? kBoxChecked : kBoxUnchecked))); });
        m_cornerGroup->addButton(radio, id);
        return radio;
    };
    QRadioButton* rounded = newRadio(0);
    QRadioButton* square = newRadio(1);
    cornerRow->addWidget(rounded);
    cornerRow->addSpacing(8);
    cornerRow->addWidget(pictureLabel(this, QStringLiteral(":/images/ToolBar_icon/rounded.png"), 16));
    cornerRow->addSpacing(32);
    cornerRow->addWidget(square);
    cornerRow->addSpacing(8);
    cornerRow->addWidget(pictureLabel(this, QStringLiteral(":/images/ToolBar_icon/square.png"), 16));
    cornerRow->addStretch();
    column->addLayout(cornerRow);
    rounded->setChecked(true);

    m_weldBtn = new JxPushButton(this, BTN_ICON_TEXT);
    m_weldBtn->setCheckable(true);
    m_weldBtn->setMainLayoutContentsMargins(0, 0, 0, 0);
    m_weldBtn->mainLayout()->setSpacing(8);
    m_weldBtn->setIconPath(QString::fromLatin1(kWeldUnchecked));
    m_weldBtn->setText(tr("cut_Welding"));
    m_weldBtn->setMinimumHeight(20);
    m_weldBtn->setFontSize(14);
    m_weldBtn->setObjectName(QStringLiteral("OFFEST_WELD"));
    m_weldBtn->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_weldBtn);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    m_cancelBtn = new QPushButton(tr("cut_Cancel"), this);
    m_cancelBtn->setObjectName(QStringLiteral("OFFEST_CANCEL"));
    m_applyBtn = new QPushButton(tr("cut_Apply"), this);
    m_applyBtn->setObjectName(QStringLiteral("OFFEST_APPLY"));
    for (QPushButton* button : {m_cancelBtn, m_applyBtn}) {
        button->setFixedSize(142, 36);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);

    connect(m_cornerGroup, &QButtonGroup::idClicked, this, &offestoolWidget::onCornerClicked);
    connect(m_weldBtn, &JxPushButton::clicked, this, &offestoolWidget::onWeldClicked);
    connect(m_applyBtn, &QPushButton::clicked, this, &offestoolWidget::onApply);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        m_info.isPreview = true;
        emit sig_sliderReleased();
    });
    connect(m_slider, &QSlider::valueChanged, this, &offestoolWidget::onSliderValue);
    connect(m_stepDownBtn, &QPushButton::clicked, this, [this] { stepDistance(-1); });
    connect(m_stepUpBtn, &QPushButton::clicked, this, [this] { stepDistance(1); });
    connect(m_distanceEdit, &QLineEdit::editingFinished, this, &offestoolWidget::onDistanceEdited);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

double offestoolWidget::unitFactor() const
{
    return Common::Instance()->getMetric() ? kPointsPerInch : kPointsPerCm;
}

void offestoolWidget::showDistanceText(double displayValue)
{
    m_distanceEdit->setText(NumberText::number(displayValue, displayValue == 0 ? 0 : 3));
}

void offestoolWidget::setToolBarChange(QHash<QString, QVariant> report)
{
    if (report.contains(QStringLiteral("bShowWeld")))
        m_weldBtn->setVisible(report.value(QStringLiteral("bShowWeld")).toBool());
}

void offestoolWidget::placeInWindow(QWidget* window, QWidget* keepUnder)
{
    if (window && parentWidget() != window)
        setParent(window);
    raise();
    if (keepUnder && keepUnder != this && keepUnder->isVisible() && keepUnder->parentWidget() == parentWidget())
        stackUnder(keepUnder);
}

bool offestoolWidget::isSelfAncestor(QWidget* widget) const
{
    return colorpopup::isInside(this, widget);
}

void offestoolWidget::setWeldPicture(bool welded)
{
    m_weldBtn->setIconPath(QString::fromLatin1(welded ? kWeldChecked : kWeldUnchecked));
}

void offestoolWidget::onSliderValue(int value)
{
    m_slider->setStyleSheet(value != 0 ? m_activeStyle : m_inactiveStyle);
    const double display = value / double(kSliderPerUnit);
    m_info.distance = static_cast<float>(display * unitFactor());
    showDistanceText(display);
}

void offestoolWidget::stepDistance(int direction)
{
    // From a value between two steps, the first click lands on the nearer
    // step of that direction.
    const double steps = double(m_slider->value()) / kDistanceStep;
    const int next =
        direction > 0 ? int(std::floor(steps) + 1) * kDistanceStep : int(std::ceil(steps) - 1) * kDistanceStep;
    m_slider->setValue(qBound(m_slider->minimum(), next, m_slider->maximum()));
    m_info.isPreview = true;
    emit sig_sliderReleased();
}

void offestoolWidget::onDistanceEdited()
{
    bool ok = false;
    const double typed = NumberText::parse(m_distanceEdit->text(), &ok);
    if (ok)
        m_slider->setValue(static_cast<int>(qBound(-kMaxDisplayDistance, typed, kMaxDisplayDistance) * kSliderPerUnit));
    emit sig_sliderReleased();
}

void offestoolWidget::onCornerClicked(int id)
{
    if (id == 0)
        m_info.rounded = true;
    else if (id == 1)
        m_info.rounded = false;
    emit sig_sliderReleased();
}

void offestoolWidget::onWeldClicked(bool checked)
{
    m_info.weld = checked;
    if (sender() == m_weldBtn) {
        setWeldPicture(checked);
        if (!checked)
            emit sig_closeOffestWidget();
    }
    emit sig_sliderReleased();
}

void offestoolWidget::onApply()
{
    m_info.isPreview = false;
    bool ok = false;
    double typed = NumberText::parse(m_distanceEdit->text(), &ok);
    if (ok) {
        typed = qBound(-kMaxDisplayDistance, typed, kMaxDisplayDistance);
        m_slider->setValue(static_cast<int>(typed * kSliderPerUnit));
        // The applied distance keeps the typed precision, not the slider's.
        m_info.distance = static_cast<float>(typed * unitFactor());
    } else {
        // A text that is no number applies the distance the panel holds.
        showDistanceText(double(m_info.distance) / unitFactor());
    }
    m_applied = m_info;
    emit sig_applyedClick();
    QPointer<offestoolWidget> self = this;
    delayHook(kCloseAfterApplyMs, [self] {
        if (self)
            self->close();
    });
}

void offestoolWidget::onFocusChanged(QWidget* now)
{
    if (now && now != this && !isSelfAncestor(now) && isVisible())
        close();
}

void offestoolWidget::showEvent(QShowEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    m_info.isPreview = true;
    m_info.rounded = m_applied.rounded;
    if (QAbstractButton* corner = m_cornerGroup->button(m_applied.rounded ? 0 : 1))
        corner->setChecked(true);
    setWeldPicture(m_applied.weld);
    m_weldBtn->setChecked(m_applied.weld);
    m_info.weld = m_applied.weld;
    m_info.distance = m_applied.distance;
    m_unitLabel->setText(Common::Instance()->getMetric() ? QStringLiteral("inch") : QStringLiteral("cm"));

    const double display = m_applied.distance / unitFactor();
    {
        // Showing the applied distance is not an edit: it keeps the applied
        // (typed) precision of the distance.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(static_cast<int>(display * kSliderPerUnit));
    }
    m_slider->setStyleSheet(m_slider->value() != 0 ? m_activeStyle : m_inactiveStyle);
    showDistanceText(display);
    emit sig_sliderReleased();
    QWidget::showEvent(event);
}

void offestoolWidget::closeEvent(QCloseEvent* event)
{
    emit sig_closeOffestWidget();
    QWidget::closeEvent(event);
}
