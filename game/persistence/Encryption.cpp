/*
 * Turns text into Base64 AES text and back, with both directions deriving the cipher key through
 * GetAesKey. Decryption undoes the steps in reverse order and stops at the first that fails.
 */
#include "game/persistence/Encryption.h"

namespace crypto = engine::crypto;

crypto::Bytes Encryption::GetAesKey(std::string_view key) {
    std::string text(key.substr(0, 16));
    // The filler is the character '0', not a zero byte: an 11-character key gains five of them.
    // Changing it makes existing saves undecryptable.
    text.resize(16, '0');
    return crypto::ToBytes(text);
}

std::string Encryption::AESEncryption(std::string_view source, std::string_view key) {
    if (source.empty() || key.empty()) return {};
    return crypto::Base64Encode(crypto::Aes128EcbEncrypt(source, GetAesKey(key)));
}

Encryption::DecryptResult Encryption::TryAESDecryption(std::string_view source, std::string_view key) {
    if (source.empty() || key.empty()) return {{}, DecryptError::Empty};
    auto cipher = crypto::Base64Decode(source);
    if (!cipher || cipher->empty()) return {{}, DecryptError::NotBase64};
    auto plain = crypto::Aes128EcbDecrypt(*cipher, GetAesKey(key));
    if (!plain) return {{}, DecryptError::WrongKeyOrDamaged};
    return {std::move(*plain), DecryptError::None};
}

std::string Encryption::AESDecryption(std::string_view source, std::string_view key) {
    return TryAESDecryption(source, key).text;
}
