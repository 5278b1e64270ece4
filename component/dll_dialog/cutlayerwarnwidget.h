#pragma once
// Warning frame: a title with a close button, a content text and Cancel / OK
// buttons. The close button and Escape close it; closing emits sig_close.
// Deleted when closed.

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

class CutLayerWarnWidget : public QFrame {
    Q_OBJECT
public:
    explicit CutLayerWarnWidget(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setContent(const QString& content);
    // Each also shows its button.
    void setCancelPbText(const QString& text);
    void setOkPbText(const QString& text);
    void setCancelVisoble(bool visible);
    void setOkVisoble(bool visible);

    QLabel* titleLabel() const { return m_title; }
    QLabel* contentLabel() const { return m_content; }
    QPushButton* closeButton() const { return m_closeBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    QPushButton* okButton() const { return m_okBtn; }

signals:
    void sig_pbCancelClicked();
    void sig_pbOkClicked();
    void sig_close();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_okBtn = nullptr;
};
