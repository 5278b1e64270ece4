// The mat picture under the elements: mat body, material or paper, grid and
// rulers, the family's pictograms, card frames and print marks. It also fixes
// the mat rectangle, the content rectangle and the card positions' content
// rectangles.

#include "canvasview.h"
#include "NumberText.h"

#include "Common.h"
#include "DorvikLog.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// A mat table colour: "#" is put in front of a text without one; an empty
// text gives the fallback.
QColor tableColor(const QString& text, const QColor& fallback)
{
    if (text.isEmpty())
        return fallback;
    return QColor(text.contains(QLatin1Char('#')) ? text : QStringLiteral("#") + text);
}

double r2(double v)
{
    return MatGeometry::roundTo2(v);
}

QRectF rounded(double x, double y, double w, double h)
{
    return QRectF(r2(x), r2(y), r2(w), r2(h));
}

// The ruler label of grid line i, or an empty text where none is written.
QString rulerLabel(int i, bool inch)
{
    if (!inch)
        return NumberText::number(i, 0);
    const float value = float(i) * 0.5f;
    if (value != std::floor(value))
        return QString();
    return NumberText::number(value, 0);
}

QPixmap scaledInto(const QPixmap& pixmap, int w, int h)
{
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void CanvasView::drawCanvasImage()
{
    m_cardContentRects.clear();
    const int iw = int(m_imageRect.width());
    const int ih = int(m_imageRect.height());
    // At the screen's pixel ratio, so the mat's lines and texts ("Insert
    // Direction") stay sharp at a scale of 2; drawing stays in view pixels.
    const qreal ratio = devicePixelRatioF();
    QImage image(qRound(iw * ratio), qRound(ih * ratio), QImage::Format_RGB32);
    if (image.isNull()) {
        qCCritical(lcDorvik) << "drawCanvasImage Failed to create image. Possible causes:";
        qCCritical(lcDorvik) << "- Invalid dimensions:" << iw << "x" << ih;
        m_plateImage = QImage();
        return;
    }
    image.setDevicePixelRatio(ratio);
    m_plateImage = image;
    m_plateImage.fill(QColor(QStringLiteral("#F7F7F7")));

    QPainter painter(&m_plateImage);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(m_screenMat);
    const QColor lineColor = Common::calculateLineColor(QColor(m_plateData.materColor));

    switch (m_plateStyle) {
    case PlateStyle_Card:
        if (m_plateData.cardLayout == QLatin1String("Single"))
            drawCardSingle(painter, lineColor);
        else if (m_plateData.cardLayout == QLatin1String("Four"))
            drawCardFour(painter);
        break;
    case PlateStyle_None:
    case PlateStyle_General:
    case PlateStyle_Other:
    case PlateStyle_Multiple: drawGeneralPlate(painter, lineColor); break;
    }
}

void CanvasView::drawGeneralPlate(QPainter& painter, const QColor& line)
{
    Common* common = Common::Instance();
    const bool k8 = common->currentMachineIsK8();
    const bool k9 = common->currentMachineIsK9();
    QColor lineColor = line;
    const double W = m_plateSize.width();
    const double H = m_plateSize.height();
    const double ml = m_plateData.border.left * kMatUnitsPerCm;
    const double mt = m_plateData.border.top * kMatUnitsPerCm;
    const double mr = m_plateData.border.right * kMatUnitsPerCm;
    const double mb = m_plateData.border.bottom * kMatUnitsPerCm;
    const double cl = m_plateData.contentOffset.left * kMatUnitsPerCm;
    const double ct = m_plateData.contentOffset.top * kMatUnitsPerCm;
    const double cr = m_plateData.contentOffset.right * kMatUnitsPerCm;
    const double cb = m_plateData.contentOffset.bottom * kMatUnitsPerCm;
    const double materW = m_materSize.width();
    const double materH = m_materSize.height();
    const QRectF M(0, 0, W, H);
    const QRectF I(ml, mt, W - ml - mr, H - mt - mb);
    const QRectF R(ml, mt, materW, materH);
    const QColor fallback(QStringLiteral("#404040"));

    // Mat body and material.
    painter.setPen(Qt::NoPen);
    painter.setBrush(tableColor(m_plateData.color, fallback));
    const double radius = k8 ? 12 : 24;
    painter.drawRoundedRect(M, radius, radius);
    m_plateRect = M;
    if (m_cutPadAfterPrinting) {
        lineColor = Qt::white;
        painter.setPen(QColor(QStringLiteral("#707070")));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(I);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(R);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(tableColor(m_plateData.materColor, fallback));
        painter.drawRect(R);
    }

    // Grid and rulers.
    const bool inch = common->getMetric();
    const double s = inch ? 36.0045 : 28.35;
    QFont font;
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QColor labelColor = m_plateStyle == PlateStyle_None ? QColor(QStringLiteral("#000000")) : QColor(Qt::white);
    // The unit's name as the rulers write it in every language.
    const QString unit = inch ? QStringLiteral("inch") : QStringLiteral("cm");
    painter.setBrush(Qt::NoBrush);
    const int n = int(I.width() / s);
    for (int i = 0; i <= n; ++i) {
        const double x = ml + i * s;
        painter.setPen(lineColor);
        painter.drawLine(QPointF(x, mt), QPointF(x, mt + I.height()));
        if (i == 0) {
            painter.setPen(QColor(QStringLiteral("#FFFFFF")));
            painter.drawText(QPointF(x, mt - 3), unit);
            painter.save();
            painter.setTransform(m_screenMat);
            painter.translate(x - 2, mt + metrics.horizontalAdvance(unit));
            painter.rotate(-90);
            painter.drawText(QPointF(0, 0), unit);
            painter.restore();
            continue;
        }
        const QString label = rulerLabel(i, inch);
        if (label.isEmpty())
            continue;
        painter.setPen(labelColor);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, mt - 3), label);
    }
    const int m = int(I.height() / s);
    for (int j = 0; j <= m; ++j) {
        const double y = mt + j * s;
        painter.setPen(lineColor);
        painter.drawLine(QPointF(ml, y), QPointF(ml + I.width(), y));
        if (j == 0)
            continue;
        const QString label = rulerLabel(j, inch);
        if (label.isEmpty())
            continue;
        painter.setPen(labelColor);
        painter.drawText(QPointF(ml - metrics.horizontalAdvance(label) - 3, y), label);
    }

    // Pictograms of the family's mat.
    if (m_plateStyle != PlateStyle_None) {
        const double iRight = ml + I.width();
        if (k9) {
            const QPixmap top(QStringLiteral(":/images/Make_icon/plate_icon.png"));
            painter.drawPixmap(QRect(int(W / 2 - top.width() / 2), 7, top.width(), top.height()), top);
            const QPixmap chevrons(QStringLiteral(":/images/Make_icon/plate_icon_1.png"));
            const int h = chevrons.height();
            painter.drawPixmap(7, int(mt + 11), chevrons);
            painter.drawPixmap(7, int(mt + materH / 2 - h / 2), chevrons);
            painter.drawPixmap(7, int(mt + materH - 11 - h), chevrons);
            QFont textFont;
            textFont.setWeight(75);
            textFont.setPixelSize(16);
            painter.setFont(textFont);
            painter.setPen(Qt::white);
            painter.setBrush(Qt::white);
            painter.drawText(QPointF(int(iRight - 120), int(mt - 37)), QStringLiteral("Insert Direction"));
        } else {
            const QPixmap top(QStringLiteral(":/images/Make_icon/top_K7.png"));
            painter.drawPixmap(int(W / 2 - top.width() / 2), 9, top);
        }
        if (k8) {
            const QPixmap arrows = scaledInto(QPixmap(QStringLiteral(":/images/Make_icon/JT_k8.png")), 25, 38);
            painter.drawPixmap(int(ml - 25), int(11.34), arrows);
            painter.drawPixmap(int(iRight), int(mt + I.height() + 14.175), arrows);
            const QPixmap logo = scaledInto(QPixmap(QStringLiteral(":/images/Make_icon/dorvik_K8.png")), 80, 20);
            painter.drawPixmap(int(ml + 11.34), int(22.68), logo);
            const QPixmap name = scaledInto(QPixmap(QStringLiteral(":/images/Make_icon/Pellar_top.png")), 90, 20);
            painter.drawPixmap(int(iRight - name.width()), int(22.68), name);
            const QPixmap note = scaledInto(QPixmap(QStringLiteral(":/images/Make_icon/text.png")), 170, 20);
            painter.drawPixmap(int(ml), int(H - note.height() - 13), note);
            painter.setPen(Qt::white);
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(QRectF(W / 2 - 18, H - 34, 36, 18), 9, 9);
        } else if (!k9) {
            const QPixmap name(QStringLiteral(":/images/Make_icon/Pellar_top.png"));
            painter.drawPixmap(int(iRight - name.width()), 8, name);
            const QPixmap bottom(QStringLiteral(":/images/Make_icon/Pellar_bottom.png"));
            painter.drawPixmap(int(ml), int(H - bottom.height() - 8), bottom);
        }
    }

    // Content rectangle, or the print marks of a print-then-cut sheet.
    if (!m_cutPadAfterPrinting) {
        m_contentRect = rounded(ml + cl, mt + ct, materW - cl - cr, materH - ct - cb);
        return;
    }
    drawPrintMarks(painter, ml, mt, materW);
}

