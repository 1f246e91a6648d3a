// The default storage: one SQLite file in WAL mode, readers and the writer side by side.
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    " player TEXT PRIMARY KEY NOT NULL,"
    " data TEXT NOT NULL,"
    " updated_ms INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS used_requests ("
    " player TEXT NOT NULL,"
    " ts INTEGER NOT NULL,"
    " PRIMARY KEY (player, ts)) WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS used_requests_ts ON used_requests (ts);"
    "CREATE TABLE IF NOT EXISTS accounts ("
    " account TEXT PRIMARY KEY NOT NULL,"
    " secret TEXT NOT NULL,"
    " created_ms INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS link_codes ("
    " code TEXT PRIMARY KEY NOT NULL,"
    " account TEXT NOT NULL,"
    " expires_ms INTEGER NOT NULL,"
    " used INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS link_codes_account ON link_codes (account);";

// Owns one compiled statement for its whole life. If `sql` does not compile, the pointer stays
// null and `ok()` tells so, which callers check before they bind or step. Copying is off because
// two owners would finalize the same statement twice.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return _stmt != nullptr; }
    sqlite3_stmt* get() const { return _stmt; }
    // A statement that was stepped must be reset before it is bound again, and a SELECT left on a
    // row keeps its read snapshot open. The return value is ignored because sqlite3_reset only
    // repeats the error of the last step. Clearing the bindings keeps one request's values out of
    // the next.
    void Reset() {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }

private:
    sqlite3_stmt* _stmt = nullptr;
};

// One database handle with its statements compiled once and reused. The handle is opened without
// SQLite's own mutex, so one thread at a time may use it: the pool hands it to one caller, and
// `healthLock` guards the health check's.
struct Connection {
    sqlite3* db = nullptr;
    std::unique_ptr<Statement> begin, commit, rollback, claim, upsert, select, forget, addAccount, secret, health;

    ~Connection() {
        // The statements go before the handle: sqlite3_close refuses to close while one is still
        // alive, and the members would otherwise be destroyed only after this body has run.
        begin.reset(); commit.reset(); rollback.reset(); claim.reset();
        upsert.reset(); select.reset(); forget.reset(); addAccount.reset(); secret.reset(); health.reset();
        if (db) sqlite3_close(db);
    }

    // Compiling looks the tables up, so the schema must already be in the file when this runs.
    bool Prepare() {
        // IMMEDIATE takes SQLite's write lock at the start, so any wait for another process
        // happens here, before work is done. A plain BEGIN would ask for the lock at the first
        // write.
        begin = std::make_unique<Statement>(db, "BEGIN IMMEDIATE");
        commit = std::make_unique<Statement>(db, "COMMIT");
        rollback = std::make_unique<Statement>(db, "ROLLBACK");
        claim = std::make_unique<Statement>(db, "INSERT OR IGNORE INTO used_requests (player, ts) VALUES (?1, ?2)");
        // The WHERE lets only a later timestamp replace a save. With 2000 stored, a request of
        // 1500 matches the conflict but changes no row, and the statement still succeeds; the
        // change count of 0 is what tells `Store`.
        upsert = std::make_unique<Statement>(db,
            "INSERT INTO saves (player, data, updated_ms) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (player) DO UPDATE SET data = excluded.data, updated_ms = excluded.updated_ms "
            "WHERE excluded.updated_ms > saves.updated_ms");
        select = std::make_unique<Statement>(db, "SELECT data FROM saves WHERE player = ?1");
        forget = std::make_unique<Statement>(db, "DELETE FROM used_requests WHERE ts < ?1");
        addAccount = std::make_unique<Statement>(db,
            "INSERT OR IGNORE INTO accounts (account, secret, created_ms) VALUES (?1, ?2, ?3)");
        secret = std::make_unique<Statement>(db, "SELECT secret FROM accounts WHERE account = ?1");
        // count(*) gives one row even when `saves` is empty, and the inner LIMIT 1 keeps the check
        // from scanning a large table.
        health = std::make_unique<Statement>(db, "SELECT count(*) FROM (SELECT 1 FROM saves LIMIT 1)");
        return begin->ok() && commit->ok() && rollback->ok() && claim->ok() && upsert->ok() && select->ok() &&
               forget->ok() && addAccount->ok() && secret->ok() && health->ok();
    }

