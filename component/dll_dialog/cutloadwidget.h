#pragma once
// Busy overlay: a dark frame over the whole main window with a white rounded
// card that plays the loading animation and may show one line of text under
// it. It keeps the main window's size (ComponentHost::mainWindowResized)
// and is deleted when closed. Its creator sets its geometry, shows and raises it.

#include <QFrame>
#include <QString>

class QLabel;
class QMovie;

class CutLoadWidget : public QFrame {
    Q_OBJECT
public:
    explicit CutLoadWidget(QWidget* parent = nullptr);

    // Shows the text line under the picture with that text.
    void setContentTip(const QString& text);
    // Plays the animation in that file instead of the current one.
    void setMovie(const QString& file);

    QLabel* pictureLabel() const { return m_pictureLabel; }
    QLabel* tipLabel() const { return m_tipLabel; }
    QFrame* card() const { return m_card; }
    QMovie* movie() const { return m_movie; }

private:
    void startMovie(const QString& file);

    QFrame* m_card = nullptr;
    QLabel* m_pictureLabel = nullptr;
    QLabel* m_tipLabel = nullptr;
    QMovie* m_movie = nullptr;
};
