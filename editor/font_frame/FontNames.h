#pragma once
// Names of fonts as documents store them and as the interface shows them.
//
// Texts in the built-in default font store the font name "思源黑体" (projects
// and their readers rely on it); the interface shows that font under its
// name in the interface language. Fonts installed on the computer have
// font ids of their own (ProjectJson::systemFontId).

#include "FontFamily.h"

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

// The family without its foundry ("Z003" for "Z003 [urw]").
using fontfamily::withoutFoundry;
// Whether the computer has the family a document names, with a foundry or
// without one (a design saved under either name finds its font).
bool isInstalledFamily(const QString& family);

}  // namespace fontnames