void CanvasView::drawPrintMarks(QPainter& painter, double ml, double mt, double materW)
{
    Common* common = Common::Instance();
    const STRUCT_EDGE_DATA& pbCm = m_paperData.border;
    const STRUCT_EDGE_DATA& pcCm = m_paperData.contentOffset;
    const double pbl = pbCm.left * kMatUnitsPerCm, pbt = pbCm.top * kMatUnitsPerCm;
    const double pbr = pbCm.right * kMatUnitsPerCm, pbb = pbCm.bottom * kMatUnitsPerCm;
    const double pcl = pcCm.left * kMatUnitsPerCm, pct = pcCm.top * kMatUnitsPerCm;
    const double pcr = pcCm.right * kMatUnitsPerCm, pcb = pcCm.bottom * kMatUnitsPerCm;
    const double x0 = ml + pbl;
    const double y0 = mt + pbt;
    const double spanW = m_paperData.width * kMatUnitsPerCm - pbr - pbl;
    const double spanH = m_paperData.height * kMatUnitsPerCm - pbb - pbt;
    const bool k7 = common->currentMachineIsK7();
    const bool k8 = !k7 && common->currentMachineIsK8();
    const bool k9 = common->currentMachineIsK9();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);

    if (k7) {
        const double r = 14.175 / 2;
        for (const QPointF& c :
             {QPointF(x0, y0), QPointF(x0 + spanW, y0), QPointF(x0, y0 + spanH), QPointF(x0 + spanW, y0 + spanH)})
            painter.drawEllipse(c, r, r);
    } else if (k8) {
        QPen pen(Qt::black, 5.67, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        const double arm = 56.7;
        const double x1 = x0 + spanW;
        const double y1 = y0 + spanH;
        painter.drawLine(QPointF(x0, y0), QPointF(x0, y0 + arm));
        painter.drawLine(QPointF(x0, y0), QPointF(x0 + arm, y0));
        painter.drawLine(QPointF(x1, y0), QPointF(x1, y0 + arm));
        painter.drawLine(QPointF(x1, y0), QPointF(x1 - arm, y0));
        painter.drawLine(QPointF(x0, y1), QPointF(x0, y1 - arm));
        painter.drawLine(QPointF(x0, y1), QPointF(x0 + arm, y1));
        painter.drawLine(QPointF(x1, y1), QPointF(x1, y1 - arm));
        painter.drawLine(QPointF(x1, y1), QPointF(x1 - arm, y1));
        painter.setPen(Qt::black);
    }
    if (!k9) {
        const double cx = ml + materW / 2;
        const double t = k8 ? 17.01 : 14.175;
        const double g = k8 ? 5.67 : 7.0875;
        const int xL = int(cx - 34.02);
        const int xR = xL + 33;
        const double y1 = y0 - g - t;
        const int baseY = int(y1) + int(t) - 1;
        QPainterPath triangle;
        triangle.setFillRule(Qt::OddEvenFill);
        triangle.moveTo(int((xL + xR) / 2.0), int(y1));
        triangle.lineTo(xR, baseY);
        triangle.lineTo(xL, baseY);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }

    if (k9) {
        const STRUCT_ADAPTER_SIZES_DATA s = getK9ContentData(m_plateData.spec);
        m_contentRect = rounded(ml + pcl, mt + pct, s.width * kMatUnitsPerCm, s.height * kMatUnitsPerCm);
    } else {
        m_contentRect = rounded(x0 + pcl, y0 + pct, spanW - pcr - pcl, spanH - pcb - pct);
    }
}

