#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/crypto/Md5Hasher.h"

namespace engine::crypto {
namespace {

Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(CryptoDigest, Md5KnownValues) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Table names are packed under the digest of their UTF-8 name.
    EXPECT_EQ(Md5Hex("语言表"), "72b0176cc303a66bf9b6cff9b6fac392");
}

TEST(CryptoDigest, Sha1KnownValues) {
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(CryptoDigest, Md5HasherMatchesOneShotOverPieces) {
    const std::string data = "The quick brown fox jumps over the lazy dog";
    Md5Hasher hasher;
    for (std::size_t i = 0; i < data.size(); i += 7) EXPECT_TRUE(hasher.Update(data.substr(i, 7)));
    EXPECT_EQ(hasher.FinishHex(), Md5Hex(data));
    // A finished hasher refuses further use instead of giving a wrong digest.
    EXPECT_FALSE(hasher.Update("more"));
    EXPECT_FALSE(hasher.FinishHex().has_value());

    Md5Hasher empty;
    EXPECT_EQ(empty.FinishHex(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(CryptoBase64, EncodesWithPadding) {
    EXPECT_EQ(Base64Encode({}), "");
    EXPECT_EQ(Base64Encode(ToBytes("f")), "Zg==");
    EXPECT_EQ(Base64Encode(ToBytes("fo")), "Zm8=");
    EXPECT_EQ(Base64Encode(ToBytes("foo")), "Zm9v");
    EXPECT_EQ(Base64Encode(ToBytes("foobar")), "Zm9vYmFy");
    EXPECT_EQ(Base64Encode(Bytes{0xfb, 0xff}), "+/8=");
}

TEST(CryptoBase64, DecodesValidText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"Zg==", "f"}, {"Zm8=", "fo"}, {"Zm9v", "foo"}, {"Zm9vYmFy", "foobar"},
        {"Zm9v\r\nYmFy\n", "foobar"},  // line breaks are skipped
    };
    for (const auto& [text, plain] : cases) {
        const auto decoded = Base64Decode(text);
        ASSERT_TRUE(decoded.has_value()) << text;
        EXPECT_EQ(Text(*decoded), plain) << text;
    }
    EXPECT_EQ(Base64Decode("+/8="), (Bytes{0xfb, 0xff}));
    // Bytes that are not text survive the round trip.
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(CryptoBase64, RejectsInvalidText) {
    const char* cases[] = {
        "Zg",        // missing padding
        "Zg=",       // short padding
        "Z===",      // too much padding
        "====",      // nothing but padding
        "=Zg=",      // padding first
        "Zg==Zm8=",  // padding in the middle
        "Zm=v",      // data after padding
        "Zm9v!A==",  // outside the alphabet
        "Zm9-",      // URL-safe alphabet is not standard Base64
        "Zm9vY",     // length not a multiple of four
    };
    for (const char* text : cases) EXPECT_FALSE(Base64Decode(text).has_value()) << text;
    EXPECT_FALSE(Base64Decode(std::string("Zm\0v", 4)).has_value());
}

TEST(CryptoBase64, EveryByteIsJudgedAnywhereInALongText) {
    // Long enough that the check runs over whole blocks of bytes, with the odd byte in the middle.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string good = Base64Encode(Bytes(48, 0x5a));
    ASSERT_EQ(good.size(), 64u);
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        std::string text = good;
        text[40] = c;
        const bool inAlphabet = alphabet.find(c) != std::string::npos;
        EXPECT_EQ(Base64Decode(text).has_value(), inAlphabet) << "byte " << b;
    }
    // White space anywhere, padding included, is skipped.
    EXPECT_EQ(Text(*Base64Decode(" Zm9v\tYm\fF\vy Zg\r=\n= ")), "foobarf");
}

TEST(CryptoAes, KnownVectorAndRoundTrip) {
    // First block of the NIST SP 800-38A ECB-AES128 example; PKCS#7 adds one more block.
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string plain = Text(FromHex("6bc1bee22e409f96e93d7e117393172a"));
    const Bytes cipher = Aes128EcbEncrypt(plain, key);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(ToHex(Bytes(cipher.begin(), cipher.begin() + 16)), "3ad77bb40d7a3660a89ecaf32466ef97");
    EXPECT_EQ(Aes128EcbDecrypt(cipher, key), plain);

    const Bytes saveKey = ToBytes("0123456789abcdef");
    for (const std::string& text : {std::string(), std::string("{}"), std::string(15, 'x'), std::string(16, 'y'),
                                   std::string("{\"Version\":\"Release1\",\"名\":\"虫\"}")}) {
        const Bytes sealed = Aes128EcbEncrypt(text, saveKey);
        EXPECT_EQ(sealed.size(), (text.size() / 16 + 1) * 16);
        EXPECT_EQ(Aes128EcbDecrypt(sealed, saveKey), text);
    }
}

TEST(CryptoAes, DecryptGivesNothingForWrongKeyOrDamage) {
    const Bytes key = ToBytes("summerbug2500000");
    const Bytes cipher = Aes128EcbEncrypt("{\"Version\":\"Release1\"}", key);
    ASSERT_EQ(cipher.size(), 32u);

    EXPECT_FALSE(Aes128EcbDecrypt(cipher, ToBytes("summerbug2500001")).has_value());
    Bytes damaged = cipher;
    damaged.back() ^= 0x5a;  // breaks the padding block
    EXPECT_FALSE(Aes128EcbDecrypt(damaged, key).has_value());
    EXPECT_FALSE(Aes128EcbDecrypt(Bytes(cipher.begin(), cipher.end() - 1), key).has_value());  // truncated
    EXPECT_FALSE(Aes128EcbDecrypt({}, key).has_value());

    LogCapture log;
    Log::SetEcho(false);
    EXPECT_TRUE(Aes128EcbEncrypt("x", ToBytes("short")).empty());
    EXPECT_FALSE(Aes128EcbDecrypt(cipher, ToBytes("short")).has_value());
    Log::SetEcho(true);
    EXPECT_EQ(log.Count("16 bytes"), 2);
}

TEST(CryptoDes, KnownVectorAndRoundTrip) {
    // The classic FIPS 81 CBC example; PKCS#7 adds one more block.
    const Bytes key = FromHex("0123456789abcdef");
    const Bytes iv = FromHex("1234567890abcdef");
    const std::string plain = "Now is the time for all ";
    const Bytes cipher = DesCbcEncrypt(plain, key, iv);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(ToHex(Bytes(cipher.begin(), cipher.begin() + 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(DesCbcDecrypt(cipher, key, iv), plain);

    Bytes damaged = cipher;
    damaged.back() ^= 0x01;
    EXPECT_FALSE(DesCbcDecrypt(damaged, key, iv).has_value());
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_TRUE(DesCbcEncrypt(plain, ToBytes("1234567"), iv).empty());
    Log::SetEcho(true);
    EXPECT_TRUE(log.Contains("8 bytes"));
}

TEST(CryptoKdf, Pbkdf2HmacSha1KnownVectors) {
    // RFC 6070 test vectors.
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", ToBytes("salt"), 1, 20)), "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", ToBytes("salt"), 4096, 20)),
              "4b007901b765489abead49d926f721d065a429c1");
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_TRUE(Pbkdf2HmacSha1("password", ToBytes("salt"), 0, 8).empty());
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine::crypto
