#pragma once
// Names of fonts as documents store them and as the interface shows them.
//
// Texts in the built-in default font store the font name "思源黑体" (projects
// and their readers rely on it); the interface shows that font under its
// name in the interface language. Fonts installed on the computer (offered
// by the font panel when the online catalogue cannot be reached) are stored
// with the font id "system:" followed by their family, so a document opened
// again finds them on the computer.

#include <QString>

namespace fontnames {

// The stored name of the built-in default font.
QString defaultFontName();
// The family the built-in default font file provides.
QString defaultFontFamily();
// The name to show for a stored font name (the default font's in the
// interface language, any other unchanged).
QString displayName(const QString& storedName);

QString systemFontId(const QString& family);
bool isSystemFontId(const QString& fontId);
// The family of a system font id, empty for any other id.
QString systemFontFamily(const QString& fontId);

}  // namespace fontnames
