#pragma once
// Design files the end-to-end tests write: an SVG page whose user units are
// the canvas's own (72 per inch), the way the program reads and writes them.
//
//   const auto u = road::canvasUnits;
//   road::writeDesignFile(folder, "card.svg", 80, 60,
//                         QStringLiteral("<rect x=\"%1\" .../>").arg(u(10)));

#include "RoadGeometry.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace road {

// A length in millimetres as canvas units, as an SVG number.
inline QString canvasUnits(double mm)
{
    return QString::number(mm * kCanvasUnitsPerMm, 'f', 3);
}

// Writes the elements on a page of the size (millimetres) into the folder;
// answers the file's path (empty when it cannot be written).
inline QString writeDesignFile(const QString& folder, const QString& name, double widthMm, double heightMm,
                               const QString& elements)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    const QString svg = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\""
                            " viewBox=\"0 0 %1 %2\">\n")
                            .arg(canvasUnits(widthMm), canvasUnits(heightMm))
                        + elements + QStringLiteral("</svg>\n");
    file.write(svg.toUtf8());
    return path;
}

}  // namespace road
