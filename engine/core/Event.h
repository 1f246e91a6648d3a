/*
 * Stores listeners under ids starting at 1 and calls them in order. Removal zeroes the id, and the
 * entry is erased at once or, during a call, when the outermost Invoke ends.
 */
#pragma once
// A list of listeners called in subscription order. Listeners may unsubscribe while it fires.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    int Add(Listener fn) {
        const int id = ++_nextId;
        _listeners.push_back({id, std::move(fn)});
        return id;
    }
    void Remove(int id) {
        for (auto& l : _listeners)
            if (l.id == id) l.id = 0;
        if (_firing == 0) Compact();
    }
    void Invoke(Args... args) {
        ++_firing;
        // The size is read on each turn, so a listener added during the call is reached by this
        // same Invoke.
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            if (_listeners[i].id == 0) continue;
            Listener fn = _listeners[i].fn;  // the list may grow while it runs
            fn(args...);
        }
        // _firing counts nested calls; an inner one must not erase entries under the outer loop.
        if (--_firing == 0) Compact();
    }
    void Clear() {
        if (_firing) {
            for (auto& l : _listeners) l.id = 0;
        } else {
            _listeners.clear();
        }
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& l : _listeners) n += l.id != 0;
        return n;
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    void Compact() {
        std::erase_if(_listeners, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> _listeners;
    int _nextId = 0;
    int _firing = 0;
};

}  // namespace engine
