/*
 * Lends database connections to threads: Take waits until one is idle and hands out a Lease, whose
 * destructor puts the connection back and wakes one waiting thread. Ownership stays with the pool,
 * so the pool must outlive its leases.
 */
#pragma once
// A fixed set of database connections handed out one per request thread at a time.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace cloud {

template <class Connection>
class ConnectionPool {
public:
    void Add(std::unique_ptr<Connection> connection) {
        std::lock_guard<std::mutex> guard(_lock);
        _idle.push_back(connection.get());
        _all.push_back(std::move(connection));
    }

    class Lease {
    public:
        Lease(ConnectionPool& pool, Connection* connection) : _pool(pool), _connection(connection) {}
        ~Lease() { _pool.Return(_connection); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection& operator*() const { return *_connection; }
        Connection* operator->() const { return _connection; }

    private:
        ConnectionPool& _pool;
        Connection* _connection;
    };

    // Waits without a time limit while nothing is idle, so a thread that asks for a second lease
    // while holding the last one waits for itself.
    Lease Take() {
        std::unique_lock<std::mutex> guard(_lock);
        _available.wait(guard, [this] { return !_idle.empty(); });
        Connection* connection = _idle.back();
        _idle.pop_back();
        return Lease(*this, connection);
    }

private:
    void Return(Connection* connection) {
        {
            std::lock_guard<std::mutex> guard(_lock);
            _idle.push_back(connection);
        }
        _available.notify_one();
    }

    std::mutex _lock;
    std::condition_variable _available;
    // Borrowed pointers: a lent connection is absent here but stays in _all, which owns it until
    // the pool is destroyed.
    std::vector<Connection*> _idle;
    std::vector<std::unique_ptr<Connection>> _all;
};

}  // namespace cloud
