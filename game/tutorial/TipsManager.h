#pragma once
// Floating tips: a short message that rises and vanishes, used for refusals (too little money,
// boots too low). Texts are language-table texts, already looked up by the caller. Several tips
// may rise at once; each lives 0.8 seconds.
#include <functional>
#include <string>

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

    void AddShowTips(const std::string& tips);
    int ShownCount() const;

};

class TipsManager : public Singleton<TipsManager> {
public:
    engine::Ref<TipsPanel> _tipsPanel;

    // Without a panel in the scene the tip goes to the log.
    static void ShowTips(const std::string& str);

};
