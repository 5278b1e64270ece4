#include "ItemWarnFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont pixelFont(const QFont& base, int pixelSize, int weight)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QPushButton* actionButton(QWidget* parent, const QString& text, const char* style)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedHeight(36);
    QFont font = button->font();
    font.setPixelSize(10);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QLatin1String(style));
    return button;
}

}  // namespace

ItemWarnFrame::ItemWarnFrame(const QString& title, const QString& content, QWidget* parent) : QFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("background-color: #FFFFFF; border-radius: 12px;"));
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(16);

    auto* text = new QVBoxLayout();
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(10);
    auto* first = new QHBoxLayout();
    first->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setFont(pixelFont(m_titleLabel->font(), 16, 75));
    m_titleLabel->setAlignment(Qt::AlignLeft);
    // A long title (a print-then-cut size, a machine's unsupported cut
    // types) wraps beside the close button.
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_closeButton = new QPushButton(this);
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/Layer_icon/close.png")));
    m_closeButton->setIconSize(QSize(20, 20));
    m_closeButton->setStyleSheet(QStringLiteral("border:none;background:none;"));
    first->addWidget(m_titleLabel, 1);
    first->addWidget(m_closeButton, 0, Qt::AlignTop);
    m_contentLabel = new QLabel(content, this);
    m_contentLabel->setFixedWidth(220);
    m_contentLabel->setFont(pixelFont(m_contentLabel->font(), 14, 50));
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->addLayout(first, 0);
    text->addWidget(m_contentLabel, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    m_changePageButton =
        actionButton(this, tr("cut_ChangePage"), "background: #191A1A;color: #FFFFFF; border-radius:10px;");
    m_changePageButton->hide();
    m_autoAdjustButton = actionButton(this, tr("cut_AutoAdjust"),
                                      "background: #191A1A;color: #FFFFFF;border-radius: 18px;padding: 8px 16px;");
    buttons->addWidget(m_changePageButton);
    buttons->addWidget(m_autoAdjustButton);

    outer->addLayout(text, 1);
    outer->addLayout(buttons, 0);

    connect(m_closeButton, &QPushButton::clicked, this, [this]() {
        if (QWidget* dialog = parentWidget())
            dialog->close();
    });
    connect(m_changePageButton, &QPushButton::clicked, this, &ItemWarnFrame::sig_changePage);
    connect(m_autoAdjustButton, &QPushButton::clicked, this, [this]() { emit sig_autoSize(m_id, m_rect, m_size); });
}

void ItemWarnFrame::setData(std::wstring id, QRectF rect, CUTSIZE size)
{
    m_id = std::move(id);
    m_rect = rect;
    m_size = size;
}

void ItemWarnFrame::setType(int type)
{
    if (type == 0)
        m_autoAdjustButton->hide();
    else if (type == 1 || type == 2)
        m_autoAdjustButton->show();
}

void ItemWarnFrame::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
    adjustSize();
}

void ItemWarnFrame::setContent(const QString& content)
{
    m_contentLabel->setText(content);
    adjustSize();
}

void ItemWarnFrame::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = mapFromGlobal(event->globalPos());
    QFrame::mousePressEvent(event);
}

void ItemWarnFrame::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* dialog = parentWidget();
    if ((event->buttons() & Qt::LeftButton) && dialog) {
        QPoint target = dialog->pos() + event->pos() - m_pressPoint;
        // Kept inside the panel the dialog is placed in.
        if (const QWidget* panel = dialog->parentWidget()) {
            target.setX(qBound(0, target.x(), qMax(0, panel->width() - dialog->width())));
            target.setY(qBound(0, target.y(), qMax(0, panel->height() - dialog->height())));
        }
        dialog->move(target);
    } else {
        m_pressPoint = mapFromGlobal(event->globalPos());
    }
    QFrame::mouseMoveEvent(event);
}

void ItemWarnFrame::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPoint = mapFromGlobal(event->globalPos());
    QFrame::mouseReleaseEvent(event);
}
