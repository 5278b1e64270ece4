// The print-then-cut page: the sheet the user prints before the machine scans
// its registration marks and cuts the printed content out.

#include "makepagewindow.h"

#include "Common.h"
#include "CutTypes.h"
#include "matersetwidget.h"
#include "DorvikLog.h"

#include <QColor>
#include <QDebug>
#include <QPainter>
#include <QPolygonF>

namespace {

constexpr double kPointsPerCm = 28.35;
constexpr double kPixelsPerPoint = 4.0;
constexpr double kClashTolerance = 0.15;

bool coloursClash(const QColor& a, const QColor& b)
{
    return qAbs(a.redF() - b.redF()) <= kClashTolerance && qAbs(a.greenF() - b.greenF()) <= kClashTolerance
           && qAbs(a.blueF() - b.blueF()) <= kClashTolerance && qAbs(a.alphaF() - b.alphaF()) <= kClashTolerance;
}

// Draws one print-then-cut part of a mat; parts of other cut types are not printed.
void drawPrintItem(QPainter& painter, const PATH_INFO& item, const QTransform& matToPage,
                   const QTransform& pageTransform, const QColor& matColour)
{
    if (item.ctype != CutType::PrintCut)
        return;
    QPen pen = item.pen;
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    QBrush brush = item.brush;
    const STRUCT_ELEMENT_DATA& data = item.elementData;
    if (data.svgFont) {
        pen.setColor(QColor(data.attrs.value(QStringLiteral("fill"))));
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (item.preCtype == CutType::Guide) {
        brush.setColor(QColor(QStringLiteral("#494949")));
    } else if (item.preCtype == CutType::Pen) {
        pen.setColor(QColor(data.attrs.value(QStringLiteral("stroke"))));
        pen.setWidthF(data.attrs.value(QStringLiteral("stroke-width")).toDouble());
        brush = Qt::NoBrush;
    }
    if (coloursClash(pen.color(), matColour))
        pen.setColor(Qt::white);
    painter.setPen(pen);
    painter.setBrush(brush);
    if (data.nodeType == 64) {
        painter.setTransform(item.transform * matToPage * pageTransform);
        painter.drawImage(QPointF(0, 0), item.image);
        painter.setTransform(pageTransform);
        return;
    }
    painter.drawPath(matToPage.map(item.path));
}

}  // namespace

QImage MakePageWindow::getPcImage()
{
    MaterSetWidget* card = currentCard();
    if (!card)
        return QImage();
    if (!Common::Instance()->currentMachineIsK9())
        return card->getPcImage();
    card->setProperty("print", true);
    return drawK9PcImage({card->getElementInfos()}, {card->getPlateData()}, card->getPaperData());
}

QImage MakePageWindow::drawK9PcImage(QList<QMap<int, ELEMENT_INFO>> mats, QList<STRUCT_BASE_PLATE_DATA> plates,
                                     STRUCT_PAPER_DATA paper)
{
    m_hasCenterCutLine = false;
    const double width = paper.width * kPointsPerCm;
    const double height = paper.height * kPointsPerCm;
    const QTransform pageTransform = QTransform::fromScale(kPixelsPerPoint, kPixelsPerPoint);
    QImage image(int(width * kPixelsPerPoint), int(height * kPixelsPerPoint), QImage::Format_RGB32);
    if (image.isNull()) {
        qCCritical(lcDorvik) << "drawPcImage Failed to create image. Possible causes:";
        qCCritical(lcDorvik) << "- Invalid dimensions:" << width * kPixelsPerPoint << "x" << height * kPixelsPerPoint;
        return QImage();
    }
    image.fill(QColor(100, 100, 100, 0));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(pageTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0, 0, width, height));
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));

    const QPointF origin(paper.border.left * kPointsPerCm, paper.border.top * kPointsPerCm);
    for (int i = 0; i < mats.size() && i < plates.size(); ++i) {
        const STRUCT_BASE_PLATE_DATA& plate = plates.at(i);
        for (const STRUCT_ADAPTER_SIZES_DATA& size : paper.adapterSizes) {
            if (size.tag != plate.spec)
                continue;
            const double w = size.width * kPointsPerCm;
            const double h = size.height * kPointsPerCm;
            if (paper.name != QLatin1String("A5")) {
                m_hasCenterCutLine = true;
                QPen dashed(Qt::black, 1);
                dashed.setDashPattern({10, 10});
                painter.setPen(dashed);
                painter.drawLine(QPointF(width / 2, 0), QPointF(width / 2, height));
            }
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(origin + QPointF(1, 1), QSizeF(w - 2, h - 2)));
            const QPointF apex(origin.x() + w / 2, origin.y());
            const QPolygonF triangle({apex, apex + QPointF(4, 4), apex + QPointF(-4, 4)});
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPolygon(triangle.translated(0, -2));
            painter.setBrush(Qt::black);
            painter.drawPolygon(triangle);
            break;
        }
        const QTransform matToPage = QTransform::fromTranslate(origin.x() - plate.border.left * kPointsPerCm,
                                                               origin.y() - plate.border.top * kPointsPerCm);
        QColor matColour(plate.materColor.startsWith(QLatin1Char('#')) ? plate.materColor
                                                                       : QLatin1Char('#') + plate.materColor);
        matColour.setAlphaF(plate.materColorAlpha);
        for (const ELEMENT_INFO& element : mats.at(i)) {
            if (!element.isVisible)
                continue;
            for (const PATH_INFO& item : element.pathInfos) {
                if (!item.visible)
                    continue;
                if (item.elementData.nodeType == 97 && item.elementData.mergeType == 7) {
                    for (const PATH_INFO& child : item.children)
                        drawPrintItem(painter, child, matToPage, pageTransform, matColour);
                } else {
                    drawPrintItem(painter, item, matToPage, pageTransform, matColour);
                }
            }
        }
    }
    painter.end();
    return image;
}

QPageSize MakePageWindow::getPapcrSize() const
{
    MaterSetWidget* card = currentCard();
    return card ? card->getPapcrSize() : QPageSize();
}

QString MakePageWindow::getPapcrSizeStr() const
{
    MaterSetWidget* card = currentCard();
    return card ? card->getPapcrSizeStr() : QString();
}

void MakePageWindow::finishPrint()
{
    for (MaterSetWidget* card : qAsConst(m_cards)) {
        if (card && card->property("print").toBool())
            card->setFinishPrintState(true);
    }
}
