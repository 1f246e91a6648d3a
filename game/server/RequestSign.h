#pragma once
// The signatures of cloud requests, shared by the game's client and the cloud service.
//
// Account signing (each player's own secret): the headers X-Cloud-Account, X-Cloud-Time (Unix
// milliseconds) and X-Cloud-Sign = HMAC-SHA256(secret, method "\n" cmd "\n" account "\n" time
// "\n" body), in lowercase hexadecimal, so the signature covers the command and every byte of
// the body: a captured request cannot carry other data or another command.
//
// Record signing (hosts that vouch for the player's openid themselves): sign = MD5(openid +
// timestamp + MD5(openid + salt)), each MD5 in lowercase hexadecimal and an empty text hashing to
// an empty text. It covers neither the data nor the command; the service can turn it off.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/Crypto.h"
#include "engine/net/Hmac.h"

namespace cloudsign {

inline constexpr const char* kAccountHeader = "X-Cloud-Account";
inline constexpr const char* kTimeHeader = "X-Cloud-Time";
inline constexpr const char* kSignHeader = "X-Cloud-Sign";

inline std::string Md5OrEmpty(std::string_view text) {
    return text.empty() ? std::string() : engine::crypto::Md5Hex(text);
}

inline std::string Sign(const std::string& openid, std::int64_t timestamp, const std::string& salt) {
    std::string inner = Md5OrEmpty(openid + salt);
    return Md5OrEmpty(openid + std::to_string(timestamp) + inner);
}

inline std::string AccountSign(const std::string& secret, std::string_view method, std::string_view cmd,
                               std::string_view account, std::int64_t time, std::string_view body) {
    std::string message;
    message.reserve(method.size() + cmd.size() + account.size() + body.size() + 32);
    message.append(method).append("\n").append(cmd).append("\n").append(account).append("\n");
    message.append(std::to_string(time)).append("\n").append(body);
    return engine::net::HmacSha256Hex(secret, message);
}

}  // namespace cloudsign
