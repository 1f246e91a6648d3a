#pragma once
// The callback list a control raises (a button's click, a toggle's change), under the names UI
// code expects. Listeners get an id to remove themselves with, and may do so while it fires.
#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UIEvent : public Event<Args...> {
public:
    int AddListener(typename Event<Args...>::Listener fn) { return this->Add(std::move(fn)); }
    void RemoveListener(int id) { this->Remove(id); }
    void RemoveAllListeners() { this->Clear(); }
    int listenerCount() const { return static_cast<int>(this->size()); }
};

}  // namespace engine
