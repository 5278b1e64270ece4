#include "RetouchRefusal.h"

#include <stdexcept>

namespace RIVadirer {
namespace detail {

void refuse(const char* routine, const std::string& reason)
{
    throw std::invalid_argument(std::string("RIVadirer::") + routine + ": " + reason);
}

}  // namespace detail
}  // namespace RIVadirer
