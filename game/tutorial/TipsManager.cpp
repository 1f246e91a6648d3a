#include "game/tutorial/TipsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"

void TipsManager::ShowTips(const std::string& str) {
    engine::Log::Info("Tip: " + str);
    With([&str](auto& self) {
        if (self._tipsPanel) self._tipsPanel->AddShowTips(str);
    });
}

void TipsPanel::AddShowTips(const std::string& tips) {
    if (!TipsObject) return;
    engine::Text* label = TipsObject(transform());
    if (!label) return;
    // The tip is the panel's child that holds the label.
    engine::Transform* top = &label->transform();
    while (top->parent() && top->parent() != &transform()) top = top->parent();
    engine::GameObject* tip = &top->gameObject();
    tip->SetName("Tip");
    label->SetText(tips);
    tip->SetActive(true);
    engine::Ref<engine::GameObject> go(tip);
    auto* rect = dynamic_cast<engine::RectTransform*>(&tip->transform());
    const engine::Vec2 from{_templatePosition.x, _templatePosition.y};
    if (rect) rect->SetAnchoredPosition(from);
    engine::Ref<engine::RectTransform> moving(rect);
    engine::Tween::Float(0, RISE, LIFE_TIME, [moving, from](float dy) {
        if (moving) moving->SetAnchoredPosition({from.x, from.y + dy});
    })
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(*tip)
        .OnComplete([go] {
            if (!go) return;
            go->SetActive(false);
            engine::Destroy(go.Get());
        });
}

int TipsPanel::ShownCount() const {
    int count = 0;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().activeSelf() && child->gameObject().GetName() == "Tip") ++count;
    return count;
}
