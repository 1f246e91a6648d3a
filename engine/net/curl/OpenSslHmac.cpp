// Request signing on the desktop: libcrypto's HMAC and random bytes.
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <vector>

#include "engine/net/Hmac.h"

namespace engine::net {

namespace {
// Writes the high four bits first, so the byte 0xAF becomes "af".
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}
}  // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    // Sized for the largest digest OpenSSL offers; HMAC sets size to the 32 bytes SHA-256 fills,
    // which gives 64 digits. On failure the answer is an empty string.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size))
        return {};
    return Hex(digest, size);
}

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    // RAND_bytes returns 1 only on success, so a buffer it failed to fill is never turned into
    // digits.
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) return {};
    return Hex(buffer.data(), buffer.size());
}

}  // namespace engine::net
