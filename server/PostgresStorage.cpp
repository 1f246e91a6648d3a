// Storage on PostgreSQL, for running several copies of the service on one database.
#include <libpq-fe.h>

#include <poll.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

#include "server/CloudStorage.h"
#include "server/ConnectionPool.h"

namespace cloud {

namespace {

// updated_ms is the signed timestamp of the request that stored the save; a save only moves
// forward in it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS saves ("
    " player TEXT PRIMARY KEY,"
    " data TEXT NOT NULL,"
    " updated_ms BIGINT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS used_requests ("
    " player TEXT NOT NULL,"
    " ts BIGINT NOT NULL,"
    " PRIMARY KEY (player, ts));"
    "CREATE INDEX IF NOT EXISTS used_requests_ts ON used_requests (ts);"
    "CREATE TABLE IF NOT EXISTS accounts ("
    " account TEXT PRIMARY KEY,"
    " secret TEXT NOT NULL,"
    " created_ms BIGINT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS link_codes ("
    " code TEXT PRIMARY KEY,"
    " account TEXT NOT NULL,"
    " expires_ms BIGINT NOT NULL,"
    " used BOOLEAN NOT NULL DEFAULT false);"
    "CREATE INDEX IF NOT EXISTS link_codes_account ON link_codes (account);";

class Result {
public:
    explicit Result(PGresult* r) : _r(r) {}
    ~Result() { PQclear(_r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    PGresult* get() const { return _r; }
    bool Command() const { return _r && PQresultStatus(_r) == PGRES_COMMAND_OK; }
    bool Rows() const { return _r && PQresultStatus(_r) == PGRES_TUPLES_OK; }

private:
    PGresult* _r;
};

struct Connection {
    PGconn* conn = nullptr;
    int timeoutMs = 5000;
    bool broken = false;
    ~Connection() {
        if (conn) PQfinish(conn);
    }

    // A connection known to be broken (server restarted, a statement past its time) is opened
    // again before it is used.
    bool Ready() {
        if (!broken && PQstatus(conn) == CONNECTION_OK) return true;
        PQreset(conn);
        broken = PQstatus(conn) != CONNECTION_OK;
        return !broken;
    }
    // Starts a transaction. A connection that the server dropped since its last use still looks
    // open, and its first statement fails: then it is opened again and the BEGIN sent once more,
    // which is safe as nothing has happened yet.
    bool Begin() {
        if (!Ready()) return false;
        if (Exec("BEGIN")) return true;
        if (PQstatus(conn) == CONNECTION_OK && !broken) return false;
        broken = true;
        return Ready() && Exec("BEGIN");
    }

    // PQexecParams with a deadline of our own: a database that stops answering (frozen, or a
    // network gone quiet) fails the statement after timeoutMs instead of holding the request.
    // The server's statement_timeout covers a slow statement on a server that still answers.
    PGresult* Query(const char* command, int n, const Oid* types, const char* const* values, const int* lengths,
                    const int* formats, int resultFormat) {
        if (!PQsendQueryParams(conn, command, n, types, values, lengths, formats, resultFormat)) {
            if (PQstatus(conn) != CONNECTION_OK) broken = true;
            return nullptr;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        PGresult* last = nullptr;
        for (;;) {
            while (!PQisBusy(conn)) {
                PGresult* r = PQgetResult(conn);
                if (!r) return last;
                if (last) PQclear(last);
                last = r;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0) {
                if (last) PQclear(last);
                broken = true;  // the statement's answer would still arrive on it
                return nullptr;
            }
            pollfd p{PQsocket(conn), POLLIN, 0};
            int rc = ::poll(&p, 1, static_cast<int>(left));
            if (rc < 0 && errno != EINTR) {
                broken = true;
                if (last) PQclear(last);
                return nullptr;
            }
            if (rc > 0 && !PQconsumeInput(conn)) {
                broken = true;
                if (last) PQclear(last);
                return nullptr;
            }
        }
    }
    bool Exec(const char* sql) { return Result(Query(sql, 0, nullptr, nullptr, nullptr, nullptr, 0)).Command(); }

    StoreStatus Claim(const std::string& player, const std::string& ts) {
        const char* values[] = {player.c_str(), ts.c_str()};
        Result r(Query(
                              "INSERT INTO used_requests (player, ts) VALUES ($1, $2::bigint) ON CONFLICT DO NOTHING",
                              2, nullptr, values, nullptr, nullptr, 0));
        if (!r.Command()) return StoreStatus::Failed;
        return std::strcmp(PQcmdTuples(r.get()), "1") == 0 ? StoreStatus::Ok : StoreStatus::Replay;
    }
};

// libpq texts end at the first NUL byte: such a player id or data cannot be stored as is.
bool HasNul(const std::string& text) { return text.find('\0') != std::string::npos; }

class PostgresStorage final : public CloudStorage {
public:
    ConnectionPool<Connection> pool;
    // The health check has a connection of its own: it tells whether the database answers, and
    // must not wait behind a busy pool (a balancer that counts such waits as failures takes every
    // copy out under load).
    std::unique_ptr<Connection> health;
    std::mutex healthLock;

    StoreStatus Store(const std::string& player, std::int64_t timestamp, const std::string& data) override {
        if (HasNul(player) || HasNul(data)) return StoreStatus::Failed;
        auto c = pool.Take();
        if (!c->Begin()) return StoreStatus::Failed;
        std::string ts = std::to_string(timestamp);
        StoreStatus claimed = c->Claim(player, ts);
        if (claimed != StoreStatus::Ok) {
            c->Exec("ROLLBACK");
            return claimed;
        }
        const char* values[] = {player.c_str(), data.c_str(), ts.c_str()};
        Result up(c->Query(
                               "INSERT INTO saves (player, data, updated_ms) VALUES ($1, $2, $3::bigint) "
                               "ON CONFLICT (player) DO UPDATE SET data = EXCLUDED.data, updated_ms = EXCLUDED.updated_ms "
                               "WHERE EXCLUDED.updated_ms > saves.updated_ms",
                               3, nullptr, values, nullptr, nullptr, 0));
        if (!up.Command()) {
            c->Exec("ROLLBACK");
            return StoreStatus::Failed;
        }
        // No row changed: the stored save came with a later timestamp (the row lock orders two
        // writers of one player, and the condition reads the winner's row). The claim is kept.
        const bool changed = std::strcmp(PQcmdTuples(up.get()), "1") == 0;
        if (!c->Exec("COMMIT")) {
            c->Exec("ROLLBACK");
            return StoreStatus::Failed;
        }
        return changed ? StoreStatus::Ok : StoreStatus::Superseded;
    }

    ReadResult Read(const std::string& player) override {
        ReadResult result;
        if (HasNul(player)) return result;
        auto c = pool.Take();
        const char* values[] = {player.c_str()};
        // A read is safe to send again on a connection opened anew after the server dropped it.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!c->Ready()) return result;
            Result sel(c->Query("SELECT data FROM saves WHERE player = $1", 1, nullptr, values, nullptr, nullptr, 0));
            if (sel.Rows()) {
                result.status = StoreStatus::Ok;
                if (PQntuples(sel.get()) == 1)
                    result.data.assign(PQgetvalue(sel.get(), 0, 0),
                                       static_cast<std::size_t>(PQgetlength(sel.get(), 0, 0)));
                return result;
            }
            if (!c->broken && PQstatus(c->conn) == CONNECTION_OK) return result;
            c->broken = true;
        }
        return result;
    }

    bool Healthy() override {
        std::lock_guard<std::mutex> guard(healthLock);
        Connection* c = health.get();
        if (!c->Ready()) return false;
        if (Result(c->Query("SELECT 1 FROM saves LIMIT 1", 0, nullptr, nullptr, nullptr, nullptr, 0)).Rows()) return true;
        return c->broken && c->Ready() &&
               Result(c->Query("SELECT 1 FROM saves LIMIT 1", 0, nullptr, nullptr, nullptr, nullptr, 0)).Rows();
    }

    void Forget(std::int64_t before) override {
        auto c = pool.Take();
        if (!c->Ready()) return;
        std::string ts = std::to_string(before);
        const char* values[] = {ts.c_str()};
        Result(c->Query( "DELETE FROM used_requests WHERE ts < $1::bigint", 1, nullptr, values, nullptr,
                            nullptr, 0));
        Result(c->Query("DELETE FROM link_codes WHERE expires_ms < $1::bigint", 1, nullptr, values, nullptr, nullptr, 0));
    }

    StoreStatus AddLinkCode(const std::string& code, const std::string& account, const std::string& player,
                            std::int64_t timestamp, std::int64_t expiresMs) override {
        if (HasNul(code) || HasNul(account) || HasNul(player)) return StoreStatus::Failed;
        auto c = pool.Take();
        if (!c->Begin()) return StoreStatus::Failed;
        const StoreStatus claimed = c->Claim(player, std::to_string(timestamp));
        if (claimed != StoreStatus::Ok) {
            c->Exec("ROLLBACK");
            return claimed;
        }
        const std::string expires = std::to_string(expiresMs);
        const char* drop[] = {account.c_str()};
        const char* add[] = {code.c_str(), account.c_str(), expires.c_str()};
        if (!Result(c->Query("DELETE FROM link_codes WHERE account = $1", 1, nullptr, drop, nullptr, nullptr, 0)).Command() ||
            !Result(c->Query("INSERT INTO link_codes (code, account, expires_ms) VALUES ($1, $2, $3::bigint)", 3,
                             nullptr, add, nullptr, nullptr, 0)).Command() ||
            !c->Exec("COMMIT")) {
            c->Exec("ROLLBACK");
            return StoreStatus::Failed;
        }
        return StoreStatus::Ok;
    }

    LinkStatus RedeemLinkCode(const std::string& code, std::int64_t nowMs, std::string& account) override {
        if (HasNul(code)) return LinkStatus::Unknown;
        auto c = pool.Take();
        if (!c->Ready()) return LinkStatus::Failed;
        const std::string now = std::to_string(nowMs);
        const char* values[] = {code.c_str(), now.c_str()};
        // One statement: of two redeemers, on any copy, only one gets the row.
        Result use(c->Query("UPDATE link_codes SET used = true WHERE code = $1 AND NOT used AND expires_ms > $2::bigint "
                            "RETURNING account", 2, nullptr, values, nullptr, nullptr, 0));
        if (!use.Rows()) return LinkStatus::Failed;
        if (PQntuples(use.get()) == 1) {
            account.assign(PQgetvalue(use.get(), 0, 0), static_cast<std::size_t>(PQgetlength(use.get(), 0, 0)));
            return LinkStatus::Ok;
        }
        Result why(c->Query("SELECT used FROM link_codes WHERE code = $1", 1, nullptr, values, nullptr, nullptr, 0));
        if (!why.Rows()) return LinkStatus::Failed;
        if (PQntuples(why.get()) != 1) return LinkStatus::Unknown;
        return std::strcmp(PQgetvalue(why.get(), 0, 0), "t") == 0 ? LinkStatus::Used : LinkStatus::Expired;
    }

    bool CreateAccount(const std::string& account, const std::string& secret, std::int64_t createdMs) override {
        if (HasNul(account) || HasNul(secret)) return false;
        auto c = pool.Take();
        if (!c->Ready()) return false;
        std::string created = std::to_string(createdMs);
        const char* values[] = {account.c_str(), secret.c_str(), created.c_str()};
        Result r(c->Query(
                              "INSERT INTO accounts (account, secret, created_ms) VALUES ($1, $2, $3::bigint) "
                              "ON CONFLICT DO NOTHING",
                              3, nullptr, values, nullptr, nullptr, 0));
        return r.Command() && std::strcmp(PQcmdTuples(r.get()), "1") == 0;
    }

    std::optional<std::string> AccountSecret(const std::string& account, bool& failed) override {
        failed = false;
        if (HasNul(account)) return std::nullopt;
        auto c = pool.Take();
        if (!c->Ready()) {
            failed = true;
            return std::nullopt;
        }
        const char* values[] = {account.c_str()};
        Result r(c->Query( "SELECT secret FROM accounts WHERE account = $1", 1, nullptr, values, nullptr,
                              nullptr, 0));
        if (!r.Rows()) {
            failed = true;
            return std::nullopt;
        }
        if (PQntuples(r.get()) != 1) return std::nullopt;
        return std::string(PQgetvalue(r.get(), 0, 0), static_cast<std::size_t>(PQgetlength(r.get(), 0, 0)));
    }
};

}  // namespace

std::unique_ptr<CloudStorage> OpenPostgresStorage(const std::string& conninfo, int connections, std::string& error,
                                                  int timeoutMs) {
    auto storage = std::make_unique<PostgresStorage>();
    if (connections < 1) connections = 1;
    // Our defaults first: what the connection text says wins (libpq keeps the last value given).
    const std::string connectSeconds = std::to_string(timeoutMs / 1000 < 2 ? 2 : timeoutMs / 1000);
    const std::string options = "-c statement_timeout=" + std::to_string(timeoutMs) +
                                " -c idle_in_transaction_session_timeout=" + std::to_string(2 * timeoutMs);
    const char* keys[] = {"connect_timeout", "options", "keepalives", "keepalives_idle", "keepalives_interval",
                          "keepalives_count", "tcp_user_timeout", "dbname", nullptr};
    const std::string userTimeout = std::to_string(timeoutMs);
    const char* values[] = {connectSeconds.c_str(), options.c_str(), "1", "10", "5", "3", userTimeout.c_str(),
                            conninfo.c_str(), nullptr};
    for (int i = 0; i <= connections; ++i) {  // the last one is the health check's
        auto c = std::make_unique<Connection>();
        c->timeoutMs = timeoutMs;
        c->conn = PQconnectdbParams(keys, values, 1);
        if (PQstatus(c->conn) != CONNECTION_OK) {
            error = std::string("cannot connect to PostgreSQL: ") + PQerrorMessage(c->conn);
            return nullptr;
        }
        PQsetNoticeProcessor(c->conn, [](void*, const char*) {}, nullptr);  // "already exists" notes
        if (i == 0) {
            // Copies of the service starting side by side would race in CREATE TABLE IF NOT
            // EXISTS (one of them fails on the catalogue's unique index): they take turns.
            Result(PQexec(c->conn, "SELECT pg_advisory_lock(4242029)"));
            Result r(PQexec(c->conn, kSchema));
            Result(PQexec(c->conn, "SELECT pg_advisory_unlock(4242029)"));
            if (!r.Command()) {
                error = std::string("cannot create the tables: ") + PQerrorMessage(c->conn);
                return nullptr;
            }
        }
        if (i == connections) storage->health = std::move(c);
        else storage->pool.Add(std::move(c));
    }
    return storage;
}

}  // namespace cloud
