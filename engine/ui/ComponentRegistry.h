#pragma once
// The live components of one type: each adds itself when it becomes active and enabled and
// leaves when it stops (which destruction always passes through). Per-frame code walks this list
// instead of searching every object of every scene. The order is not the hierarchy's; callers
// that need hierarchy order sort with HierarchyOrder. The version grows on every change, so
// callers can cache what they derive from the list.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class ComponentRegistry {
public:
    static void Add(T* c) {
        auto& s = State();
        if (std::find(s.items.begin(), s.items.end(), c) != s.items.end()) return;
        s.items.push_back(c);
        ++s.version;
    }
    static void Remove(T* c) {
        auto& s = State();
        auto it = std::find(s.items.begin(), s.items.end(), c);
        if (it == s.items.end()) return;
        s.items.erase(it);
        ++s.version;
    }
    static const std::vector<T*>& items() { return State().items; }
    static std::uint64_t version() { return State().version; }

private:
    struct Store {
        std::vector<T*> items;
        std::uint64_t version = 1;
    };
    static Store& State() {
        static Store store;
        return store;
    }
};

}  // namespace engine
