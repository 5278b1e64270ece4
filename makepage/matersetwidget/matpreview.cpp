#include "matpreview.h"
#include "NumberText.h"

#include "Common.h"
#include "CutTypes.h"
#include "cardgeometry.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using MatGeometry::roundTo2;

namespace MatPreview {

namespace {

constexpr double U = kMatUnitsPerCm;

QRectF r2(double x, double y, double w, double h)
{
    return QRectF(roundTo2(x), roundTo2(y), roundTo2(w), roundTo2(h));
}

QPixmap picture(const QString& name)
{
    return QPixmap(QStringLiteral(":/images/Make_icon/") + name);
}

QPixmap scaledInto(const QPixmap& pixmap, int w, int h)
{
    return pixmap.isNull() ? pixmap : pixmap.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

qreal labelWidth(const QFontMetricsF& metrics, const QString& text)
{
    return metrics.boundingRect(text).width();
}

// The ruler label of line i: every line in cm, whole inches in inch mode.
QString rulerLabel(int i, bool inch)
{
    if (!inch)
        return NumberText::number(i, 0);
    return i % 2 == 0 ? NumberText::number(i / 2, 0) : QString();
}

struct Geometry {
    double W = 0, H = 0, DH = 0, aw = 0, ah = 0;
    double Lb = 0, Tb = 0, Rb = 0, Bb = 0;
    double cl = 0, ct = 0, cr = 0, cb = 0;
};

void drawSheet(QPainter& p, const Input& in, const QRectF& inner, const QRectF& sheet, QColor* lineColor)
{
    if (in.printThenCut) {
        *lineColor = Qt::white;
        p.setPen(QColor(QStringLiteral("#707070")));
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(secondColor(in.plate));
    }
    p.drawRect(sheet);
}

void drawFamilyDecoration(QPainter& p, const Geometry& g, const QRectF& I, const QRectF& S)
{
    Common* common = Common::Instance();
    if (common->currentMachineIsK9()) {
        const QPixmap chevrons = picture(QStringLiteral("plate_icon_1.png"));
        if (chevrons.isNull()) {
            qCWarning(lcDorvik) << "图片加载失败: :/images/Make_icon/plate_icon_1.png";
            return;
        }
        const int h = chevrons.height();
        for (double y : {S.y() + 11, S.y() + S.height() / 2 - h / 2, S.y() + S.height() - 11 - h})
            p.drawPixmap(7, int(y), chevrons);
        QFont font;
        font.setWeight(75);
        font.setPixelSize(16);
        p.setFont(font);
        p.setPen(Qt::white);
        p.setBrush(Qt::white);
        p.drawText(QPointF(int(I.x() + I.width() - 120), int(I.y() - 37)), QStringLiteral("Insert Direction"));
    } else if (common->currentMachineIsK8()) {
        const QPixmap arrows = scaledInto(picture(QStringLiteral("JT_k8.png")), 25, 38);
        p.drawPixmap(int(I.x() - 25), int(11.34), arrows);
        p.drawPixmap(int(I.x() + I.width()), int(I.y() + I.height() + 14.175), arrows);
        p.drawPixmap(int(I.x() + 11.34), int(22.68), scaledInto(picture(QStringLiteral("dorvik_K8.png")), 80, 20));
        const QPixmap name = scaledInto(picture(QStringLiteral("Pellar_top.png")), 90, 20);
        p.drawPixmap(int(I.x() + I.width() - name.width()), int(22.68), name);
        const QPixmap note = scaledInto(picture(QStringLiteral("text.png")), 170, 20);
        p.drawPixmap(int(S.x()), int(g.DH - note.height() - 13), note);
        p.setPen(Qt::white);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(g.W / 2 - 18, g.DH - 34, 36, 18), 9, 9, Qt::AbsoluteSize);
    } else if (common->currentMachineIsK7()) {
        const QPixmap top = picture(QStringLiteral("Pellar_top.png"));
        p.drawPixmap(int(I.x() + I.width() - top.width()), 8, top);
        const QPixmap bottom = picture(QStringLiteral("Pellar_bottom.png"));
        p.drawPixmap(int(S.x()), int(g.DH - bottom.height() - 8), bottom);
    }
}

void drawRulers(QPainter& p, const Geometry& g, const QRectF& I, const QColor& lineColor)
{
    const bool inch = Common::Instance()->getMetric();
    const float step = inch ? 36.0045f : 28.35f;
    QFont font;
    font.setPixelSize(10);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    p.setBrush(Qt::NoBrush);
    // The unit's name as the rulers write it in every language.
    const QString unit = inch ? QStringLiteral("inch") : QStringLiteral("cm");
    const int n = int((g.W - g.Lb - g.Rb) / step);
    for (int i = 0; i <= n; ++i) {
        const double x = I.x() + i * step;
        p.setPen(lineColor);
        p.drawLine(QPointF(x, I.y()), QPointF(x, I.y() + I.height()));
        p.setPen(Qt::white);
        if (i == 0) {
            p.drawText(QPointF(I.x(), I.y() - 3), unit);
            p.save();
            p.translate(I.x() - 2, I.y() + labelWidth(metrics, unit));
            p.rotate(-90);
            p.drawText(QPointF(0, 0), unit);
            p.restore();
            continue;
        }
        const QString label = rulerLabel(i, inch);
        if (!label.isEmpty())
            p.drawText(QPointF(x - labelWidth(metrics, label) / 2, I.y() - 3), label);
    }
    const int m = int((g.DH - g.Tb - g.Bb) / step);
    for (int j = 0; j <= m; ++j) {
        const double y = I.y() + j * step;
        p.setPen(lineColor);
        p.drawLine(QPointF(I.x(), y), QPointF(I.x() + I.width(), y));
        const QString label = j > 0 ? rulerLabel(j, inch) : QString();
        if (label.isEmpty())
            continue;
        p.setPen(Qt::white);
        p.drawText(QPointF(I.x() - labelWidth(metrics, label) - 3, y), label);
    }
}

// The thumbnail grid's rulers in white: cm ticks with numbers along the top
// and the left, half-inch lines across the width (numbered at the bottom,
// counted from the right edge) and down the height.
void drawGridRulers(QPainter& p, const QRectF& I)
{
    constexpr double inch = 72.009, halfInch = 36.0045;
    QFont font;
    font.setPixelSize(6);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    p.setPen(QColor(QStringLiteral("#FFFFFF")));
    p.setBrush(Qt::NoBrush);
    const int cmAcross = int(I.width() / U);
    for (int i = 0; i <= cmAcross; ++i) {
        const double x = I.x() + U * i;
        p.drawLine(QPointF(x, I.top()), QPointF(x, I.top() + 6));
        if (i >= 1) {
            const QString label = QString::number(i);
            p.drawText(QPointF(x - labelWidth(metrics, label) / 2, I.top() - 3), label);
        }
    }
    const int inchesAcross = int(I.width() / inch);
    for (int k = 0; k <= inchesAcross; ++k) {
        const double x = I.right() - inch * k;
        p.drawLine(QPointF(x, I.bottom()), QPointF(x, I.top()));
        p.drawLine(QPointF(x - halfInch, I.bottom()), QPointF(x - halfInch, I.top()));
        if (k >= 1) {
            const QString label = QString::number(inchesAcross + 1 - k);
            p.drawText(QPointF(x - labelWidth(metrics, label) / 2, I.bottom() + 7), label);
        }
    }
    const int cmDown = int(I.height() / U);
    for (int i = 0; i <= cmDown; ++i) {
        const double y = I.top() + U * i;
        p.drawLine(QPointF(I.x(), y), QPointF(I.x() + 6, y));
        if (i >= 1) {
            const QString label = QString::number(i);
            p.drawText(QPointF(I.x() - labelWidth(metrics, label) - 3, y), label);
        }
    }
    const int inchesDown = int(I.height() / inch);
    for (int k = 0; k <= inchesDown; ++k) {
        const double y = I.top() + inch * k;
        if (y > I.bottom())
            break;
        p.drawLine(QPointF(I.x(), y), QPointF(I.right(), y));
        if (y + halfInch > I.bottom())
            break;
        p.drawLine(QPointF(I.x(), y + halfInch), QPointF(I.right(), y + halfInch));
    }
}

// Registration marks around the paper P; the content rectangle inside them.
void drawPrintMarks(QPainter& p, const Input& in, const Geometry& g, const QRectF& I, const QRectF& S, Output* out)
{
    const STRUCT_EDGE_DATA& pb = in.paper.border;
    const QRectF P(S.x() + pb.left * U, S.y() + pb.top * U, S.width() - (pb.left + pb.right) * U,
                   S.height() - (pb.top + pb.bottom) * U);
    Common* common = Common::Instance();
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    const int L = int(S.x() + S.width() / 2 - 34.02);
    if (common->currentMachineIsK7()) {
        const double d = 14.175;
        for (const QPointF& c : {P.topLeft(), P.topRight(), P.bottomLeft(), P.bottomRight()})
            p.drawEllipse(QRectF(c.x() - d / 2, c.y() - d / 2, d, d));
        const int T = int(P.y() - 7.0875 - 14.175);
        QPainterPath triangle;
        triangle.setFillRule(Qt::OddEvenFill);
        triangle.moveTo((L + (L + 33)) / 2, T);
        triangle.lineTo(L + 33, T + 13);
        triangle.lineTo(L, T + 13);
        triangle.closeSubpath();
        p.drawPath(triangle);
    } else if (common->currentMachineIsK8()) {
        p.setPen(QPen(Qt::black, 5.67, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const double a = 56.7;
        const double x0 = P.left(), y0 = P.top(), x1 = P.x() + P.width(), y1 = P.y() + P.height();
        p.drawLine(QPointF(x0, y0), QPointF(x0 + a, y0));
        p.drawLine(QPointF(x0, y0), QPointF(x0, y0 + a));
        p.drawLine(QPointF(x1, y0), QPointF(x1 - a, y0));
        p.drawLine(QPointF(x1, y0), QPointF(x1, y0 + a));
        p.drawLine(QPointF(x0, y1), QPointF(x0 + a, y1));
        p.drawLine(QPointF(x0, y1), QPointF(x0, y1 - a));
        p.drawLine(QPointF(x1, y1), QPointF(x1 - a, y1));
        p.drawLine(QPointF(x1, y1), QPointF(x1, y1 - a));
        p.setPen(Qt::NoPen);
        const int T = int(P.y() - 5.67 - 17.01);
        QPainterPath triangle;
        triangle.setFillRule(Qt::OddEvenFill);
        triangle.moveTo((2 * L + 33) / 2, T);
        triangle.lineTo(L + 33, T + 16);
        triangle.lineTo(L, T + 16);
        triangle.closeSubpath();
        p.drawPath(triangle);
    }
    if (!out)
        return;
    const STRUCT_EDGE_DATA& pc = in.paper.contentOffset;
    out->hasContentRect = true;
    if (common->currentMachineIsK9()) {
        const STRUCT_ADAPTER_SIZES_DATA c = CardGeometry::sizeWithTag(in.paper.contentSizes, in.plate.spec);
        out->contentRect = r2(I.x() + pc.left * U, I.y() + pc.top * U, c.width * U, c.height * U);
    } else {
        out->contentRect = r2(P.x() + pc.left * U, P.y() + pc.top * U, P.width() - (pc.right + pc.left) * U,
                              P.height() - (pc.bottom + pc.top) * U);
    }
    Q_UNUSED(g)
}

void drawGeneral(QPainter& p, const Input& in, const Style& style, const Geometry& g, QColor lineColor, Output* out)
{
    const QRectF R(0, 0, g.W, g.DH);
    const QRectF I(g.Lb, g.Tb, g.W - g.Lb - g.Rb, g.DH - g.Tb - g.Bb);
    const QRectF S(g.Lb, g.Tb, g.aw, g.ah);
    p.setPen(Qt::NoPen);
    p.setBrush(bodyColor(in.plate));
    p.drawRoundedRect(R, 24, 24, Qt::AbsoluteSize);
    if (style.thumbnailRules || Common::Instance()->currentMachineIsK9()) {
        const QPixmap top = picture(QStringLiteral("plate_icon.png"));
        p.drawPixmap(int(g.W / 2 - top.width() / 2), 7, top);
    } else {
        const QPixmap top = picture(QStringLiteral("top_K7.png"));
        p.drawPixmap(int(g.W / 2 - top.width() / 2), 9, top);
    }
    drawSheet(p, in, I, S, &lineColor);
    drawFamilyDecoration(p, g, I, S);
    if (style.gridRules)
        drawGridRulers(p, I);
    else
        drawRulers(p, g, I, lineColor);
    if (!in.printThenCut) {
        if (out) {
            out->hasContentRect = true;
            out->contentRect = r2(S.x() + g.cl, S.y() + g.ct, S.width() - g.cr - g.cl, S.height() - g.cb - g.ct);
        }
        return;
    }
    drawPrintMarks(p, in, g, I, S, out);
}

void drawNone(QPainter& p, const Input& in, const Style& style, const Geometry& g, Output* out)
{
    const QRectF R(0, 0, g.W - 30, g.DH - 30);
    const QRectF I(g.Lb, g.Tb, R.width() - g.Rb - g.Lb, R.height() - g.Bb - g.Tb);
    const QRectF S(I.x(), I.y(), g.aw, g.ah);
    if (out) {
        out->hasContentRect = true;
        out->contentRect = QRectF(I.x() + g.cl, I.y() + g.ct, g.aw - g.cr - g.cl, g.ah - g.cb - g.ct);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(style.thumbnailRules ? bodyColor(in.plate) : QColor(QStringLiteral("#A5A5A5")));
    p.drawRoundedRect(R, 2, 2, Qt::AbsoluteSize);
    QColor unused;
    drawSheet(p, in, I, S, &unused);

    QFont font;
    font.setPixelSize(6);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::white);
    p.drawLine(QPointF(I.x(), I.y()), QPointF(I.x(), I.y() + I.height()));
    for (int i = 1; i <= int(I.width() / U); ++i) {
        const double x = I.x() + i * U;
        p.setPen(Qt::white);
        p.drawLine(QPointF(x, I.y()), QPointF(x, I.y() + I.height()));
        const QString label = QString::number(i);
        p.setPen(QColor(QStringLiteral("#000000")));
        p.drawText(QPointF(x - labelWidth(metrics, label) / 2, I.y() - 3), label);
    }
    p.setPen(Qt::white);
    p.drawLine(QPointF(I.x(), I.y()), QPointF(I.x() + I.width(), I.y()));
    for (int j = 1; j <= int(I.height() / U); ++j) {
        const double y = I.y() + j * U;
        p.setPen(Qt::white);
        p.drawLine(QPointF(I.x(), y), QPointF(I.x() + I.width(), y));
        const QString label = QString::number(j);
        p.setPen(QColor(QStringLiteral("#000000")));
        p.drawText(QPointF(I.x() - labelWidth(metrics, label) - 3, y), label);
    }
}

void drawCardSingle(QPainter& p, const Input& in, const Style& style, const Geometry& g, Output* out)
{
    const QRectF R(0, 0, g.W, g.DH);
    const QRectF S(g.Lb, g.Tb, g.aw, g.ah);
    if (!in.platePixmap.isNull())
        p.drawPixmap(R, in.platePixmap, QRectF(in.platePixmap.rect()));
    p.setPen(Qt::NoPen);
    p.setBrush(style.gridRules ? CardGeometry::matColor(in.plate.materColor, 1.0f) : secondColor(in.plate));
    p.drawRect(S);
    const double step = Common::Instance()->getMetric() ? 36.0045 : 28.35;
    const double spanW = g.W - g.Lb - g.Rb;
    const double spanH = g.DH - g.Tb - g.Bb;
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i <= int(spanW / step); ++i)
        p.drawLine(QPointF(S.x() + i * step, S.y()), QPointF(S.x() + i * step, S.y() + spanH));
    for (int j = 0; j <= int(spanH / step); ++j)
        p.drawLine(QPointF(S.x(), S.y() + j * step), QPointF(S.x() + spanW, S.y() + j * step));
    if (out) {
        out->hasContentRect = true;
        out->contentRect = r2(S.x() + g.cl, S.y() + g.ct, S.width() - g.cr - g.cl, S.height() - g.cb - g.ct);
        out->slotContentRects[0] = {out->contentRect};
    }
}

void drawCardFour(QPainter& p, const Input& in, const Geometry& g, Output* out)
{
    const STRUCT_BASE_PLATE_DATA& m = in.plate;
    const double fl = m.frameLeftInset * U, fr = m.frameRightInset * U, cg = m.columnGap * U, rg = m.rowGap * U;
    const double lw = m.leftStripWidth * U, rw = m.rightStripWidth * U, be = m.labelStripHeight * U;
    const QColor blue(QStringLiteral("#0078D6"));
    const QRectF F(in.fourFrameX, 50, g.W, g.DH);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(F, 2, 2, Qt::AbsoluteSize);
    p.setBrush(QColor(0x81, 0xB1, 0xB4));
    p.drawRoundedRect(QRectF(F.x() + fl, F.y(), F.width() - fr - fl, F.height()), 2, 2, Qt::AbsoluteSize);
    double mw = 0, mh = 0;
    for (const STRUCT_ADAPTER_SIZES_DATA& a : m.adapterSizes) {
        mw = qMax(mw, a.width * U);
        mh = qMax(mh, a.height * U);
    }
    const QFontMetricsF metrics(p.font());
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const int k = r * 2 + c;
            const QPointF o(F.x() + fl + g.Lb + c * (cg + lw + mw + rw), F.y() + g.Tb + r * (rg + be + mh));
            p.setPen(Qt::NoPen);
            p.setBrush(blue);
            p.drawRect(QRectF(o.x(), o.y(), lw, be + mh));
            p.drawRect(QRectF(o.x() + lw + mw, o.y(), rw, be + mh));
            p.setPen(Qt::white);
            p.drawText(QPointF(o.x() + lw + 2, o.y() + be + mh), QString::number(k + 1));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(o.x() + lw, o.y(), mw, mh));
            QList<QRectF> rects;
            for (const STRUCT_ADAPTER_SIZES_DATA& a : m.adapterSizes) {
                const double w = a.width * U, h = a.height * U;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(QStringLiteral("#404040")));
                p.drawRect(QRectF(o.x() + lw, o.y(), g.aw, g.ah));
                rects << QRectF(o.x() + lw + g.cl, o.y() + g.ct, w - g.cr - g.cl, h - g.cb - g.ct);
                const double x = o.x() + lw + w;
                p.setPen(blue);
                p.drawLine(QPointF(x, o.y()), QPointF(x, o.y() + be + mh));
                const QString tag = QString(a.tag).remove(QLatin1Char('R'));
                p.setPen(Qt::white);
                p.drawText(QPointF(x - labelWidth(metrics, tag), o.y() + be + mh), tag);
            }
            if (out)
                out->slotContentRects[k] = rects;
        }
    }
}

