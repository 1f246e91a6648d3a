#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is stored by now, but no callback runs for a Transform, a component still queued
    // for Awake or one being destroyed.
    if (!_lifecycle || _pendingAwake || _destroying) return;
    if (enabled) {
        if (_gameObject->activeInHierarchy()) detail::Lifecycle::Activate(*this);
    } else {
        detail::Lifecycle::Disable(*this);
    }
}

void Component::StopAllCoroutines() {
    if (_coroutines > 0) detail::StopCoroutinesOf(*this);
}

}  // namespace engine

namespace engine {

namespace {

// "engine::Text" → "Text", "(anonymous namespace)::GalleryStart" → "GalleryStart"; template
// arguments are kept whole ("Singleton<Foo>").
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t templateStart = name.find('<');
    const std::size_t scope = name.rfind("::", templateStart);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

}  // namespace

const char* Component::TypeName() const {
    // Components live on the main thread, so the table needs no lock; its nodes never move, so
    // the texts stay where they are.
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_info& type = typeid(*this);
    auto it = names.find(type);
    if (it == names.end()) it = names.emplace(type, ReadableTypeName(type)).first;
    return it->second.c_str();
}

}  // namespace engine
