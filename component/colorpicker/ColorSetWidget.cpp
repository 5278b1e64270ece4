#include "ColorSetWidget.h"

#include "ColorPickerParts.h"
#include "CutPushButton.h"
#include "JxPushButton.h"
#include "LineEdit.h"
#include "NumberText.h"
#include "NumberValidator.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

const QString kFieldStyle = QStringLiteral("font-size: 14px;color: #171717;background:transparent;border:none;");

// A whole percentage as the language writes it ("100%", "١٠٠%" in Arabic).
QString percentText(int percent)
{
    return NumberText::number(percent, 0) + QLocale().percent();
}

}  // namespace

ColorSetWidget::ColorSetWidget(QWidget* parent) : QWidget(parent) {}

QStringList ColorSetWidget::paletteColors()
{
    return {QStringLiteral("#ef9999"), QStringLiteral("#cf93da"), QStringLiteral("#9da8db"), QStringLiteral("#90caf8"),
            QStringLiteral("#a5d6a7"), QStringLiteral("#fef59c"), QStringLiteral("#ffcc80"), QStringLiteral("#f53636"),
            QStringLiteral("#9928b1"), QStringLiteral("#3f51b5"), QStringLiteral("#2296f3"), QStringLiteral("#4daf50"),
            QStringLiteral("#ffec3c"), QStringLiteral("#ff9702"), QStringLiteral("#b71b1b"), QStringLiteral("#49148b"),
            QStringLiteral("#3f51b5"), QStringLiteral("#1b237e"), QStringLiteral("#0e47a0"), QStringLiteral("#fac02e"),
            QStringLiteral("#e65002"), QStringLiteral("#ffffff"), QStringLiteral("#cccccc"), QStringLiteral("#999999"),
            QStringLiteral("#666666"), QStringLiteral("#333333"), QStringLiteral("#000000"), QStringLiteral("#8d5609")};
}

void ColorSetWidget::initWin()
{
    if (m_square)
        return;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_presetGrid = new QGridLayout;
    m_presetGrid->setContentsMargins(0, 0, 10, 10);
    m_presetGrid->setSpacing(m_baseSpacing);
    m_swatchGroup = new QButtonGroup(this);
    const QStringList palette = paletteColors();
    for (int i = 0; i < palette.size(); ++i) {
        auto* swatch = new CutPushButton(this);
        swatch->setType(CutPushButton::kSwatchKind);
        swatch->setProperty("style", QStringLiteral("color"));
        swatch->setProperty("color", palette.at(i));
        swatch->setFixedSize(m_colorSize);
        swatch->setBackColor(QColor(palette.at(i)));
        swatch->setBorderWidth(1);
        swatch->setBorderColor(QColor(QStringLiteral("#EAEAEA")));
        swatch->setBorderRadius(5);
        m_presetGrid->addWidget(swatch, i / 7 + 1, i % 7, Qt::AlignCenter);
        m_swatchGroup->addButton(swatch);
        m_swatches << swatch;
        connect(swatch, &CutPushButton::buttonPressed, this, [this, swatch] { onSwatchPressed(swatch); });
    }
    outer->addLayout(m_presetGrid);

    m_square = new ColorSVCanvas(this);
    m_square->setFixedHeight(m_canvasHeight);
    outer->addWidget(m_square);
    m_hueBar = new ColorHueBar(this, m_hsvBarHeight);
    outer->addWidget(m_hueBar);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 5, 0);
    bottom->setSpacing(18);
    auto* frame = new QFrame(this);
    frame->setStyleSheet(QStringLiteral("background:#EDEFF3;border:none;border-radius:4px;"));
    auto* inner = new QHBoxLayout(frame);
    inner->setContentsMargins(2, 0, 10, 0);
    inner->setSpacing(4);
    m_preview = new QLabel(frame);
    m_preview->setFixedSize(m_colorSize);
    inner->addWidget(m_preview);
    m_hexField = new JxPushButton(frame, BTN_EDIT);
    m_hexField->setObjectName(QStringLiteral("COLOR_LINEEDIT"));
    m_hexField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_hexField->setStyleSheet(kFieldStyle);
    m_hexField->setToolTip(QStringLiteral("HEX"), QString(), QString());
    m_hexField->setLineEdit(true);
    inner->addWidget(m_hexField);
    bottom->addWidget(frame);
    outer->addLayout(bottom);

    m_opacityField = new JxPushButton(this, BTN_EDIT);
    m_opacityField->hide();
    m_opacityField->setText(percentText(100));
    m_opacityField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_opacityField->setStyleSheet(kFieldStyle);
    m_opacityField->setToolTip(tr("cut_Opacity"), QString(), QString());
    m_opacityField->setLineEdit(true);
    // A whole percentage, with or without its sign; a text that is none
    // gives way to the opacity the field held.
    m_opacityValidator = m_opacityField->acceptNumbers();
    m_opacityValidator->setDecimals(0);
    m_opacityValidator->setUnitSigns({QStringLiteral("%"), QString(QLocale().percent())});
    connect(m_opacityValidator, &NumberValidator::refused, this,
            [this] { m_opacityField->setText(percentText(m_opacityPercent)); });
    connect(m_opacityField, &JxPushButton::editingFinished, this, &ColorSetWidget::onOpacityEdited);

    setColor(QColor(QStringLiteral("#000000")), 1.0f);

    connect(m_hueBar, &ColorHueBar::sig_valueChanged, m_square, &ColorSVCanvas::setHue);
    connect(m_square, &ColorSVCanvas::sig_colorChanged, this, &ColorSetWidget::slot_colorDisplay);
    connect(m_hexField, &JxPushButton::editingFinished, this, &ColorSetWidget::slot_colorEdit);
}

