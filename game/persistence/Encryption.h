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

    // Light XOR scrambling of the toolbox (game/tools/EncryptionXor.cpp); not a cipher.
    // Each UTF-16 unit of the text is XORed with the key's unit at the same position modulo the
    // key's length; the same call undoes it. An empty key leaves the text as it is.
    static std::u16string TextEncryption(std::u16string_view content, std::u16string_view key);
    static std::u16string TextDecryption(std::u16string_view content, std::u16string_view key);
    // The same on UTF-8 texts. A scrambled text may hold lone surrogates; they are carried as
    // their 3-byte forms so that unscrambling gives the original text back.
    static std::string TextEncryption(std::string_view content, std::string_view key);
    static std::string TextDecryption(std::string_view content, std::string_view key);
    // Puts a header made from the file's name and the key in front of the file's bytes (the file
    // is replaced atomically). False when the file is missing, the key empty or writing fails.
    static bool FileEncryption(const std::string& filepath, std::string_view key);
    // The file's bytes after the header its own name and the key give; nothing when the file is
    // missing, shorter than the header, or the key empty.
    static std::optional<engine::crypto::Bytes> FileDecryption(const std::string& filepath, std::string_view key);
};
