#pragma once
// How a manager's static face reaches its live instance, written once for every kind of
// singleton: `With` runs a step on the instance, `Read` gives a value from it, and both fall back
// quietly when there is none (its scene is not loaded, or the game is shutting down).
//
//     int FightPlayerCardsManager::Energy() {
//         return Read([](const auto& self) { return self._energy.Points(); }, 0);
//     }
//
// A lambda written inside a member function may use the manager's private members. `Read` gives
// exactly what the lambda gives: return a reference (`-> const auto&`) to avoid a copy, and the
// fallback is then a reference too, so it must outlive the call (a file-level constant).
#include <type_traits>
#include <utility>

template <class T>
struct InstanceAccess {
    template <class Fn>
    static void With(Fn&& fn) {
        if (T* self = T::Instance()) std::forward<Fn>(fn)(*self);
    }

    template <class Fn>
    static std::invoke_result_t<Fn&, const T&> Read(Fn&& fn, std::invoke_result_t<Fn&, const T&> fallback) {
        const T* self = T::Instance();
        if (!self) return fallback;
        return fn(*self);
    }
};
