#pragma once
// The standard digests and ciphers the game needs, behind one small interface so that a web
// build can plug in the browser's own implementation. The desktop build uses libcrypto.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<unsigned char>;

// MD5 of the bytes, as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
// SHA-1 of the bytes (20 bytes).
Bytes Sha1(std::string_view bytes);

// Standard Base64 with padding.
std::string Base64Encode(const Bytes& bytes);
// Nothing when the text is not valid Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

// AES-128 in ECB mode with PKCS#7 padding. The key must be exactly 16 bytes.
// Decryption gives nothing when the key is wrong or the data is damaged.
Bytes Aes128EcbEncrypt(std::string_view plain, const Bytes& key16);
std::optional<std::string> Aes128EcbDecrypt(const Bytes& cipher, const Bytes& key16);

// DES in CBC mode with PKCS#7 padding; key and IV are 8 bytes each.
Bytes DesCbcEncrypt(std::string_view plain, const Bytes& key8, const Bytes& iv8);
std::optional<std::string> DesCbcDecrypt(const Bytes& cipher, const Bytes& key8, const Bytes& iv8);

}  // namespace engine::crypto