void drawPart(QPainter& p, const PATH_INFO& part, const PATH_INFO& owner, const Style& style, const QColor& matSecond,
              const QTransform& view)
{
    QPen pen = part.pen;
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    QBrush brush = part.brush;
    const QString& code = part.ctype;
    const bool thumb = style.thumbnailRules;
    applyCutTypeStyle(part, thumb, pen, brush);
    if (code == CutType::PrintCut && style.gridRules && !part.elementData.svgFont && part.preCtype != CutType::Pen
        && &part == &owner)
        pen = Qt::NoPen;
    if (!thumb && MatGeometry::colorsClose(pen.color(), matSecond))
        pen.setColor(Qt::white);
    if (style.gridRules && code == CutType::PrintCut && &part == &owner)
        pen = QPen(pen.style() == Qt::NoPen ? QColor(Qt::black) : pen.color(), 1);
    if (code == CutType::PrintCut && brush.color() == QColor(Qt::white))
        pen.setColor(QColor(QStringLiteral("#191A1A")));
    MatGeometry::paintPart(p, part, pen, brush, view);
}

}  // namespace

void applyPrintStyle(const PATH_INFO& part, QPen& pen, QBrush& brush)
{
    const RecordAttributes& attrs = part.elementData.attrs;
    if (part.elementData.svgFont) {
        pen.setColor(QColor(attrs.value(QStringLiteral("fill"))));
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (part.preCtype == CutType::Guide) {
        brush.setColor(QColor(QStringLiteral("#494949")));
    } else if (part.preCtype == CutType::Pen) {
        pen.setWidthF(attrs.value(QStringLiteral("stroke-width")).toFloat());
        pen.setColor(QColor(attrs.value(QStringLiteral("stroke"))));
        brush = Qt::NoBrush;
    }
}

void applyCutTypeStyle(const PATH_INFO& part, bool thumbnail, QPen& pen, QBrush& brush)
{
    const QString& code = part.ctype;
    if (code == CutType::Pen || code == CutType::Foil) {
        brush = Qt::NoBrush;
    } else if (code == CutType::Hole || code == CutType::Embossing || code == CutType::Scoring) {
        if (thumbnail)
            pen.setStyle(Qt::SolidLine);
        else
            pen.setDashPattern(code == CutType::Hole ? QVector<qreal>{5, 2.5} : QVector<qreal>{10, 5});
        pen.setWidthF(1.0);
        brush = Qt::NoBrush;
    } else if (code == CutType::Guide) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(Qt::gray);
        if (!thumbnail)
            brush = Qt::NoBrush;
    } else if (code == CutType::PrintCut) {
        applyPrintStyle(part, pen, brush);
        if (thumbnail && !part.elementData.svgFont) {
            if (part.preCtype == CutType::Pen)
                brush = part.brush;
            else
                pen = Qt::NoPen;
        }
    } else if (code == CutType::Sunken) {
        pen.setWidthF(2.0);
        brush = Qt::NoBrush;
    } else if (code == CutType::Sculpture) {
        pen.setWidthF(1.0);
        brush = Qt::NoBrush;
    } else {
        pen.setWidthF(1.0);
    }
}

