#pragma once
// A settings value shown as a row of bars: one picture per step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class SettingBars : public engine::Component {
public:
    engine::Ref<engine::Image> _image;
    std::vector<engine::SpriteRef> _barSprites;

    // Shows picture `index`; an index without a picture logs an error and keeps the current one.
    void SetBars(int index);

};
