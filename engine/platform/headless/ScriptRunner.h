#pragma once
// Plays a parsed Script against the running game: steps frames through the FrameLoop, clicks
// objects through the EventSystem, checks scenes and log lines and dumps state as JSON.
#include <iosfwd>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/headless/Script.h"

namespace engine {

class FrameLoop;

struct ScriptOutcome {
    enum class Status {
        Completed,  // every command ran
        Quit,       // a quit command ended the game
        Failed,     // an expectation failed, an object was missing, or the game ended early
    };
    Status status = Status::Completed;
    std::string message;  // for Failed: "file:line: what went wrong"

    bool ok() const { return status != Status::Failed; }
};

class ScriptRunner {
public:
    // How many frames expect-scene and expect-log give the game before they fail.
    static constexpr int kExpectFrames = 600;

    // `log` must have been listening since the game started: expect-log looks at all of it.
    ScriptRunner(const Script& script, FrameLoop& loop, const LogCapture& log, std::ostream& out);

    ScriptOutcome Run();

private:
    // Each returns an error text, empty on success.
    std::string Frames(const ScriptCommand& c);
    std::string Wait(const ScriptCommand& c);
    std::string Click(const ScriptCommand& c);
    std::string PressKey(const ScriptCommand& c);
    std::string ExpectScene(const ScriptCommand& c);
    std::string ExpectLog(const ScriptCommand& c);
    std::string WaitLog(const ScriptCommand& c);
    std::string Dump(const ScriptCommand& c);
    std::string GameEnded() const;

    const Script& _script;
    FrameLoop& _loop;
    const LogCapture& _log;
    std::ostream& _out;
};

}  // namespace engine
