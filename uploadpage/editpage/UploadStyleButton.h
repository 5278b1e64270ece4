#pragma once
// UploadStyleButton: a checkable 88 × 90 tool button of the tool panel with
// an icon above a caption.

#include "UploadEditTypes.h"

#include <QPushButton>

class QLabel;
class QVBoxLayout;

class UploadStyleButton : public QPushButton {
    Q_OBJECT
public:
    UploadStyleButton(QWidget* parent, Manual_Type type);

    void setPixmap(const QPixmap& pixmap);
    void setText(const QString& text);
    void setFont(const QFont& font);
    Manual_Type getManualType() const { return m_type; }
    void setSpacing(int spacing);
    void setContentsMargins(int left, int top, int right, int bottom);
    QString captionText() const;

private:
    Manual_Type m_type;
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_captionLabel = nullptr;
};
