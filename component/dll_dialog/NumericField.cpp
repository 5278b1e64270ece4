#include "NumericField.h"

#include "NumberText.h"

#include <QLineEdit>


namespace NumericField {

QString format(double value, int decimals)
{
    return NumberText::number(value, decimals);
}

double rounded(double value, int decimals)
{
    // Rounded through the C locale's text: the shown text may use other
    // digits and signs, the number is the same.
    return QString::number(value, 'f', decimals < 0 ? 0 : decimals).toDouble();
}

double parse(const QString& typed, bool* ok)
{
    return NumberText::parse(typed, ok);
}

EditResult finishEdit(const QString& typed, double stored, double minimum, double maximum, int decimals)
{
    bool isNumber = false;
    const double parsed = parse(typed, &isNumber);

    EditResult result;
    if (!isNumber || parsed == stored) {
        result.value = stored;
        result.rewriteText = !isNumber;
        result.text = format(stored, decimals);
        return result;
    }

    result.changed = true;
    result.value = parsed;
    if (parsed > maximum) {
        result.value = maximum;
        result.rewriteText = true;
    } else if (parsed < minimum) {
        result.value = minimum;
        result.rewriteText = true;
    }
    result.text = format(result.value, decimals);
    return result;
}

bool applyFinishedEdit(QLineEdit* edit, double& value, double minimum, double maximum, int decimals,
                       const std::function<void(double)>& changed)
{
    const EditResult result = finishEdit(edit->text(), value, minimum, maximum, decimals);
    if (result.rewriteText)
        edit->setText(result.text);
    if (result.changed) {
        value = result.value;
        changed(value);
    }
    edit->clearFocus();
    return result.changed;
}

std::optional<double> stepUp(double value, double step, double maximum)
{
    const double next = value + step;
    if (next > maximum)
        return std::nullopt;
    return next;
}

std::optional<double> stepDown(double value, double step, double minimum)
{
    const double next = value - step;
    if (next < minimum)
        return std::nullopt;
    return next;
}

}  // namespace NumericField