void CanvasView::drawCardSingle(QPainter& painter, const QColor& lineColor)
{
    const double W = m_plateSize.width();
    const double H = m_plateSize.height();
    const STRUCT_EDGE_DATA& b = m_plateData.border;
    const double ml = b.left * kMatUnitsPerCm, mt = b.top * kMatUnitsPerCm;
    const double mr = b.right * kMatUnitsPerCm, mb = b.bottom * kMatUnitsPerCm;
    const double materW = m_materSize.width();
    const double materH = m_materSize.height();
    const QRectF C(0, 0, W, H);
    const QColor color = tableColor(m_plateData.materColor, QColor(QStringLiteral("#404090")));
    const QRectF I(ml, mt, W - ml - mr, H - mt - mb);
    m_plateRect = I;
    if (!m_platePixmap.isNull())
        painter.drawPixmap(C, m_platePixmap, QRectF(m_platePixmap.rect()));
    const QRectF R(I.x(), I.y(), materW, materH);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(R);

    const double s = Common::Instance()->getMetric() ? 36.0045 : 28.35;
    painter.setPen(lineColor);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i <= int(materW / s); ++i) {
        const double x = I.x() + i * s;
        painter.drawLine(QPointF(x, I.y()), QPointF(x, I.y() + materH));
    }
    for (int j = 0; j <= int(materH / s); ++j) {
        const double y = I.y() + j * s;
        painter.drawLine(QPointF(I.x(), y), QPointF(I.x() + materW, y));
    }

    const STRUCT_EDGE_DATA& co = m_plateData.contentOffset;
    const double cl = co.left * kMatUnitsPerCm, ct = co.top * kMatUnitsPerCm;
    const double cr = co.right * kMatUnitsPerCm, cb = co.bottom * kMatUnitsPerCm;
    m_contentRect = rounded(R.x() + cl, R.y() + ct, R.width() - cl - cr, R.height() - ct - cb);
    m_cardContentRects[0] = {m_contentRect};
}

