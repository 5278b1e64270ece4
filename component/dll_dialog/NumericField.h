#pragma once
// The number rules shared by the numeric fields of the main program
// (JxPushButton's line-edit kinds and CutSpinBox): how a value is shown, what
// finishing an edit does, and how an arrow steps the value.

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace NumericField {

// The value in fixed notation with `decimals` digits, written as the
// program's language writes numbers ("12.3", "12,3" in German, "١٢٫٣" in
// Arabic; no group sign).
QString format(double value, int decimals);
// The number the formatted text stands for: the value rounded as it shows.
double rounded(double value, int decimals);
// The number a person typed, in the language's way or the C locale's ("6,5"
// and "6.5" in German); 0 with ok false for a text that is no finite number.
double parse(const QString& typed, bool* ok = nullptr);

// What finishing an edit of the typed text does to a field holding `stored`.
struct EditResult {
    // False when the text stands for the stored number: only the focus is
    // cleared.
    bool changed = false;
    // The field's new value (the stored one when nothing changed).
    double value = 0.0;
    // Whether the text is rewritten as `text`: a value outside the range is
    // shown as the bound it was brought back to, and a text that is no number
    // (empty, letters, "nan", "inf") changes nothing and gives way to the
    // stored value. A number inside the range keeps the text as typed and is
    // kept unrounded.
    bool rewriteText = false;
    QString text;
};
EditResult finishEdit(const QString& typed, double stored, double minimum, double maximum, int decimals);

// Finishes an edit of the field's line edit holding `value`: rewrites the
// text where finishEdit says so; when the number changed stores it in
// `value` and calls `changed` with it; then clears the line edit's focus.
// Returns whether the value changed.
bool applyFinishedEdit(QLineEdit* edit, double& value, double minimum, double maximum, int decimals,
                       const std::function<void(double)>& changed);

// The value one step up; nothing when the result would pass the maximum (the
// step is refused, the value is not brought to the bound).
std::optional<double> stepUp(double value, double step, double maximum);
// The value one step down; nothing when the result would pass the minimum.
std::optional<double> stepDown(double value, double step, double minimum);

}  // namespace NumericField
