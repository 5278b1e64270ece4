#include "UploadStyleButton.h"

#include <QLabel>
#include <QVBoxLayout>

UploadStyleButton::UploadStyleButton(QWidget* parent, Manual_Type type) : QPushButton(parent), m_type(type)
{
    setFixedSize(88, 90);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    setObjectName(QStringLiteral("UPLOAD_STYLE_PB"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 18, 0, 0);
    m_layout->setSpacing(8);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("UPLOAD_STYLE_IMAGE_LABEL"));
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setFixedSize(24, 24);
    m_layout->addWidget(m_iconLabel, 0, Qt::AlignCenter);
    m_captionLabel = new QLabel(this);
    m_captionLabel->setAlignment(Qt::AlignCenter);
    m_captionLabel->setMinimumWidth(0);
    m_captionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_captionLabel->setWordWrap(true);
    m_layout->addWidget(m_captionLabel);
    m_layout->addStretch();
}

void UploadStyleButton::setPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    m_iconLabel->setPixmap(pixmap.scaled(m_iconLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void UploadStyleButton::setText(const QString& text)
{
    m_captionLabel->setText(text);
}

QString UploadStyleButton::captionText() const
{
    return m_captionLabel->text();
}

void UploadStyleButton::setFont(const QFont& font)
{
    m_captionLabel->setFont(font);
}

void UploadStyleButton::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void UploadStyleButton::setContentsMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}
