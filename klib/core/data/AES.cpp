/*
 * Encrypts and decrypts text through OpenSSL's EVP interface. Encode and Decode share crypt, which
 * decodes the key and the IV, picks the cipher and runs init, update and final in that order. They
 * differ in the direction and in which side is Base64: Encode wraps the result, Decode unwraps the
 * input.
 */
#include "klib/core/data/AES.h"

#include "klib/core/data/Base64.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace KLib {

namespace {

constexpr size_t BlockSize = 16;

// The order matters: the value is cast to OpenSSL's flag, where 0 decrypts and 1 encrypts.
enum class Direction { Decrypt, Encrypt };

const EVP_CIPHER* cipherFor(size_t keySize)
{
    switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string crypt(Direction direction, std::string_view input, std::string_view ivText, std::string_view keyText)
{
    const std::string iv = decodeBase64(ivText).value_or("");
    const std::string key = decodeBase64(keyText).value_or("");
    const EVP_CIPHER* const cipher = cipherFor(key.size());
    // The cipher follows from the decoded key's length in bytes, so a key of other than 16, 24 or
    // 32 stops here. Empty input also ends here, and so is not encrypted to a block of padding.
    if (input.empty() || !cipher || iv.size() != BlockSize)
        return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough: 16 bytes of text
    // become 32.
    std::string output(input.size() + BlockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), bytesOf(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        // OpenSSL keeps errors in a queue per thread; left there, they could be taken for the
        // failure of a later call.
        ERR_clear_error();
        return {};
    }
    // Update and final each report what they wrote. For 20 bytes to encrypt that is 16 and 16, so
    // the 36-byte buffer is cut to 32.
    output.resize(body + tail);
    return output;
}

} // namespace

std::string AES::Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key)
{
    return encodeBase64(crypt(Direction::Encrypt, strCryptoText, iv, key));
}

std::string AES::Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key)
{
    return crypt(Direction::Decrypt, decodeBase64(strCryptoText).value_or(""), iv, key);
}

} // namespace KLib