    // For statements whose rows nobody needs. The result is taken before the reset, and the reset
    // leaves sqlite3_changes alone, so callers can still read the count afterwards.
    bool Step(Statement& s) {
        int rc = sqlite3_step(s.get());
        s.Reset();
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    // The result is dropped on purpose: after some errors SQLite has already rolled back by
    // itself, and this then fails without changing anything.
    void Rollback() { Step(*rollback); }

    // Claims the request; Replay when it was claimed before.
    StoreStatus Claim(const std::string& player, std::int64_t timestamp) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the binding does not depend on how long
        // the caller's string lives.
        sqlite3_bind_text(claim->get(), 1, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(claim->get(), 2, timestamp);
        int rc = sqlite3_step(claim->get());
        claim->Reset();
        if (rc != SQLITE_DONE) return StoreStatus::Failed;
        // A duplicate (player, ts) is ignored rather than reported as an error, so the count tells
        // the cases apart: 1 is a new claim, 0 one that was already there. The caller must have a
        // transaction open, so that a rollback takes the claim back too.
        return sqlite3_changes(db) == 1 ? StoreStatus::Ok : StoreStatus::Replay;
    }
};

// Methods that write take a pool connection first and `writeLock` second. Keep that order: a
// thread holding the lock while waiting for a connection could block the very writers whose
// connections it waits for.
class SqliteStorage final : public CloudStorage {
public:
    ConnectionPool<Connection> pool;
    // SQLite takes one writer at a time: writers of this process queue here instead of spinning
    // in SQLite's busy wait (reads never take it). The busy time-out still covers another process
    // on the same file.
    std::mutex writeLock;
    // The health check's own connection: it must not wait behind a busy pool.
    std::unique_ptr<Connection> health;
    // Health checks share one connection and one statement, so they run one after another.
    std::mutex healthLock;

