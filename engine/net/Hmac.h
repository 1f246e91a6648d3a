#pragma once
// HMAC-SHA256 for signing requests: OpenSSL's libcrypto on the desktop (engine/net/curl), the
// page's crypto-js in the browser (engine/net/fetch).
#include <string>
#include <string_view>

namespace engine::net {

// The HMAC-SHA256 of `message` under `key`, as 64 lowercase hexadecimal digits.
std::string HmacSha256Hex(std::string_view key, std::string_view message);

// 2 * bytes lowercase hexadecimal digits from the system's secure random source (empty when it
// fails).
std::string RandomHex(std::size_t bytes);

}  // namespace engine::net
