#include "CutSpinBox.h"

#include "NumberValidator.h"
#include "NumericField.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

CutSpinBox::CutSpinBox(QWidget* parent) : QFrame(parent)
{
    setCursor(Qt::PointingHandCursor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 15, 0);
    layout->setSpacing(0);

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_lineEdit->setAlignment(Qt::AlignCenter);
    m_lineEdit->setStyleSheet(QStringLiteral("border: 0px solid #CCCCCC;border-right: 1px solid #CCCCCC;"));
    const QString shown = NumericField::format(m_value, m_decimals);
    m_lineEdit->setPlaceholderText(shown);
    m_lineEdit->setText(shown);
    auto* validator = new NumberValidator(m_lineEdit);
    connect(validator, &NumberValidator::refused, this, &CutSpinBox::showValue);
    layout->addWidget(m_lineEdit);
    connect(m_lineEdit, &QLineEdit::editingFinished, this, &CutSpinBox::onEditingFinished);

    setStyleSheet(QStringLiteral("QFrame{background: #FFFFFF;border: 1px solid #CCCCCC;border-radius: 4px;}"));
}

void CutSpinBox::showValue()
{
    m_lineEdit->setText(NumericField::format(m_value, m_decimals));
}

void CutSpinBox::setValue(double value)
{
    m_value = NumericField::rounded(value, m_decimals);
    showValue();
}

double CutSpinBox::currentValue() const
{
    return NumericField::parse(m_lineEdit->text());
}

void CutSpinBox::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void CutSpinBox::setFont(const QFont& font)
{
    m_lineEdit->setFont(font);
}

void CutSpinBox::onEditingFinished()
{
    NumericField::applyFinishedEdit(m_lineEdit, m_value, m_minimum, m_maximum, m_decimals,
                                    [this](double value) { emit sig_valueChange(value, false); });
}

void CutSpinBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(QColor(QStringLiteral("#707070")));
        painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
        painter.drawRect(rect());

        const QPixmap arrows(QStringLiteral(":/images/ToolBar_icon/top_bottom_check.png"));
        const int x = (width() - 1) - arrows.width();
        const int y = (height() - 1) / 2 - arrows.height() / 2;
        if (!arrows.isNull())
            painter.drawPixmap(x, y, arrows);
        m_arrowRect = QRectF(x, y, arrows.width(), arrows.height());
    }
    QFrame::paintEvent(event);
}

void CutSpinBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF at(event->pos());
    const qreal half = (height() - 1) / 2;
    const qreal areaWidth = width() - m_arrowRect.x();
    const QRectF upArea(m_arrowRect.x(), 0, areaWidth, half);
    const QRectF downArea(m_arrowRect.x(), half, areaWidth, half);

    std::optional<double> next;
    if (upArea.contains(at))
        next = NumericField::stepUp(m_value, m_step, m_maximum);
    else if (downArea.contains(at))
        next = NumericField::stepDown(m_value, m_step, m_minimum);
    else {
        QFrame::mousePressEvent(event);
        return;
    }
    if (!next) {
        event->accept();
        return;
    }
    m_value = *next;
    emit sig_valueChange(m_value, true);
    showValue();
    QFrame::mousePressEvent(event);
}
