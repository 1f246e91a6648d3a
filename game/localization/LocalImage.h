#pragma once
// Shows one of two pictures set on the element: `_imgCN` when the game shows Chinese, `_img`
// otherwise, on the UI picture or the world sprite of its object. Like LocalTxtSelf it applies
// again on every enable.
// No picture of this game differs by language, so no scene places one; it is kept as the
// localisation's picture counterpart of LocalTxtSelf, ready for a picture with words on it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/localization/SystemLanguage.h"

class LocalImage : public engine::Component {
public:
    enum class ImageType : int { Image = 0, WorldSprite = 1 };

    ImageType textType = ImageType::Image;
    engine::SpriteRef _img;
    engine::SpriteRef _imgCN;
    SystemLanguage language = SystemLanguage::Afrikaans;

    void Apply();


protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::SpriteRenderer> _sprite;
    int _refreshId = 0;
};
