// bugsummer-cloud: serves the game's configuration record and its cloud saves.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "server/CloudService.h"

namespace {

// Printed by --help and appended to the unknown-option errors. The defaults quoted here are plain
// text and are not computed from ServiceSettings or from the initial values in main, so a changed
// default or a new option has to be edited here as well.
constexpr const char* kUsage =
    "usage: bugsummer-cloud [options]\n"
    "  --host ADDR          address to listen on (default 127.0.0.1)\n"
    "  --port N             port (default 8787; 0 picks a free one and prints it)\n"
    "  --config FILE        JSON configuration record served at /config\n"
    "  --db FILE            SQLite database file (default bugsummer-cloud.db)\n"
    "  --postgres CONNINFO  use PostgreSQL instead (also BUGSUMMER_CLOUD_PG)\n"
    "  --salt-file FILE     file holding the request salt (else BUGSUMMER_CLOUD_SALT)\n"
    "  --replay-window S    seconds a request timestamp may differ from now (default 300)\n"
    "  --max-body BYTES     largest request body (default 4194304)\n"
    "  --threads N          event-loop threads, database workers and connections (default 16)\n"
    "  --request-timeout S  seconds a whole request may take to arrive (default 10)\n"
    "  --max-connections N  open connections at most (default 2048)\n"
    "  --full-sync          SQLite: every commit waits for the disk\n"
    "  --no-record-sign     accept only account-signed requests (no shared salt needed)\n"
    "  --link-minutes M     life of a link code for a second device (default 10)\n"
    "  --trust-forwarded    take the client address from X-Forwarded-For (behind a balancer)\n"
    "  --allow-origin URL   a page of this origin (the browser build) may call the service; repeatable\n";

// Copies the whole file into `out` unchanged, binary mode keeping the line ends as they are. If
// the file cannot be opened, it returns false and leaves `out` alone; an empty file gives true and
// an empty string.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Accepts a whole decimal number within min..max, both ends included. `out` is written only on
// success, so a refused value leaves the caller's number as it was.
bool ParseNumber(const std::string& text, long long min, long long max, long long& out) {
    try {
        std::size_t used = 0;
        long long value = std::stoll(text, &used);
        // stoll stops at the first character that is no digit, so `used` must cover the whole
        // text: "80x" parses as 80 with used = 2 against a size of 3, and is refused.
        if (used != text.size() || value < min || value > max) return false;
        out = value;
        return true;
    } catch (...) {
        // stoll throws on text with no number in it, such as an empty string, and on one too large
        // for long long. Both become an ordinary refusal.
        return false;
    }
}

int Fail(const std::string& message) {
    std::cerr << "bugsummer-cloud: " << message << "\n";
    return 2;
}

}  // namespace

