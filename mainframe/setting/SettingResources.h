#pragma once
// Registers the compiled-in tool table and product photos of the settings
// library (":/default/tools.json", ":/mockups/<kind>.png"); the library is
// static, so its resources are registered on first use.
void ensureSettingResources();
