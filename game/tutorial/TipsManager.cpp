/*
 * Shows short messages that rise and vanish. ShowTips passes the text to the panel, where
 * AddShowTips obtains a label from TipsObject, fits the bubble to the text and starts a tween that
 * ends by destroying the tip.
 */
#include "game/tutorial/TipsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/TextFit.h"

void TipsManager::ShowTips(const std::string& str) {
    // Logged first, so the message is recorded even when there is no panel to show it.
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
    // ShownCount recognises tips by this name, so the two must change together.
    tip->SetName("Tip");
    label->SetText(tips);
    tip->SetActive(true);
    engine::Ref<engine::GameObject> go(tip);
    auto* rect = dynamic_cast<engine::RectTransform*>(&tip->transform());
    // A long text grows its bubble downwards from the usual size instead of running out of it.
    float height = rect ? rect->sizeDelta().y : 0;
    auto* labelRect = dynamic_cast<engine::RectTransform*>(&label->transform());
    // When the label is itself the tip there is no separate bubble to fit, and its size is left
    // alone.
    if (rect && labelRect && labelRect != rect) {
        const auto [bubble, text] = FitBubble(*label, tips, rect->sizeDelta(), labelRect->sizeDelta());
        rect->SetSizeDelta(bubble);
        labelRect->SetSizeDelta(text);
        height = bubble.y;
    }
    const engine::Vec2 from = StartPosition(height);
    if (rect) rect->SetAnchoredPosition(from);
    engine::Ref<engine::RectTransform> moving(rect);
    engine::Tween::Float(0, RISE, LIFE_TIME, [moving, from](float dy) {
        // dy is the whole rise so far, not a step, so it is added to the fixed starting point.
        if (moving) moving->SetAnchoredPosition({from.x, from.y + dy});
    })
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(*tip)
        .OnComplete([go] {
            if (!go) return;
            // Deactivated first, so ShownCount leaves it out whenever the destruction takes
            // effect.
            go->SetActive(false);
            engine::Destroy(go.Get());
        });
}

std::pair<engine::Vec2, engine::Vec2> TipsPanel::FitBubble(const engine::Text& label, const std::string& text,
                                                          engine::Vec2 usual, engine::Vec2 labelSize) {
    const float needed = TextFit::WrappedSize(label, text, labelSize.x).y;
    if (needed <= labelSize.y) return {usual, labelSize};
    // The width is kept. A label 60 high whose text needs 120 becomes 120 high, and the bubble
    // gets at least that plus the padding above and below.
    return {{usual.x, std::max(usual.y, needed + 2 * PADDING)}, {labelSize.x, needed}};
}

engine::Vec2 TipsPanel::StartPosition(float height) const {
    // The highest start from which the bubble's upper edge, after the full rise, still ends EDGE
    // below the canvas top.
    const float top = engine::Canvas::canvasSize().y / 2 - EDGE - RISE - height / 2;
    return {_templatePosition.x, std::min(_templatePosition.y, top)};
}

int TipsPanel::ShownCount() const {
    int count = 0;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().activeSelf() && child->gameObject().GetName() == "Tip") ++count;
    return count;
}