QColor bodyColor(const STRUCT_BASE_PLATE_DATA& plate)
{
    return CardGeometry::matColor(plate.color, plate.materColorAlpha);
}

QColor secondColor(const STRUCT_BASE_PLATE_DATA& plate)
{
    return CardGeometry::matColor(plate.materColor, plate.materColorAlpha);
}

void forEachDrawnPart(const QMap<int, ELEMENT_INFO>& elements,
                      const std::function<void(const PATH_INFO&, const PATH_INFO&)>& fn)
{
    for (const ELEMENT_INFO& e : elements) {
        if (!e.isVisible)
            continue;
        for (const PATH_INFO& part : e.pathInfos) {
            if (!part.visible)
                continue;
            if (MatGeometry::isFlattenPart(part)) {
                for (const PATH_INFO& child : part.children)
                    fn(child, part);
            } else {
                fn(part, part);
            }
        }
    }
}

QString cardArtworkPath(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size)
{
    if (plate.type != QLatin1String("Card"))
        return QString();
    Common* common = Common::Instance();
    const QString unit = common->getMetric() ? QStringLiteral("inch") : QStringLiteral("cm");
    if (common->currentMachineIsK9()) {
        const bool narrow = std::abs(size.width * U - 252.315) <= 0.01;
        return QStringLiteral(":/images/Make_icon/CardPlate_%1%2.png")
            .arg(unit, narrow ? QStringLiteral("1") : QStringLiteral("2"));
    }
    if (common->currentMachineIsK8())
        return QStringLiteral(":/images/Make_icon/CardPlate_%1_K8.png").arg(unit);
    return QString();
}

