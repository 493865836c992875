#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KLib {

std::string encodeBase64(std::string_view bytes);
/// White space is skipped; nothing when the rest is not padded standard Base64.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace KLib
