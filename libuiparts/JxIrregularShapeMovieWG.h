#pragma once
// Frameless, translucent widget that plays an animated picture with rounded
// corners (radius 16). Frames are scaled to the widget's size unless the
// widget already has the frame's size.

#include "uiparts_global.h"

#include <QWidget>

class QMovie;

namespace Jxen {

class UIPARTS_EXPORT JxIrregularShapeMovieWG : public QWidget {
    Q_OBJECT
public:
    explicit JxIrregularShapeMovieWG(QWidget* parent = nullptr);

    void setFilePath(const QString& path);
    void resetMovie();
    QMovie* movie() const { return m_movie; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMovie* m_movie = nullptr;
    QString m_filePath;
    double m_radius = 16.0;
    int m_shapeKind = 2;  // rounded rectangle, the only kind drawn
};

}  // namespace Jxen
