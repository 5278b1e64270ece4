#pragma once
// TEMPORARY MINIMAL STAND-IN for the main window's prompt box. A frameless
// 250 x 42 widget that deletes itself when closed, paints a rounded
// background in its background colour and shows its content text; the flags
// are ignored (content text only).

#include <QColor>
#include <QWidget>

class QLabel;

class CToastWidget : public QWidget {
    Q_OBJECT
public:
    CToastWidget(int flags, const QString& text, QWidget* parent);

    void setBackgroundColor(const QColor& color);
    void setContentFontSize(int size);
    void setContentTextColor(int r, int g, int b);

    QString contentText() const;
    QColor backgroundColor() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_content = nullptr;
    QColor m_background = Qt::white;
};
