#pragma once
// The automation script: one command a line, read whole and checked before anything runs, so a
// typo on line 40 never leaves a half-played game behind.
//
//   frames N            advance N frames
//   wait SECONDS        advance frames until that much clock time has passed
//   click PATH          click an object ("Canvas/Panel/ButtonGo", or a name only one object has)
//   key NAME            press a key in the next frame, release it in the one after
//   expect-scene NAME   the active scene is NAME (waits a bounded number of frames for it)
//   expect-log TEXT     TEXT appeared in the log since the start (waits likewise)
//   wait-log SECONDS TEXT  advance frames until TEXT is in the log, for at most SECONDS of clock
//   dump PATH           the state of PATH and everything under it, as JSON on stdout
//   focus off|on        the window loses the focus, or gets it back (the game pauses meanwhile)
//   quit                end the game
//
// Blank lines and lines starting with '#' are skipped. The argument is the rest of the line,
// trimmed; surround it with double quotes to keep spaces at its ends.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// The largest frame count and clock time one command may ask for (about two days of play).
inline constexpr std::int64_t kMaxScriptFrames = 10'000'000;
inline constexpr double kMaxScriptSeconds = 172'800;

enum class ScriptOp { Frames, Wait, Click, Key, ExpectScene, ExpectLog, WaitLog, Dump, Quit, Focus };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Frames;
    int line = 0;             // 1-based line in the file
    std::string text;         // path, scene name or log text
    std::int64_t count = 0;   // frames; focus: 1 on, 0 off
    double seconds = 0;       // wait, wait-log
    Key key = Key::None;      // key
};

struct Script {
    std::string file;  // the name used in messages
    std::vector<ScriptCommand> commands;
};

struct ScriptParseResult {
    std::optional<Script> script;     // set when every line was understood
    std::vector<std::string> errors;  // "file:line: message", one per bad line

    bool ok() const { return script.has_value(); }
};

ScriptParseResult ParseScript(std::string_view text, std::string fileName);
ScriptParseResult LoadScript(const std::filesystem::path& file);

}  // namespace engine
