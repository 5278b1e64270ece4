#include "wrappingcombobox.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QListView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextDocument>
#include <QWheelEvent>

WrappingItemDelegate::WrappingItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void WrappingItemDelegate::layoutText(QTextDocument& document, const QString& html, const QFont& font, qreal width)
{
    document.setHtml(html);
    document.setDefaultFont(font);
    document.setTextWidth(width);
    QTextOption option = document.defaultTextOption();
    option.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    document.setDefaultTextOption(option);
}

int WrappingItemDelegate::rowHeight(qreal documentHeight)
{
    const int h = int(documentHeight);
    return h < 35 ? 34 : h;
}

qreal WrappingItemDelegate::textWidth(const QStyleOptionViewItem& option) const
{
    if (auto* combo = qobject_cast<QComboBox*>(parent()))
        return combo->width() - 8;
    return option.rect.width() - 8;
}

QSize WrappingItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextDocument document;
    layoutText(document, opt.text, opt.font, textWidth(opt));
    return QSize(int(document.idealWidth()), rowHeight(document.size().height()));
}

void WrappingItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const bool selected = opt.state & QStyle::State_Selected;
    const bool enabled = opt.state & QStyle::State_Enabled;
    auto* combo = qobject_cast<QComboBox*>(parent());
    const bool current = combo && combo->currentIndex() == index.row();

    QColor fill = selected ? QColor(0xF8, 0xF8, 0xF8) : enabled ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xF8, 0xF8, 0xF8);
    if (current)
        fill = QColor(0x2C, 0xD2, 0xDB);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(opt.rect.x() + 2, opt.rect.y() + 2, opt.rect.width() - 4, opt.rect.height() - 4), 2,
                             2);

    QColor textColor = (enabled || selected) ? QColor(Qt::black) : QColor(0xB9, 0xB9, 0xB9);
    if (current)
        textColor = Qt::white;
    QTextDocument document;
    layoutText(document, opt.text, opt.font, textWidth(opt));
    painter->translate(opt.rect.x() + 4, opt.rect.y() + 2);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, textColor);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

WrappingComboBox::WrappingComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setItemDelegate(new WrappingItemDelegate(this));
    setStyleSheet(
        QStringLiteral("QComboBox{border: 1px solid #E0E2E7;border-radius: 5px;background-color: #FFFFFF;}"
                       "QComboBox:hover{border-color: #30CCD8;background-color: #FFFFFF;}"));
}

void WrappingComboBox::showPopup()
{
    updatePopupGeometry();
    QComboBox::showPopup();
}

void WrappingComboBox::updatePopupGeometry()
{
    auto* list = qobject_cast<QListView*>(view());
    if (!list)
        return;
    int height = 2 * list->frameWidth();
    for (int i = 0; i < count(); ++i) {
        QTextDocument document;
        WrappingItemDelegate::layoutText(document, itemText(i), font(), width() - 8);
        height += WrappingItemDelegate::rowHeight(document.size().height());
    }
    list->setFixedHeight(height);
    list->setMinimumWidth(width());
}

QSize WrappingComboBox::sizeHint() const
{
    const QSize base = QComboBox::sizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int contentHeight = 0;
    for (int i = 0; i < count(); ++i) {
        const QRect r = fontMetrics().boundingRect(QRect(0, 0, field.width(), 0), Qt::TextWordWrap, itemText(i));
        contentHeight = qMax(contentHeight, r.height());
    }
    contentHeight = qMax(contentHeight, minimumHeight());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(base.width(), contentHeight), this);
}

int WrappingComboBox::calculateContentHeight(const QString& text) const
{
    QTextDocument document;
    document.setDefaultFont(font());
    document.setHtml(text);
    document.setTextWidth(width() - 25);
    return qMax(int(document.size().height()), QComboBox::sizeHint().height());
}

void WrappingComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void WrappingComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()
                            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
                            .adjusted(2, 2, -2, -2);
    painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, currentText());
}

void WrappingComboBox::resizeEvent(QResizeEvent* event)
{
    if (view() && view()->isVisible())
        updatePopupGeometry();
    updateGeometry();
    emit updateSize();
    QComboBox::resizeEvent(event);
}

void WrappingComboBox::showEvent(QShowEvent* event)
{
    updatePopupGeometry();
    QComboBox::showEvent(event);
}
