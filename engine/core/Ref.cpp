#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>

namespace engine::detail {

void throwNullRef(const char* where, const void* ref)
{
    // The compiler's name for the operator ends in "T = <the target's type>]".
    const std::string signature = where;
    const size_t start = signature.rfind("= ") + 2;
    const std::string field = nameOfHandle ? nameOfHandle(ref) : "";
    throw std::logic_error("Used a null Ref<" + signature.substr(start, signature.size() - start - 1) + ">" +
                           (field.empty() ? "" : ": " + field));
}

} // namespace engine::detail