// Reads the options left to right into `settings`, then settles the salt, opens one storage
// backend and hands it to the service, whose Run holds the process until it stops. A failure at
// any stage goes through Fail, so it exits with 2; --help and a normal stop exit with 0.
int main(int argc, char** argv) {
    cloud::ServiceSettings settings;
    std::string dbPath = "bugsummer-cloud.db";
    // getenv gives null for an unset variable, and a std::string must not be built from null. A
    // later --postgres replaces this value; if it stays empty, SQLite is used.
    std::string postgres = std::getenv("BUGSUMMER_CLOUD_PG") ? std::getenv("BUGSUMMER_CLOUD_PG") : "";
    std::string saltFile;
    bool fullSync = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value and advances the loop's own `i`, so the
        // value is not read again as an option. Returns false when the option is the last
        // argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--full-sync") {
            fullSync = true;
        } else if (arg == "--no-record-sign") {
            settings.recordSigning = false;
        } else if (arg == "--trust-forwarded") {
            // Options without a value must be tested above this branch. The next condition
            // consumes an argument, so a flag placed below it would swallow the option that
            // follows, or fail when it comes last.
            settings.trustForwardedFor = true;
        } else if (!value(v)) {
            return Fail("unknown option or missing value: " + arg + "\n" + kUsage);
        } else if (arg == "--host") {
            settings.host = v;
        } else if (arg == "--port") {
            if (!ParseNumber(v, 0, 65535, n)) return Fail("bad port: " + v);
            settings.port = static_cast<int>(n);
        } else if (arg == "--config") {
            if (!ReadFile(v, settings.configJson)) return Fail("cannot read " + v);
            // With exceptions turned off, a parse error comes back as a discarded value. The parse
            // is only a check: the settings keep the file's original text.
            if (nlohmann::json::parse(settings.configJson, nullptr, false).is_discarded())
                return Fail(v + " is not valid JSON");
        } else if (arg == "--db") {
            dbPath = v;
        } else if (arg == "--postgres") {
            postgres = v;
        } else if (arg == "--salt-file") {
            saltFile = v;
        } else if (arg == "--allow-origin") {
            settings.allowOrigins.push_back(v);
        } else if (arg == "--link-minutes") {
            if (!ParseNumber(v, 1, 60, n)) return Fail("bad link code life: " + v);
            // Minutes on the command line, seconds in the settings: 10 becomes 600, and the upper
            // limit of 60 becomes 3600.
            settings.linkCodeSeconds = static_cast<int>(n) * 60;
        } else if (arg == "--replay-window") {
            if (!ParseNumber(v, 1, 86400, n)) return Fail("bad replay window: " + v);
            // The window is kept in milliseconds, so 300 seconds become 300000.
            settings.replayWindowMs = n * 1000;
        } else if (arg == "--max-body") {
            if (!ParseNumber(v, 1024, 1ll << 30, n)) return Fail("bad body limit: " + v);
            settings.maxBodyBytes = static_cast<std::size_t>(n);
        } else if (arg == "--request-timeout") {
            if (!ParseNumber(v, 1, 3600, n)) return Fail("bad request time-out: " + v);
            settings.requestSeconds = static_cast<int>(n);
        } else if (arg == "--max-connections") {
            if (!ParseNumber(v, 1, 1000000, n)) return Fail("bad connection limit: " + v);
            settings.maxConnections = static_cast<int>(n);
        } else if (arg == "--threads") {
            if (!ParseNumber(v, 1, 1024, n)) return Fail("bad thread count: " + v);
            settings.threads = static_cast<int>(n);
        } else {
            return Fail("unknown option: " + arg + "\n" + kUsage);
        }
    }
    // A salt file wins over the environment variable, which is not even looked at when --salt-file
    // is given.
    if (!saltFile.empty()) {
        if (!ReadFile(saltFile, settings.salt)) return Fail("cannot read the salt file");
        // Editors and echo end a file with a line break, which would otherwise become part of the
        // salt: "abc\r\n" is cut to "abc". Spaces and tabs stay, and the environment value is not
        // trimmed.
        while (!settings.salt.empty() && (settings.salt.back() == '\n' || settings.salt.back() == '\r'))
            settings.salt.pop_back();
    } else if (const char* salt = std::getenv("BUGSUMMER_CLOUD_SALT")) {
        settings.salt = salt;
    }
    // Checked after all options are read, so --no-record-sign works at any position on the command
    // line.
    if (settings.salt.empty() && settings.recordSigning)
        return Fail("no salt: set BUGSUMMER_CLOUD_SALT or --salt-file (or --no-record-sign)");

    std::string error;
    // A non-empty PostgreSQL string decides the backend, even when --db was given too. PostgreSQL
    // gets at most 16 here, so --threads 64 passes 16 to it but 64 to SQLite.
    std::unique_ptr<cloud::CloudStorage> storage =
        postgres.empty() ? cloud::OpenSqliteStorage(dbPath, settings.threads, fullSync, error)
                         : cloud::OpenPostgresStorage(postgres, settings.threads < 16 ? settings.threads : 16, error);
    if (!storage) return Fail(error);
    // The PostgreSQL line leaves out the connection string, which can hold a password.
    cloud::LogLine(postgres.empty() ? "storage: SQLite " + dbPath : std::string("storage: PostgreSQL"));

    // The service takes over the storage; `storage` is null from here on.
    cloud::CloudService service(settings, std::move(storage));
    // SIGINT and SIGTERM stop it (the front waits for them on its event loop).
    if (!service.Run(error)) return Fail(error);
    cloud::LogLine("stopped");
    return 0;
}
