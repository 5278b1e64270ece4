#include "plateitem.h"

#include "Common.h"
#include "cardgeometry.h"
#include "matersetresources.h"
#include "matpreview.h"

#include <QLabel>
#include <QVBoxLayout>

PlateItem::PlateItem(QWidget* parent) : QPushButton(parent)
{
    ensureMaterSetResources();
    setFixedSize(135, 186);
    setObjectName(QStringLiteral("MATER_PLATE_ITEM"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    initWin();
    connect(this, &QPushButton::toggled, this, &PlateItem::onToggled);
}

void PlateItem::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_pushButton = new QPushButton(this);
    m_pushButton->setObjectName(QStringLiteral("MATER_PLATE_ITEM_PB"));
    m_pushButton->setCheckable(true);
    m_pushButton->setFixedSize(135, 160);
    m_pushButton->setIconSize(QSize(113, 120));
    m_pushButton->setLayoutDirection(Qt::LayoutDirectionAuto);
    m_pushButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* inner = new QVBoxLayout(m_pushButton);
    inner->setContentsMargins(0, 0, 0, 0);
    m_selectLabel = new QLabel(m_pushButton);
    m_selectLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectLabel->setStyleSheet(
        QStringLiteral("background: transparent;border-radius: 12px;border: 1px solid #EDEFF0;"));
    m_selectLabel->setAlignment(Qt::AlignCenter);
    m_selectLabel->setPixmap(QPixmap());
    m_selectLabel->hide();
    inner->addWidget(m_selectLabel);
    m_contentLabel = new QLabel(this);
    QFont font;
    font.setPixelSize(14);
    m_contentLabel->setFont(font);
    m_contentLabel->setAlignment(Qt::AlignCenter);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setFixedWidth(width());
    layout->addWidget(m_pushButton, 0, Qt::AlignHCenter);
    layout->addWidget(m_contentLabel, 0, Qt::AlignTop);
    layout->addStretch();
}

void PlateItem::setPlateData(int index, const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
                             const STRUCT_PAPER_DATA& paper, const QMap<int, ELEMENT_INFO>& elements, bool hasPCType,
                             const QString& plateType)
{
    m_curIndex = index;
    m_plateData = plate;
    m_adapterSizeData = size;
    m_paperData = paper;
    m_elementInfoMap = elements;
    m_hasPCType = hasPCType;
    m_plateType = plateType;
    m_redraw = true;
    updatePlatePixmap();
    update();
}

void PlateItem::setPlateEnable(bool enable)
{
    if (enable)
        return;
    m_pushButton->setCheckable(false);
    m_pushButton->setObjectName(QStringLiteral("MATER_PLATE_ITEM"));
    m_selectLabel->setPixmap(QPixmap());
    m_selectLabel->show();
    connect(
        m_pushButton, &QPushButton::clicked, this, [this] { emit sig_movePlateToast(tr("cut_UnableMoveToPlate")); },
        Qt::UniqueConnection);
}

void PlateItem::setPbIcon(const QIcon& icon)
{
    if (!m_pushButton)
        return;
    m_pbIcon = icon;
    m_pushButton->setIcon(icon);
    m_pushButton->setIconSize(QSize(48, 48));
}

void PlateItem::setContentText(const QString& text)
{
    m_contentLabel->setText(text);
    m_contentLabel->adjustSize();
    setFixedHeight(qMax(217, m_pushButton->height() + m_contentLabel->height() + 8));
}

QColor PlateItem::getCurColor() const
{
    QColor color;
    color.setNamedColor(m_plateData.materColor);
    return color;
}

void PlateItem::updatePlatePixmap()
{
    m_artworkPath = MatPreview::cardArtworkPath(m_plateData, m_adapterSizeData);
    if (m_plateData.type == QLatin1String("Card"))
        m_platePixmap = Common::Instance()->get(m_artworkPath);
}

STRUCT_ADAPTER_SIZES_DATA PlateItem::getK9AdapaterData(const QString& tag) const
{
    return CardGeometry::sizeWithTag(m_paperData.adapterSizes, tag);
}

STRUCT_ADAPTER_SIZES_DATA PlateItem::getK9ContentData(const QString& tag) const
{
    return CardGeometry::sizeWithTag(m_paperData.contentSizes, tag);
}

void PlateItem::putIcon(const QString& path)
{
    m_pbIcon = QIcon(path);
    m_pushButton->setIcon(m_pbIcon);
    m_pushButton->setIconSize(QSize(48, 48));
}

void PlateItem::onToggled(bool checked)
{
    if (!m_pbIcon.isNull())
        return;
    m_pushButton->setChecked(checked);
    if (eligible()) {
        m_selectLabel->setVisible(checked);
        if (checked)
            m_selectLabel->setPixmap(QPixmap(QStringLiteral(":/images/Make_icon/select_item.png"))
                                         .scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        m_selectLabel->setPixmap(QPixmap());
        m_selectLabel->show();
    }
}

void PlateItem::enterEvent(QEvent* event)
{
    if (m_pbIcon.isNull()) {
        if (eligible()) {
            if (!isChecked())
                m_selectLabel->setPixmap(QPixmap());
            m_pushButton->setChecked(true);
        }
    } else if (!isChecked()) {
        putIcon(QStringLiteral(":/images/Make_icon/new_hover.png"));
        m_pushButton->setChecked(true);
    }
    QPushButton::enterEvent(event);
}

void PlateItem::leaveEvent(QEvent* event)
{
    if (m_pbIcon.isNull()) {
        if (eligible()) {
            if (!isChecked())
                m_selectLabel->hide();
            m_pushButton->setChecked(isChecked());
        }
    } else {
        putIcon(QStringLiteral(":/images/Make_icon/new.png"));
        m_pushButton->setChecked(false);
    }
    QPushButton::leaveEvent(event);
}

void PlateItem::showEvent(QShowEvent* event)
{
    if (m_pushButton && !m_pbIcon.isNull()) {
        m_pushButton->setIcon(m_pbIcon);
        m_pushButton->setIconSize(QSize(48, 48));
    }
    QPushButton::showEvent(event);
}

void PlateItem::paintEvent(QPaintEvent* event)
{
    if (!m_pbIcon.isNull())
        return;
    MatPreview::Input in;
    in.plate = m_plateData;
    in.size = m_adapterSizeData;
    in.paper = m_paperData;
    in.printThenCut = m_hasPCType;
    in.elements = m_elementInfoMap;
    in.platePixmap = m_platePixmap;
    in.opacity = property("enable").isValid() && !property("enable").toBool() ? 0.4 : 1.0;
    in.fourFrameX = 176 - m_plateData.width * kMatUnitsPerCm / 2;
    in.pixelRatio = m_pushButton->devicePixelRatioF();
    m_thumbnail = MatPreview::draw(in, MatPreview::Style::thumbnail());
    m_redraw = false;
    m_pushButton->setIcon(QIcon(m_thumbnail));
    QPushButton::paintEvent(event);
}
