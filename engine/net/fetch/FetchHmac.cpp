// Request signing in the browser: the game's own HMAC-SHA256 (engine/net/Sha256, the C++ code
// compiled to WebAssembly, so a signature is made in the frame that asks for it) and the
// browser's crypto.getRandomValues.
#include <emscripten.h>

#include "engine/net/Hmac.h"
#include "engine/net/Sha256.h"

namespace engine::net {

namespace {

EM_JS(int, bs_random_bytes, (unsigned char* out, int len), {
    if (typeof crypto === 'undefined' || !crypto.getRandomValues) return 0;
    crypto.getRandomValues(HEAPU8.subarray(out, out + len));
    return 1;
});

}  // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    return HmacSha256HexPortable(key, message);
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
