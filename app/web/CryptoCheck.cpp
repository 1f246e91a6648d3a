// Known answers of the crypto interface, asked for by the browser test: the page's crypto-js
// build must give exactly what the desktop's libcrypto gives, or saves would not move between
// the two. Each line is "name=value"; the test holds the desktop's answers.
#include <emscripten/emscripten.h>

#include <string>

#include "engine/crypto/Crypto.h"
#include "engine/crypto/Md5Hasher.h"

namespace {

namespace crypto = engine::crypto;

std::string Maybe(const std::optional<std::string>& text) { return text ? *text : std::string("<none>"); }

// Written as hex because raw bytes could hold a line break or a zero and spoil the line format.
std::string MaybeBytes(const std::optional<crypto::Bytes>& bytes) {
    return bytes ? crypto::ToHex(*bytes) : std::string("<none>");
}

}  // namespace

// The text is static because the caller gets a bare pointer into it; the next call rebuilds the
// text, so the page must copy it before then.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_crypto_check() {
    static std::string out;
    out.clear();
    const auto line = [](const std::string& name, const std::string& value) { out += name + "=" + value + "\n"; };
    // 16 characters, the key size AES-128 requires.
    const crypto::Bytes key = crypto::ToBytes("0123456789abcdef");
    line("md5-empty", crypto::Md5Hex(""));
    line("md5-abc", crypto::Md5Hex("abc"));
    line("md5-utf8", crypto::Md5Hex("中文 save"));
    // The same "abc" in pieces, with an empty one between: the digest should equal the md5-abc
    // line.
    crypto::Md5Hasher hasher;
    hasher.Update("a");
    hasher.Update("");
    hasher.Update("bc");
    line("md5-pieces", Maybe(hasher.FinishHex()));
    line("sha1-abc", crypto::ToHex(crypto::Sha1("abc")));
    // The text is 15 bytes, one short of an AES block, so the answer depends on the padding too.
    const crypto::Bytes sealed = crypto::Aes128EcbEncrypt("Bug Summer save", key);
    line("aes-encrypt", crypto::Base64Encode(sealed));
    line("aes-encrypt-empty", crypto::Base64Encode(crypto::Aes128EcbEncrypt("", key)));
    line("aes-decrypt", Maybe(crypto::Aes128EcbDecrypt(sealed, key)));
    line("aes-wrong-key", Maybe(crypto::Aes128EcbDecrypt(sealed, crypto::ToBytes("fedcba9876543210"))));
    line("base64-decode", MaybeBytes(crypto::Base64Decode("5goAoR0Z\r\nfmUclzK75HGWPw==")));
    // Three inputs, each malformed in its own way: a length that is not a multiple of four,
    // padding before the last character, and a character outside the alphabet.
    line("base64-bad-length", MaybeBytes(crypto::Base64Decode("abc")));
    line("base64-bad-padding", MaybeBytes(crypto::Base64Decode("ab=c")));
    line("base64-bad-char", MaybeBytes(crypto::Base64Decode("ab*c")));
    line("base64-empty", MaybeBytes(crypto::Base64Decode("")));
    const crypto::Bytes des =
        crypto::DesCbcEncrypt("Bug Summer save", crypto::ToBytes("12345678"), crypto::ToBytes("abcdefgh"));
    line("des-encrypt", crypto::ToHex(des));
    line("des-decrypt", Maybe(crypto::DesCbcDecrypt(des, crypto::ToBytes("12345678"), crypto::ToBytes("abcdefgh"))));
    line("pbkdf2", crypto::ToHex(crypto::Pbkdf2HmacSha1("password", crypto::ToBytes("salt"), 2, 20)));
    line("pbkdf2-odd", crypto::ToHex(crypto::Pbkdf2HmacSha1("password", crypto::ToBytes("salt"), 1, 7)));
    return out.c_str();
}