void ColorSetWidget::setFont(const QFont& font)
{
    if (!m_hexField)
        return;
    for (JxPushButton* field : {m_hexField, m_opacityField}) {
        field->setFont(font);
        if (field->lineEdit())
            field->lineEdit()->setFont(font);
    }
}

void ColorSetWidget::setAhpEditEnable(bool enable)
{
    if (m_opacityField)
        m_opacityField->setVisible(enable);
}

void ColorSetWidget::setPreview(const QColor& color)
{
    m_preview->setStyleSheet(
        QStringLiteral("background-color:%1;border: 1px solid #EAEAEA;border-radius:5px;").arg(color.name()));
}

void ColorSetWidget::showTexts(const QColor& color)
{
    m_hexField->setText(color.name().toUpper());
    m_opacityPercent = static_cast<int>(qBound(0.0f, m_alpha, 1.0f) * 100);
    m_opacityField->setText(percentText(m_opacityPercent));
    setPreview(color);
}

void ColorSetWidget::setColor(const QColor& color, float alpha)
{
    m_color = color;
    m_alpha = alpha;
    if (!m_square)
        return;
    m_squareSuspended = true;
    m_hexSuspended = true;
    m_hueBar->setValue(color.hsvHue());
    m_square->setHue(m_hueBar->value());
    m_square->setSaturationValue(color.hsvSaturation(), color.value());
    showTexts(color);
    update();
    updateGeometry();
    m_squareSuspended = false;
    m_hexSuspended = false;
}

void ColorSetWidget::setActiveColor(const QColor& color)
{
    if (!m_hexField)
        return;
    m_hexSuspended = true;
    showTexts(color);
    m_hexSuspended = false;
}

void ColorSetWidget::slot_colorDisplay(QColor color, bool update)
{
    if (m_squareSuspended)
        return;
    m_hexSuspended = true;
    showTexts(color);
    m_hexSuspended = false;
    if (update)
        emit sig_colorChanged(color, m_alpha);
}

void ColorSetWidget::slot_colorEdit(QString text)
{
    if (m_hexSuspended)
        return;
    m_hexSuspended = true;
    static const QRegularExpression sixDigits(QStringLiteral("^([A-Fa-f0-9]{6})$"));
    if (!text.startsWith(QLatin1Char('#')) && sixDigits.match(text).hasMatch()) {
        const QString prefixed = QLatin1Char('#') + text;
        if (QColor::isValidColor(prefixed)) {
            text = prefixed;
            m_hexField->setText(text);
        }
    }
    const QColor color(text);
    if (QColor::isValidColor(text) && color.isValid()) {
        const float alpha = static_cast<float>(opacityOf(m_opacityField->getText())) / 100.0f;
        setColor(color, alpha);
        emit sig_colorChanged(color, alpha);
    }
    m_hexSuspended = false;
}

void ColorSetWidget::onSwatchPressed(CutPushButton* swatch)
{
    const QColor color(swatch->property("color").toString());
    m_hexField->setText(color.name().toUpper());
    setPreview(color);
    for (CutPushButton* other : qAsConst(m_swatches))
        other->update();
    const float alpha = static_cast<float>(opacityOf(m_opacityField->getText())) / 100.0f;
    setColor(color, alpha);
    m_square->setHue(m_hueBar->value(), false);
    emit sig_colorChanged(color, 1.0f);
}

int ColorSetWidget::opacityOf(const QString& text) const
{
    bool ok = false;
    const double typed = m_opacityValidator->read(text, &ok);
    if (!ok)
        return m_opacityPercent;
    // Bounded while a double: a typed 99999999999 is no int.
    return static_cast<int>(qBound(0.0, typed, 100.0));
}

void ColorSetWidget::onOpacityEdited(const QString& text)
{
    const QString hex = m_hexField->getText();
    bool ok = false;
    const double typed = m_opacityValidator->read(text, &ok);
    const int percent = opacityOf(text);
    if (!ok || typed > 100 || typed < 0)
        m_opacityField->setText(percentText(percent));
    if (!ok)
        return;
    m_opacityPercent = percent;
    QColor color(hex);
    if (!QColor::isValidColor(hex))
        return;
    color.setAlphaF(percent / 100.0);
    setPreview(color);
    emit sig_colorChanged(color, percent / 100.0f);
}
