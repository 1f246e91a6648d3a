/*
 * Shows one guide step at a time and reacts to the click on its hole. ShowGuid finds the target's
 * place on the canvas, has PlaceHole lay the veil and frame around it, and then puts the tip
 * beside the hole with TipSize and TipPosition. OnGuideClick records the step as complete, closes
 * the overlay and runs the step's action or presses the target's button. The overlay, current step
 * and target belong to the instance, while the actions are kept in a static map.
 */
#include "game/tutorial/GuidUIManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/dialogue/DialogueManager.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/GuideData.h"

namespace {
constexpr engine::Vec2 kHoleSize{260, 200};  // around a thing of the game's world
constexpr float kHoleMargin = 24;
constexpr float kRingWidth = 12;

// Kept outside the instance, so a screen can register its action before a manager exists, and the
// action outlasts a replaced manager.
struct State {
    std::map<int, std::function<void()>> actions;  // by guide step
};

State& S() {
    static State state;
    return state;
}
}  // namespace

void GuidUIManager::Initialize() {
    With([](auto& self) {
        if (self._overlay) self._overlay->SetActive(false);
        if (self._tipTopText) self._tipTopText->raycastTarget = false;
        if (self._tipDownText) self._tipDownText->raycastTarget = false;
    });
}

void GuidUIManager::Open() {
    With([](auto& self) {
        if (self._overlay) self._overlay->SetActive(true);
    });
}

void GuidUIManager::Close() {
    With([](auto& self) {
        if (self._overlay) self._overlay->SetActive(false);
    });
}

bool GuidUIManager::IsShowGuide() {
    // The overlay's own active flag is the state; there is no second flag to keep in step with it.
    return Read([](const auto& self) { return self._overlay && self._overlay->activeSelf(); }, false);
}

int GuidUIManager::CurrentGuideId() {
    // Closing does not clear the id, so after a step ends this still gives the step shown last.
    return Read([](const auto& self) { return self._currentGuideId; }, 0);
}

void GuidUIManager::SetGuideAction(int guideId, std::function<void()> action) { S().actions[guideId] = std::move(action); }

void GuidUIManager::ShowGuid(engine::GameObject* targetObj, int guideId, bool isUseWordPosition, bool isTop) {
    With([&](auto& self) {
        // Tested before Open, so asking for a finished step leaves the overlay and the current
        // step as they are.
        if (PlayerData::CheckCompleteGuideId(guideId)) return;
        Open();
        engine::Vec2 point{0, 0};
        engine::Vec2 size = kHoleSize;
        if (targetObj) {
            if (isUseWordPosition) {
                if (const engine::Camera* camera = engine::Camera::main())
                    point = camera->WorldToScreenPoint(targetObj->transform().position()).xy();
            } else if (auto* rect = dynamic_cast<engine::RectTransform*>(&targetObj->transform())) {
                const engine::Rect box = rect->GetWorldRect();
                // A control of 100 by 50 gets a hole of 148 by 98, since the margin of 24 is added
                // on both sides.
                point = box.center();
                // The hole fits the control with a margin.
                size = {box.width + 2 * kHoleMargin, box.height + 2 * kHoleMargin};
            }
        }
        // Must come before the tip is placed: the position below is worked out from the mask's new
        // place and size.
        self.PlaceHole(point, size);
        self._target = targetObj;
        // Both labels are emptied because LateUpdate activates the two alike; the one not used for
        // this step stays invisible by having no text.
        if (self._tipTopText) self._tipTopText->SetText("");
        if (self._tipDownText) self._tipDownText->SetText("");
        engine::Text* tip = isTop ? self._tipTopText.Get() : self._tipDownText.Get();
        if (tip) tip->gameObject().SetActive(true);
        self._currentGuideId = guideId;
        for (const GuideData& guide : TournamentManager::GuideDatas()) {
            if (guide._id != guideId) continue;
            if (tip) tip->SetText(guide.desc());
            break;
        }
        // Covers a step that is not in the scene's list, or whose entry there gave an empty text.
        if (tip && tip->text().empty()) tip->SetText(GuideData{guideId}.desc());
        // Placed once its text is known: clear of the hole and inside the canvas.
        if (tip)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&tip->transform()))
                rect->SetAnchoredPosition(self._maskClick ? TipPosition(self._maskClick->anchoredPosition(), self._maskClick->sizeDelta(),
                                                                        TipSize(*tip), isTop)
                                                          : engine::Vec2{0, 0});
    });
}

engine::Vec2 GuidUIManager::TipSize(const engine::Text& text) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&text.transform());
    const engine::Vec2 box = rect ? rect->sizeDelta() : engine::Vec2{text.preferredWidth(), text.preferredHeight()};
    // A label of 600 by 80 whose text prefers 400 by 120 counts as 400 by 120: short lines narrow
    // it, extra lines heighten it.
    return {std::min(box.x, text.preferredWidth()), std::max(box.y, text.preferredHeight())};
}

