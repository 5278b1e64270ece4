#pragma once
// UploadToast: the waiting overlay of the edit page. Laid over the whole main
// window (so clicks no longer reach it): a dark 138 px rounded panel in the
// middle with a busy animation, a text and, on request, a close button that
// only emits sig_close (the page decides). Deleted when closed.
//
// RadiusLabel: a label painting the current frame of a movie inside a
// rectangle with 15 px rounded corners.

#include <QFrame>
#include <QLabel>
#include <QString>

class QMovie;
class QPushButton;

class UploadToast : public QFrame {
    Q_OBJECT
public:
    UploadToast(QWidget* parent, const QString& text, bool showClose);

    void initWin();
    // Re-applies the close-button placement (the point is not used).
    void setToastPos(const QPoint& point);

    QFrame* contentFrame() const { return m_contentFrame; }
    QPushButton* closeButton() const { return m_closeButton; }
    QLabel* textLabel() const { return m_textLabel; }
    QMovie* movie() const { return m_movie; }

signals:
    void sig_close();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeCloseButton();

    QString m_text;
    bool m_showClose = false;
    QFrame* m_contentFrame = nullptr;
    QPushButton* m_closeButton = nullptr;
    QLabel* m_textLabel = nullptr;
    QMovie* m_movie = nullptr;
};

class RadiusLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setRadiusMovie(QMovie* movie)
    {
        m_movie = movie;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMovie* m_movie = nullptr;
};
