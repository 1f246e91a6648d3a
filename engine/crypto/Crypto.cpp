#include "engine/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Log.h"

namespace engine::crypto {
namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

struct CipherFree {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
using FetchedCipher = std::unique_ptr<EVP_CIPHER, CipherFree>;

// DES lives in libcrypto's legacy provider. It gets its own library context so that loading
// the legacy algorithms never changes what the rest of the process sees by default.
class LegacyContext {
public:
    LegacyContext() {
        _ctx = OSSL_LIB_CTX_new();
        if (_ctx == nullptr) return;
        _default = OSSL_PROVIDER_load(_ctx, "default");
        _legacy = OSSL_PROVIDER_load(_ctx, "legacy");
    }
    ~LegacyContext() {
        if (_legacy) OSSL_PROVIDER_unload(_legacy);
        if (_default) OSSL_PROVIDER_unload(_default);
        if (_ctx) OSSL_LIB_CTX_free(_ctx);
    }
    LegacyContext(const LegacyContext&) = delete;
    LegacyContext& operator=(const LegacyContext&) = delete;

    FetchedCipher Fetch(const char* name) const {
        if (_ctx == nullptr || _legacy == nullptr) return nullptr;
        return FetchedCipher(EVP_CIPHER_fetch(_ctx, name, nullptr));
    }

private:
    OSSL_LIB_CTX* _ctx = nullptr;
    OSSL_PROVIDER* _default = nullptr;
    OSSL_PROVIDER* _legacy = nullptr;
};

const LegacyContext& Legacy() {
    static const LegacyContext context;
    return context;
}

std::optional<Bytes> Digest(const EVP_MD* md, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
    unsigned int length = 0;
    if (md == nullptr || EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, md, nullptr) != 1) {
        return std::nullopt;
    }
    return Bytes(out.begin(), out.begin() + length);
}

// One whole-buffer run of a block cipher with PKCS#7 padding, into a buffer of bytes or a text.
// False when libcrypto refuses, which on decryption includes a padding block that does not
// check out.
template <class Out>
bool RunCipher(const EVP_CIPHER* cipher, const unsigned char* key, const unsigned char* iv, const unsigned char* in,
               std::size_t inLength, bool encrypt, Out& out) {
    if (cipher == nullptr) return false;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    if (EVP_CipherInit_ex2(ctx.get(), cipher, key, iv, encrypt ? 1 : 0, nullptr) != 1) return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    const int block = EVP_CIPHER_CTX_get_block_size(ctx.get());
    out.resize(inLength + static_cast<std::size_t>(block) + 1);
    auto* data = reinterpret_cast<unsigned char*>(out.data());
    std::size_t written = 0;
    // EVP_CipherUpdate takes an int length; feed large buffers in slices.
    constexpr std::size_t kSlice = 1 << 30;
    std::size_t offset = 0;
    while (offset < inLength) {
        const std::size_t n = std::min(kSlice, inLength - offset);
        int chunk = 0;
        if (EVP_CipherUpdate(ctx.get(), data + written, &chunk, in + offset, static_cast<int>(n)) != 1) return false;
        written += static_cast<std::size_t>(chunk);
        offset += n;
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), data + written, &last) != 1) return false;
    out.resize(written + static_cast<std::size_t>(last));
    return true;
}

std::optional<Bytes> RunCipher(const EVP_CIPHER* cipher, const unsigned char* key, const unsigned char* iv,
                               const unsigned char* in, std::size_t inLength, bool encrypt) {
    Bytes out;
    if (!RunCipher(cipher, key, iv, in, inLength, encrypt, out)) return std::nullopt;
    return out;
}

std::optional<std::string> RunCipherToText(const EVP_CIPHER* cipher, const unsigned char* key,
                                           const unsigned char* iv, const Bytes& in) {
    std::string out;
    if (!RunCipher(cipher, key, iv, in.data(), in.size(), false, out)) return std::nullopt;
    return out;
}

// The byte tests below are plain arithmetic, no table look-ups, so that the compiler can run the
// whole-text checks many bytes at a time.
inline bool IsBase64Space(unsigned char c) {
    return (c == ' ') | (static_cast<unsigned char>(c - '\t') < 5);
}

inline bool IsBase64Alphabet(unsigned char c) {
    return (static_cast<unsigned char>((c | 0x20) - 'a') < 26) | (static_cast<unsigned char>(c - '0') < 10) |
           (c == '+') | (c == '/');
}

bool HasBase64Space(std::string_view text) {
    unsigned char found = 0;
    for (char c : text) found |= static_cast<unsigned char>(IsBase64Space(static_cast<unsigned char>(c)));
    return found != 0;
}

bool IsAllBase64Alphabet(std::string_view text) {
    unsigned char all = 1;
    for (char c : text) all &= static_cast<unsigned char>(IsBase64Alphabet(static_cast<unsigned char>(c)));
    return all != 0;
}

