#pragma once
// A frameless dialog shell: a painted white rounded background, a bold title
// painted near the top, hidden title-bar buttons (minimise, maximise, close,
// back), dragging by the title strip and a vertical content layout the owner
// fills. With a parent it is a child widget of that parent, placed in the
// parent's coordinates; dragging keeps it inside the parent. Escape neither
// closes nor rejects it. Closing emits sig_close(), then sig_close_by_key with
// the dialog's name.
//
// Choices of this implementation:
// - Dragging keeps the dialog inside its parent's rectangle in the
//   coordinates the dialog is placed in (the parent's own rectangle for a
//   child dialog, the parent's rectangle on screen for a window).
// - Without a parent widget, dragging keeps it inside the available geometry
//   of the screen it is on.

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStyle>

class QLayout;
class QPushButton;
class QVBoxLayout;

class Dll_Dialog : public QDialog {
    Q_OBJECT
public:
    Dll_Dialog(const QString& name, QWidget* parent);

    QString name() const { return m_name; }

    void setMinButtonVisible(bool visible);
    void setMaxButtonVisible(bool visible);
    void setCloseButtonVisible(bool visible);
    void setReturnButtonVisible(bool visible);

    // Appends to the content layout (null is ignored).
    void addWidget(QWidget* widget);
    void addWinLayout(QLayout* layout);

    // Stores the title and moves the content down below it (margins 6, 46, 6, 0).
    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setFontSize(int pixelSize);
    int fontSize() const { return m_fontSize; }
    // The baseline of the painted title.
    void setTitleTop(float top);
    float titleTop() const { return m_titleTop; }
    void setTopMargin(int top);
    void setMargin(int left, int top, int right, int bottom);

    QVBoxLayout* contentLayout() const { return m_contentLayout; }
    QPushButton* minButton() const { return m_minButton; }
    QPushButton* maxButton() const { return m_maxButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* returnButton() const { return m_returnButton; }
    bool isDragging() const { return m_dragging; }

    // Where the title's baseline starts for this dialog width and title width.
    static QPoint titleOrigin(int dialogWidth, qreal titleWidth, float titleTop);

signals:
    void sig_close();
    void sig_close_by_key(const QString& key);
    void sig_return();

public slots:
    void onMaxButtonClicked() {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* newTitleButton(QStyle::StandardPixmap icon, const QString& tip);
    QRect dragBounds() const;

    QString m_name;
    QString m_title;
    QColor m_background{QStringLiteral("#FFFFFF")};
    int m_fontSize = 20;
    float m_titleTop = 35.0f;
    QVBoxLayout* m_contentLayout = nullptr;
    QPushButton* m_minButton = nullptr;
    QPushButton* m_maxButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_returnButton = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
