// The save reader at the decrypted-text level: the JSON of a main save, as edited by anyone.
#include <cstddef>
#include <cstdint>

#include "SaveFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckSaveText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
