#pragma once
// How the retouch routines refuse an input they cannot handle safely.

#include <string>

namespace RIVadirer {
namespace detail {

// Throws std::invalid_argument "<routine>: <reason>".
[[noreturn]] void refuse(const char* routine, const std::string& reason);

}  // namespace detail
}  // namespace RIVadirer