QPixmap cardArtwork(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size, const QPixmap& current)
{
    if (plate.type != QLatin1String("Card"))
        return current;
    return Common::Instance()->get(cardArtworkPath(plate, size));
}

Input inputFor(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
               const STRUCT_PAPER_DATA& paper, bool printThenCut, const QMap<int, ELEMENT_INFO>& elements,
               const QPixmap& platePixmap, int buttonWidth)
{
    Input in;
    in.plate = plate;
    in.size = size;
    in.paper = paper;
    in.printThenCut = printThenCut;
    in.elements = elements;
    in.platePixmap = platePixmap;
    in.fourFrameX = (buttonWidth - 1) / 2 - plate.width * kMatUnitsPerCm / 2;
    return in;
}

QPixmap draw(const Input& in, const Style& style, Output* out)
{
    const qreal ratio = in.pixelRatio > 0 ? in.pixelRatio : 1.0;
    QPixmap pixmap(QSizeF(style.picture * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor(100, 100, 100, 0));
    const STRUCT_BASE_PLATE_DATA& m = in.plate;
    const bool none = m.type == QLatin1String("None");
    Geometry g;
    g.W = none ? m.width * U + 30 : m.width * U;
    g.H = none ? in.size.height * U + 30 : m.height * U;
    if (!in.printThenCut) {
        g.aw = in.size.width * U;
        g.ah = in.size.height * U;
    } else if (Common::Instance()->currentMachineIsK9()) {
        const STRUCT_ADAPTER_SIZES_DATA a = CardGeometry::sizeWithTag(in.paper.adapterSizes, m.spec);
        g.aw = a.width * U;
        g.ah = a.height * U;
    } else {
        g.aw = in.paper.width * U;
        g.ah = in.paper.height * U;
    }
    g.DH = g.ah > g.H ? g.ah + (m.border.top + m.border.bottom) * U : g.H;
    g.Lb = m.border.left * U;
    g.Tb = m.border.top * U;
    g.Rb = m.border.right * U;
    g.Bb = m.border.bottom * U;
    g.cl = m.contentOffset.left * U;
    g.ct = m.contentOffset.top * U;
    g.cr = m.contentOffset.right * U;
    g.cb = m.contentOffset.bottom * U;
    if (g.W <= 0 || g.DH <= 0)
        return pixmap;

    const float boxW = style.picture.width();
    const float boxH = style.picture.height();
    const float W = float(g.W);
    const float DH = float(g.DH);
    float sx, sy, fw, fh;
    if (W > DH) {
        sx = sy = boxW / W;
        fw = boxW;
        fh = sx * DH;
    } else if (DH > W) {
        sx = sy = boxH / DH;
        fh = boxH;
        fw = sx * W;
    } else {
        sx = boxW / W;
        sy = boxH / W;
        fw = boxW;
        fh = boxH;
    }
    float f = 1;
    if (fw > boxW) {
        f = boxW / fw;
        fw = boxW;
    } else if (fh > boxH) {
        f = boxH / fh;
        fw = fw * f;
    }
    QTransform view = QTransform::fromScale(sx, sy);
    if (none)
        view *= QTransform::fromTranslate(20, 20);
    view *= QTransform::fromScale(f, f);
    if (none)
        view *= QTransform::fromScale(style.noneScaleX, style.noneScaleY);
    view *= QTransform::fromTranslate(style.picture.width() / 2 - fw / 2, 0);  // 80 or 56

    QPainter p(&pixmap);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setTransform(view);
    p.setOpacity(in.opacity);
    const QColor lineColor = Common::calculateLineColor(secondColor(m));
    if (m.type == QLatin1String("General"))
        drawGeneral(p, in, style, g, lineColor, out);
    else if (none)
        drawNone(p, in, style, g, out);
    else if (m.type == QLatin1String("Card") && m.cardLayout == QLatin1String("Single"))
        drawCardSingle(p, in, style, g, out);
    else if (m.type == QLatin1String("Card") && m.cardLayout == QLatin1String("Four"))
        drawCardFour(p, in, g, out);

    QColor matSecond = secondColor(m);
    if (style.gridRules) {
        // The grid compares with the colour text as stored (no "#" added).
        matSecond = QColor(m.materColor);
        if (!matSecond.isValid())
            matSecond = Qt::black;
        matSecond.setAlphaF(m.materColorAlpha);
    }
    forEachDrawnPart(in.elements, [&](const PATH_INFO& part, const PATH_INFO& owner) {
        drawPart(p, part, owner, style, matSecond, view);
    });
    return pixmap;
}

}  // namespace MatPreview
