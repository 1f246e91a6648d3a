#pragma once
// Base of everything that lives in the scene graph. Each object carries a shared liveness token
// so references held elsewhere (Ref<T>) can tell once it has been destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Component;

struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::uint64_t GetInstanceID() const { return _instanceId; }
    // False once the object has really been destroyed (a pending Destroy still reads as alive).
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

private:
    std::string _name;
    std::uint64_t _instanceId;
    std::shared_ptr<ObjectLife> _life;
};

// Destruction is deferred to the end of the frame; null or already destroyed objects are ignored.
void Destroy(GameObject* go);
void Destroy(Component* c);
void DestroyImmediate(GameObject* go);
void DestroyImmediate(Component* c);
// Moves the object's root to the persistent scene, which survives scene changes.
void DontDestroyOnLoad(GameObject* go);

}  // namespace engine
