#pragma once
// Floating tips: a short message that rises and vanishes, used for refusals (too little money,
// boots too low). Texts are language-table texts, already looked up by the caller. Several tips
// may rise at once; each lives 0.8 seconds.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

class TipsPanel : public engine::Component {
public:
    static constexpr float RISE = 100;
    // Long enough to read a refusal's sentence (0.8 s went before a player had read it).
    static constexpr float LIFE_TIME = 2.0f;

    // The template tip: builds one tip (a bubble with its label) under the panel and returns
    // the label. Each tip starts at the template's place.
    std::function<engine::Text*(engine::Transform& parent)> TipsObject;
    engine::Vec3 _templatePosition{0, 0, 0};

    static constexpr float EDGE = 16;     // kept from the canvas's top edge
    static constexpr float PADDING = 12;  // round the text inside its bubble

    void AddShowTips(const std::string& tips);
    int ShownCount() const;
    // A bubble of `usual` size holding `label` (at `labelSize`) grown to hold `text` wrapped at the
    // label's width: the bubble's size and the label's.
    static std::pair<engine::Vec2, engine::Vec2> FitBubble(const engine::Text& label, const std::string& text,
                                                           engine::Vec2 usual, engine::Vec2 labelSize);
    // Where a bubble `height` tall starts (its centre, from the canvas's centre) so that the whole
    // of its rise stays inside the canvas: the template's place, or lower for a tall one.
    engine::Vec2 StartPosition(float height) const;

};

class TipsManager : public Singleton<TipsManager> {
public:
    engine::Ref<TipsPanel> _tipsPanel;

    // Without a panel in the scene the tip goes to the log.
    static void ShowTips(const std::string& str);

};