// AES-128-ECB, fetched once: an implicit fetch on every use costs more than the cipher itself
// on a save-sized text.
const EVP_CIPHER* Aes128Ecb() {
    static const FetchedCipher fetched(EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr));
    return fetched ? fetched.get() : EVP_aes_128_ecb();
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    const auto digest = Digest(EVP_md5(), bytes);
    if (!digest) {
        Log::Error("MD5 is not available");
        return {};
    }
    return ToHex(*digest);
}

Bytes Sha1(std::string_view bytes) {
    auto digest = Digest(EVP_sha1(), bytes);
    if (!digest) {
        Log::Error("SHA-1 is not available");
        return {};
    }
    return std::move(*digest);
}

std::string Base64Encode(const Bytes& bytes) {
    std::string text;
    if (bytes.empty()) return text;
    // EVP_EncodeBlock takes an int length; encode in slices of whole 3-byte groups, each straight
    // into its place in the text (it writes a closing zero byte after each slice).
    constexpr std::size_t kSlice = 3u << 28;
    text.resize((bytes.size() + 2) / 3 * 4 + 1);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kSlice) {
        const std::size_t n = std::min(kSlice, bytes.size() - offset);
        const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written),
                                           bytes.data() + offset, static_cast<int>(n));
        written += static_cast<std::size_t>(std::max(length, 0));
    }
    text.resize(written);
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    // libcrypto's block decoder is lenient about padding and stray characters, so the text is
    // checked here first and only well-formed groups are handed to it. White space is taken out
    // only when there is some: the game itself writes none.
    std::string clean;
    if (HasBase64Space(text)) {
        clean.reserve(text.size());
        for (char c : text) {
            if (!IsBase64Space(static_cast<unsigned char>(c))) clean.push_back(c);
        }
        text = clean;
    }
    if (text.size() % 4 != 0) return std::nullopt;
    // Padding only in the last group, only in its last two places, and only at the end.
    const std::size_t body = text.size() < 2 ? 0 : text.size() - 2;
    if (!IsAllBase64Alphabet(text.substr(0, body))) return std::nullopt;
    std::size_t padding = 0;
    for (std::size_t i = body; i < text.size(); ++i) {
        if (text[i] == '=') {
            ++padding;
        } else if (!IsBase64Alphabet(static_cast<unsigned char>(text[i])) || padding > 0) {
            return std::nullopt;
        }
    }

    Bytes out(text.size() / 4 * 3);
    std::size_t written = 0;
    constexpr std::size_t kSlice = 4u << 28;
    for (std::size_t offset = 0; offset < text.size(); offset += kSlice) {
        const std::size_t n = std::min(kSlice, text.size() - offset);
        const int length = EVP_DecodeBlock(out.data() + written,
                                           reinterpret_cast<const unsigned char*>(text.data() + offset),
                                           static_cast<int>(n));
        if (length < 0) return std::nullopt;
        written += static_cast<std::size_t>(length);
    }
    // The block decoder counts padding as zero bytes.
    out.resize(written - padding);
    return out;
}

Bytes Aes128EcbEncrypt(std::string_view plain, const Bytes& key16) {
    if (key16.size() != 16) {
        Log::Error("AES-128 key must be 16 bytes, got " + std::to_string(key16.size()));
        return {};
    }
    auto out = RunCipher(Aes128Ecb(), key16.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), true);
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
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    return RunCipherToText(Aes128Ecb(), key16.data(), nullptr, cipher);
}

Bytes DesCbcEncrypt(std::string_view plain, const Bytes& key8, const Bytes& iv8) {
    if (key8.size() != 8 || iv8.size() != 8) {
        Log::Error("DES key and IV must be 8 bytes each");
        return {};
    }
    const FetchedCipher des = Legacy().Fetch("DES-CBC");
    if (!des) {
        Log::Error("DES is not available in this build of libcrypto");
        return {};
    }
    auto out = RunCipher(des.get(), key8.data(), iv8.data(), reinterpret_cast<const unsigned char*>(plain.data()),
                         plain.size(), true);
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
    const FetchedCipher des = Legacy().Fetch("DES-CBC");
    if (!des) {
        Log::Error("DES is not available in this build of libcrypto");
        return std::nullopt;
    }
    if (cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    return RunCipherToText(des.get(), key8.data(), iv8.data(), cipher);
}

Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, int length) {
    if (iterations < 1 || length < 1) {
        Log::Error("PBKDF2 needs at least one iteration and one byte of output");
        return {};
    }
    Bytes out(static_cast<std::size_t>(length));
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), length, out.data()) != 1) {
        Log::Error("PBKDF2 key derivation failed");
        return {};
    }
    return out;
}

}  // namespace engine::crypto
