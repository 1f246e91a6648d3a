// The crypto interface in the browser: crypto-js (compiled into the page from npm) does the
// digests and ciphers. This side checks keys, padding and Base64 the same way the desktop's
// libcrypto build does, so both give the same answers on the same bytes.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Md5Hasher.h"

// Each call reads its input from memory and writes its output to a buffer the caller sized;
// the result is the number of bytes written, or -1.
EM_JS(int, bs_crypto_digest, (int kind, const void* data, int inLen, void* out, int cap), {
    var C = BugSummerCryptoJS;
    var bytes = BugSummerCrypto.words(data, inLen);
    var digest = kind == 0 ? C.MD5(bytes) : C.SHA1(bytes);
    return BugSummerCrypto.write(digest, out, cap);
});

// Encryption lets crypto-js add the PKCS#7 padding, but decryption asks for NoPadding, so the
// padding bytes come back with the text. Its own Pkcs7 mode would trim by the last byte without
// checking the others; Unpad below does that check instead.
EM_JS(int, bs_crypto_cipher,
      (int des, int encrypt, const void* key, int keyLen, const void* iv, int ivLen, const void* data, int inLen,
       void* out, int cap),
      {
    var C = BugSummerCryptoJS;
    var k = BugSummerCrypto.words(key, keyLen);
    var options = {mode : C.mode.ECB, padding : encrypt ? C.pad.Pkcs7 : C.pad.NoPadding};
    if (des) {
        // The options start as ECB, which takes no IV. Only the DES branch switches to CBC and
        // reads the IV pointer, so an AES call can pass null with length 0.
        options.mode = C.mode.CBC;
        options.iv = BugSummerCrypto.words(iv, ivLen);
    }
    var algo = des ? C.DES : C.AES;
    var bytes = BugSummerCrypto.words(data, inLen);
    var result = encrypt ? algo.encrypt(bytes, k, options).ciphertext
                         : algo.decrypt(C.lib.CipherParams.create({ciphertext : bytes}), k, options);
    return BugSummerCrypto.write(result, out, cap);
});

// The text goes out one character per byte with no closing zero, so the caller takes its end from
// the returned count.
EM_JS(int, bs_crypto_base64_encode, (const void* data, int inLen, char* out, int cap), {
    var text = BugSummerCryptoJS.enc.Base64.stringify(BugSummerCrypto.words(data, inLen));
    if (text.length > cap) return -1;
    for (var i = 0; i < text.length; i++) HEAPU8[out + i] = text.charCodeAt(i);
    return text.length;
});

// The text is copied one character at a time by length because it carries no terminator. The
// parser doesn't validate, so Base64Decode has to reject malformed text before calling this.
EM_JS(int, bs_crypto_base64_decode, (const char* data, int inLen, void* out, int cap), {
    var text = "";
    for (var i = 0; i < inLen; i++) text += String.fromCharCode(HEAPU8[data + i]);
    return BugSummerCrypto.write(BugSummerCryptoJS.enc.Base64.parse(text), out, cap);
});

// crypto-js counts keySize in 32-bit words, so the byte length is rounded up and the surplus cut
// off through sigBytes. For 10 bytes, (10 + 3) >>> 2 gives 3 words, or 12 bytes, and sigBytes = 10
// drops the last two.
EM_JS(int, bs_crypto_pbkdf2,
      (const void* password, int passwordLen, const void* salt, int saltLen, int iterations, void* out, int length),
      {
    var C = BugSummerCryptoJS;
    var key = C.PBKDF2(BugSummerCrypto.words(password, passwordLen), BugSummerCrypto.words(salt, saltLen),
                       {keySize : (length + 3) >>> 2, iterations : iterations, hasher : C.algo.SHA1});
    key.sigBytes = length;
    return BugSummerCrypto.write(key, out, length);
});

// The running hasher stays in a JavaScript table and C++ holds just its number. Ids have to be
// above zero, because Md5Hasher takes 0 or less to mean that there is no hasher.
EM_JS(int, bs_md5_begin, (), {
    var id = BugSummerCrypto.nextHasher++;
    BugSummerCrypto.hashers[id] = BugSummerCryptoJS.algo.MD5.create();
    return id;
});

// The id is not checked here: it must still be in the table, which Md5Hasher::Update ensures by
// testing its state first.
EM_JS(void, bs_md5_update, (int id, const void* data, int inLen), {
    BugSummerCrypto.hashers[id].update(BugSummerCrypto.words(data, inLen));
});

// The table entry is removed before the digest is written, so the id is dead afterwards whether or
// not the write succeeds.
EM_JS(int, bs_md5_finish, (int id, void* out), {
    var hasher = BugSummerCrypto.hashers[id];
    delete BugSummerCrypto.hashers[id];
    return hasher ? BugSummerCrypto.write(hasher.finalize(), out, 16) : -1;
});

