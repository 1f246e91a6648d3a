/*
 * Reads a script's text into a list of commands, or into a list of errors with file and line.
 * LoadScript checks and reads the file, then passes the text to ParseScript, which splits each
 * line into a command word and an argument. The word is looked up in kCommands, and ParseArgument
 * checks the argument and fills the fields that command uses. Nothing runs here: argument mistakes
 * found at this stage are reported before the first command is carried out.
 */
#include "engine/platform/headless/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Excerpt.h"

namespace engine {

namespace {

// Returns a view into the same text. Removing \r lets files with Windows line ends parse like
// others.
std::string_view Trim(std::string_view s) {
    const char* spaces = " \t\r\n";
    auto first = s.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    auto last = s.find_last_not_of(spaces);
    return s.substr(first, last - first + 1);
}

// Takes off one surrounding pair. The size check keeps a lone quote from being counted as both the
// opening and the closing one.
std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// A quote that opens an argument and never closes is a typo that would only fail when the line
// runs: it is reported when the script is checked.
bool Unclosed(std::string_view s) { return !s.empty() && s.front() == '"' && (s.size() < 2 || s.back() != '"'); }

struct CommandSpec {
    std::string_view word;
    ScriptOp op;
};
// A new command needs a row here and a case in ParseArgument: without the row its word is unknown,
// and without the case its argument is accepted unchecked and not stored.
constexpr CommandSpec kCommands[] = {
    {"frames", ScriptOp::Frames},       {"wait", ScriptOp::Wait},
    {"click", ScriptOp::Click},         {"key", ScriptOp::Key},
    {"expect-scene", ScriptOp::ExpectScene}, {"expect-log", ScriptOp::ExpectLog},
    {"wait-log", ScriptOp::WaitLog},    {"dump", ScriptOp::Dump},
    {"quit", ScriptOp::Quit},           {"focus", ScriptOp::Focus},
};

std::string Quoted(std::string_view text) { return "'" + Excerpt(text) + "'"; }

// Seconds of clock time: a plain decimal from 0 to kMaxScriptSeconds.
bool ParseSeconds(std::string_view text, double& out) {
    // from_chars would also take a minus sign, "inf" and "nan"; requiring a digit or a point first
    // turns them away.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) return false;
    double s = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), s, std::chars_format::fixed);
    // The whole text must be consumed: "5s" stops at the s, and "1e3" stops at the e because the
    // fixed format reads no exponent. Both are refused.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(s) || s < 0 || s > kMaxScriptSeconds)
        return false;
    out = s;
    return true;
}

// Fills `command` from the argument; returns an error text, empty when fine.
std::string ParseArgument(ScriptCommand& command, std::string_view word, std::string_view arg) {
    switch (command.op) {
        case ScriptOp::Frames: {
            std::int64_t n = 0;
            // A number too large for 64 bits sets ec, and "12x" leaves end short of the argument's
            // end, so neither passes.
            auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
            if (arg.empty() || ec != std::errc() || end != arg.data() + arg.size() || n < 0 || n > kMaxScriptFrames)
                return "frames expects a whole number of frames from 0 to " + std::to_string(kMaxScriptFrames) +
                       ", got " + Quoted(arg);
            command.count = n;
            return {};
        }
        case ScriptOp::Wait: {
            double s = 0;
            if (!ParseSeconds(arg, s))
                return "wait expects seconds from 0 to " + std::to_string(static_cast<long>(kMaxScriptSeconds)) +
                       ", got " + Quoted(arg);
            command.seconds = s;
            return {};
        }
        case ScriptOp::WaitLog: {
            // The argument of the whole line was unquoted as one; the text is what follows the
            // seconds, with its own quotes.
            const auto space = arg.find_first_of(" \t");
            // For wait-log 5 "Load done" the number is 5 and the text is Load done. The earlier
            // Unquote left this argument alone, as it starts with a digit.
            const std::string_view number = arg.substr(0, space);
            const std::string_view text =
                space == std::string_view::npos ? std::string_view{} : Unquote(Trim(arg.substr(space)));
            double s = 0;
            if (!ParseSeconds(number, s))
                return "wait-log expects seconds from 0 to " + std::to_string(static_cast<long>(kMaxScriptSeconds)) +
                       " and a text, got " + Quoted(arg);
            // Catches both a missing text and an empty pair of quotes.
            if (text.empty()) return "wait-log needs a text after the seconds";
            command.seconds = s;
            command.text = std::string(text);
            return {};
        }
        case ScriptOp::Key: {
            const Key key = KeyFromName(arg);
            // Key::None doubles as the answer for an unknown name, so a script cannot ask for it.
            if (key == Key::None) return "unknown key " + Quoted(arg) + " (keys are named like Space, Escape, A, F1)";
            command.key = key;
            return {};
        }
        case ScriptOp::Quit:
            if (!arg.empty()) return "quit takes no argument";
            return {};
        case ScriptOp::Focus:
            if (arg != "on" && arg != "off") return "focus expects on or off, got " + Quoted(arg);
            // Focus has no field of its own: count carries 1 for on and 0 for off.
            command.count = arg == "on" ? 1 : 0;
            return {};
        case ScriptOp::Click:
        case ScriptOp::ExpectScene:
        case ScriptOp::ExpectLog:
        case ScriptOp::Dump:
            if (arg.empty()) return std::string(word) + " needs an argument";
            command.text = std::string(arg);
            return {};
    }
    return {};
}

}  // namespace

