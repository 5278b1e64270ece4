#pragma once
// Small pop-ups of the upload pages.
//
// ToastWidget: the page's frameless result toast (inner frame 62 high, at
// least 240 wide, border #2CD2DB for success and #E55149 for failure) with an
// optional Check button; it has no timer: its owner places, shows and closes
// it. UploadWarningWidget: a framed warning box (JxWarningWidget.h) following
// the main window's size with a 480-wide card and one OK button; Escape closes
// it.
// ImageBackgroundWidget: a soft gradient over its top 396 px.

#include "JxWarningWidget.h"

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

// The framed warning box of the shared widgets with one "cut_I_know" button
// on a 480-wide card; it follows the size the upload pages' host reports.
class UploadWarningWidget : public JxFramedWarningBox {
    Q_OBJECT
public:
    explicit UploadWarningWidget(QWidget* parent);

    QFrame* card() const { return m_frame; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* contentLabel() const { return m_content; }
};

class ImageBackgroundWidget : public QWidget {
    Q_OBJECT
public:
    explicit ImageBackgroundWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
