#pragma once
// The signature of a cloud request, shared by the game's client and the cloud service:
// sign = MD5(openid + timestamp + MD5(openid + salt)), each MD5 in lowercase hexadecimal and an
// empty text hashing to an empty text.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/Crypto.h"

namespace cloudsign {

inline std::string Md5OrEmpty(std::string_view text) {
    return text.empty() ? std::string() : engine::crypto::Md5Hex(text);
}

inline std::string Sign(const std::string& openid, std::int64_t timestamp, const std::string& salt) {
    std::string inner = Md5OrEmpty(openid + salt);
    return Md5OrEmpty(openid + std::to_string(timestamp) + inner);
}

}  // namespace cloudsign
