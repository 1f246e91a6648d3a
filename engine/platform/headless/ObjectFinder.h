#pragma once
// Finds scene objects the way scripts name them: by full path ("Canvas/Panel/ButtonGo"), by the
// end of a path ("Panel/ButtonGo"), or by a plain name. Inactive objects are found too.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class ObjectFinder {
public:
    // Every object that the name matches: the objects whose whole path is `name` when there are
    // any, else those whose path ends with "/" + `name` or whose own name is `name`.
    static std::vector<GameObject*> FindAll(std::string_view name);
    // Exactly one object, or nullptr and `error` says whether none or several matched.
    static GameObject* FindUnique(std::string_view name, std::string& error);
};

}  // namespace engine