    // The claim and the save are one transaction, so a save that fails also gives its claim back
    // and the same request can be sent again. For a new player, timestamp 1000 gives Ok, 1000
    // again gives Replay, and 900 after that is claimed but gives Superseded.
    StoreStatus Store(const std::string& player, std::int64_t timestamp, const std::string& data) override {
        auto c = pool.Take();
        std::lock_guard<std::mutex> guard(writeLock);
        if (!c->Step(*c->begin)) return StoreStatus::Failed;
        StoreStatus claimed = c->Claim(player, timestamp);
        if (claimed != StoreStatus::Ok) {
            // Needed for Replay as well as Failed: the connection goes back to the pool, and an
            // open transaction on it would keep the write lock and make the next BEGIN fail.
            c->Rollback();
            return claimed;
        }
        sqlite3_stmt* up = c->upsert->get();
        sqlite3_bind_text(up, 1, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(up, 2, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(up, 3, timestamp);
        if (!c->Step(*c->upsert)) {
            c->Rollback();
            return StoreStatus::Failed;
        }
        // No row changed: the stored save came with a later timestamp. The claim is kept.
        const bool changed = sqlite3_changes(c->db) == 1;
        // A COMMIT that fails can leave the transaction open, hence the rollback.
        if (!c->Step(*c->commit)) {
            c->Rollback();
            return StoreStatus::Failed;
        }
        return changed ? StoreStatus::Ok : StoreStatus::Superseded;
    }

    // A player with nothing stored gets Ok with empty data; Failed means the database could not
    // answer.
    ReadResult Read(const std::string& player) override {
        ReadResult result;
        auto c = pool.Take();
        sqlite3_stmt* sel = c->select->get();
        sqlite3_bind_text(sel, 1, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(sel);
        if (rc == SQLITE_ROW) {
            const void* bytes = sqlite3_column_blob(sel, 0);
            int size = sqlite3_column_bytes(sel, 0);
            // SQLite returns a null pointer for a zero-length value, and `data` then stays empty.
            // The copy must be made before the reset below, which ends the life of `bytes`.
            if (bytes) result.data.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
        }
        c->select->Reset();
        result.status = rc == SQLITE_ROW || rc == SQLITE_DONE ? StoreStatus::Ok : StoreStatus::Failed;
        if (result.status != StoreStatus::Ok) result.data.clear();
        return result;
    }

    bool Healthy() override {
        std::lock_guard<std::mutex> guard(healthLock);
        Connection* c = health.get();
        int rc = sqlite3_step(c->health->get());
        c->health->Reset();
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

    // The one bound serves request timestamps and code expiries alike, and it is exclusive: 1000
    // removes 999 and keeps 1000. A forgotten timestamp can be claimed again, so `before` must be
    // older than any timestamp still accepted. The two deletes commit separately.
    void Forget(std::int64_t before) override {
        auto c = pool.Take();
        std::lock_guard<std::mutex> guard(writeLock);
        sqlite3_bind_int64(c->forget->get(), 1, before);
        c->Step(*c->forget);
        Statement old(c->db, "DELETE FROM link_codes WHERE expires_ms < ?1");
        if (!old.ok()) return;
        sqlite3_bind_int64(old.get(), 1, before);
        c->Step(old);
    }

    // Leaves an account with at most one code, the newest. The claim goes into the same table as
    // those of `Store`, so one player and timestamp serve for either a save or a code, not both.
    // On failure the rollback brings the former code back.
    StoreStatus AddLinkCode(const std::string& code, const std::string& account, const std::string& player,
                            std::int64_t timestamp, std::int64_t expiresMs) override {
        auto c = pool.Take();
        std::lock_guard<std::mutex> guard(writeLock);
        Statement drop(c->db, "DELETE FROM link_codes WHERE account = ?1");
        Statement add(c->db, "INSERT INTO link_codes (code, account, expires_ms) VALUES (?1, ?2, ?3)");
        // Both statements are compiled before BEGIN, so a failure here leaves no transaction to
        // undo.
        if (!drop.ok() || !add.ok() || !c->Step(*c->begin)) return StoreStatus::Failed;
        const StoreStatus claimed = c->Claim(player, timestamp);
        if (claimed != StoreStatus::Ok) {
            c->Rollback();
            return claimed;
        }
        sqlite3_bind_text(drop.get(), 1, account.data(), static_cast<int>(account.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(add.get(), 1, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(add.get(), 2, account.data(), static_cast<int>(account.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(add.get(), 3, expiresMs);
        // A code another account holds (a one-in-a-trillion draw) fails the insert: no code then.
        if (!c->Step(drop) || sqlite3_step(add.get()) != SQLITE_DONE) {
            // Also reached when `drop` failed and `add` never ran; the reset does no harm then.
            add.Reset();
            c->Rollback();
            return StoreStatus::Failed;
        }
        add.Reset();
        if (!c->Step(*c->commit)) {
            c->Rollback();
            return StoreStatus::Failed;
        }
        return StoreStatus::Ok;
    }

    // `account` is written only on Ok. A code that is both used and expired is reported as Used,
    // since that is tested first.
    LinkStatus RedeemLinkCode(const std::string& code, std::int64_t nowMs, std::string& account) override {
        auto c = pool.Take();
        std::lock_guard<std::mutex> guard(writeLock);
        Statement sel(c->db, "SELECT account, expires_ms, used FROM link_codes WHERE code = ?1");
        Statement use(c->db, "UPDATE link_codes SET used = 1 WHERE code = ?1 AND used = 0");
        if (!sel.ok() || !use.ok()) return LinkStatus::Failed;
        sqlite3_bind_text(sel.get(), 1, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(sel.get());
        // The early returns need no reset, as `sel` is local and its destructor finalizes it.
        if (rc == SQLITE_DONE) return LinkStatus::Unknown;
        if (rc != SQLITE_ROW) return LinkStatus::Failed;
        const unsigned char* text = sqlite3_column_text(sel.get(), 0);
        // Copied now, because `text` is no longer valid once `sel` is reset.
        std::string owner = text ? reinterpret_cast<const char*>(text) : "";
        const std::int64_t expires = sqlite3_column_int64(sel.get(), 1);
        const bool used = sqlite3_column_int(sel.get(), 2) != 0;
        // Ends the read before the update. With its snapshot still open, the update would fail if
        // another process had written to the file in between.
        sel.Reset();
        if (used) return LinkStatus::Used;
        // The expiry moment itself is too late: a code expiring at 5000 passes at 4999 and is
        // refused at 5000.
        if (expires <= nowMs) return LinkStatus::Expired;
        // The condition on `used` makes the first of two processes on the file the only winner.
        sqlite3_bind_text(use.get(), 1, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
        if (!c->Step(use)) return LinkStatus::Failed;
        if (sqlite3_changes(c->db) != 1) return LinkStatus::Used;
        account = std::move(owner);
        return LinkStatus::Ok;
    }

    // False both when the account exists, whose secret then stays as it was, and when the database
    // fails; the caller cannot tell which.
    bool CreateAccount(const std::string& account, const std::string& secret, std::int64_t createdMs) override {
        auto c = pool.Take();
        std::lock_guard<std::mutex> guard(writeLock);
        sqlite3_stmt* add = c->addAccount->get();
        sqlite3_bind_text(add, 1, account.data(), static_cast<int>(account.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(add, 2, secret.data(), static_cast<int>(secret.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(add, 3, createdMs);
        // The count is read only after a successful step, as a failed one may leave the number of
        // an earlier statement there.
        return c->Step(*c->addAccount) && sqlite3_changes(c->db) == 1;
    }

    // A plain read: no transaction and no write lock (WAL readers never wait for the writer).
    std::optional<std::string> AccountSecret(const std::string& account, bool& failed) override {
        // An empty result with `failed` false means there is no such account; with `failed` true
        // the database gave no answer.
        failed = false;
        auto c = pool.Take();
        sqlite3_stmt* sel = c->secret->get();
        sqlite3_bind_text(sel, 1, account.data(), static_cast<int>(account.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(sel);
        std::optional<std::string> secret;
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(sel, 0);
            secret = std::string(text ? reinterpret_cast<const char*>(text) : "");
        } else if (rc != SQLITE_DONE) {
            failed = true;
        }
        c->secret->Reset();
        return secret;
    }
};

// Runs every statement in `sql`, which the multi-statement schema needs. The message is allocated
// by SQLite and must go back through sqlite3_free, which accepts null.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : "sqlite error";
    sqlite3_free(message);
    return false;
}

}  // namespace

// The file is made here, readable and writable by its owner only (SQLite gives its -wal and -shm
// files the same rights). A file that is there but empty is not taken for a new database: that
// is what a truncated one looks like, and serving it would answer every player "nothing stored".
bool PrepareFile(const std::string& path, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode) && st.st_size == 0) {
            error = "the database " + path + " is empty (0 bytes), so it is damaged or cut short; restore it "
                    "from a backup, or move it aside to start a new one";
            return false;
        }
        return true;
    }
    // O_EXCL creates the file or fails, so a file another process made since the stat is left
    // untouched; EEXIST then counts as success.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
        error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    // The descriptor served only to create the file; SQLite opens it again by its path.
    if (fd >= 0) ::close(fd);
    return true;
}

// quick_check answers with a single "ok" row, or with one row for each problem. A check that
// cannot be compiled or breaks off midway also counts as damage.
bool CheckIntegrity(sqlite3* db, const std::string& path, std::string& error) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        error = "the database " + path + " is damaged: " + sqlite3_errmsg(db);
        return false;
    }
    std::string problems;
    int rc;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        std::string line = text ? reinterpret_cast<const char*>(text) : "";
        // The limit is tested before appending, so the text can pass 300 by one line: at 299
        // characters another is added, at 300 none. The loop still runs to the end to get the
        // final result code.
        if (line != "ok" && problems.size() < 300) problems += (problems.empty() ? "" : "; ") + line;
    }
    // The message is read before the finalize, while it still belongs to the failed step.
    if (rc != SQLITE_DONE && problems.empty()) problems = sqlite3_errmsg(db);
    sqlite3_finalize(check);
    if (problems.empty()) return true;
    error = "the database " + path + " is damaged (" + problems + "); restore it from a backup";
    return false;
}

// Opens one connection more than asked for: 4 gives numbers 0 to 3 to the pool and number 4 to the
// health check, and anything below 1 counts as 1. When a step fails, the connections opened so far
// are closed along with `storage`.
std::unique_ptr<CloudStorage> OpenSqliteStorage(const std::string& path, int connections, bool fullSync,
                                                std::string& error) {
    if (path != ":memory:" && !PrepareFile(path, error)) return nullptr;
    auto storage = std::make_unique<SqliteStorage>();
    if (connections < 1) connections = 1;
    for (int i = 0; i <= connections; ++i) {  // the last one is the health check's
        auto c = std::make_unique<Connection>();
        if (sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // SQLite normally hands back a handle even when opening fails; it carries the message,
            // and `Connection` closes it.
            error = "cannot open " + path + ": " + (c->db ? sqlite3_errmsg(c->db) : "out of memory");
            return nullptr;
        }
        sqlite3_busy_timeout(c->db, 10000);
        // Once per start is enough for one file, and it comes before the journal mode and the
        // schema so that a damaged file is not written to.
        if (i == 0 && !CheckIntegrity(c->db, path, error)) return nullptr;
        if (!Exec(c->db, "PRAGMA journal_mode=WAL;", error)) {
            error = path + ": " + error;
            return nullptr;
        }
        // Set on each connection, because SQLite does not keep this in the file. In WAL mode FULL
        // syncs at every commit, while NORMAL can lose the latest commits in a power cut.
        if (!Exec(c->db, fullSync ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=NORMAL;", error)) return nullptr;
        // Must come before `Prepare`, whose statements name these tables; later connections find
        // them in the file.
        if (i == 0 && !Exec(c->db, kSchema, error)) {
            error = path + ": " + error;
            return nullptr;
        }
        if (!c->Prepare()) {
            error = std::string("cannot prepare statements: ") + sqlite3_errmsg(c->db);
            return nullptr;
        }
        if (i == connections) storage->health = std::move(c);
        else storage->pool.Add(std::move(c));
    }
    return storage;
}

}  // namespace cloud
