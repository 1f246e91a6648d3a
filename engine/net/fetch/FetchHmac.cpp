// Request signing in the browser: crypto-js's HMAC-SHA256 (BugSummerCryptoJS, compiled into the
// page) and the browser's crypto.getRandomValues.
#include <emscripten.h>

#include "engine/net/Hmac.h"

namespace engine::net {

namespace {

// Writes the 64 hexadecimal digits and a NUL to `out`.
EM_JS(void, bs_hmac_sha256_hex, (const char* key, int keyLen, const char* msg, int msgLen, char* out), {
    var C = BugSummerCryptoJS;
    var mac = C.HmacSHA256(BugSummerCrypto.words(msg, msgLen), BugSummerCrypto.words(key, keyLen));
    stringToUTF8(mac.toString(C.enc.Hex), out, 65);
});

EM_JS(int, bs_random_bytes, (unsigned char* out, int len), {
    if (typeof crypto === 'undefined' || !crypto.getRandomValues) return 0;
    crypto.getRandomValues(HEAPU8.subarray(out, out + len));
    return 1;
});

}  // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    char out[65] = {};
    bs_hmac_sha256_hex(key.data(), static_cast<int>(key.size()), message.data(), static_cast<int>(message.size()), out);
    return std::string(out);
}

std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    if (!bs_random_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes))) return {};
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char b : raw) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace engine::net
