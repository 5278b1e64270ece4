#include "ColorWorkbench.h"

#include "ColorPopupFrame.h"
#include "ColorSetWidget.h"
#include "CutPushButton.h"
#include "JsonNumber.h"
#include "JxFlowLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

ColorWorkbench::ColorWorkbench(QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* panelLayout = colorpopup::buildShadowPanel(this, 0);
    const colorpopup::WhiteScroll scroll = colorpopup::buildWhiteScroll(panelLayout->parentWidget(), 10);
    QFrame* content = scroll.content;
    QVBoxLayout* contentLayout = scroll.layout;

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("cut_MaterialColor"), content);
    QFont titleFont = title->font();
    titleFont.setPixelSize(14);
    title->setFont(titleFont);
    titleRow->addWidget(title);
    titleRow->addStretch();
    contentLayout->addLayout(titleRow);

    m_swatchRow = new Jxen::JxFlowLayout(0, 10, 10);
    contentLayout->addLayout(m_swatchRow);

    m_colorSet = new ColorSetWidget(content);
    m_colorSet->initWin();
    m_colorSet->adjustSize();
    contentLayout->addWidget(m_colorSet, 1);
    panelLayout->addWidget(scroll.area);

    connect(m_colorSet, &ColorSetWidget::sig_colorChanged, this, &ColorWorkbench::slot_colorChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

void ColorWorkbench::onFocusChanged(QWidget* now)
{
    if (now && now != this && !isSelfAncestor(now))
        hide();
}

bool ColorWorkbench::isSelfAncestor(QWidget* widget) const
{
    return colorpopup::isInside(this, widget);
}

void ColorWorkbench::clearLayout(QLayout* layout)
{
    if (!layout)
        return;
    // Deferred: a swatch may be clearing the row from its own click.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void ColorWorkbench::setColor(QColor color, float alpha)
{
    m_colorSet->setColor(color, alpha);
}

CutPushButton* ColorWorkbench::newSwatch(const QColor& color, const QString& name)
{
    auto* swatch = new CutPushButton(this);
    swatch->setType(CutPushButton::kSwatchKind);
    swatch->setProperty("style", QStringLiteral("color"));
    swatch->setProperty("color", name);
    swatch->setFixedSize(20, 20);
    swatch->setCheckable(true);
    swatch->setBackColor(color);
    swatch->setBorderRadius(5);
    return swatch;
}

void ColorWorkbench::setColorList(QList<QColor> colors)
{
    m_swatches.clear();
    m_colors = colors;
    clearLayout(m_swatchRow);
    if (m_group)
        m_group->deleteLater();
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (const QColor& color : qAsConst(colors)) {
        CutPushButton* swatch = newSwatch(color, color.name());
        swatch->setBorderColor(QColor(QStringLiteral("#EAEAEA")));
        m_swatchRow->addWidget(swatch);
        m_group->addButton(swatch);
        m_swatches << swatch;
    }
    if (!m_swatches.isEmpty())
        m_swatches.first()->setChecked(true);
    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ColorWorkbench::slot_activeButtonClicked);
    update();
}

void ColorWorkbench::slot_activeButtonClicked(QAbstractButton* pb)
{
    if (!pb)
        return;
    const QString name = pb->property("color").toString();
    const QColor color(name);
    // The clicked swatch is still inside its own click: released later.
    clearLayout(m_swatchRow);
    m_swatches.clear();
    CutPushButton* swatch = newSwatch(color, name);
    swatch->setChecked(true);
    m_swatchRow->addWidget(swatch);
    m_swatches << swatch;
    emit sig_colorChanged(color, 1.0f);
}

void ColorWorkbench::slot_colorChanged(QColor color, float alpha)
{
    m_swatches.clear();
    clearLayout(m_swatchRow);
    CutPushButton* swatch = newSwatch(color, color.name());
    swatch->setChecked(true);
    swatch->setBorderWidth(1);
    swatch->setBorderColor(QColor(QStringLiteral("#EAEAEA")));
    m_swatchRow->addWidget(swatch);
    m_swatches << swatch;
    emit sig_colorChanged(color, alpha);
}

bool ColorWorkbench::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    return QWidget::eventFilter(watched, event);
}

void ColorWorkbench::showEvent(QShowEvent* event)
{
    emit sig_menuShow();
    QWidget::showEvent(event);
}

QColor ColorWorkbench::colorFromStr(const QString& text)
{
    if (QColor::isValidColor(text))
        return QColor(text);
    static const QRegularExpression strip(QStringLiteral("[^\\d+^,^.]"));
    QString numbers = text;
    numbers.remove(strip);
    if (numbers.isEmpty())
        return QColor();
    const QStringList parts = numbers.split(QLatin1Char(','), Qt::KeepEmptyParts);
    auto part = [&parts](int i) { return parts.at(i).toInt(); };  // not a number reads 0
    auto inByte = [](int v) { return v >= 0 && v <= 255; };

    if (text.contains(QLatin1String("rgba")) && parts.size() == 4) {
        const int r = part(0), g = part(1), b = part(2);
        const double a = parts.at(3).toDouble();
        // An alpha as a byte or as a share of one (rounded to a byte); one
        // beyond the range of int is no colour either.
        const int alpha = Jxen::truncatedInt(a > 1 ? a : std::floor(a * 255 + 0.5)).value_or(-1);
        if (!inByte(r) || !inByte(g) || !inByte(b) || !inByte(alpha))
            return QColor();
        return QColor(r, g, b, alpha);
    }
    if (text.contains(QLatin1String("rgb")) && parts.size() == 3) {
        const int r = part(0), g = part(1), b = part(2);
        if (!inByte(r) || !inByte(g) || !inByte(b))
            return QColor();
        return QColor(r, g, b, 255);
    }
    if (text.contains(QLatin1String("hsv")) && parts.size() == 3) {
        const int h = part(0), s = part(1), v = part(2);
        if (h < -1 || h > 359 || !inByte(s) || !inByte(v))
            return QColor();
        return QColor::fromHsv(h, s, v, 255);
    }
    return QColor();
}
