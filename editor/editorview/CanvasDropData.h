#pragma once
// What the canvas reads from a drag and how it turns dropped content into
// SVG text, kept apart from the view so each rule can be checked on its own.
//
// Choices of this implementation:
// - A library item must be a JSON object carrying "id"; any other text is
//   not a library item (no empty image load is requested for it).
// - A file is taken as SVG by its real suffix, "svg" in any letter case,
//   with a non-empty name before it ("a.svg.png" is a PNG file).
// - Dropped picture data is decoded and encoded again before it goes into
//   the element's text, so the text only ever carries Base64 characters.

#include "imgloader.h"

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace canvasdrop {

// A library item dragged from the application's pages.
struct LibraryItem {
    QString path;
    QString id;
    QString localName;
    int type = 0;         // MaterialType; 4 is a project
    int projectType = 0;  // ProjectType of a project
};

// The item described by the drag's text; nothing when the text is not a JSON
// object with an "id". Missing keys give empty texts and 0.
std::optional<LibraryItem> parseLibraryItem(const QString& text);

// Picture formats of a drag, in the order they are pasted: "text" followed
// by each suffix names the format.
const QStringList& pictureSuffixes();

// True for a path whose file suffix is "svg" (any letter case).
bool isSvgFilePath(const QString& path);

// The drop position rounded to whole pixels, halves upward.
QPoint dropPoint(const QPointF& position);

// The bytes as UTF-8 text up to the first NUL byte.
QString textUpToNul(const QByteArray& bytes);

// The image element for a dropped picture in one format: centred on the
// document point, sized to the picture (0 by 0 when the data is no picture),
// its reference "data:image/<suffix>; base64, <data>". Why the picture loader
// refused the picture goes to `why` when asked for (None when it was read).
QString pictureElement(const QPoint& documentCentre, const QString& suffix, const QByteArray& base64Data,
                       ImgLoader::Refusal* why = nullptr);

// The text of a saved SVG file: the XML declaration, a line feed and the SVG.
QString svgFileText(const QString& svg);

}  // namespace canvasdrop
