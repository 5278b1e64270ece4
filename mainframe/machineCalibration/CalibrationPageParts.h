#pragma once
// Building blocks shared by the pages of the calibration window: titles,
// body texts, pictures scaled into a fixed box, and the fixed-height scroll
// area of the result and check pages.

#include <QSize>
#include <QString>

class QLabel;
class QScrollArea;
class QWidget;

namespace calibrationpages {

// ":/images/machineCalibration/<name>".
QString picturePath(const char* name);
// Centred, wrapped; 18 px #191A1A.
QLabel* titleText(const QString& text, QWidget* parent);
// Centred, wrapped; 14 px #464747.
QLabel* bodyText(const QString& text, QWidget* parent);
// A label of the size showing the picture scaled into it (empty when the
// picture is missing).
QLabel* picture(const QString& path, QSize size, QWidget* parent);
// "CALIBRA_CONTENT_FRAME", no frame, 412 px high, no scroll bars.
QScrollArea* contentScrollArea(QWidget* parent);

}  // namespace calibrationpages
