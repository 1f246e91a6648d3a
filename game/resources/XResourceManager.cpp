/*
 * Serves assets by path from one cache per kind and turns to the loader only when the cache has
 * nothing usable. The public load calls all pass through the template Load, which takes the cache
 * to search and a lambda calling the matching loader operation. The default loader's text loading
 * is defined here too, on top of engine::Resources.
 */
#include "game/resources/XResourceManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

std::shared_ptr<const TextAsset> EngineResourceLoader::LoadTextAsset(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    std::size_t slash = path.rfind('/');
    // The name is what follows the last slash: "a/b" gives "b", and a path without a slash is used
    // whole.
    asset->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    asset->text = std::move(*text);
    return asset;
}

XResourceManager& XResourceManager::Single() {
    static XResourceManager single;
    return single;
}

template <class T, class LoadFn>
std::shared_ptr<const T> XResourceManager::Load(Cache<T>& cache, std::string_view key, LoadFn&& load) {
    if (auto it = cache.find(key); it != cache.end()) {
        // A stale entry is erased first because emplace below leaves an existing key alone.
        if (it->second && _loader->IsLoaded(it->second.get())) return it->second;
        cache.erase(it);
    }
    std::shared_ptr<const T> asset = load(key);
    // A failed load is logged but not cached, so the next request asks the loader again.
    if (!asset) {
        engine::Log::Error("没有找到资源：" + std::string(key));
        return nullptr;
    }
    cache.emplace(std::string(key), asset);
    return asset;
}

template <class T>
void XResourceManager::Unload(Cache<T>& cache) {
    // The loader hears of each asset while the map still holds it, so the pointer is valid.
    for (auto& [path, asset] : cache)
        if (asset) _loader->Unload(asset.get());
    cache.clear();
}

std::shared_ptr<const engine::Prefab> XResourceManager::LoadObject(std::string_view key) {
    return Load(objs, key, [this](std::string_view k) { return _loader->LoadObject(k); });
}

engine::SpriteRef XResourceManager::LoadSprite(std::string_view key) {
    return Load(sps, key, [this](std::string_view k) { return _loader->LoadSprite(k); });
}

std::shared_ptr<const engine::Bitmap> XResourceManager::LoadTexture(std::string_view key) {
    return Load(pics, key, [this](std::string_view k) { return _loader->LoadTexture(k); });
}

std::shared_ptr<const engine::AudioClip> XResourceManager::LoadAudioClip(std::string_view key) {
    return Load(audios, key, [this](std::string_view k) { return _loader->LoadAudioClip(k); });
}

std::shared_ptr<const TextAsset> XResourceManager::LoadTextAsset(std::string_view key) {
    return Load(texts, key, [this](std::string_view k) { return _loader->LoadTextAsset(k); });
}

void XResourceManager::Dispose() {
    Unload(objs);
    Unload(sps);
    Unload(pics);
    Unload(audios);
    Unload(texts);
}

void XResourceManager::SetLoader(std::unique_ptr<XResourceLoader> loader) {
    objs.clear();
    sps.clear();
    pics.clear();
    audios.clear();
    texts.clear();
    // A null argument brings back the default loader, which keeps _loader non-null for Load and
    // loader().
    _loader = loader ? std::move(loader) : std::make_unique<EngineResourceLoader>();
}
