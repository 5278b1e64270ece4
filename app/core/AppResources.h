#pragma once
// The application's compiled-in resource bundles live in static libraries,
// so they are registered explicitly (once) before their first use.

namespace AppResources {
// Registers the bundles "app" and "qml"; safe to call any number of times.
void ensureLoaded();
}  // namespace AppResources
