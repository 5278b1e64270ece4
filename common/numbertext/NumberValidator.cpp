#include "NumberValidator.h"

#include "NumberText.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

NumberValidator::NumberValidator(QLineEdit* edit) : QValidator(edit), m_edit(edit)
{
    edit->setValidator(this);
    edit->installEventFilter(this);
}

void NumberValidator::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    emit changed();
}

void NumberValidator::setDecimals(int decimals)
{
    m_decimals = decimals;
    emit changed();
}

void NumberValidator::setUnitSigns(const QStringList& signs)
{
    m_unitSigns = signs;
    emit changed();
}

QString NumberValidator::withoutUnit(const QString& text) const
{
    const QString trimmed = text.trimmed();
    for (const QString& sign : m_unitSigns) {
        if (!sign.isEmpty() && trimmed.endsWith(sign))
            return trimmed.left(trimmed.size() - sign.size());
    }
    return trimmed;
}

double NumberValidator::read(const QString& text, bool* ok) const
{
    return NumberText::parse(withoutUnit(text), ok);
}

bool NumberValidator::mayBeTyped(const QString& text) const
{
    // The characters of numbers in either way of writing, with the signs a
    // person may reach for in another language, so that a typed "7,25" in
    // Arabic stays as typed (and is refused) instead of reading 725.
    const QLocale shown;
    const ushort zero = shown.zeroDigit().unicode();
    const QString signs = QStringLiteral("-.,") + shown.decimalPoint() + shown.groupSeparator() + shown.negativeSign()
                          + m_unitSigns.join(QString());
    for (const QChar ch : text) {
        const bool digit =
            (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch.unicode() >= zero && ch.unicode() <= zero + 9);
        if (!digit && !ch.isSpace() && !signs.contains(ch))
            return false;
    }
    return true;
}

QValidator::State NumberValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    bool ok = false;
    const double value = read(input, &ok);
    if (!ok)
        return mayBeTyped(input) ? Intermediate : Invalid;
    if (value < m_minimum || value > m_maximum)
        return Intermediate;
    if (m_decimals >= 0) {
        const QString number = withoutUnit(input);
        const int sign = qMax(number.lastIndexOf(QLatin1Char('.')), number.lastIndexOf(QLocale().decimalPoint()));
        if (sign >= 0 && (m_decimals == 0 || number.size() - sign - 1 > m_decimals))
            return Intermediate;
    }
    return Acceptable;
}

void NumberValidator::refuseLater()
{
    // After the edit has handled the key or the focus change itself: a
    // handler of its editingFinished may have rewritten the text.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_edit->hasAcceptableInput())
                emit refused();
        },
        Qt::QueuedConnection);
}

bool NumberValidator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit || m_edit->validator() != this)
        return QValidator::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // A pop-up (the edit's menu, an input method's list) keeps the edit
        // in use, as the edit itself sees it.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_edit->hasAcceptableInput())
            refuseLater();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_edit->hasAcceptableInput())
            refuseLater();
    }
    return QValidator::eventFilter(watched, event);
}
