#pragma once
// The warning boxes of the main window, the make road and the calibration.
//
// JxWarningWidget and MakeWarningWidgetK7 are framed boxes: a mask frame
// "UPLOAD_MASK_FRAME" that covers its parent, with the inner frame
// "UPLOAD_DETAIL_FRAME_SMALL" centred in it (title, text, buttons
// "SECOND_BTN_SMALL" and "FIRST_BTN_SMALL", the second hidden until
// setCancelPbText) and a 20 x 20 close button 10 px inside the inner frame's
// top-right corner. Escape closes a framed box and then emits sig_close().
// JxWarningWidget closes itself after OK and Cancel; the K7 box only
// signals. MakeWarningWidget is a text with a "cut_I_know" button that only
// signals. Every box deletes itself when closed.
//
// Framed boxes follow the main window's size: the application names the
// signal once with setResizeSource (an object and a SIGNAL(...(QSize))
// signature); every box built afterwards fixes its size to the sizes sent.

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// Common frame of the two framed boxes.
class JxFramedWarningBox : public QFrame {
    Q_OBJECT
public:
    void setTitle(const QString& text);
    void setWarnContent(const QString& text);
    void setOkPbText(const QString& text);
    // Shows the second button and sets its text.
    void setCancelPbText(const QString& text);
    // Fixes the inner frame's width and sets its minimum height.
    void setMessageSize(int width, int height);

    QString title() const;
    QString warnContent() const;
    QFrame* innerFrame() const { return m_frame; }
    QPushButton* okButton() const { return m_first; }
    QPushButton* cancelButton() const { return m_second; }
    QPushButton* closeButton() const { return m_close; }

    static void setResizeSource(QObject* sender, const char* signal);

signals:
    void sig_close();

protected:
    JxFramedWarningBox(QWidget* parent, bool k7Look);
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void placeCloseButton();

    QFrame* m_frame = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_second = nullptr;
    QPushButton* m_first = nullptr;

private slots:
    void followMainWindow(QSize size);
};

class JxWarningWidget : public JxFramedWarningBox {
    Q_OBJECT
public:
    explicit JxWarningWidget(QWidget* parent = nullptr);

signals:
    void sig_ok();
    void sig_cancel();
};

class MakeWarningWidgetK7 : public JxFramedWarningBox {
    Q_OBJECT
public:
    // leaveGuide: true leaves the beginner guide alone.
    MakeWarningWidgetK7(QWidget* parent, bool leaveGuide);

    // Rebuilds the beginner guide's overlay with nothing highlighted; the
    // application sets it once. Called on show and on close while the
    // guide runs, unless the box was built with leaveGuide.
    static void setGuideReset(std::function<void()> reset);

signals:
    void sig_I_know();
    void sig_cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void resetGuide();
    bool m_leaveGuide = false;
};

class MakeWarningWidget : public QWidget {
    Q_OBJECT
public:
    explicit MakeWarningWidget(QWidget* parent = nullptr);
    void setWarnContent(QString text);
    QString warnContent() const;
    QPushButton* okButton() const { return m_ok; }

signals:
    void sig_Ok();

private:
    QLabel* m_content = nullptr;
    QPushButton* m_ok = nullptr;
};