// Goes on after a bad line, so one pass reports the mistakes of the whole script. A line
// contributes either one command or one error, and blank lines and lines starting with #
// contribute nothing.
ScriptParseResult ParseScript(std::string_view text, std::string fileName) {
    Script script{std::move(fileName), {}};
    std::vector<std::string> errors;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The <= gives the text after the last newline its turn, even when empty. pos then becomes
    // size + 1 and the loop ends.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // file.
        ++lineNumber;
        // A UTF-8 byte order mark is not among the characters Trim removes. Left in place it would
        // become part of the first command word, so it is cut off and the line trimmed again.
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line = Trim(line.substr(3));
        if (line.empty() || line.front() == '#') continue;

        auto space = line.find_first_of(" \t");
        std::string_view word = line.substr(0, space);
        // The raw argument is kept beside the unquoted one because the check for an unclosed quote
        // needs the quotes as written.
        const std::string_view rawArg = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        std::string_view arg = Unquote(rawArg);

        const CommandSpec* spec = nullptr;
        for (const auto& c : kCommands)
            if (c.word == word) spec = &c;
        auto where = script.file + ":" + std::to_string(lineNumber) + ": ";
        if (spec == nullptr) {
            errors.push_back(where + "unknown command " + Quoted(word));
            continue;
        }
        // wait-log's text carries its own quotes after the seconds.
        const std::string_view quotedPart =
            spec->op == ScriptOp::WaitLog && rawArg.find_first_of(" \t") != std::string_view::npos
                ? Trim(rawArg.substr(rawArg.find_first_of(" \t")))
                : rawArg;
        // Checked on the text part for wait-log: in wait-log 5 "Load the whole argument starts
        // with 5, and the open quote would go unnoticed.
        if (Unclosed(quotedPart)) {
            errors.push_back(where + std::string(word) + ": the quote of " + Quoted(quotedPart) + " is not closed");
            continue;
        }
        ScriptCommand command;
        command.op = spec->op;
        command.line = lineNumber;
        if (auto error = ParseArgument(command, word, arg); !error.empty()) {
            errors.push_back(where + error);
            continue;
        }
        script.commands.push_back(std::move(command));
    }
    // A single error withholds the whole script, including the commands that parsed well.
    if (!errors.empty()) return {std::nullopt, std::move(errors)};
    return {std::move(script), {}};
}

// Failures come back as error texts in the same form as parse errors, but without a line number.
ScriptParseResult LoadScript(const std::filesystem::path& file) {
    // With an error_code, status reports a failure through ec instead of throwing.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) return {std::nullopt, {file.string() + ": cannot read the script file"}};
    // A directory opens as a stream that reads nothing: it would pass as an empty script.
    if (!std::filesystem::is_regular_file(status))
        return {std::nullopt, {file.string() + ": the script is not a regular file"}};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, {file.string() + ": cannot read the script file"}};
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, not text: an empty file sets the fail state on text alone, and so
    // parses as a script without commands.
    if (in.bad()) return {std::nullopt, {file.string() + ": cannot read the script file"}};
    return ParseScript(text.str(), file.string());
}

}  // namespace engine
