#pragma once
// While a scope is open, Awake/OnEnable of newly created components wait; they run in creation
// order when the outermost scope closes. Builders use it to create a whole tree and set the
// fields an editor would have stored before any component wakes up.
namespace engine {

class InstantiateScope {
public:
    InstantiateScope();
    ~InstantiateScope();
    InstantiateScope(const InstantiateScope&) = delete;
    InstantiateScope& operator=(const InstantiateScope&) = delete;
    static bool IsOpen();
};

}  // namespace engine
