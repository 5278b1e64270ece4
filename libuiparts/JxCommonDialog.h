#pragma once
// Frameless modal frame of the program's small prompts: a white rounded box
// ("box", its border of one pixel painted in whole device pixels) with a
// bold title, the message boxes' close button, one content widget supplied
// by the caller and a right-aligned row of the caller's buttons, 12 px
// apart.
// The close button emits sig_close() and rejects the dialog. Shown, it stands
// centred on the window of its parent, at its final size, wide enough for
// its whole button row.

#include "uiparts_global.h"

#include <QDialog>
#include <QList>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Jxen {

class UIPARTS_EXPORT JxCommonDialog : public QDialog {
    Q_OBJECT
public:
    explicit JxCommonDialog(QWidget* parent = nullptr);

    void setTitle(const QString& text);
    QString title() const;
    // Replaces the content; the previous one is deleted later. Null removes it.
    void setContentWidget(QWidget* widget);
    QWidget* contentWidget() const { return m_content; }
    // Replaces the buttons of the row; the previous ones are deleted later.
    void setButtons(const QList<QPushButton*>& buttons);
    void setDialogSize(int width);
    void setBorderRadius(int radius);
    void setBackgroundColor(const QString& colour);
    void setBorderColor(const QString& colour);
    // Applies the colours and the corner radius to the box.
    void updateStyleSheet();

    QPushButton* closeButton() const { return m_closeButton; }
    // The white rounded box that holds the title, the content and the row.
    QWidget* box() const { return m_box; }
    QHBoxLayout* buttonLayout() const { return m_buttonLayout; }

signals:
    void sig_close();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_mainLayout = nullptr;
    QWidget* m_box = nullptr;
    QLabel* m_titleLabel = nullptr;
    QWidget* m_content = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    QPushButton* m_closeButton = nullptr;
    int m_borderRadius = 12;
    QString m_backgroundColor = QStringLiteral("#FFFFFF");
    QString m_borderColor = QStringLiteral("#dddddd");
    QVBoxLayout* m_boxLayout = nullptr;
};

}  // namespace Jxen
