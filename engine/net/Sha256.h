#pragma once
// SHA-256 and HMAC-SHA256 in plain C++ (FIPS 180-4, RFC 2104): the browser build signs cloud
// requests with this code compiled to WebAssembly; the desktop signs with libcrypto, and the
// tests hold the two to the same answers.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::net {

std::array<std::uint8_t, 32> Sha256(std::string_view data);
// 64 lowercase hexadecimal digits.
std::string HmacSha256HexPortable(std::string_view key, std::string_view message);

}  // namespace engine::net
