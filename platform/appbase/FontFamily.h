#pragma once
// Font family names as Qt lists them.

#include <QString>

namespace fontfamily {

// Qt names a family installed from several foundries once per foundry
// ("Z003 [urw]", "Z003 [UKWN]"): the family without it ("Z003"), the name a
// person and a file tell the font by. A name without a foundry comes back
// unchanged.
QString withoutFoundry(const QString& family);

}  // namespace fontfamily
