/*
 * Gives a test a real, private PostgreSQL. Start finds the binaries, prepares the directory,
 * creates the cluster and brings the server up; the object it returns owns both the server and its
 * files. Commands go through one helper that adds the program path and user prefix, so Start
 * stores both before the first command. Tests then connect with the connection string and may
 * restart or freeze the server.
 */
#pragma once
// A PostgreSQL server of the test's own: initdb in a temporary directory, listening on a free
// loopback port, stopped and removed at the end. As root the server runs as the "postgres" user,
// which PostgreSQL requires. Start gives nothing and the reason when the binaries are missing.
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <memory>
#include <string>

#include "CloudTestSupport.h"

namespace cloudtest {

class PostgresServer {
public:
    static std::unique_ptr<PostgresServer> Start(std::string& why) {
        std::string bin = FindBin();
        if (bin.empty()) {
            why = "PostgreSQL binaries (initdb, pg_ctl) not found; install Debian's postgresql to run this test";
            return nullptr;
        }
        auto server = std::unique_ptr<PostgresServer>(new PostgresServer());
        server->_bin = bin;
        std::string prefix;
        if (::geteuid() == 0) {
            passwd* user = ::getpwnam("postgres");
            if (!user) {
                why = "running as root and there is no postgres user to run PostgreSQL as";
                return nullptr;
            }
            // mkdtemp opened this directory to its creator only, yet initdb and the server must
            // create files in it as postgres.
            std::filesystem::permissions(server->_dir.path, std::filesystem::perms::all);
            if (::chown(server->_dir.path.c_str(), user->pw_uid, user->pw_gid) != 0) {
                why = "cannot hand the data directory to the postgres user";
                return nullptr;
            }
            prefix = "runuser -u postgres -- ";
        }
        server->_prefix = prefix;
        const std::string data = server->_dir.File("data");
        // Trust authentication is why the connection string carries no password.
        if (!server->Run("initdb -D '" + data + "' -A trust -U postgres -E UTF8 --no-sync > '" +
                         server->_dir.File("initdb.log") + "' 2>&1")) {
            why = "initdb failed (see its log)";
            return nullptr;
        }
        // DeadPort has closed its port again by the time it returns, so another process can take
        // it before the server binds; each attempt asks for a new one.
        for (int attempt = 0; attempt < 3; ++attempt) {
            server->port = DeadPort();
            std::string options = "-p " + std::to_string(server->port) + " -k '" + server->_dir.path.string() +
                                  "' -c listen_addresses=127.0.0.1 -c fsync=off";
            if (server->Run("pg_ctl -D '" + data + "' -o \"" + options + "\" -w -t 30 -l '" +
                            server->_dir.File("server.log") + "' start > /dev/null 2>&1")) {
                server->_running = true;
                server->conninfo = "host=127.0.0.1 port=" + std::to_string(server->port) +
                                   " user=postgres dbname=postgres connect_timeout=5";
                return server;
            }
        }
        why = "the PostgreSQL server did not start";
        return nullptr;
    }

    ~PostgresServer() {
        // This runs before _dir is destroyed, so the server stops before its files are removed.
        if (_running) Run("pg_ctl -D '" + _dir.File("data") + "' -m immediate -w stop > /dev/null 2>&1");
    }

    int port = 0;
    std::string conninfo;

    // Stops and starts the server again (every open connection is dropped).
    bool Restart() {
        // pg_ctl restart reuses the options of the last start, so port and conninfo stay valid.
        return Run("pg_ctl -D '" + _dir.File("data") + "' -m fast -w -t 30 restart > /dev/null 2>&1");
    }
    // Stops (SIGSTOP) or continues (SIGCONT) the server and each of its processes, found by the
    // process id in its postmaster.pid and their parent process ids: a database that hangs.
    void Signal(int signal) {
        std::ifstream pidFile(_dir.File("data") + "/postmaster.pid");
        long postmaster = 0;
        pidFile >> postmaster;
        // An absent file leaves 0 here, and kill with 0 would signal the test's own process group.
        if (postmaster <= 0) return;
        ::kill(static_cast<pid_t>(postmaster), signal);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
            std::ifstream stat(entry.path() / "stat");
            std::string text;
            std::getline(stat, text);
            // The process name stands in brackets and may hold brackets or spaces itself, hence
            // the last one: "812 (postgres) S 790" leaves "S 790", state S and parent 790.
            std::size_t close = text.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream rest(text.substr(close + 2));
            char state;
            long parent = 0;
            rest >> state >> parent;
            if (parent == postmaster) ::kill(static_cast<pid_t>(std::stol(entry.path().filename().string())), signal);
        }
    }

private:
    PostgresServer() = default;

    static std::string FindBin() {
        std::error_code ec;
        std::string best;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
            auto bin = entry.path() / "bin";
            // Paths compare as text: .../16/bin wins over .../15/bin.
            if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl") &&
                bin.string() > best)
                best = bin.string();
        }
        return best;
    }
    bool Run(const std::string& command) {
        // Only the first word becomes a quoted path: "initdb -D x" turns into '<bin>/initdb' -D x,
        // after the prefix if there is one. The command must therefore contain a space.
        std::string line = _prefix + "'" + _bin + "/" + command.substr(0, command.find(' ')) + "'" +
                           command.substr(command.find(' '));
        return std::system(line.c_str()) == 0;
    }

    TempDir _dir;
    std::string _bin;
    std::string _prefix;
    bool _running = false;
};

}  // namespace cloudtest