void CanvasView::drawCardFour(QPainter& painter)
{
    const double W = m_plateSize.width();
    const double H = m_plateSize.height();
    const STRUCT_BASE_PLATE_DATA& p = m_plateData;
    const double materW = m_materSize.width();
    const double materH = m_materSize.height();
    // The widget centre stands as a mat coordinate here; the view transform
    // applies on top of it.
    const QRectF B(m_center.x() - p.width * kMatUnitsPerCm / 2, 0, W, H);
    const QColor sizeColor = tableColor(p.color, Qt::white);
    const double a = p.frameLeftInset * kMatUnitsPerCm;
    const double b = p.frameRightInset * kMatUnitsPerCm;
    const QRectF F(B.x() + a, 0, W - b - a, H);
    const QColor blue(QStringLiteral("#0078D6"));

    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(B, 2, 2);
    m_plateRect = F;
    painter.setBrush(QColor(0x81, 0xB1, 0xB4));
    painter.drawRoundedRect(F, 2, 2);
    const QPixmap top(QStringLiteral(":/images/Make_icon/top.png"));
    if (!top.isNull())
        painter.drawPixmap(int(B.x() + W / 2), 23, top.scaled(30, 22, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    const double c1 = p.columnGap * kMatUnitsPerCm;
    const double c2 = p.rowGap * kMatUnitsPerCm;
    const double c3 = p.leftStripWidth * kMatUnitsPerCm;
    const double c4 = p.rightStripWidth * kMatUnitsPerCm;
    const double c5 = p.labelStripHeight * kMatUnitsPerCm;
    double maxW = 0;
    double maxH = 0;
    for (const STRUCT_ADAPTER_SIZES_DATA& s : p.adapterSizes) {
        maxW = qMax(maxW, s.width * kMatUnitsPerCm);
        maxH = qMax(maxH, s.height * kMatUnitsPerCm);
    }
    const double D = c5 + maxH;
    const double columnStep = c1 + c3 + maxW + c4;
    const double rowStep = c2 + D;
    const double gx = F.x() + p.border.left * kMatUnitsPerCm;
    const double gy = F.y() + p.border.top * kMatUnitsPerCm;
    const double cl = p.contentOffset.left * kMatUnitsPerCm, ct = p.contentOffset.top * kMatUnitsPerCm;
    const double cr = p.contentOffset.right * kMatUnitsPerCm, cb = p.contentOffset.bottom * kMatUnitsPerCm;
    const QFontMetricsF metrics(painter.font());

    int key = 0;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column, ++key) {
            const double x = gx + column * columnStep;
            const double y = gy + row * rowStep;
            const double x2 = x + c3;
            painter.setPen(Qt::NoPen);
            painter.setBrush(blue);
            painter.drawRect(QRectF(x, y, c3, D));
            painter.drawRect(QRectF(x2 + maxW, y, c4, D));
            painter.setPen(Qt::white);
            painter.drawText(QPointF(x2 + 2, y + D), QString::number(key + 1));
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(x2, y, maxW, maxH));
            QList<QRectF> rects;
            for (const STRUCT_ADAPTER_SIZES_DATA& s : p.adapterSizes) {
                const double sw = s.width * kMatUnitsPerCm;
                const double sh = s.height * kMatUnitsPerCm;
                painter.setPen(Qt::NoPen);
                painter.setBrush(sizeColor);
                painter.drawRect(QRectF(x2, y, materW, materH));
                rects.append(rounded(x2 + cl, y + ct, sw - cr - cl, sh - cb - ct));
                painter.setPen(blue);
                painter.drawLine(QPointF(x2 + sw, y), QPointF(x2 + sw, y + D));
                const QString tag = QString(s.tag).remove(QLatin1Char('R'));
                painter.setPen(Qt::white);
                painter.drawText(QPointF(x2 + sw - metrics.horizontalAdvance(tag), y + D), tag);
            }
            m_cardContentRects[key] = rects;
        }
    }
}
