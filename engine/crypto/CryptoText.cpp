// The byte and text conversions of the crypto interface: the same on the desktop (OpenSSL) and in
// the browser (crypto-js), so written once for both.
#include "engine/crypto/Crypto.h"

namespace engine::crypto {

std::string ToHex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0f]);
    }
    return hex;
}

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

}  // namespace engine::crypto
