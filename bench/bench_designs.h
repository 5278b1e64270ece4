#pragma once
// The SVG designs the benchmarks open: random small paths, flat or as an
// editor writes them (in a layer of groups of ten, groups moved or turned by
// their transforms, each path's paint in its style text), optionally with
// texts and pictures among them.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRectF>
#include <QString>

namespace bench {

// A small closed path with lines, a curve and an arc at a random place
// within `spread`, its id "p<i>" and its paint `paint` with "%1" for a
// random colour.
inline QByteArray pathElement(QRandomGenerator& random, int i, double spread, const QString& paint,
                              const QString& fixedColour = QString())
{
    const double x = random.bounded(spread);
    const double y = random.bounded(spread);
    const QString drawn = QStringLiteral("%1").arg(random.bounded(0x1000000), 6, 16, QLatin1Char('0'));
    const QString colour = fixedColour.isEmpty() ? drawn : fixedColour;
    return QStringLiteral("<path id=\"p%1\" %2 d=\"M%3 %4 l20 0 l0 20 c-5 5 -15 5 -20 0 a10 10 0 0 1 0 -20 z\"/>\n")
        .arg(i)
        .arg(paint.arg(colour))
        .arg(x, 0, 'f', 1)
        .arg(y, 0, 'f', 1)
        .toUtf8();
}

// A design of `count` such paths, each with its own fill, scattered over a
// 1000 x 1000 sheet.
inline QByteArray design(int count)
{
    QRandomGenerator random(count);
    QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">\n";
    for (int i = 0; i < count; ++i)
        text += pathElement(random, i, 960.0, QStringLiteral("fill=\"#%1\""));
    text += "</svg>\n";
    return text;
}

// A picture as a PNG data URL: a disc on a transparent ground, which the
// load traces and crops to the disc.
inline QByteArray pictureUrl()
{
    QImage picture(48, 40, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 60, 40));
    painter.drawEllipse(QRectF(6, 4, 36, 30));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

// The same kind of paths as an editor writes them: in layers and groups of
// ten, groups moved or turned by their transform, and each path's paint in
// its "style" text (a fill of its own, or one of `colours` fills); with `mixed`, a text of two lines in every tenth group
// and a picture, placed in a box, in every twenty-fifth.
inline QByteArray editorDesign(int count, bool mixed = false, int colours = 0)
{
    const QByteArray picture = mixed ? pictureUrl() : QByteArray();
    QRandomGenerator random(count);
    QByteArray text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"1000\" "
        "height=\"1000\">\n"
        "<g id=\"layer1\" transform=\"translate(2,3)\">\n";
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) {
            if (i > 0)
                text += "</g>\n";
            text +=
                (i / 10) % 2 == 0
                    ? QStringLiteral("<g id=\"g%1\" transform=\"translate(%2,%3)\">\n")
                          .arg(i)
                          .arg(i % 7)
                          .arg(i % 5)
                          .toUtf8()
                    : QStringLiteral("<g id=\"g%1\" transform=\"rotate(%2 500 500)\">\n").arg(i).arg(i % 30).toUtf8();
            if (mixed && (i / 10) % 10 == 5)
                text += QStringLiteral(
                            "<text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans\" font-size=\"%3\">Label %4"
                            "<tspan x=\"%1\" dy=\"1.2em\" font-weight=\"bold\">second line</tspan></text>\n")
                            .arg(random.bounded(800))
                            .arg(20 + random.bounded(860))
                            .arg(9 + i % 7)
                            .arg(i)
                            .toUtf8();
            if (mixed && (i / 10) % 25 == 12)
                text += QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"60\" height=\"50\" xlink:href=\"")
                            .arg(random.bounded(900))
                            .arg(random.bounded(900))
                            .toUtf8()
                        + picture + "\"/>\n";
        }
        const QString fixed =
            colours > 0 ? QStringLiteral("%1").arg(((i % colours) * 0x3a5f17) & 0xffffff, 6, 16, QLatin1Char('0'))
                        : QString();
        text += pathElement(random, i, 900.0,
                            QStringLiteral("style=\"fill:#%1;fill-opacity:1;stroke:#1a1a1a;stroke-width:0.5;"
                                           "stroke-linecap:round;stroke-linejoin:round\""),
                            fixed);
    }
    if (count > 0)
        text += "</g>\n";
    text += "</g>\n</svg>\n";
    return text;
}

}  // namespace bench
