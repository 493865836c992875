/*
 * Converts between bytes and padded Base64 with OpenSSL's block functions, adding the exact sizes
 * and the strict padding check that those leave to the caller.
 */
#include "klib/core/data/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace KLib {

std::string encodeBase64(std::string_view bytes)
{
    // Each started group of 3 bytes gives 4 symbols, and the extra byte is for the terminating
    // zero that the library writes; the resize then drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text)
{
    std::string symbols(text);
    std::erase_if(symbols, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes "=" anywhere and decodes it as zero bits, so the padding is checked and cut here.
    const size_t padding = symbols.ends_with("==") ? 2 : symbols.ends_with('=') ? 1 : 0;
    // The first "=" must be where the final padding starts; min turns "not found" into the full
    // length. "QQ==" has it at 2 = 4 - 2 and passes, while "Q===" has it at 1 and fails.
    if (symbols.size() % 4 != 0 || std::min(symbols.find('='), symbols.size()) != symbols.size() - padding)
        return std::nullopt;

    std::string bytes(symbols.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(symbols.data()), static_cast<int>(symbols.size()));
    // The library returns -1 for a bad symbol and otherwise counts padding as decoded bytes:
    // "QQ==" gives 3, and the cut below leaves 1.
    if (size != static_cast<int>(bytes.size()))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace KLib
