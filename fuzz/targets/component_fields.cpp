// The readers of the shared widgets' library (libcomponent): a number a
// person typed into a numeric field, read in one of the program's languages
// and finished as the field finishes an edit, with a range and a number of
// decimals taken off the input's front. A finished edit keeps the value in
// its range (or unchanged), shows the value it keeps, and a number shown
// reads back as the rounded number.

#include "FuzzSupport.h"

#include "NumericField.h"

#include <QLocale>

#include <cmath>

namespace {

const QLocale::Language kLanguages[] = {QLocale::C, QLocale::German, QLocale::Arabic, QLocale::Russian,
                                        QLocale::French};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    fuzz::InputReader input(data, size);
    const int languages = int(sizeof kLanguages / sizeof kLanguages[0]);
    QLocale::setDefault(QLocale(kLanguages[input.pick(languages)]));
    const int decimals = input.pick(5);
    const double minimum = -double(input.byte()) * 10.0;
    const double maximum = double(input.byte()) * 10.0;
    const double stored = std::fmin(std::fmax(0.0, minimum), maximum);
    const QByteArray rest = input.rest();
    const QString typed = fuzz::utf8(reinterpret_cast<const uint8_t*>(rest.constData()), size_t(rest.size()));

    bool ok = false;
    const double parsed = NumericField::parse(typed, &ok);
    fuzz::check(std::isfinite(parsed) && (ok || parsed == 0.0), "a typed text reads as no finite number", typed);

    const NumericField::EditResult result = NumericField::finishEdit(typed, stored, minimum, maximum, decimals);
    fuzz::check(result.changed ? (result.value >= minimum && result.value <= maximum) : result.value == stored,
                "a finished edit leaves the field's range", typed);
    fuzz::check(result.text == NumericField::format(result.value, decimals), "a finished edit shows another value",
                typed);
    if (!ok)
        fuzz::check(result.rewriteText, "a text that is no number stays in the field", typed);

    // What the field shows reads back as the number it stands for.
    bool shownOk = false;
    const double shown = NumericField::parse(result.text, &shownOk);
    fuzz::check(shownOk && shown == NumericField::rounded(result.value, decimals),
                "the shown value reads back as another number", result.text);

    const std::optional<double> up = NumericField::stepUp(result.value, 1.0, maximum);
    fuzz::check(!up || *up <= maximum, "a step up passes the maximum", typed);
    const std::optional<double> down = NumericField::stepDown(result.value, 1.0, minimum);
    fuzz::check(!down || *down >= minimum, "a step down passes the minimum", typed);
    QLocale::setDefault(QLocale::c());
    return 0;
}
