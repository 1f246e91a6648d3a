// The save reader at the file level: Base64 text, AES with the game's key, then the JSON. Half
// the inputs are taken as a decrypted text and encrypted first, so the fuzzer also reaches the
// reader behind a good cipher text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "SaveFuzzCheck.h"
#include "game/persistence/Encryption.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string key = "summerbug25";
    const std::string file = data[0] & 1 ? Encryption::AESEncryption(rest, key) : std::string(rest);
    const Encryption::DecryptResult decrypted = Encryption::TryAESDecryption(file, key);
    if (decrypted.error == Encryption::DecryptError::None) CheckSaveText(decrypted.text);
    return 0;
}
