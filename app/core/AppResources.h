#pragma once
// The application's compiled-in resource bundles live in static libraries,
// so they are registered explicitly (once) before their first use.

namespace AppResources {
// Registers the bundles "app", "qml", "calication", "library" (bundled
// library content and guide pictures) and "resources" (translations); safe to
// call any number of times. main calls it before the language manager loads
// its translation.
void ensureLoaded();
}  // namespace AppResources
