#include "View_PenBrushWidget.h"

#include "ColorPopupFrame.h"
#include "ColorSetWidget.h"
#include "CutComboboxDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

constexpr int kBrushIdRole = Qt::UserRole;
constexpr int kThicknessRole = Qt::UserRole + 1;
// "width" names the widget's own width, so the first row's thickness goes
// under this name.
constexpr char kFirstWidthProperty[] = "brush_width";

}  // namespace

View_PenBrushWidget::View_PenBrushWidget(QWidget* parent) : QWidget(parent)
{
    initWin();
}

void View_PenBrushWidget::initWin()
{
    QVBoxLayout* panelLayout = colorpopup::buildShadowPanel(this, 6);
    setFixedSize(250, 400);
    QWidget* panel = panelLayout->parentWidget();

    m_combo = new QComboBox(panel);
    QFont comboFont = m_combo->font();
    comboFont.setPixelSize(14);
    m_combo->setFont(comboFont);
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &View_PenBrushWidget::slot_penBrushStyleClicked);
    m_combo->setItemDelegate(new CutComboboxDelegate(m_combo));
    m_combo->setFixedHeight(32);
    if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) {
        windows->setParent(m_combo);
        m_combo->setStyle(windows);
    }
    m_combo->setStyleSheet(m_combo->styleSheet() + QStringLiteral("background:#FFFFFF;"));
    panelLayout->addWidget(m_combo, 1);

    const colorpopup::WhiteScroll scroll = colorpopup::buildWhiteScroll(panel, 0);
    QVBoxLayout* contentLayout = scroll.layout;
    m_colorSet = new ColorSetWidget(scroll.content);
    m_colorSet->initWin();
    m_colorSet->adjustSize();
    contentLayout->addWidget(m_colorSet, 1);
    panelLayout->addWidget(scroll.area);
    connect(m_colorSet, &ColorSetWidget::sig_colorChanged, this, &View_PenBrushWidget::slot_colorChanged);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && !isSelfAncestor(now))
            hide();
    });
}

bool View_PenBrushWidget::isSelfAncestor(QWidget* widget) const
{
    return colorpopup::isInside(this, widget);
}

void View_PenBrushWidget::clearLayout(QLayout* layout)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        else if (QLayout* nested = item->layout())
            clearLayout(nested);
        delete item;
    }
}

void View_PenBrushWidget::setPenBrushData(QList<STRUCT_BRUSH_DATA> list)
{
    disconnect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &View_PenBrushWidget::slot_penBrushStyleClicked);
    m_brushes = list;
    m_combo->clear();
    for (int i = 0; i < m_brushes.size(); ++i) {
        const STRUCT_BRUSH_DATA& brush = m_brushes.at(i);
        m_combo->addItem(QStringLiteral("%1(%2)").arg(brush.brushLocalName).arg(double(brush.thickness)));
        m_combo->setItemData(i, brush.brushId, kBrushIdRole);
        m_combo->setItemData(i, brush.thickness, kThicknessRole);
        if (i == 0)
            m_combo->setProperty(kFirstWidthProperty, brush.thickness);
    }
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &View_PenBrushWidget::slot_penBrushStyleClicked);
}

void View_PenBrushWidget::setCurrBrushData(QString penGroupId, QString penColorId, QString color, float alpha)
{
    Q_UNUSED(penColorId)
    const QColor current(color);
    m_colorSet->setColor(current, alpha);
    if (current.isValid())
        m_combo->setProperty("colorValue", current.name());
    if (!penGroupId.isEmpty()) {
        const int id = penGroupId.toInt();
        for (int i = 0; i < m_combo->count(); ++i) {
            if (m_combo->itemData(i, kBrushIdRole).toInt() == id) {
                m_combo->setCurrentIndex(i);
                break;
            }
        }
    } else if (m_combo->count() > 0) {
        m_combo->setCurrentIndex(0);
    }
}

void View_PenBrushWidget::slot_penBrushStyleClicked(int index)
{
    emit sig_penBrushColor(QStringLiteral("pen"), m_combo->property("colorValue").toString(),
                           m_combo->itemData(index, kThicknessRole).toFloat(), true,
                           QString::number(m_combo->itemData(index, kBrushIdRole).toInt()), QString(), 1.0f);
}

void View_PenBrushWidget::slot_colorChanged(QColor color, float alpha)
{
    m_combo->setProperty("colorValue", color.name());
    const int row = m_combo->currentIndex();
    const QString brushId = row >= 0 ? QString::number(m_combo->itemData(row, kBrushIdRole).toInt()) : QString();
    emit sig_penBrushColor(QStringLiteral("pen"), color.name(), m_combo->itemData(row, kThicknessRole).toFloat(), true,
                           brushId, QString(), alpha);
}

void View_PenBrushWidget::showEvent(QShowEvent* event)
{
    emit sig_menuShow();
    QWidget::showEvent(event);
}
