#pragma once
// Overlay message box: covers its parent with a dark veil ("UPLOAD_MASK_FRAME")
// and shows a centred white card ("UPLOAD_DETAIL_FRAME") with a title, an
// optional picture or animation, a text, up to two buttons and a close
// button. The caller sizes it to the parent and shows it; the buttons only
// emit signals; the close button closes the box, which deletes it.

#include "uiparts_global.h"

#include <QFrame>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Jxen {

class UIPARTS_EXPORT JxMessageBox : public QFrame {
    Q_OBJECT
public:
    explicit JxMessageBox(QWidget* parent = nullptr);

    void setTitleText(const QString& text, Qt::Alignment alignment = Qt::AlignCenter);
    void setContentText(const QString& text);
    void setCancelText(const QString& text);
    void setEnterText(const QString& text);
    // The card's fixed width and minimum height (adjustSize never goes below it).
    void setMessageSize(int width, int height);
    void setPixmap(const QPixmap& picture);
    void setMovie(const QString& path);
    void setCloseEnable(bool enable);
    void setMainContentsMargins(int left, int top, int right, int bottom);
    // Fixes the card's height from its parts.
    void adjustSize();
    // Showing sizes the card (adjustSize) and places it.
    void setVisible(bool visible) override;

    QFrame* card() const { return m_card; }
    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* enterButton() const { return m_enterButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* imageLabel() const { return m_imageLabel; }
    QLabel* contentLabel() const { return m_contentLabel; }
    QVBoxLayout* mainLayout() const { return m_mainLayout; }
    QVBoxLayout* titleLayout() const { return m_titleLayout; }

signals:
    void sig_ok();
    void sig_cancel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCard();

    QVBoxLayout* m_mainLayout = nullptr;
    QVBoxLayout* m_titleLayout = nullptr;
    QFrame* m_card = nullptr;
    QPushButton* m_closeButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_imageLabel = nullptr;
    QLabel* m_contentLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_enterButton = nullptr;
    int m_minHeight = 0;
};

}  // namespace Jxen
