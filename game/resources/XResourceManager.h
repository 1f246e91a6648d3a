#pragma once
// Loads shipped assets by resource path and keeps each in a cache per kind, so a second request
// for the same path gives the same asset without loading it again.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/resources/XResourceLoader.h"

class XResourceManager {
public:
    // The one manager, created with the type.
    static XResourceManager& Single();

    std::shared_ptr<const engine::Prefab> LoadObject(std::string_view key);
    engine::SpriteRef LoadSprite(std::string_view key);
    std::shared_ptr<const engine::Bitmap> LoadTexture(std::string_view key);
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(std::string_view key);
    std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view key);

    // Unloads every cached asset (templates, sprites, textures, audio clips, texts, in that order)
    // and empties the caches.
    void Dispose();

    // The loader in use (default: EngineResourceLoader). Replacing it empties the caches.
    void SetLoader(std::unique_ptr<XResourceLoader> loader);
    XResourceLoader& loader() { return *_loader; }

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    template <class T, class LoadFn>
    std::shared_ptr<const T> Load(Cache<T>& cache, std::string_view key, LoadFn&& load);
    template <class T>
    void Unload(Cache<T>& cache);

    std::unique_ptr<XResourceLoader> _loader = std::make_unique<EngineResourceLoader>();
    Cache<engine::Prefab> objs;
    Cache<engine::Sprite> sps;
    Cache<engine::Bitmap> pics;
    Cache<engine::AudioClip> audios;
    Cache<TextAsset> texts;
};
