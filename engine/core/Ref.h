#pragma once
// A reference to a scene-graph object that reads as absent once the object is destroyed (by
// Destroy, DestroyImmediate or its scene being unloaded). Cheap to copy.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _ptr(p), _life(p ? LifeOf(p) : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _ptr(other.Get()), _life(_ptr ? LifeOf(_ptr) : nullptr) {}

    T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    static std::shared_ptr<ObjectLife> LifeOf(U* p) {
        return static_cast<const Object*>(p)->Life();
    }
    T* _ptr = nullptr;
    std::shared_ptr<ObjectLife> _life;
};

}  // namespace engine
