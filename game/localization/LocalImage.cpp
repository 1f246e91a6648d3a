/*
 * Puts the picture for the current language on the object's image or sprite renderer, on enable
 * and on each refresh LocalInit sends while the component is enabled.
 */
#include "game/localization/LocalImage.h"

#include "game/localization/LocalInit.h"

void LocalImage::OnEnable() {
    LocalInit::With([this](auto& local) {
        // The callback holds a Ref instead of a bare this, so it does nothing once the component
        // is gone.
        engine::Ref<LocalImage> self(this);
        _refreshId = local.AddRefresh([self] {
            if (self) self->Apply();
        });
        if (language != LocalInit::language()) Apply();
    });
}

void LocalImage::OnDisable() {
    LocalInit::With([this](auto& local) {
        if (_refreshId != 0) local.RemoveRefresh(_refreshId);
    });
    _refreshId = 0;
}

void LocalImage::Apply() {
    const engine::SpriteRef& picture = LocalInit::IsChinese() ? _imgCN : _img;
    if (textType == ImageType::Image) {
        if (!_image) _image = GetComponent<engine::Image>();
        if (engine::Image* image = _image.Get()) image->sprite = picture;
    } else {
        if (!_sprite) _sprite = GetComponent<engine::SpriteRenderer>();
        if (engine::SpriteRenderer* renderer = _sprite.Get()) renderer->sprite = picture;
    }
}
