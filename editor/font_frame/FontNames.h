#pragma once
// Names of fonts as documents store them and as the interface shows them.
//
// Texts in the built-in default font store the font name "思源黑体" (projects
// and their readers rely on it); the interface shows that font under its
// name in the interface language. Fonts installed on the computer have
// font ids of their own (ProjectJson::systemFontId).

#include <QString>

namespace fontnames {

// The stored name of the built-in default font.
QString defaultFontName();
// The family the built-in default font file provides.
QString defaultFontFamily();
// The name to show for a stored font name (the default font's in the
// interface language, a font of the computer without its foundry, any
// other unchanged).
QString displayName(const QString& storedName);

// Qt names a family installed from several foundries once per foundry
// ("Z003 [urw]", "Z003 [UKWN]"): the family without it ("Z003"), the name a
// person tells the font by. A name without a foundry comes back unchanged.
QString withoutFoundry(const QString& family);
// Whether the computer has the family a document names, with a foundry or
// without one (a design saved under either name finds its font).
bool isInstalledFamily(const QString& family);

}  // namespace fontnames
