// The card's preview picture (drawn by MatPreview) and the printed page of a
// print-then-cut card.

#include "matersetwidget.h"

#include "Common.h"
#include "CutTypes.h"
#include "ElementInfo.h"
#include "matpreview.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

void MaterSetWidget::updatePlatePixmap()
{
    m_platePixmap = MatPreview::cardArtwork(m_plateData, m_adapterSizeData, m_platePixmap);
}

void MaterSetWidget::drawCanvasImage()
{
    MatPreview::Input in = MatPreview::inputFor(m_plateData, m_adapterSizeData, m_paperData, m_cutPadAfterPrinting,
                                                m_elementInfos, m_platePixmap, width());
    in.opacity = (isChecked() || m_hovered) ? 1.0 : 0.4;
    in.pixelRatio = m_pPreviewLabel ? m_pPreviewLabel->devicePixelRatioF() : devicePixelRatioF();
    MatPreview::Output out;
    m_pixmap = MatPreview::draw(in, MatPreview::Style::card(), &out);
    if (out.hasContentRect)
        m_contentRect = out.contentRect;
    for (auto it = out.slotContentRects.constBegin(); it != out.slotContentRects.constEnd(); ++it)
        m_slotContentRects[it.key()] = it.value();
    if (m_pPreviewLabel)
        m_pPreviewLabel->setPixmap(m_pixmap);
}

void MaterSetWidget::drawPcImage()
{
    if (!m_cutPadAfterPrinting)
        return;
    constexpr double U = kMatUnitsPerCm;
    const QPointF p0(m_plateData.border.left * U, m_plateData.border.top * U);
    const QSizeF s(m_paperData.width * U, m_paperData.height * U);
    QImage image(int(s.width() * 4), int(s.height() * 4), QImage::Format_RGB32);
    if (image.isNull()) {
        qCCritical(lcDorvik) << "drawPcImage Failed to create image. Possible causes:";
        qCCritical(lcDorvik) << "- Invalid dimensions:" << s.width() * 4 << "x" << s.height() * 4;
        m_pcImage = QImage();
        return;
    }
    image.fill(QColor(100, 100, 100));
    const QTransform page = QTransform::fromTranslate(-p0.x(), -p0.y()) * QTransform::fromScale(4, 4);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setTransform(page);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(p0, s));

    // Registration marks.
    const STRUCT_EDGE_DATA& pb = m_paperData.border;
    const QPointF M = p0 + QPointF(pb.left * U, pb.top * U);
    const QPointF E = p0 + QPointF(s.width(), s.height()) - QPointF(pb.right * U, pb.bottom * U);
    Common* common = Common::Instance();
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    const int x0 = int(p0.x() + s.width() / 2 - 34.02);
    auto triangle = [&](int y0, int h) {
        QPainterPath t;
        t.setFillRule(Qt::OddEvenFill);
        t.moveTo((2 * x0 + 33) / 2, y0);
        t.lineTo(x0 + 33, y0 + h);
        t.lineTo(x0, y0 + h);
        t.closeSubpath();
        p.drawPath(t);
    };
    if (common->currentMachineIsK7()) {
        const double d = 14.175;
        for (const QPointF& c : {M, QPointF(E.x(), M.y()), QPointF(M.x(), E.y()), E})
            p.drawEllipse(c, d / 2, d / 2);
        triangle(int(M.y() - 7.0875 - 14.175), 13);
    } else if (common->currentMachineIsK8()) {
        p.setPen(QPen(Qt::black, 5.67, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const double a = 56.7;
        p.drawLine(M, M + QPointF(0, a));
        p.drawLine(M, M + QPointF(a, 0));
        p.drawLine(QPointF(E.x(), M.y()), QPointF(E.x(), M.y() + a));
        p.drawLine(QPointF(E.x(), M.y()), QPointF(E.x() - a, M.y()));
        p.drawLine(QPointF(M.x(), E.y()), QPointF(M.x(), E.y() - a));
        p.drawLine(QPointF(M.x(), E.y()), QPointF(M.x() + a, E.y()));
        p.drawLine(E, E - QPointF(0, a));
        p.drawLine(E, E - QPointF(a, 0));
        p.setPen(QPen(Qt::black, 1));
        triangle(int(M.y() - 5.67 - 17.01), 16);
    }

    // The print-then-cut parts in their print colours.
    QColor matSecond(m_plateData.materColor);
    if (!matSecond.isValid())
        matSecond = QColor(0, 0, 0);
    matSecond.setAlphaF(m_plateData.materColorAlpha);
    MatPreview::forEachDrawnPart(m_elementInfos, [&](const PATH_INFO& x, const PATH_INFO&) {
        if (x.ctype != CutType::PrintCut)
            return;
        QPen pen = x.elementData.pen;
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::SquareCap);
        QBrush brush = x.brush;
        MatPreview::applyPrintStyle(x, pen, brush);
        if (MatGeometry::colorsClose(pen.color(), matSecond))
            pen.setColor(Qt::white);
        MatGeometry::paintPart(p, x, pen, brush, page);
    });
    p.end();
    m_pcImage = image;
}
