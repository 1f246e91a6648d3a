#pragma once
// Where the cloud service keeps its data: one row per player with the stored text, and the
// (player, timestamp) pairs of the requests already served, so that a request replayed inside
// the time window is refused. The service itself keeps no state, so several copies can share one
// database. Every operation is safe to call from many threads at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace cloud {

// Superseded: the request was served (its timestamp is claimed) but the player already has a
// save stored by a later request, which stays; the store changed nothing else.
enum class StoreStatus { Ok, Replay, Superseded, Failed };

struct ReadResult {
    StoreStatus status = StoreStatus::Failed;
    std::string data;  // empty for a player with nothing stored
};

class CloudStorage {
public:
    virtual ~CloudStorage() = default;
    // In one transaction: claims (player, timestamp) and replaces the player's data, but only with
    // a later timestamp than the stored save's: uploads that arrive out of order never put an
    // older save over a newer one (Superseded).
    virtual StoreStatus Store(const std::string& player, std::int64_t timestamp, const std::string& data) = 0;
    // Reads the player's data: a plain read that writes nothing and never waits for a writer (a
    // replayed read only gives again what the first one gave, so reads claim nothing).
    virtual ReadResult Read(const std::string& player) = 0;
    // Drops claimed timestamps older than `before` (milliseconds), which are outside the window,
    // and link codes that expired before it.
    virtual void Forget(std::int64_t before) = 0;

    // Player accounts: each one's own signing secret. Create is false when the id exists or the
    // database failed; Secret is nothing for an unknown id (and `failed` when the database failed).
    virtual bool CreateAccount(const std::string& account, const std::string& secret, std::int64_t createdMs) = 0;
    virtual std::optional<std::string> AccountSecret(const std::string& account, bool& failed) = 0;
    // True when the database answers a read now.
    virtual bool Healthy() = 0;

    // Link codes: a short code that hands an account's credentials to a second device, once.
    // AddLinkCode keeps `code` for `account` until `expiresMs` and drops the account's other codes,
    // in one transaction with the claim of the asking request (player, timestamp): a replayed
    // request makes no code (Replay).
    // RedeemLinkCode marks the code used (once, even between copies of the service sharing the
    // database) and gives its account. Old codes go with Forget.
    enum class LinkStatus { Ok, Unknown, Expired, Used, Failed };
    virtual StoreStatus AddLinkCode(const std::string& code, const std::string& account, const std::string& player,
                                    std::int64_t timestamp, std::int64_t expiresMs) = 0;
    virtual LinkStatus RedeemLinkCode(const std::string& code, std::int64_t nowMs, std::string& account) = 0;
};

// SQLite in WAL mode in the file at `path` (created if missing, readable by its owner only);
// `connections` connections are shared by the request threads. `fullSync` makes every commit
// wait for the disk. Nothing and an error text in `error` (naming the file) when the database
// cannot be opened or fails its integrity check (a 0-byte file counts as damaged).
std::unique_ptr<CloudStorage> OpenSqliteStorage(const std::string& path, int connections, bool fullSync,
                                                std::string& error);
// PostgreSQL through libpq; `conninfo` is a libpq connection text. Creates its tables if missing.
// Every statement gets `timeoutMs` (the server's statement_timeout, and a deadline of our own for
// a server that stops answering), connecting as long, rounded up to 2 s at least; a connection
// the server dropped is opened again before it is used.
std::unique_ptr<CloudStorage> OpenPostgresStorage(const std::string& conninfo, int connections,
                                                  std::string& error, int timeoutMs = 5000);

}  // namespace cloud
