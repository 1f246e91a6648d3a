/*
 * Pins down the form of encrypted text: the key is brought to sixteen bytes, the text goes through
 * AES-128 in ECB mode, and the result is written as Base64. The key step is tested alone, then the
 * whole path against the lower-level crypto calls. For failures the Try form returns an error
 * beside the text, which the plain form has no room for.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Crypto.h"
#include "game/persistence/Encryption.h"

namespace {

std::string KeyText(const engine::crypto::Bytes& key) { return std::string(key.begin(), key.end()); }

TEST(EncryptionTest, AesKeyIsPaddedWithZerosOrCutToSixteen) {
    // The filler is the character '0' and not a zero byte. Eleven characters get five of them, and
    // the twenty below lose their last four.
    EXPECT_EQ(KeyText(Encryption::GetAesKey("summerbug25")), "summerbug2500000");
    EXPECT_EQ(KeyText(Encryption::GetAesKey("abcdefghijklmnopqrst")), "abcdefghijklmnop");
    EXPECT_EQ(KeyText(Encryption::GetAesKey("")), "0000000000000000");
    EXPECT_EQ(KeyText(Encryption::GetAesKey("exactly16chars!!")), "exactly16chars!!");
}

TEST(EncryptionTest, EmptySourceOrKeyGivesEmptyText) {
    EXPECT_EQ(Encryption::AESEncryption("", "key"), "");
    EXPECT_EQ(Encryption::AESEncryption("text", ""), "");
    EXPECT_EQ(Encryption::AESDecryption("", "key"), "");
    EXPECT_EQ(Encryption::AESDecryption("text", ""), "");
}

TEST(EncryptionTest, RoundTripIsUtf8Base64OfAes128Ecb) {
    std::string plain = R"({"Version":"Release1","名字":"点点"})";
    std::string cipher = Encryption::AESEncryption(plain, "summerbug25");
    EXPECT_EQ(Encryption::AESDecryption(cipher, "summerbug25"), plain);
    // The same as AES-128-ECB with the padded key, written as standard Base64.
    auto raw = engine::crypto::Aes128EcbEncrypt(plain, Encryption::GetAesKey("summerbug25"));
    EXPECT_EQ(cipher, engine::crypto::Base64Encode(raw));
    EXPECT_EQ(raw.size() % 16, 0u);
}

TEST(EncryptionTest, FailuresAreToldApart) {
    std::string cipher = Encryption::AESEncryption("some save text", "summerbug25");
    EXPECT_EQ(Encryption::TryAESDecryption("not*base64!", "summerbug25").error,
              Encryption::DecryptError::NotBase64);
    EXPECT_EQ(Encryption::TryAESDecryption(cipher, "otherkey123").error,
              Encryption::DecryptError::WrongKeyOrDamaged);
    // Twelve Base64 characters still decode, but to nine bytes, which is no whole sixteen-byte
    // block; hence damaged and not NotBase64.
    EXPECT_EQ(Encryption::TryAESDecryption(cipher.substr(0, 12), "summerbug25").error,
              Encryption::DecryptError::WrongKeyOrDamaged);
    EXPECT_EQ(Encryption::TryAESDecryption(cipher, "summerbug25").text, "some save text");
}

}  // namespace
