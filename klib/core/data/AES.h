#pragma once

#include <string>
#include <string_view>

namespace KLib {

/// The text cipher behind tables and saves: AES-CBC with PKCS7 padding. The IV, the key and the ciphertext are
/// Base64. Every failure gives the empty text, without a log line.
class AES {
public:
    static std::string Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key);
    static std::string Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key);
};

} // namespace KLib
