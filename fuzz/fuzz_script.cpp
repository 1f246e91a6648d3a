// The automation script parser: any text is either a script or a list of errors, each short.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ScriptParseResult result = engine::ParseScript(text, "fuzz.script");
    if (result.ok() == !result.errors.empty()) std::abort();
    for (const auto& error : result.errors)
        if (error.size() > 400) std::abort();  // errors quote short excerpts only
    if (result.ok()) {
        for (const auto& command : result.script->commands) {
            if (command.count < 0 || command.count > engine::kMaxScriptFrames) std::abort();
            if (!(command.seconds >= 0 && command.seconds <= engine::kMaxScriptSeconds)) std::abort();
        }
    }
    return 0;
}
