// Numbers a person types, read in the languages the program ships: what
// NumberText::parse reads is finite, never "-0", is what its pattern takes,
// and reads back the same from the text NumberText::number writes for it.

#include "FuzzSupport.h"

#include "NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 4096)
        return 0;
    const QString typed = fuzz::utf8(data, size);
    for (const char* name : {"en_US", "de_DE", "es_ES", "fr_FR", "ru_RU", "ar_EG", "zh_CN"}) {
        const QLocale locale{QString::fromLatin1(name)};
        bool ok = false;
        const double value = NumberText::parse(typed, &ok, locale);
        const bool matches = QRegularExpression(NumberText::typedPattern(locale)).match(typed.trimmed()).hasMatch();
        fuzz::check(!ok || matches, "read beyond the pattern", typed);
        fuzz::check(ok || value == 0.0, "no number reads 0", typed);
        if (!ok)
            continue;
        fuzz::check(std::isfinite(value) && !(value == 0.0 && std::signbit(value)), "finite, no -0", typed);
        bool again = false;
        const double back = NumberText::parse(NumberText::number(value, 3, locale), &again, locale);
        fuzz::check(again && std::fabs(back - value) <= 0.0005 * std::fmax(1.0, std::fabs(value)), "reads back", typed);
    }
    return 0;
}