// Deleting an id that is no longer in the table does nothing.
EM_JS(void, bs_md5_drop, (int id), { delete BugSummerCrypto.hashers[id]; });

namespace engine::crypto {
namespace {

// The JavaScript bridge takes int lengths, so callers must keep each buffer within the range of an
// int.
int Size(std::size_t n) { return static_cast<int>(n); }

// Kind 0 is MD5 and anything else SHA-1. The size must be the exact digest length, 16 or 20, since
// any other count coming back, including -1, is treated as failure.
std::optional<Bytes> Digest(int kind, std::string_view bytes, std::size_t size) {
    Bytes out(size);
    if (bs_crypto_digest(kind, bytes.data(), Size(bytes.size()), out.data(), Size(out.size())) != Size(size))
        return std::nullopt;
    return out;
}

std::optional<Bytes> Cipher(bool des, bool encrypt, const Bytes& key, const Bytes* iv, const unsigned char* in,
                            std::size_t inLen) {
    const std::size_t block = des ? 8 : 16;
    // Padding adds between one byte and a full block, so one extra block is enough room: 16 bytes
    // under AES grow to 32, and 20 bytes also to 32. Decryption returns no more than it was given.
    Bytes out(inLen + block);
    const int n = bs_crypto_cipher(des ? 1 : 0, encrypt ? 1 : 0, key.data(), Size(key.size()), iv ? iv->data() : nullptr,
                                   iv ? Size(iv->size()) : 0, in, Size(inLen), out.data(), Size(out.size()));
    if (n < 0) return std::nullopt;
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// PKCS#7: the last byte tells how many bytes of padding there are (1 to a block), each holding
// that same count. A wrong key or damaged data almost never leaves that pattern behind.
std::optional<std::string> Unpad(const Bytes& plain, std::size_t block) {
    // Decrypted data is always whole blocks with at least one byte of padding, so an empty or
    // uneven buffer can't be valid.
    if (plain.empty() || plain.size() % block != 0) return std::nullopt;
    const std::size_t pad = plain.back();
    // Testing the count first keeps the loop's start index inside the buffer. With 8-byte blocks,
    // "hello" is followed by three bytes of value 3: the count is 3, positions 5 to 7 are checked
    // and 5 bytes remain. A whole block of padding gives an empty string, which is a success and
    // differs from nothing.
    if (pad == 0 || pad > block || pad > plain.size()) return std::nullopt;
    for (std::size_t i = plain.size() - pad; i < plain.size(); ++i)
        if (plain[i] != pad) return std::nullopt;
    return std::string(plain.begin(), plain.end() - static_cast<std::ptrdiff_t>(pad));
}

// Cipher reports only whether the blocks could be processed; a wrong key normally shows up in
// Unpad, which must therefore get the same block size.
std::optional<std::string> Decrypt(bool des, const Bytes& cipher, const Bytes& key, const Bytes* iv) {
    auto plain = Cipher(des, false, key, iv, cipher.data(), cipher.size());
    if (!plain) return std::nullopt;
    return Unpad(*plain, des ? 8 : 16);
}

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
inline bool IsBase64Space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline bool IsBase64Alphabet(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    const auto digest = Digest(0, bytes, 16);
    if (!digest) {
        Log::Error("MD5 is not available");
        return {};
    }
    return ToHex(*digest);
}

Bytes Sha1(std::string_view bytes) {
    auto digest = Digest(1, bytes, 20);
    if (!digest) {
        Log::Error("SHA-1 is not available");
        return {};
    }
    // The function returns Bytes, not the optional, so without the explicit move the contents
    // would be copied.
    return std::move(*digest);
}

std::string Base64Encode(const Bytes& bytes) {
    if (bytes.empty()) return {};
    // This is the exact length, four characters for every started group of three bytes: 4 bytes
    // make (4 + 2) / 3 = 2 groups and 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    const int n = bs_crypto_base64_encode(bytes.data(), Size(bytes.size()), text.data(), Size(text.size()));
    text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    // crypto-js reads anything; only well-formed text gets to it, checked as the desktop does.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsBase64Space(static_cast<unsigned char>(c))) clean.push_back(c);
    // The length is tested after white space is gone, so line breaks don't count towards the
    // groups of four.
    if (clean.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(clean[i]);
        if (c == '=') {
            // In 8 characters, '=' at index 5 is refused because 5 + 2 < 8, while index 6 passes.
            // The padding count then refuses a letter after '=', as in "ab=c".
            if (i + 2 < clean.size()) return std::nullopt;  // only the last two places
            ++padding;
        } else if (!IsBase64Alphabet(c) || padding > 0) {
            return std::nullopt;
        }
    }
    // Empty text, or text of white space alone, is valid and decodes to zero bytes.
    if (clean.empty()) return Bytes{};
    // This is an upper bound, since padding yields no bytes: "TQ==" reserves 3 and is cut to the 1
    // byte written.
    Bytes out(clean.size() / 4 * 3);
    const int n = bs_crypto_base64_decode(clean.data(), Size(clean.size()), out.data(), Size(out.size()));
    if (n < 0) return std::nullopt;
    out.resize(static_cast<std::size_t>(n));
    return out;
}

Bytes Aes128EcbEncrypt(std::string_view plain, const Bytes& key16) {
    if (key16.size() != 16) {
        Log::Error("AES-128 key must be 16 bytes, got " + std::to_string(key16.size()));
        return {};
    }
    auto out = Cipher(false, true, key16, nullptr, reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
    if (!out) {
        Log::Error("AES-128 encryption failed");
        return {};
    }
    return std::move(*out);
}

std::optional<std::string> Aes128EcbDecrypt(const Bytes& cipher, const Bytes& key16) {
    if (key16.size() != 16) {
        Log::Error("AES-128 key must be 16 bytes, got " + std::to_string(key16.size()));
        return std::nullopt;
    }
    // Padded ciphertext is at least one whole block, so other lengths are refused before the
    // cipher runs. Bad data returns nothing without a log line, unlike a key of the wrong size.
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    return Decrypt(false, cipher, key16, nullptr);
}

Bytes DesCbcEncrypt(std::string_view plain, const Bytes& key8, const Bytes& iv8) {
    if (key8.size() != 8 || iv8.size() != 8) {
        Log::Error("DES key and IV must be 8 bytes each");
        return {};
    }
    auto out = Cipher(true, true, key8, &iv8, reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
    if (!out) {
        Log::Error("DES encryption failed");
        return {};
    }
    return std::move(*out);
}

std::optional<std::string> DesCbcDecrypt(const Bytes& cipher, const Bytes& key8, const Bytes& iv8) {
    if (key8.size() != 8 || iv8.size() != 8) {
        Log::Error("DES key and IV must be 8 bytes each");
        return std::nullopt;
    }
    // The same length rule as for AES, with DES's 8-byte block.
    if (cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    return Decrypt(true, cipher, key8, &iv8);
}

Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, int length) {
    if (iterations < 1 || length < 1) {
        Log::Error("PBKDF2 needs at least one iteration and one byte of output");
        return {};
    }
    Bytes out(static_cast<std::size_t>(length));
    if (bs_crypto_pbkdf2(password.data(), Size(password.size()), salt.data(), Size(salt.size()), iterations,
                         out.data(), length) != length) {
        Log::Error("PBKDF2 key derivation failed");
        return {};
    }
    return out;
}

// ---- MD5 in pieces --------------------------------------------------------------------------

struct Md5Hasher::State {
    // Zero means no live hasher: either none has begun or FinishHex has used it up.
    int id = 0;
    // A hasher abandoned before FinishHex would otherwise stay in the JavaScript table, which C++
    // destruction doesn't reach by itself.
    ~State() {
        if (id > 0) bs_md5_drop(id);
    }
};

Md5Hasher::Md5Hasher() : _state(std::make_unique<State>()) { _state->id = bs_md5_begin(); }

// These are defaulted here because unique_ptr needs the complete State to destroy it, and the
// header only declares it. Moving leaves the source with a null state, which Update and FinishHex
// test for.
Md5Hasher::~Md5Hasher() = default;
Md5Hasher::Md5Hasher(Md5Hasher&&) noexcept = default;
Md5Hasher& Md5Hasher::operator=(Md5Hasher&&) noexcept = default;

bool Md5Hasher::Update(std::string_view bytes) {
    if (!_state || _state->id <= 0) return false;
    // An empty piece leaves the digest unchanged, so the bridge call is skipped and the result is
    // still true.
    if (!bytes.empty()) bs_md5_update(_state->id, bytes.data(), Size(bytes.size()));
    return true;
}

std::optional<std::string> Md5Hasher::FinishHex() {
    if (!_state || _state->id <= 0) return std::nullopt;
    std::array<unsigned char, 16> out{};
    const int n = bs_md5_finish(_state->id, out.data());
    // Clearing the id before looking at the result ends the hasher even on failure, and stops the
    // destructor from dropping the id again.
    _state->id = 0;
    if (n != 16) return std::nullopt;
    return ToHex(Bytes(out.begin(), out.end()));
}

}  // namespace engine::crypto
