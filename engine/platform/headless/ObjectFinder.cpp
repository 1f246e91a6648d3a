/*
 * Walks the object tree of all roots into one flat list and matches each living object's path
 * against the name. FindUnique builds on FindAll and turns none or several matches into an error
 * text.
 */
#include "engine/platform/headless/ObjectFinder.h"

#include "engine/core/Excerpt.h"

#include "engine/core/SceneManager.h"

namespace engine {

namespace {

// Depth first, a parent ahead of its children, which sets the order of the matches.
void Collect(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children()) Collect(child->gameObject(), out);
}

std::vector<GameObject*> Everything() {
    std::vector<GameObject*> all;
    for (GameObject* root : AllRootObjects()) Collect(*root, all);
    return all;
}

}  // namespace

std::vector<GameObject*> ObjectFinder::FindAll(std::string_view name) {
    std::vector<GameObject*> exact, partial;
    // The leading slash makes the match start at a whole name: "Go" does not match
    // "Panel/ButtonGo".
    const std::string suffix = "/" + std::string(name);
    for (GameObject* go : Everything()) {
        if (!go->IsAlive()) continue;
        const std::string path = go->Path();
        if (path == name)
            exact.push_back(go);
        else if (path.ends_with(suffix))
            partial.push_back(go);
    }
    return exact.empty() ? partial : exact;
}

GameObject* ObjectFinder::FindUnique(std::string_view name, std::string& error) {
    auto found = FindAll(name);
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        error = "no object '" + Excerpt(name) + "'";
    } else {
        error = "'" + Excerpt(name) + "' is ambiguous: " + std::to_string(found.size()) + " objects match (";
        // Names at most four matches, so the message stays short.
        for (std::size_t i = 0; i < found.size() && i < 4; ++i) error += (i ? ", " : "") + found[i]->Path();
        error += found.size() > 4 ? ", ...)" : ")";
    }
    return nullptr;
}

}  // namespace engine
