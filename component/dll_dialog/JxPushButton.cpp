#include "JxPushButton.h"

#include "LineEdit.h"
#include "NumericField.h"

#include "JxToolTip.h"
#include "DorvikLog.h"
#include "NumberValidator.h"

#include <QCursor>
#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const int kIconStretch = 132;
const int kClickDelayMs = 10;
const char kTransparentStyle[] = "background: transparent;border: none;";

}  // namespace

JxPushButton::JxPushButton(QWidget* parent, BUTTON_TYPE type) : QPushButton(parent), m_type(type)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setProperty("adjustSize", true);
    // The toggle flag of a checkable button follows its checked state, also
    // when the program checks it, so the next press reports the flip of
    // what the user sees.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) { m_toggle = on; });
    buildChildren();
}

QLabel* JxPushButton::newLabel(Qt::Alignment alignment, bool mouseTransparent)
{
    auto* label = new QLabel(this);
    label->setAlignment(alignment);
    if (mouseTransparent)
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* JxPushButton::newFixedIconLabel(int size)
{
    QLabel* label = newLabel(Qt::AlignCenter, false);
    label->setFixedSize(size, size);
    return label;
}

LineEdit* JxPushButton::newLineEdit(const QString& styleSheet)
{
    auto* edit = new LineEdit(this);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setStyleSheet(styleSheet);
    return edit;
}

QPushButton* JxPushButton::newIndicator(const QString& iconPath)
{
    auto* button = new QPushButton(this);
    button->setFixedWidth(8);
    button->setIconSize(QSize(8, 8));
    button->setIcon(QIcon(iconPath));
    button->setObjectName(QStringLiteral("SPINBOX_INDICATOR_BTN"));
    return button;
}

void JxPushButton::buildChildren()
{
    if (m_type == BTN_PLAIN)
        return;

    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(10, 0, 10, 0);
    m_mainLayout->setSpacing(2);

    switch (m_type) {
    case BTN_TEXT_OVER_ICON: {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        m_textLabel = newLabel(Qt::AlignCenter, true);
        m_textLabel->setWordWrap(true);
        m_iconLabel = newLabel(Qt::AlignCenter, true);
        column->addWidget(m_textLabel);
        column->addWidget(m_iconLabel, kIconStretch);
        m_mainLayout->addLayout(column);
        break;
    }
    case BTN_ICON_OVER_TEXT: {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        m_iconLabel = newLabel(Qt::AlignCenter, true);
        m_textLabel = newLabel(Qt::AlignCenter, true);
        column->addWidget(m_iconLabel, kIconStretch);
        column->addWidget(m_textLabel);
        m_mainLayout->addLayout(column);
        break;
    }
    case BTN_ICON_TEXT:
        m_iconLabel = newFixedIconLabel(20);
        m_textLabel = new QLabel(this);
        m_mainLayout->addWidget(m_iconLabel, kIconStretch);
        m_mainLayout->addWidget(m_textLabel);
        break;
    case BTN_TEXT_ICON:
        m_textLabel = new QLabel(this);
        m_iconLabel = newFixedIconLabel(20);
        m_mainLayout->addWidget(m_textLabel);
        m_mainLayout->addStretch();
        m_mainLayout->addWidget(m_iconLabel, kIconStretch);
        break;
    case BTN_LEFT_RIGHT_TEXT:
        m_mainLayout->setSpacing(10);
        m_leftLabel = newLabel(Qt::AlignLeft | Qt::AlignVCenter, false);
        m_rightLabel = newLabel(Qt::AlignRight | Qt::AlignVCenter, false);
        m_mainLayout->addWidget(m_leftLabel);
        m_mainLayout->addStretch();
        m_mainLayout->addWidget(m_rightLabel);
        break;
    case BTN_TEXT:
        m_textLabel = newLabel(Qt::AlignCenter, true);
        m_mainLayout->addWidget(m_textLabel);
        break;
    case BTN_TEXT_ARROW: {
        m_mainLayout->setContentsMargins(2, 0, 6, 0);
        m_textLabel = newLabel(Qt::AlignCenter, true);
        m_textLabel->setStyleSheet(QLatin1String(kTransparentStyle));
        m_arrowLabel = newLabel(Qt::AlignCenter, true);
        m_arrowLabel->setStyleSheet(QLatin1String(kTransparentStyle));
        m_arrowLabel->setFixedSize(8, 8);
        const QPixmap arrow(QStringLiteral(":/images/ToolBar_icon/down.png"));
        if (!arrow.isNull())
            m_arrowLabel->setPixmap(arrow.scaled(8, 8, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_mainLayout->addWidget(m_textLabel);
        m_mainLayout->addWidget(m_arrowLabel, kIconStretch);
        break;
    }
    case BTN_SPINBOX: {
        m_mainLayout->setContentsMargins(0, 0, 6, 0);
        m_mainLayout->setSpacing(0);
        m_lineEdit = newLineEdit(QLatin1String(kTransparentStyle));
        m_lineEdit->setTextMargins(3, 0, 3, 0);
        m_lineEdit->setAlignment(Qt::AlignCenter);
        m_unitLabel = newLabel(Qt::AlignCenter, false);
        m_unitLabel->setStyleSheet(QLatin1String(kTransparentStyle));
        m_unitLabel->hide();
        auto* indicators = new QVBoxLayout;
        indicators->setContentsMargins(5, 0, 1, 0);
        indicators->setSpacing(0);
        m_upButton = newIndicator(QStringLiteral(":/images/ToolBar_icon/up.png"));
        m_downButton = newIndicator(QStringLiteral(":/images/ToolBar_icon/down.png"));
        indicators->addWidget(m_upButton);
        indicators->addWidget(m_downButton);
        m_mainLayout->addWidget(m_lineEdit);
        m_mainLayout->addWidget(m_unitLabel, 0, Qt::AlignCenter);
        m_mainLayout->addLayout(indicators);
        connect(m_lineEdit, &QLineEdit::editingFinished, this, &JxPushButton::slot_spinboxEditingFinished);
        connect(m_upButton, &QPushButton::clicked, this, &JxPushButton::slot_addValue);
        connect(m_downButton, &QPushButton::clicked, this, &JxPushButton::slot_subValue);
        break;
    }
    case BTN_EDIT:
        setStyleSheet(QStringLiteral("QPushButton{background:#EDEFF3;border:none;border-radius:4px;}"));
        m_lineEdit = newLineEdit(QLatin1String(kTransparentStyle));
        m_lineEdit->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_lineEdit);
        connect(m_lineEdit, &QLineEdit::editingFinished, this, &JxPushButton::slot_spinboxEditingFinished);
        break;
    case BTN_UNDERLINE_EDIT:
        setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
        m_lineEdit =
            newLineEdit(QStringLiteral("background: transparent;border: none;border-bottom: 2px solid #0078D6;"));
        m_lineEdit->setTextMargins(5, 0, 0, 0);
        m_iconLabel = newFixedIconLabel(20);
        m_mainLayout->addWidget(m_lineEdit);
        m_mainLayout->addWidget(m_iconLabel, kIconStretch);
        break;
    case BTN_ICON_TEXT_ICON:
        m_iconLabel = newFixedIconLabel(20);
        m_textLabel = newLabel(Qt::AlignCenter, false);
        m_rightLabel = newFixedIconLabel(20);
        m_mainLayout->addWidget(m_iconLabel);
        m_mainLayout->addWidget(m_textLabel);
        m_mainLayout->addStretch();
        m_mainLayout->addWidget(m_rightLabel);
        break;
    case BTN_ICON_COLOR_TEXT:
        m_iconLabel = newFixedIconLabel(24);
        m_colorLabel = newFixedIconLabel(24);
        m_textLabel = newLabel(Qt::AlignLeft | Qt::AlignVCenter, false);
        m_textLabel->setWordWrap(true);
        m_mainLayout->addWidget(m_iconLabel);
        m_mainLayout->addWidget(m_colorLabel);
        m_mainLayout->addWidget(m_textLabel);
        break;
    default: break;
    }
}

QBoxLayout* JxPushButton::mainLayout() const
{
    return m_mainLayout;
}

int JxPushButton::layoutSpacing() const
{
    return m_mainLayout ? m_mainLayout->spacing() : 0;
}

QMargins JxPushButton::layoutMargins() const
{
    return m_mainLayout ? m_mainLayout->contentsMargins() : QMargins();
}

// --- text and pictures -------------------------------------------------------

void JxPushButton::setText(const QString& text)
{
    if (m_textLabel) {
        m_fullText = text;
        m_textLabel->setText(text);
        fitToText();
        return;
    }
    if (m_lineEdit) {
        m_lineEdit->setText(text);
        if (m_type == BTN_SPINBOX)
            updateSpinboxSize();
    }
}

QSize JxPushButton::sizeHint() const
{
    const QSize own = QPushButton::sizeHint();
    return m_mainLayout ? own.expandedTo(m_mainLayout->sizeHint()) : own;
}

QSize JxPushButton::minimumSizeHint() const
{
    const QSize own = QPushButton::minimumSizeHint();
    return m_mainLayout ? own.expandedTo(m_mainLayout->minimumSize()) : own;
}

void JxPushButton::fitToText()
{
    const QMargins margins = layoutMargins();
    const int sides = margins.left() + margins.right();
    const int spacing = layoutSpacing();

    switch (m_type) {
    case BTN_TEXT_OVER_ICON:
    case BTN_ICON_OVER_TEXT:
        m_textLabel->adjustSize();
        setFixedSize(m_textLabel->width(), height());
        break;
    case BTN_ICON_TEXT:
        m_textLabel->adjustSize();
        resize(m_textLabel->width() + m_iconLabel->width() + spacing + sides, m_textLabel->height());
        break;
    case BTN_TEXT:
        if (property("adjustSize").toBool()) {
            m_textLabel->adjustSize();
            resize(m_textLabel->width() + sides, m_textLabel->height());
        }
        break;
    case BTN_TEXT_ARROW: {
        m_textLabel->setFixedHeight(height());
        m_textLabel->setText(m_fullText);
        m_textLabel->adjustSize();
        const int arrow = m_arrowLabel->width();
        int width = m_textLabel->width() + arrow + spacing + sides;
        if (width < m_minimumBtnWidth) {
            m_textLabel->resize(m_minimumBtnWidth - arrow - spacing - sides, height());
            width = m_minimumBtnWidth;
        } else if (m_maximumBtnWidth > 0 && width > m_maximumBtnWidth) {
            const int room = m_maximumBtnWidth - arrow - spacing - sides;
            m_textLabel->setText(m_textLabel->fontMetrics().elidedText(m_fullText, Qt::ElideRight, room));
            m_textLabel->resize(room, height());
            width = m_maximumBtnWidth;
        }
        setFixedSize(width, m_textLabel->height());
        break;
    }
    case BTN_ICON_TEXT_ICON:
        m_textLabel->adjustSize();
        resize(m_textLabel->width() + m_iconLabel->width() + m_rightLabel->width() + 2 * spacing + sides,
               m_textLabel->height() + margins.top() + margins.bottom());
        break;
    case BTN_ICON_COLOR_TEXT: {
        const QString color = property("color").toString();
        m_textLabel->adjustSize();
        m_colorLabel->setStyleSheet(QStringLiteral("border-radius: 4px;background: %1;").arg(color));
        resize(m_textLabel->width() + m_iconLabel->width() + m_colorLabel->width() + 2 * spacing + sides,
               m_textLabel->height() + margins.top() + margins.bottom());
        break;
    }
    default: break;
    }
}

QString JxPushButton::getText() const
{
    if (m_textLabel)
        return m_fullText;
    if (m_lineEdit)
        return m_lineEdit->text();
    return QPushButton::text();
}

void JxPushButton::setLeftText(const QString& text)
{
    if (!m_leftLabel)
        return;
    m_leftLabel->setText(text);
    fitLeftRight();
}

void JxPushButton::setRightText(const QString& text)
{
    if (!m_rightLabel)
        return;
    m_rightLabel->setText(text);
    fitLeftRight();
}

void JxPushButton::fitLeftRight()
{
    if (m_type != BTN_LEFT_RIGHT_TEXT || !property("adjustSize").toBool())
        return;
    m_leftLabel->adjustSize();
    m_rightLabel->adjustSize();
    const QMargins margins = layoutMargins();
    resize(m_leftLabel->width() + m_rightLabel->width() + layoutSpacing() + margins.left() + margins.right(),
           m_leftLabel->height());
}

void JxPushButton::setUnitText(const QString& text)
{
    if (!m_unitLabel) {
        qCDebug(lcDorvik) << "JxPushButton::setUnitText: this kind has no unit label" << m_type;
        return;
    }
    m_unitLabel->show();
    m_unitLabel->setText(text);
    // A unit word stands a space after the number ("500,00 cm"), as a
    // length is written; a sign such as the degree follows it directly.
    const int gap = !text.isEmpty() && text.at(0).isLetter() ? m_unitLabel->fontMetrics().horizontalAdvance(' ') : 0;
    m_unitLabel->setContentsMargins(gap, 0, 0, 0);
    m_unitLabel->setFixedWidth(gap + m_unitLabel->fontMetrics().horizontalAdvance(text));
    updateSpinboxSize();
}

void JxPushButton::setIconPath(const QString& path)
{
    m_iconPath = path;
    if (m_type == BTN_ICON) {
        setIcon(QIcon(path));
        return;
    }
    showIconPicture();
}

void JxPushButton::showIconPicture()
{
    if (!m_iconLabel)
        return;
    const QPixmap picture = m_iconPath.isEmpty() ? QPixmap() : QPixmap(m_iconPath);
    if (picture.isNull()) {
        m_iconLabel->setPixmap(QPixmap());
        return;
    }
    m_iconLabel->setPixmap(picture.scaled(m_iconLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void JxPushButton::setPixmapSize(int width, int height)
{
    m_iconSize = QSize(width, height);
    if (m_type == BTN_ICON) {
        setIconSize(m_iconSize);
        return;
    }
    if (!m_iconLabel) {
        qCDebug(lcDorvik) << "JxPushButton::setPixmapSize: this kind has no icon label" << m_type;
        return;
    }
    m_iconLabel->setFixedSize(m_iconSize);
}

void JxPushButton::setRightIconPath(const QString& path, QSize size)
{
    if (!m_rightLabel) {
        qCDebug(lcDorvik) << "JxPushButton::setRightIconPath: this kind has no right label" << m_type;
        return;
    }
    m_rightLabel->setFixedSize(size);
    m_rightLabel->setPixmap(QPixmap(path));
}

void JxPushButton::setFontSize(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    const QList<QWidget*> children{m_textLabel, m_leftLabel, m_rightLabel, m_unitLabel, m_lineEdit};
    for (QWidget* child : children) {
        if (child)
            child->setFont(font);
    }
}

void JxPushButton::setAlignment(Qt::Alignment alignment)
{
    if (m_textLabel)
        m_textLabel->setAlignment(alignment);
    if (m_lineEdit)
        m_lineEdit->setAlignment(alignment);
}

void JxPushButton::setTextPadding(int left, int top, int right, int bottom)
{
    if (!m_textLabel)
        return;
    m_textLabel->setStyleSheet(QStringLiteral("padding-left: %1px;padding-top: %2px;padding-right: %3px;"
                                              "padding-bottom: %4px;")
                                   .arg(left)
                                   .arg(top)
                                   .arg(right)
                                   .arg(bottom));
}

void JxPushButton::setMainLayoutContentsMargins(int left, int top, int right, int bottom)
{
    if (m_mainLayout)
        m_mainLayout->setContentsMargins(left, top, right, bottom);
}

void JxPushButton::setMinimumBtnWidth(int width)
{
    m_minimumBtnWidth = width;
}

void JxPushButton::setMaximumBtnWidth(int width)
{
    m_maximumBtnWidth = width;
    if (m_type == BTN_TEXT_ARROW && m_textLabel)
        fitToText();
}

// --- numbers -----------------------------------------------------------------

void JxPushButton::updateSpinboxSize()
{
    if (m_type != BTN_SPINBOX || !m_lineEdit)
        return;
    const int advance = m_lineEdit->fontMetrics().horizontalAdvance(m_lineEdit->text());
    int editWidth = advance + 13;
    int total = advance + 19;
    int unitWidth = 0;
    if (m_unitLabel && m_unitLabel->isVisibleTo(this)) {
        m_unitLabel->adjustSize();
        unitWidth = m_unitLabel->width();
        total += unitWidth;
    }
    const int upWidth = m_upButton ? m_upButton->width() : 0;
    total += upWidth;
    if (total < m_minimumBtnWidth) {
        total = m_minimumBtnWidth;
        editWidth = m_minimumBtnWidth - unitWidth - upWidth;
    }
    m_lineEdit->setFixedWidth(editWidth);
    setFixedWidth(total);
}

void JxPushButton::writeValueText(double value)
{
    if (!m_lineEdit)
        return;
    m_lineEdit->setText(NumericField::format(value, m_decimals));
    if (m_type == BTN_SPINBOX)
        updateSpinboxSize();
}

void JxPushButton::setValue(double value)
{
    if (!m_lineEdit) {
        qCDebug(lcDorvik) << "JxPushButton::setValue: this kind has no line edit" << m_type;
        return;
    }
    m_value = NumericField::rounded(value, m_decimals);
    writeValueText(m_value);
}

double JxPushButton::currentValue() const
{
    return m_lineEdit ? NumericField::parse(m_lineEdit->text()) : 0.0;
}

void JxPushButton::setSingleStep(double step)
{
    m_step = step;
}

void JxPushButton::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void JxPushButton::setMinimum(double minimum)
{
    m_minimum = minimum;
}

void JxPushButton::setDecimals(int decimals)
{
    m_decimals = decimals;
}

void JxPushButton::setLineEdit(bool lineEditMode)
{
    m_lineEditMode = lineEditMode;
}

void JxPushButton::setValidator(const QValidator* validator)
{
    if (!m_lineEdit) {
        qCDebug(lcDorvik) << "JxPushButton::setValidator: this kind has no line edit" << m_type;
        return;
    }
    m_lineEdit->setValidator(validator);
}

NumberValidator* JxPushButton::acceptNumbers()
{
    if (!m_lineEdit) {
        qCDebug(lcDorvik) << "JxPushButton::acceptNumbers: this kind has no line edit" << m_type;
        return nullptr;
    }
    auto* validator = new NumberValidator(m_lineEdit);
    connect(validator, &NumberValidator::refused, this, [this] {
        if (!m_lineEditMode)
            writeValueText(m_value);
    });
    return validator;
}

void JxPushButton::slot_spinboxEditingFinished()
{
    if (!m_lineEdit)
        return;
    if (m_lineEditMode) {
        emit editingFinished(m_lineEdit->text());
        return;
    }
    NumericField::applyFinishedEdit(m_lineEdit, m_value, m_minimum, m_maximum, m_decimals,
                                    [this](double value) { emit sig_valueChange(value, false); });
    updateSpinboxSize();
}

void JxPushButton::takeStep(std::optional<double> next)
{
    if (!next)
        return;
    m_value = *next;
    emit sig_valueChange(m_value, true);
    writeValueText(m_value);
}

void JxPushButton::slot_addValue()
{
    takeStep(NumericField::stepUp(m_value, m_step, m_maximum));
}

void JxPushButton::slot_subValue()
{
    takeStep(NumericField::stepDown(m_value, m_step, m_minimum));
}

// --- tool tip and mouse ------------------------------------------------------

void JxPushButton::setToolTip(const QString& content, const QString& title, const QString& animation)
{
    m_tipContent = content;
    m_tipTitle = title;
    m_tipAnimation = animation;
}

void JxPushButton::showTips()
{
    if (m_tipContent.isEmpty())
        return;
    Jxen::JxToolTip::Instance()->showToolTip(m_tipTitle, m_tipContent, m_tipAnimation, this, Jxen::JxToolTip::AtCursor,
                                             0, false);
}

void JxPushButton::hideTips()
{
    Jxen::JxToolTip::Instance()->hideToolTip();
}

void JxPushButton::enterEvent(QEvent* event)
{
    if (!m_tipContent.isEmpty()) {
        Jxen::JxToolTip::Instance()->showToolTip(m_tipTitle, m_tipContent, m_tipAnimation, this,
                                                 Jxen::JxToolTip::BelowAnchor, 0, false);
    }
    if (isEnabled())
        emit hover();
    QPushButton::enterEvent(event);
}

void JxPushButton::leaveEvent(QEvent* event)
{
    // Leaving onto one of the button's own children is no leave.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    hideTips();
    if (isEnabled())
        emit leave();
    QPushButton::leaveEvent(event);
}

void JxPushButton::mousePressEvent(QMouseEvent* event)
{
    if (isCheckable())
        m_toggle = !m_toggle;
    QTimer::singleShot(kClickDelayMs, this, [this] { emit clicked(m_toggle); });
    hideTips();
    QPushButton::mousePressEvent(event);
}

void JxPushButton::showEvent(QShowEvent* event)
{
    if (m_type == BTN_SPINBOX)
        updateSpinboxSize();
    QPushButton::showEvent(event);
}
