#pragma once
// Text cipher of the save file: AES-128 (ECB, PKCS#7) over the UTF-8 bytes, carried as Base64.
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Crypto.h"

class Encryption {
public:
    // Empty when source or key is empty; else the encrypted bytes as standard Base64.
    static std::string AESEncryption(std::string_view source, std::string_view key);
    // Empty when source or key is empty, or when the text does not decode or decrypt.
    static std::string AESDecryption(std::string_view source, std::string_view key);

    // Why a text could not be decrypted; the save loader tells the cases apart in its log.
    enum class DecryptError { None, Empty, NotBase64, WrongKeyOrDamaged };
    struct DecryptResult {
        std::string text;
        DecryptError error = DecryptError::None;
    };
    static DecryptResult TryAESDecryption(std::string_view source, std::string_view key);

    // The key text padded on the right with "0" up to 16 characters, or cut to its first 16,
    // as bytes: the save's 11-character key becomes an AES-128 key.
    static engine::crypto::Bytes GetAesKey(std::string_view key);
};
