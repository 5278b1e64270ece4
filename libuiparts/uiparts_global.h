#pragma once
// Export macro of the shared widget library.

#include <QtGlobal>

#if defined(UIPARTS_LIBRARY)
#define UIPARTS_EXPORT Q_DECL_EXPORT
#else
#define UIPARTS_EXPORT Q_DECL_IMPORT
#endif
