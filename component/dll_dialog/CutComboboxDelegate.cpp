#include "CutComboboxDelegate.h"

#include <QComboBox>
#include <QPainter>

CutComboboxDelegate::CutComboboxDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void CutComboboxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRect r = option.rect;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->fillRect(r, Qt::white);

    QFont font;
    font.setPixelSize(m_fontPixelSize);
    painter->setFont(font);

    const QString text = index.model() ? index.data(Qt::DisplayRole).toString() : QString();
    const bool selected = option.state & QStyle::State_Selected;
    const bool enabled = option.state & QStyle::State_Enabled;

    const QRect chip(r.left() + 4, r.top() + 4, r.width() - 8, r.height() - 8);
    QColor chipColor(QStringLiteral("#F8F8F8"));
    if (!selected && enabled)
        chipColor = QColor(QStringLiteral("#FFFFFF"));
    painter->setBrush(chipColor);
    painter->drawRoundedRect(chip, 2, 2);

    const auto* combo = qobject_cast<const QComboBox*>(parent());
    const bool current = combo && index.isValid() && index.row() == combo->currentIndex();
    int iconWidth = 16;
    if (current) {
        painter->setBrush(QColor(QStringLiteral("#2CD2DB")));
        painter->drawRoundedRect(chip, 2, 2);
        if (m_showCheck) {
            const QPixmap check(QStringLiteral(":/images/ToolBar_icon/select1.png"));
            if (!check.isNull()) {
                painter->drawPixmap(r.width() - 31, r.top() + (r.height() - check.height()) / 2, check);
                iconWidth = check.width();
            }
        }
    }

    QColor textColor = (enabled || selected) ? QColor(Qt::black) : QColor(QStringLiteral("#B9B9B9"));
    if (current)
        textColor = Qt::white;
    painter->setPen(textColor);

    QRect textRect;
    if (m_showCheck) {
        const int left = r.left() + m_textPadding + iconWidth - 9;
        const int right = r.right() + m_textPadding - 19;
        textRect = QRect(QPoint(left, r.top()), QPoint(right, r.bottom()));
    } else {
        textRect = QRect(QPoint(r.left() + m_textPadding, r.top()), QPoint(r.right() - m_textPadding, r.bottom()));
    }
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}
