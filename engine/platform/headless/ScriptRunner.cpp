/*
 * Plays the commands in order and stops at the first one that fails. Run hands each command to its
 * handler, which returns an empty string on success or an error text that Run prefixes with file
 * and line. The handlers advance the game only by stepping the shared frame loop, and a false
 * return from it means the game has ended. Click, dump and focus step no frame themselves, so they
 * act on the game as the previous command left it.
 */
#include "engine/platform/headless/ScriptRunner.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Excerpt.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// The state starts as an empty object, so a component that writes nothing shows {} and not null.
nlohmann::json ComponentState(const Component& c) {
    nlohmann::json state = nlohmann::json::object();
    c.DumpState(state);
    // Components that do not name themselves still show which class they are.
    std::string type = c.TypeName();
    if (type == "Component") type = DemangledTypeName(typeid(c));
    return {{"type", std::move(type)}, {"state", std::move(state)}};
}

// Adds the object before its children, all into one flat array; the nesting can be read from each
// path. Inactive objects are listed too, told apart by the two active flags.
void DumpTree(const GameObject& go, nlohmann::json& out) {
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : go.components()) components.push_back(ComponentState(*c));
    out.push_back({{"name", go.GetName()},
                   {"path", go.Path()},
                   {"activeSelf", go.activeSelf()},
                   {"activeInHierarchy", go.activeInHierarchy()},
                   {"components", std::move(components)}});
    for (Transform* child : go.transform().children()) DumpTree(child->gameObject(), out);
}

}  // namespace

// Only references are kept, so all four arguments must outlive the runner.
ScriptRunner::ScriptRunner(const Script& script, FrameLoop& loop, const LogCapture& log, std::ostream& out)
    : _script(script), _loop(loop), _log(log), _out(out) {}

ScriptOutcome ScriptRunner::Run() {
    for (const ScriptCommand& c : _script.commands) {
        // Handled ahead of the switch because it ends the run with its own status; commands after
        // a quit are not played.
        if (c.op == ScriptOp::Quit) {
            Engine::RequestQuit();
            return {ScriptOutcome::Status::Quit, {}};
        }
        std::string error;
        switch (c.op) {
            case ScriptOp::Frames: error = Frames(c); break;
            case ScriptOp::Wait: error = Wait(c); break;
            case ScriptOp::Click: error = Click(c); break;
            case ScriptOp::Key: error = PressKey(c); break;
            case ScriptOp::ExpectScene: error = ExpectScene(c); break;
            case ScriptOp::ExpectLog: error = ExpectLog(c); break;
            case ScriptOp::WaitLog: error = WaitLog(c); break;
            case ScriptOp::Dump: error = Dump(c); break;
            case ScriptOp::Quit: break;
            case ScriptOp::Focus: Application::SetFocused(c.count != 0); break;
        }
        if (!error.empty())
            return {ScriptOutcome::Status::Failed, _script.file + ":" + std::to_string(c.line) + ": " + error};
    }
    return {ScriptOutcome::Status::Completed, {}};
}

// Call this only after the loop has returned false. The order decides the message: the frame limit
// wins over a quit request, and a closed window is what remains when neither holds.
std::string ScriptRunner::GameEnded() const {
    if (_loop.limitReached()) return "the frame limit was reached before this command finished";
    if (_loop.quitRequested()) return "the game quit before this command finished";
    return "the window was closed before this command finished";
}

std::string ScriptRunner::Frames(const ScriptCommand& c) {
    return _loop.Run(c.count) ? std::string() : GameEnded();
}

std::string ScriptRunner::Wait(const ScriptCommand& c) {
    // Clock time, not game time: a paused game (time scale 0) still lets a wait end.
    Platform& platform = _loop.platform();
    const double start = platform.Now();
    // The 1e-9 absorbs rounding: ten frames of 0.1 s add up to just under 1.0, and without it
    // "wait 1" would run an eleventh. A wait of 0 runs no frame.
    while (platform.Now() - start + 1e-9 < c.seconds)
        if (!_loop.Step()) return GameEnded();
    return {};
}

std::string ScriptRunner::Click(const ScriptCommand& c) {
    std::string error;
    GameObject* go = ObjectFinder::FindUnique(c.text, error);
    if (go == nullptr) return "click: " + error;
    if (!go->activeInHierarchy()) return "click: '" + go->Path() + "' is not active";
    // A player can only click where an EventSystem listens; so can a script.
    EventSystem* events = EventSystem::current();
    if (events == nullptr) return "click: no EventSystem is active to deliver the click";
    if (!events->SimulateClick(*go)) return "click: the pointer cannot reach '" + go->Path() + "'";
    return {};
}

std::string ScriptRunner::PressKey(const ScriptCommand& c) {
    _loop.Inject(InputEvent::KeyDown(c.key));
    if (!_loop.Step()) return GameEnded();
    // With two key commands in a row, this release and the next press go into the same frame.
    _loop.Inject(InputEvent::KeyUp(c.key));  // goes in with whichever frame runs next
    return {};
}

std::string ScriptRunner::ExpectScene(const ScriptCommand& c) {
    for (int waited = 0;; ++waited) {
        // The scene counts once its change has settled (the curtain over it has opened), so the
        // next command finds it usable.
        const std::string& active = SceneManager::GetActiveScene().name();
        if (active == c.text && !SceneManager::IsTransitioning()) return {};
        // Checked after the scene and before stepping, so a scene that is already there costs no
        // frame, and one that arrives with the 600th still passes.
        if (waited == kExpectFrames)
            return "expected scene '" + Excerpt(c.text) + "', the active scene is '" + active + "' after " +
                   std::to_string(kExpectFrames) + " frames";
        if (!_loop.Step()) return GameEnded();
    }
}

std::string ScriptRunner::ExpectLog(const ScriptCommand& c) {
    for (int waited = 0;; ++waited) {
        // The whole captured log is searched, so text logged before this command matches at once.
        if (_log.Contains(c.text)) return {};
        if (waited == kExpectFrames)
            return "expected the log to contain '" + Excerpt(c.text) + "', not seen after " +
                   std::to_string(kExpectFrames) + " frames";
        if (!_loop.Step()) return GameEnded();
    }
}

std::string ScriptRunner::WaitLog(const ScriptCommand& c) {
    // Clock time, like wait: long stretches of play (a whole fight) fit in one command.
    Platform& platform = _loop.platform();
    const double start = platform.Now();
    while (!_log.Contains(c.text)) {
        // The log is looked at before the clock, so text written by the very frame that passes the
        // time limit still counts.
        if (platform.Now() - start + 1e-9 >= c.seconds)
            return "expected the log to contain '" + Excerpt(c.text) + "' within " + std::to_string(c.seconds) + " s";
        if (!_loop.Step()) return GameEnded();
    }
    return {};
}

std::string ScriptRunner::Dump(const ScriptCommand& c) {
    std::string error;
    GameObject* go = ObjectFinder::FindUnique(c.text, error);
    if (go == nullptr) return "dump: " + error;
    nlohmann::json objects = nlohmann::json::array();
    DumpTree(*go, objects);
    _out << objects.dump(2) << '\n';
    // Flushed so that a reader of the stream has the whole dump before the next command runs.
    _out.flush();
    return {};
}

}  // namespace engine
