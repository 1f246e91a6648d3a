#pragma once
// Game-wide log with three levels a player's terminal shows, and a debug level for what only a
// developer wants (library chatter): sinks see it, the terminal only with BUGSUMMER_DEBUG set.
// Tests capture lines through a LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Debug };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Debug(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // A sink receives every line; the default sink prints to stderr.
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Silences the default stderr sink (tests and --quiet).
    static void SetEcho(bool echo);
};

// Records every line written while it lives. Used by tests and the script runner.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<LogLine> _lines;
    int _sinkId;
};

}  // namespace engine
