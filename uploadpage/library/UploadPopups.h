#pragma once
// Small pop-ups of the upload pages.
//
// ToastWidget: the page's frameless result toast (inner frame 62 high, at
// least 240 wide, border #2CD2DB for success and #E55149 for failure) with an
// optional Check button; it has no timer: its owner places, shows and closes
// it. UploadWarningWidget: a dark mask "UPLOAD_MASK_FRAME" following the main
// window's size with a 480-wide card and one OK button; Escape closes it.
// ImageBackgroundWidget: a soft gradient over its top 396 px.

#include <QFrame>
#include <QWidget>

class QLabel;
class QPushButton;

enum TOST_TYPE { TOST_SUCCESS = 0, TOST_FAILURE = 1 };

class ToastWidget : public QWidget {
    Q_OBJECT
public:
    ToastWidget(const QString& text, int pixelSize, bool showCheck, TOST_TYPE kind, QWidget* parent);

    QFrame* innerFrame() const { return m_frame; }
    QLabel* iconLabel() const { return m_icon; }
    QLabel* textLabel() const { return m_text; }
    QPushButton* checkButton() const { return m_check; }

signals:
    void okBtnClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* m_frame = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_check = nullptr;
};

class UploadWarningWidget : public QFrame {
    Q_OBJECT
public:
    explicit UploadWarningWidget(QWidget* parent);

    void setTitle(const QString& text);
    void setWarnContent(const QString& text);
    void setOkPbText(const QString& text);

    QFrame* card() const { return m_card; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* contentLabel() const { return m_content; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* closeButton() const { return m_close; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeCloseButton();

    QFrame* m_card = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_close = nullptr;
};

class ImageBackgroundWidget : public QWidget {
    Q_OBJECT
public:
    explicit ImageBackgroundWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
