#include "JxBubbleWidget.h"

#include "JxHttp.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace Jxen {

namespace {

constexpr int kTitleWidth = 120;
constexpr int kTitleHeight = 26;
constexpr int kContentHeight = 23;
constexpr int kNextHeight = 38;
constexpr int kNextMinWidth = 80;

const char kNextStyle[] =
    "QPushButton{color: #FF171717;background-color: #FFFFFFFF;border-radius: 13px;border: 2px solid #FF171717;"
    "font-size: 16px; padding: 0px 12px;}"
    "QPushButton:hover{color: #CC171717;background-color: #CCE7E7E7;border: 2px solid #FF171717;}"
    "QPushButton:pressed{color: #FFFFFFFF;background-color: #FF171717;border: 2px solid #FF171717;}"
    "QPushButton:disabled{color: #FFB2B2B2;background-color: #FFFFFFFF;border: 2px solid #FFB2B2B2;}";

// The width of an arrow on the bubble's left or right edge: the body leaves
// it free, so that the arrow stands out of the body as the others do.
constexpr int kSideArrow = 15;

// Margins (left, top, right, bottom) that leave room for the arrow; false when
// the direction sets none. An arrow on a side takes the wide margin on its
// side, which keeps the text in the middle of the body beside it.
bool marginsFor(int direction, QMargins* margins)
{
    switch (direction) {
    case JxBubbleWidget::ArrowRight: *margins = QMargins(30, 30, 44, 30); return true;
    case JxBubbleWidget::ArrowBottom:
    case JxBubbleWidget::ArrowBottomCenter:
    case JxBubbleWidget::ArrowTopRight: *margins = QMargins(30, 44, 30, 30); return true;
    case JxBubbleWidget::ArrowBottomRight:
    case JxBubbleWidget::ArrowTop: *margins = QMargins(30, 30, 30, 44); return true;
    case JxBubbleWidget::ArrowLeft: *margins = QMargins(44, 30, 30, 30); return true;
    default: return false;
    }
}

}  // namespace

JxBubbleWidget::JxBubbleWidget(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

bool JxBubbleWidget::chineseInterface()
{
    return JxHttp::getI18nName().contains(QLatin1String("zh"), Qt::CaseSensitive);
}

void JxBubbleWidget::applyMargins(QVBoxLayout* layout, bool forChange)
{
    // Changing the content keeps the margins for the bottom-right arrow.
    if (forChange && m_direction == ArrowBottomRight)
        return;
    QMargins margins;
    if (marginsFor(m_direction, &margins))
        layout->setContentsMargins(margins);
}

int JxBubbleWidget::contentWidth() const
{
    if (m_content)
        return m_content->width();
    int width = 0;
    if (m_title)
        width = kTitleWidth;
    if (m_next)
        width = qMax(width, kNextMinWidth);
    return width;
}

void JxBubbleWidget::discardContent()
{
    // The parts may be discarded from the next button's own click (the guide
    // moves on to its next step), so they leave at once but are deleted later.
    for (QWidget* part :
         {static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_content), static_cast<QWidget*>(m_next)}) {
        if (part) {
            part->hide();
            part->deleteLater();
        }
    }
    if (m_next)
        disconnect(m_next, nullptr, this, nullptr);
    m_title = nullptr;
    m_content = nullptr;
    m_next = nullptr;
    delete layout();
}

