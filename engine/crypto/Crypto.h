#pragma once
// The standard digests and ciphers the game needs, behind one small interface so that a web
// build can plug in the browser's own implementation. The desktop build uses libcrypto.
// None of these throw: a failure gives an empty result or nothing and writes an error line.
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

// Lowercase hexadecimal digits of the bytes, two per byte.
std::string ToHex(const Bytes& bytes);
// The bytes of a text, unchanged (for keys given as text).
Bytes ToBytes(std::string_view text);

// Standard Base64 with padding.
std::string Base64Encode(const Bytes& bytes);
// Nothing when the text is not valid Base64: characters outside the standard alphabet, a length
// that is not a multiple of four, or padding anywhere but at the end. ASCII white space (a line
// break left by a text editor) is skipped.
std::optional<Bytes> Base64Decode(std::string_view text);

// AES-128 in ECB mode with PKCS#7 padding. The key must be exactly 16 bytes (else: empty
// result / nothing, and an error line).
// Decryption gives nothing when the key is wrong or the data is damaged.
Bytes Aes128EcbEncrypt(std::string_view plain, const Bytes& key16);
std::optional<std::string> Aes128EcbDecrypt(const Bytes& cipher, const Bytes& key16);

// DES in CBC mode with PKCS#7 padding; key and IV are 8 bytes each. Kept for the maker's
// toolbox only: DES is long broken and nothing the player owns is protected with it.
Bytes DesCbcEncrypt(std::string_view plain, const Bytes& key8, const Bytes& iv8);
std::optional<std::string> DesCbcDecrypt(const Bytes& cipher, const Bytes& key8, const Bytes& iv8);

// PBKDF2 with HMAC-SHA-1 (RFC 8018): `length` bytes derived from a key text and a salt, the
// SHA-1 based derivation the toolbox uses to turn a key text into cipher keys. Empty result and
// an error line when iterations < 1 or length < 1.
Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, int length);

}  // namespace engine::crypto
