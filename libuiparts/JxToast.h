#pragma once
// Dark rounded toast with an optional picture, a text and two optional
// buttons, plus the static helpers that create, show and place both kinds of
// toast.

#include "JxToastEx.h"

#include <QPixmap>
#include <QPoint>

class QHBoxLayout;

namespace Jxen {

class UIPARTS_EXPORT JxToast : public QWidget {
    Q_OBJECT
public:
    JxToast(const QString& text, QWidget* parent, int fontSize, bool showClose, bool showCheck,
            const QString& extraText = QString());
    // A bare frameless window that deletes itself on close; no labels or buttons.
    explicit JxToast(QWidget* parent = nullptr);

    void setBackgroundColor(const QColor& color);
    void setContentTextColor(int red, int green, int blue);
    void setPixmap(const QPixmap& picture);
    void setContentFontSize(int size);
    void setContentText(const QString& text);
    void setOkText(const QString& text);

    QHBoxLayout* rowLayout() const { return m_row; }
    QLabel* pictureLabel() const { return m_pictureLabel; }
    QLabel* contentLabel() const { return m_contentLabel; }
    QPushButton* checkButton() const { return m_checkButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QColor backgroundColor() const { return m_background; }
    // The timer that closes the toast shown by showToast (its interval is
    // the toast's life, JxToastEx::lifeFor).
    QTimer* closeTimer();

    // Null parent: nothing. Otherwise at (parent width / 2 - toast width / 2, 90)
    // of the parent, in global coordinates. Returns the toast (null when none).
    static JxToastEx* showToastEx(const QString& text, JxToastEx::ToastType type, QWidget* parent,
                                  bool wordWrap = false, int ms = 3000);
    // Centred on point.x, 20 px below point.y (global coordinates).
    static JxToastEx* showToastEx2(const QString& text, JxToastEx::ToastType type, const QPoint& point,
                                   QWidget* parent = nullptr, bool wordWrap = false, int ms = 3000);
    // Centred on the widget's own geometry, 102 px below its top (widget must not be null).
    static JxToastEx* showToastInCurWidget(const QString& text, JxToastEx::ToastType type, QWidget* widget,
                                           bool wordWrap = false, int ms = 3000);
    // The dark toast, 100 px high, placed by parent and point (a point counts
    // when it is not (0, 0)); closed after JxToastEx::lifeFor(text, ms). The
    // extra text has no effect.
    static JxToast* showToast(const QString& text, QWidget* parent = nullptr, int fontSize = 14, int ms = 3000,
                              const QPixmap& picture = QPixmap(), bool showClose = false, bool showCheck = false,
                              const QPoint& point = QPoint(0, 0), const QString& extraText = QString());

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();

    QHBoxLayout* m_row = nullptr;
    QLabel* m_pictureLabel = nullptr;
    QLabel* m_contentLabel = nullptr;
    QPushButton* m_checkButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QString m_extraText;
    QPixmap m_picture;
    QString m_contentText;
    int m_fontSize = 14;
    bool m_showClose = false;
    bool m_showCheck = false;
    QColor m_background = QColor(255, 255, 255, 204);
    QTimer* m_closeTimer = nullptr;
};

}  // namespace Jxen
