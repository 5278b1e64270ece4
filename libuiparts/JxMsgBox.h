#pragma once
// Application-modal message dialogs with a white rounded body, a title, a text
// and buttons, shown with open() (no local event loop); the result comes
// with finished() (1 accepted: ok or close; 0 rejected: cancel). JxMaskMsgBox also covers its
// parent with a dark mask while it is shown. Both carry STYLES_COMMON.

#include "uiparts_global.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace Jxen {

// Common part of the two dialogs: texts, close button, dragging, painting.
class UIPARTS_EXPORT JxMsgBoxBase : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool movable READ isMovable WRITE setMovable NOTIFY movableChanged)
public:
    void setTexts(const QString& title, const QString& content);
    void setCloseTooltip(const QString& text);

    bool isMovable() const;
    void setMovable(bool movable);

    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* contentLabel() const { return m_contentLabel; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    // The × of the program's dialogs, as a push button's style sheet.
    static QString closeButtonStyle();

signals:
    void movableChanged(bool movable);

protected:
    explicit JxMsgBoxBase(QWidget* parent);
    // Builds labels and buttons; called from the concrete dialog's constructor.
    void createParts();
    QString translated(const char* key) const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_movable = false;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_contentLabel;
    QPointer<QPushButton> m_cancelButton;
    QPointer<QPushButton> m_okButton;
    QPointer<QPushButton> m_closeButton;
    int m_shadowMargin = 8;
    int m_width = 454;
};

class UIPARTS_EXPORT JxMsgBox : public JxMsgBoxBase {
    Q_OBJECT
public:
    explicit JxMsgBox(QWidget* parent = nullptr);

    void setButtonText(const QString& cancel, const QString& ok, const QString& confirm);
    QPushButton* confirmButton() const { return m_confirmButton; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QPushButton> m_confirmButton;
};

class UIPARTS_EXPORT JxMaskMsgBox : public JxMsgBoxBase {
    Q_OBJECT
    Q_PROPERTY(bool showMask READ isShowMask WRITE setShowMask NOTIFY showMaskChanged)
    Q_PROPERTY(bool maskClosable READ isMaskClosable WRITE setMaskClosable NOTIFY maskClosableChanged)
public:
    explicit JxMaskMsgBox(QWidget* parent = nullptr);

    void setButtonText(const QString& cancel, const QString& ok);

    bool isShowMask() const;
    void setShowMask(bool show);
    // Stored and announced; the application-modal dialog blocks input to the
    // mask, so a press on it cannot close the dialog.
    bool isMaskClosable() const;
    void setMaskClosable(bool closable);

    // Fits the mask, if any, to the parent's rectangle (the event is not read).
    void updateMaskSize(QResizeEvent* event);
    QWidget* maskWidget() const { return m_mask; }

signals:
    void showMaskChanged(bool show);
    void maskClosableChanged(bool closable);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_mask;
    bool m_showMask = true;
    bool m_maskClosable = false;
};

}  // namespace Jxen
