#pragma once
// Turns one generated picture on disk into the SVG text the design canvas
// takes in, on a thread of its own: style type 0 a traced black outline to
// cut, 1 centre lines to draw with a pen (path id "pen_ct_hb"), 2 the
// picture cut free of its ground and embedded to print then cut.
//
// Every request is answered exactly once, in arrival order: a picture that
// cannot be loaded or converted, a type other than 0, 1, 2, and any error
// of the image routines answer (empty, false, styleId). No state is kept
// between requests.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

namespace cv {
class Mat;
}

class AiImageProcess : public QObject {
    Q_OBJECT
public:
    explicit AiImageProcess(QObject* parent = nullptr);

    // An 8-bit 4-channel deep copy of the picture's 32-bit ARGB bytes.
    static cv::Mat QImage2Mat(const QImage& image);
    // A 32-bit ARGB picture of an 8-bit 3- or 4-channel (or 0..1 float)
    // matrix in blue-green-red order.
    static QImage Mat2QImage(const cv::Mat& mat);

public slots:
    void slot_imageConverToSVG(QString imagePath, int type, qlonglong styleId);

signals:
    void sig_imageToSVGResult(QByteArray svgData, bool statues, qlonglong styleId);
    // Just before a failed sig_imageToSVGResult when the picture loader
    // refused the picture (no picture, past the size cap, damaged): `text`
    // tells the user why.
    void sig_imageRefused(QString text);

private:
    // Empty with *ok false on failure; then `refusal` tells why the picture
    // loader refused the picture, or stays empty for a failure of another
    // kind.
    QByteArray convert(const QString& path, int type, bool* ok, QString* refusal);
};