engine::Vec2 GuidUIManager::TipPosition(engine::Vec2 holeCentre, engine::Vec2 holeSize, engine::Vec2 textSize, bool isTop) {
    constexpr float kEdge = 24, kGap = 24;
    const engine::Vec2 half = engine::Canvas::canvasSize() * 0.5f;
    // At least the usual distance from the hole's middle; further for a tall hole.
    const float distance = std::max(TIP_OFFSET, holeSize.y / 2 + kGap + textSize.y / 2);
    const float top = holeCentre.y + distance, bottom = holeCentre.y - distance;
    const float highest = half.y - kEdge - textSize.y / 2, lowest = -half.y + kEdge + textSize.y / 2;
    // Example: canvas 1080 high, hole 200 high at y 200, text 100 high, isTop. The distance is
    // 280, so top is 480, above the limit of 466; bottom is -80, which fits, so the tip goes
    // below. If neither side has room, it stops at the limit on its own side.
    float y = isTop ? top : bottom;
    if (isTop && y > highest) y = bottom >= lowest ? bottom : highest;
    if (!isTop && y < lowest) y = top <= highest ? top : lowest;
    // Not below 0, because std::clamp needs its lower bound no greater than its upper one; a text
    // too wide for the canvas is centred. On a 1080 wide canvas a 600 wide text may move 216
    // either way.
    const float widest = std::max(0.0f, half.x - kEdge - textSize.x / 2);
    return {std::clamp(holeCentre.x, -widest, widest), y};
}

void GuidUIManager::PlaceHole(engine::Vec2 canvasPoint, engine::Vec2 holeSize) {
    // Canvas points are measured from the bottom-left corner; the overlay's children sit on its centre.
    const engine::Vec2 canvas = engine::Canvas::canvasSize();
    const engine::Vec2 centre = canvasPoint - canvas * 0.5f;
    if (_maskClick) {
        _maskClick->SetAnchoredPosition(centre);
        _maskClick->SetSizeDelta(holeSize);
    }
    // Four dark pieces around the hole make the veil.
    const float left = centre.x - holeSize.x / 2, right = centre.x + holeSize.x / 2;
    const float bottom = centre.y - holeSize.y / 2, top = centre.y + holeSize.y / 2;
    const float w = canvas.x, h = canvas.y;
    auto place = [](engine::Ref<engine::RectTransform>& piece, float x0, float y0, float x1, float y1) {
        if (!piece) return;
        piece->SetAnchoredPosition({(x0 + x1) / 2, (y0 + y1) / 2});
        // A hole reaching past the outer edge of a piece would give it a negative size; it shrinks
        // to 0 instead.
        piece->SetSizeDelta({std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    };
    // The canvas spans half of w and h either side of the centre, so these pieces reach well past
    // its edges. The side pieces take just the hole's height and meet the top and bottom ones
    // without overlapping.
    place(_veilTop, -w, top, w, h);
    place(_veilBottom, -w, -h, w, bottom);
    place(_veilLeft, -w, bottom, left, top);
    place(_veilRight, right, bottom, w, top);
    if (_ring.size() == 4) {
        const float r = kRingWidth;
        // The top and bottom bars run 12 past the hole on both sides to fill the corners; the side
        // bars then need just the hole's height.
        place(_ring[0], left - r, top, right + r, top + r);
        place(_ring[1], left - r, bottom - r, right + r, bottom);
        place(_ring[2], left - r, bottom, left, top);
        place(_ring[3], right, bottom, right + r, top);
    }
}

void GuidUIManager::OnGuideClick() {
    With([](auto& self) {
        const int id = self._currentGuideId;
        if (id < 1 || id > 4) return;
        PlayerData::AddCompleteGuideId(id);
        // Closed before the action runs, so an action that shows the next step does not have its
        // overlay closed again.
        Close();
        if (auto it = S().actions.find(id); it != S().actions.end() && it->second) {
            it->second();
            return;
        }
        if (engine::GameObject* target = self._target.Get())
            if (auto* button = target->GetComponent<engine::Button>()) button->onClick.Invoke();
    });
}

void GuidUIManager::LateUpdate() {
    const bool show = !DialogueManager::IsRunning();
    // This also overrides the activation in ShowGuid: a tip set while a dialogue runs is hidden
    // here and returns with its text afterwards.
    for (engine::Text* tip : {_tipTopText.Get(), _tipDownText.Get()})
        if (tip && tip->gameObject().activeSelf() != show) tip->gameObject().SetActive(show);
}

void GuidUIManager::DumpState(nlohmann::json& out) const {
    out["shown"] = IsShowGuide();
    out["guideId"] = _currentGuideId;
    out["top"] = _tipTopText ? _tipTopText->text() : std::string();
    out["down"] = _tipDownText ? _tipDownText->text() : std::string();
}
