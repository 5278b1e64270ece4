#include "matertypesetwidget.h"
#include "NumberText.h"

#include "Common.h"
#include "matersetresources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// ---- row ---------------------------------------------------------------------------

MaterTypeSetItemWidget::MaterTypeSetItemWidget(QWidget* parent) : QFrame(parent)
{
    ensureMaterSetResources();
    setCursor(Qt::PointingHandCursor);
    setEnabled(false);
}

QString MaterTypeSetItemWidget::textFor(bool inch) const
{
    const STRUCT_BASE_PLATE_DATA& p = m_plateData;
    if (p.type == QLatin1String("None"))
        return tr("cut_WithoutMat");
    if (p.type == QLatin1String("Multiple"))
        return tr("cut_MultipleMat");
    if (p.type != QLatin1String("General"))
        return QString();
    const QSizeF size = p.usableSize(inch);
    const double w = size.width();
    const double h = size.height();
    // Inches with two decimals, centimetres in their shorter form ("16.51",
    // "30.5"), as the language writes numbers.
    if (inch)
        return tr("cut_OnMat")
               + QStringLiteral("-%1%2x%3%4")
                     .arg(NumberText::number(w, 2), tr("cut_Inch"), NumberText::number(h, 2), tr("cut_Inch"));
    return tr("cut_OnMat")
           + QStringLiteral("-%1%2x%3%4")
                 .arg(NumberText::significant(w), tr("cut_Cm"), NumberText::significant(h), tr("cut_Cm"));
}

void MaterTypeSetItemWidget::setPlateData(const STRUCT_BASE_PLATE_DATA& plate)
{
    m_plateData = plate;
    if (!m_isFirstSet)
        return;
    QString picture;
    if (plate.type == QLatin1String("None")) {
        m_plateStype = PlateStyle_None;
        picture = QStringLiteral(":/images/Make_icon/NonePlate.png");
    } else if (plate.type == QLatin1String("General")) {
        m_plateStype = PlateStyle_General;
        picture = QStringLiteral(":/images/Make_icon/GeneralPlate.png");
    } else if (plate.type == QLatin1String("Multiple")) {
        m_plateStype = PlateStyle_Multiple;
        picture = QStringLiteral(":/images/Make_icon/MultiplePlate.png");
    }
    if (plate.isDefault)
        m_isSelect = true;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(32, 0, 0, 0);
    layout->setSpacing(37);
    m_pictureLabel = new QLabel(this);
    if (!picture.isEmpty()) {
        const QPixmap pixmap(picture);
        m_pictureLabel->setPixmap(pixmap);
        m_pictureLabel->setFixedSize(pixmap.size());
    }
    m_textLabel = new QLabel(NumberText::shownSize(textFor(Common::Instance()->getMetric())), this);
    QFont font;
    font.setPixelSize(18);
    m_textLabel->setFont(font);
    m_textLabel->setWordWrap(true);
    layout->addWidget(m_pictureLabel);
    layout->addWidget(m_textLabel);
    m_isFirstSet = false;
}

QString MaterTypeSetItemWidget::text() const
{
    return m_textLabel ? m_textLabel->text() : QString();
}

void MaterTypeSetItemWidget::metricChange(bool inch)
{
    if (m_textLabel)
        m_textLabel->setText(NumberText::shownSize(textFor(inch)));
}

void MaterTypeSetItemWidget::setEnable(bool enable)
{
    m_isEnable = enable;
    setEnabled(enable);
    update();
}

void MaterTypeSetItemWidget::setSelectState(bool selected)
{
    m_isSelect = selected;
    update();
}

void MaterTypeSetItemWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        if (m_isSelect && m_isEnable)
            painter.setPen(QPen(QColor(QStringLiteral("#0078D6")), 2));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#F5F5F5")));
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), 4, 4);
    }
    QFrame::paintEvent(event);
}

void MaterTypeSetItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_isEnable)
        emit sig_selectIndex(this);
    QFrame::mousePressEvent(event);
}

// ---- panel -------------------------------------------------------------------------

MaterTypeSetWidget::MaterTypeSetWidget(QWidget* parent) : QWidget(parent)
{
    initWin();
}

void MaterTypeSetWidget::initWin()
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(22);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* frame = new QFrame(scroll);
    frame->setObjectName(QStringLiteral("LAYER_QFRAME"));
    frame->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QVBoxLayout(frame);
    rows->setContentsMargins(0, 0, 0, 0);
    const QList<STRUCT_BASE_PLATE_DATA> mats = Common::Instance()->getLBasePlateData();
    for (int i = 0; i < mats.size(); ++i) {
        if (mats.at(i).type == QLatin1String("Card"))
            continue;
        auto* row = new MaterTypeSetItemWidget(this);
        row->setFixedHeight(140);
        row->setPlateData(mats.at(i));
        rows->addWidget(row);
        m_itemMap.insert(i, row);
        connect(row, &MaterTypeSetItemWidget::sig_selectIndex, this, &MaterTypeSetWidget::slot_itemClicked);
    }
    scroll->setWidget(frame);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->setContentsMargins(0, 9, 0, 0);
    m_cancelButton = new QPushButton(tr("cut_Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("PLATE_CANCEL"));
    m_cancelButton->setFixedWidth(120);
    connect(m_cancelButton, &QPushButton::clicked, this, &MaterTypeSetWidget::sig_cancel);
    m_okButton = new QPushButton(tr("cut_Ok"), this);
    m_okButton->setObjectName(QStringLiteral("PLATE_OK"));
    m_okButton->setFixedWidth(120);
    m_okButton->setEnabled(false);
    connect(m_okButton, &QPushButton::clicked, this, [this] { emit sig_next(m_selectIndex, m_plateData); });
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_okButton);
    buttons->addStretch();

    main->addWidget(scroll, 2);
    main->addLayout(buttons, 1);
    main->addStretch();
}

void MaterTypeSetWidget::slot_itemClicked(MaterTypeSetItemWidget* pItemWig)
{
    for (auto it = m_itemMap.constBegin(); it != m_itemMap.constEnd(); ++it) {
        MaterTypeSetItemWidget* row = it.value();
        if (row != pItemWig) {
            row->setSelectState(false);
            continue;
        }
        m_okButton->setEnabled(true);
        row->setSelectState(true);
        m_selectIndex = it.key();
        m_plateData = row->getPlateData();
    }
}

void MaterTypeSetWidget::setPlateEnable(int index, bool enable)
{
    if (MaterTypeSetItemWidget* row = m_itemMap.value(index, nullptr))
        row->setEnable(enable);
}

void MaterTypeSetWidget::setPlateEnable(const QMap<int, bool>& enables)
{
    for (auto it = enables.constBegin(); it != enables.constEnd(); ++it) {
        MaterTypeSetItemWidget* row = m_itemMap.value(it.key(), nullptr);
        if (!row)
            continue;
        row->setEnable(it.value());
        row->setSelectState(false);
    }
}

void MaterTypeSetWidget::metricChange(bool inch)
{
    for (MaterTypeSetItemWidget* row : m_itemMap)
        row->metricChange(inch);
}
