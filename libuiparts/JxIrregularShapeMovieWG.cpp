#include "JxIrregularShapeMovieWG.h"

#include <QMovie>
#include <QPainter>

namespace Jxen {

JxIrregularShapeMovieWG::JxIrregularShapeMovieWG(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_movie = new QMovie(this);
}

void JxIrregularShapeMovieWG::setFilePath(const QString& path)
{
    m_filePath = path;
    resetMovie();
}

void JxIrregularShapeMovieWG::resetMovie()
{
    if (!m_movie)
        return;
    m_movie->stop();
    m_movie->setFileName(m_filePath);
    m_movie->start();
    connect(m_movie, &QMovie::frameChanged, this, QOverload<>::of(&QWidget::update), Qt::UniqueConnection);
}

void JxIrregularShapeMovieWG::paintEvent(QPaintEvent* event)
{
    if (m_movie && m_shapeKind == 2) {
        const QPixmap frame = m_movie->currentPixmap();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(frame));
        painter.drawRoundedRect(QRectF(0, 0, frame.width(), frame.height()), m_radius, m_radius, Qt::AbsoluteSize);
    }
    QWidget::paintEvent(event);
}

void JxIrregularShapeMovieWG::resizeEvent(QResizeEvent* event)
{
    if (m_movie && m_movie->currentPixmap().size() != size())
        m_movie->setScaledSize(size());
    QWidget::resizeEvent(event);
}

}  // namespace Jxen
