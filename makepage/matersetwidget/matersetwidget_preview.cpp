// The card's preview picture and the printed page of a print-then-cut card.

#include "matersetwidget.h"

#include "Common.h"

#include <QLabel>

void MaterSetWidget::updatePlatePixmap()
{
    if (m_plateData.type != QLatin1String("Card"))
        return;
    Common* common = Common::Instance();
    const QString unit = common->getMetric() ? QStringLiteral("inch") : QStringLiteral("cm");
    QString path;
    if (common->currentMachineIsK9()) {
        const bool narrow = qAbs(m_adapterSizeData.width * kMatUnitsPerCm - 252.315) <= 0.01;
        path = QStringLiteral(":/images/Make_icon/CardPlate_%1%2.png").arg(unit, narrow ? QStringLiteral("1") : QStringLiteral("2"));
    } else if (common->currentMachineIsK8()) {
        path = QStringLiteral(":/images/Make_icon/CardPlate_%1_K8.png").arg(unit);
    }
    m_platePixmap = common->get(path);
}

void MaterSetWidget::drawCanvasImage()
{
    m_pixmap = QPixmap(160, 170);
    m_pixmap.fill(QColor(100, 100, 100, 0));
    if (m_pPreviewLabel)
        m_pPreviewLabel->setPixmap(m_pixmap);
}

void MaterSetWidget::drawPcImage() {}
