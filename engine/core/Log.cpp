/*
 * Sends each log line to stderr and then to the registered sinks. The static calls share one state
 * holding the sink table, the echo switches and the id counter. The level shortcuts funnel into
 * Write, which echoes first and then hands one LogLine to the sinks in order of registration.
 * LogCapture is itself a sink that stores what it receives until its destructor unregisters it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = true;
    // Read once, when the state is first used, so changing the variable later has no effect.
    bool echoDebug = std::getenv("BUGSUMMER_DEBUG") != nullptr;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
        case LogLevel::Debug: return "[debug] ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.echo && (level != LogLevel::Debug || state.echoDebug)) {
        // A string_view need not end in NUL, so the length is passed along with the pointer.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.sinks.empty()) return;
    LogLine line{level, std::string(text)};
    // Copy the ids first: a sink may remove itself while we iterate. Each sink is called through
    // a copy so removing itself does not destroy the callable that is running.
    std::vector<int> ids;
    ids.reserve(state.sinks.size());
    for (const auto& [id, sink] : state.sinks) ids.push_back(id);
    // A sink added during this loop misses the current line, and one removed before its turn is
    // skipped.
    for (int id : ids) {
        auto it = state.sinks.find(id);
        if (it == state.sinks.end()) continue;
        const Sink sink = it->second;
        sink(line);
    }
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    const int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetEcho(bool echo) { State().echo = echo; }

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay where it was constructed.
    _sinkId = Log::AddSink([this](const LogLine& line) { _lines.push_back(line); });
}
LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    int count = 0;
    for (const LogLine& line : _lines)
        if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

}  // namespace engine
