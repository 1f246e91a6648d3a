#pragma once
// Where XResourceManager loads assets from: the platform's resources, one operation per kind.
// Each load gives nothing when the path holds no asset of that kind.
#include <memory>
#include <string_view>

#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "game/resources/TextAsset.h"

namespace engine {
class AudioClip;
}

class XResourceLoader {
public:
    virtual ~XResourceLoader() = default;
    virtual std::shared_ptr<const engine::Prefab> LoadObject(std::string_view path) = 0;
    virtual engine::SpriteRef LoadSprite(std::string_view path) = 0;
    virtual std::shared_ptr<const engine::Bitmap> LoadTexture(std::string_view path) = 0;
    virtual std::shared_ptr<const engine::AudioClip> LoadAudioClip(std::string_view path) = 0;
    virtual std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view path) = 0;

    // False once the asset was unloaded; a cache then forgets it and loads the path again.
    virtual bool IsLoaded(const void* asset) const {
        (void)asset;
        return true;
    }
    virtual void Unload(const void* asset) { (void)asset; }
};

// The packed resources of engine::Resources: text assets only. Pictures are drawn by code and
// sounds made by the audio layer, so no other kind is found by path.
class EngineResourceLoader : public XResourceLoader {
public:
    std::shared_ptr<const engine::Prefab> LoadObject(std::string_view) override { return nullptr; }
    engine::SpriteRef LoadSprite(std::string_view) override { return nullptr; }
    std::shared_ptr<const engine::Bitmap> LoadTexture(std::string_view) override { return nullptr; }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(std::string_view) override { return nullptr; }
    std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view path) override;
};