void JxBubbleWidget::setBubbleContent(const QString& title, const QString& content, bool showNext,
                                      ArrowDirection direction)
{
    m_direction = direction;
    discardContent();

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    applyMargins(column, false);

    if (!title.isEmpty()) {
        m_title = new QLabel(this);
        m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_title->setStyleSheet(QStringLiteral("color: #171717;font-size: 18px;font-weight: bold;"));
        m_title->setText(title);
        m_title->setFixedSize(kTitleWidth, kTitleHeight);
        column->addWidget(m_title);
        column->addSpacing(4);
    }

    if (!content.isEmpty()) {
        m_content = new QLabel(this);
        m_content->setStyleSheet(QStringLiteral("color: #171717;font-size: 16px;"));
        m_content->setText(content);
        m_content->setAlignment(Qt::AlignCenter);
        m_content->setMinimumWidth(110);
        QFont font = m_content->font();
        font.setPixelSize(16);
        m_content->setFont(font);
        const int width = QFontMetrics(font).size(Qt::TextSingleLine, content).width() + 5;
        m_content->setFixedSize(width, kContentHeight);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(m_content);
        row->addStretch();
        column->addLayout(row);
    }

    if (showNext) {
        m_next = new QPushButton(tr("cut_Next"), this);
        m_next->setFixedHeight(kNextHeight);
        m_next->setMinimumWidth(kNextMinWidth);
        m_next->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_next->setCursor(Qt::PointingHandCursor);
        m_next->setStyleSheet(QLatin1String(kNextStyle));
        connect(m_next, &QPushButton::clicked, this, &JxBubbleWidget::sig_clickNextStep);
        column->addSpacing(10);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(m_next);
        row->addStretch();
        column->addLayout(row);
    }

    setLayout(column);
    const QMargins margins = column->contentsMargins();
    int height = margins.top() + margins.bottom();
    if (m_title)
        height += kTitleHeight;
    if (m_content)
        height += kContentHeight;
    if (m_next)
        height += kNextHeight;
    setFixedSize(contentWidth() + margins.left() + margins.right(), height);
    update();
}

void JxBubbleWidget::changeBubbleContent(const QString& content, bool showNext, ArrowDirection direction)
{
    if (m_content) {
        m_content->setText(content);
        const int width = QFontMetrics(m_content->font()).size(Qt::TextSingleLine, content).width();
        m_content->setFixedSize(width, kContentHeight);
    }
    m_direction = direction;
    if (m_next)
        m_next->setVisible(showNext);

    auto* column = qobject_cast<QVBoxLayout*>(layout());
    if (column)
        applyMargins(column, true);
    const QMargins margins = column ? column->contentsMargins() : QMargins();
    int height = margins.top() + margins.bottom();
    if (m_content)
        height += m_content->height();
    if (showNext && m_next)
        height += m_next->height();
    setFixedSize(contentWidth() + margins.left() + margins.right(), height);
    update();
}

void JxBubbleWidget::setNextStep(bool show)
{
    if (m_next)
        m_next->setVisible(show);
}

QPolygon JxBubbleWidget::arrowPolygon(ArrowDirection direction, int w, int h)
{
    switch (direction) {
    case ArrowRight: return QPolygon({QPoint(w - 15, h / 2 - 10), QPoint(w, h / 2), QPoint(w - 15, h / 2 + 10)});
    case ArrowBottom:
    case ArrowBottomCenter: return QPolygon({QPoint(w / 2 - 10, h - 15), QPoint(w / 2, h), QPoint(w / 2 + 10, h - 15)});
    case ArrowBottomRight:
        if (chineseInterface())
            return QPolygon({QPoint(w - 78, h - 15), QPoint(w - 64, h), QPoint(w - 50, h - 15)});
        return QPolygon({QPoint(w - 98, h - 15), QPoint(w - 84, h), QPoint(w - 70, h - 15)});
    case ArrowLeft: return QPolygon({QPoint(15, h / 2 - 10), QPoint(15, h / 2 + 10), QPoint(0, h / 2)});
    case ArrowTop: return QPolygon({QPoint(w / 2 - 14, 15), QPoint(w / 2, 0), QPoint(w / 2 + 14, 15)});
    case ArrowTopRight: return QPolygon({QPoint(w - 53, 15), QPoint(w - 39, 0), QPoint(w - 25, 15)});
    default: return QPolygon();
    }
}

void JxBubbleWidget::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath outline;
    QRectF body(0, 14, w, h - 28);
    if (m_direction == ArrowRight)
        body.setRight(w - kSideArrow);
    else if (m_direction == ArrowLeft)
        body.setLeft(kSideArrow);
    outline.addRoundedRect(body, 14, 14, Qt::AbsoluteSize);
    const QPolygon arrow = arrowPolygon(m_direction, w, h);
    if (!arrow.isEmpty()) {
        QPainterPath triangle;
        triangle.addPolygon(QPolygonF(arrow));
        triangle.closeSubpath();
        outline = outline.united(triangle);
    }
    painter.setPen(QPen(QColor(QStringLiteral("#2CD2DB")), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    painter.end();
    QWidget::paintEvent(event);
}

}  // namespace Jxen
