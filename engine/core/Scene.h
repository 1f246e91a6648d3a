#pragma once
// A scene: a named, numbered set of root objects. One Scene object exists per registered scene and
// is reused each time that scene loads, so references to it stay valid.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
namespace detail {
struct Lifecycle;
struct SceneStore;
}  // namespace detail

class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }
    std::vector<GameObject*> GetRootGameObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend struct detail::Lifecycle;
    friend struct detail::SceneStore;
    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    std::vector<GameObject*> _roots;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
