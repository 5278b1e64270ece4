#pragma once
// Warning box of the make page over a dimming mask that covers its parent:
// title, content, an OK button and an optional Cancel button, and a close
// button in the corner. The box does not close by itself on OK or Cancel;
// the close button emits sig_close and closes the box. It deletes itself
// when it closes.

#include <QWidget>

class QLabel;
class QPushButton;
class QFrame;

class JxWarningWidget : public QWidget {
    Q_OBJECT
public:
    explicit JxWarningWidget(QWidget* parent = nullptr);

    void setTitle(const QString& text);
    void setWarnContent(const QString& text);
    void setOkPbText(const QString& text);
    // Also shows the Cancel button.
    void setCancelPbText(const QString& text);
    // Fixes the box's width and minimum height.
    void setMessageSize(int width, int height);

    QString title() const;
    QString warnContent() const;
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void sig_ok();
    void sig_cancel();
    void sig_close();

private:
    QFrame* m_box = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_close = nullptr;
};
