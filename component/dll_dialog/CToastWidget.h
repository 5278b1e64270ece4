#pragma once
// A frameless prompt box that deletes itself when closed: an optional title
// row (icon, title text, close button), a one-line content text and optional
// OK / Cancel buttons, painted as a rectangle with corner radius 4 in its
// background colour. The kind is a bit set, each bit tested on its own:
//   0x1      title row with a 16 x 16 icon, action row with OK
//   0x10     title row with a title text, action row with Cancel
//   0x100    title row with a close button
//   0x10000  action row with OK and Cancel
// Kind 0 shows the content text only. The toast is 250 x 42; a content wider
// than 250 widens it to the text width + 12. Its owner shows it and closes it
// after its own delay.

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class CToastWidget : public QWidget {
    Q_OBJECT
public:
    enum Kind : int {
        TitleIcon = 0x1,
        TitleText = 0x10,
        CloseButton = 0x100,
        OkCancel = 0x10000,
    };

    // Builds no content.
    explicit CToastWidget(QWidget* parent);
    CToastWidget(int kind, const QString& content, QWidget* parent);

    static QSize getToastDefaultSize() { return QSize(250, 42); }

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_background; }

    void setTitleText(const QString& text);
    void setTitleIconPath(const QString& path);
    void setTitleFontSize(int pointSize);
    void setContentFontSize(int pointSize);
    void setTitleTextColor(int r, int g, int b);
    void setContentTextColor(int r, int g, int b);

    int kind() const { return m_kind; }
    QString contentText() const { return m_content; }

    // The parts (null when the kind does not build them).
    QHBoxLayout* titleRow() const { return m_titleRow; }
    QHBoxLayout* actionRow() const { return m_actionRow; }
    QLabel* titleIconLabel() const { return m_titleIcon; }
    QLabel* titleTextLabel() const { return m_titleText; }
    QLabel* contentLabel() const { return m_contentLabel; }
    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

signals:
    void closeBtnClicked();
    void okBtnClicked();
    void cancelBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildTitleRow();
    void buildActionRow();
    QPushButton* newActionButton(const QString& text, void (CToastWidget::*signal)());

    int m_kind = 0;
    QString m_content;
    QColor m_background = Qt::white;
    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_titleRow = nullptr;
    QVBoxLayout* m_contentRow = nullptr;
    QHBoxLayout* m_actionRow = nullptr;
    QLabel* m_titleIcon = nullptr;
    QLabel* m_titleText = nullptr;
    QLabel* m_contentLabel = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
