/*
 * One table of option entries drives both the parsing and the help text. Parse walks the arguments
 * from left to right, looks each name up in the table, settles where its value comes from and
 * hands that to the entry's apply function, which checks it and stores it. The first error ends
 * the parse and comes back as text in place of the options. Conflicts between two different
 * options are left to App::MakePlan.
 */
#include "CommandLine.h"

#include <charconv>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Excerpt.h"

namespace {

// An entry without a valueName is a flag: Parse refuses a value for it and calls apply with an
// empty one. Usage prints the same fields, so a new entry shows up in the help by itself.
struct OptionSpec {
    std::string_view name;
    std::string_view valueName;  // empty for a flag
    std::string_view help;
    // Stores the value (or sets the flag); returns an error text, empty when fine.
    std::function<std::string(CommandLineOptions&, std::string_view)> apply;
};

std::string Quoted(std::string_view text) { return "'" + engine::Excerpt(text) + "'"; }

// The whole text must be the number: for "12x" from_chars stops at the x, so end falls short and
// the result is false, though out already holds 12. Callers therefore parse into a local and store
// it only on success. A number too large for T fails through ec.
template <class T>
bool ParseInteger(std::string_view text, T& out) {
    // from_chars would take a minus for a signed T; refusing signs here gives the seed and the
    // frame count the same rule.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// An empty field means "not given" to the rest of the program, so "--data-dir=" has to fail here
// or it would quietly fall back to the default place. The field is left alone on an error.
std::string NeedsText(std::string_view name, std::string_view value, std::string& field) {
    if (value.empty()) return std::string(name) + " needs a non-empty value";
    field = std::string(value);
    return {};
}

const std::vector<OptionSpec>& Specs() {
    // Built on the first call and kept for the whole process, so the pointers Find returns stay
    // valid.
    static const std::vector<OptionSpec> specs{
        {"--headless", "", "run without a window (virtual clock, no sound)",
         [](CommandLineOptions& o, std::string_view) { o.headless = true; return std::string(); }},
        {"--data-dir", "DIR", "keep saves and preferences in DIR",
         [](CommandLineOptions& o, std::string_view v) { return NeedsText("--data-dir", v, o.dataDir); }},
        {"--seed", "N", "seed of the random generator (0 to 18446744073709551615)",
         [](CommandLineOptions& o, std::string_view v) {
             std::uint64_t seed = 0;
             if (!ParseInteger(v, seed))
                 return "--seed expects a non-negative whole number, got " + Quoted(v);
             o.seed = seed;
             return std::string();
         }},
        {"--lang", "en|zh", "show the game in English or Chinese",
         [](CommandLineOptions& o, std::string_view v) {
             // Boot takes "zh" as Chinese and every other non-empty text as English, so a typo
             // must be stopped here.
             if (v != "en" && v != "zh") return "--lang expects en or zh, got " + Quoted(v);
             o.lang = std::string(v);
             return std::string();
         }},
        {"--frames", "N", "stop after N frames",
         [](CommandLineOptions& o, std::string_view v) {
             std::int64_t frames = 0;
             // Zero is refused because a frame count of 0 stands for running until quit.
             if (!ParseInteger(v, frames) || frames <= 0)
                 return "--frames expects a positive whole number, got " + Quoted(v);
             o.frames = frames;
             return std::string();
         }},
        {"--script", "FILE", "run the commands of a script file",
         [](CommandLineOptions& o, std::string_view v) { return NeedsText("--script", v, o.script); }},
        {"--screenshot", "OUT.png", "write the last frame as the window shows it to a PNG file at exit",
         [](CommandLineOptions& o, std::string_view v) { return NeedsText("--screenshot", v, o.screenshot); }},
        {"--screenshot-canvas", "", "with --screenshot: write the 1920x1080 design canvas instead",
         [](CommandLineOptions& o, std::string_view) { o.screenshotCanvas = true; return std::string(); }},
        {"--dev-ads", "", "show placeholder advertisements (the development host; none otherwise)",
         [](CommandLineOptions& o, std::string_view) { o.devAds = true; return std::string(); }},
        {"--autoplay", "", "let the bot play: menu, then fight after fight (with --frames N, for N frames)",
         [](CommandLineOptions& o, std::string_view) { o.autoplay = true; return std::string(); }},
        {"--gallery", "", "show the gallery of widgets and pictures instead of the game",
         [](CommandLineOptions& o, std::string_view) { o.gallery = true; return std::string(); }},
        {"--species-gallery", "", "show the gallery page of every bug species, normal and shiny",
         [](CommandLineOptions& o, std::string_view) {
             // Boot looks at speciesGallery only once gallery is set, so this option has to set
             // both.
             o.gallery = o.speciesGallery = true;
             return std::string();
         }},
        {"--check-data", "", "check the shipped tables and exit (1 when a problem is found)",
         [](CommandLineOptions& o, std::string_view) { o.checkData = true; return std::string(); }},
        {"--assets", "DIR", "read tables, fonts and pictures from DIR",
         [](CommandLineOptions& o, std::string_view v) { return NeedsText("--assets", v, o.assets); }},
        {"--version", "", "print the program's version and exit",
         [](CommandLineOptions& o, std::string_view) { o.version = true; return std::string(); }},
        {"--help", "", "show this help",
         [](CommandLineOptions& o, std::string_view) { o.help = true; return std::string(); }},
    };
    return specs;
}

const OptionSpec* Find(std::string_view name) {
    // The short form becomes the table's name, so "-h --help" counts as the same option given
    // twice.
    if (name == "-h") name = "--help";
    for (const auto& spec : Specs())
        if (spec.name == name) return &spec;
    return nullptr;
}

}  // namespace

CommandLineResult CommandLine::Parse(std::span<const std::string> args) {
    CommandLineOptions options;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first equals sign splits: "--data-dir=a=b" gives the name "--data-dir" and the
        // value "a=b". The optional keeps "--seed=" (an empty value) apart from "--seed" (the
        // value is in the next argument).
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionSpec* spec = Find(name);
        if (spec == nullptr) {
            if (!arg.starts_with("-")) return {std::nullopt, "unexpected argument " + Quoted(arg)};
            return {std::nullopt, "unknown option " + Quoted(name)};
        }
        if (!seen.insert(spec->name).second)
            return {std::nullopt, std::string(spec->name) + " is given more than once"};

        std::string_view value;
        if (spec->valueName.empty()) {
            // Even "--headless=" is refused, since the test is for the sign being there and not
            // for text after it.
            if (inlineValue) return {std::nullopt, std::string(spec->name) + " takes no value"};
        } else if (inlineValue) {
            value = *inlineValue;
        } else {
            // "--data-dir --headless" forgot the directory; it does not name one called "--headless".
            if (i + 1 >= args.size() || std::string_view(args[i + 1]).starts_with("--"))
                return {std::nullopt, std::string(spec->name) + " needs a value (" + std::string(spec->valueName) + ")"};
            // Moves past the value so that the loop does not read it as an option. A single dash
            // gets this far: "--seed -5" is turned down by the seed's own check, with its own
            // message.
            value = args[++i];
        }
        if (std::string error = spec->apply(options, value); !error.empty()) return {std::nullopt, error};
    }
    return {options, {}};
}

std::string CommandLine::Usage() {
    std::string text = "Usage: bugsummer [options]\n\nOptions:\n";
    for (const auto& spec : Specs()) {
        std::string left = "  " + std::string(spec.name);
        if (!spec.valueName.empty()) left += " " + std::string(spec.valueName);
        // Lines the help texts up at column 26: "  --seed N" is 10 characters and gets 16 spaces.
        // A longer left part keeps its length and gets two spaces, so the columns never run
        // together.
        if (left.size() < 26) left.resize(26, ' ');
        else left += "  ";
        text += left + std::string(spec.help) + "\n";
    }
    return text;
}
