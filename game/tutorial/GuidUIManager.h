#pragma once
// The guide: a dark overlay with a hole over one control and a short text above or below it;
// clicking the hole performs that control's action. Walks a new player from the map to the first
// catch in four steps (1 the Farm on the map, 2 the popup's Go, 3 the first capture spot, 4 the
// catch button); a step the player has finished never shows again.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

class GuidUIManager : public Singleton<GuidUIManager> {
public:
    static constexpr float TIP_OFFSET = 280;

    static void Initialize();
    static void Open();
    static void Close();
    static bool IsShowGuide();
    static void ShowGuid(engine::GameObject* targetObj, int guideId, bool isUseWordPosition, bool isTop);
    static void OnGuideClick();
    // What a click on the hole does for a guide step (the screens that own the controls set it:
    // the map for 1 and 2, the capture for 3 and 4). Without one, the target's button is pressed.
    static void SetGuideAction(int guideId, std::function<void()> action);
    static int CurrentGuideId();
    // Where the tip's text goes (its centre, from the canvas's centre) for a hole at `holeCentre`
    // of `holeSize` and a text that takes `textSize`: above the hole (isTop) or below it, clear of
    // the hole and wholly inside the canvas — moved along the edge it would cross, or to the other
    // side of the hole when there is no room on its own.
    static engine::Vec2 TipPosition(engine::Vec2 holeCentre, engine::Vec2 holeSize, engine::Vec2 textSize, bool isTop);
    // The room a tip text takes: its label's width at most, its lines' height.
    static engine::Vec2 TipSize(const engine::Text& text);

    // Set in the scene.
    engine::Ref<engine::GameObject> _overlay;
    engine::Ref<engine::RectTransform> _maskClick;
    std::vector<engine::Ref<engine::RectTransform>> _ring;  // top, bottom, left, right of the frame
    engine::Ref<engine::RectTransform> _veilTop, _veilBottom, _veilLeft, _veilRight;
    engine::Ref<engine::Text> _tipTopText;
    engine::Ref<engine::Text> _tipDownText;

    void DumpState(nlohmann::json& out) const override;

protected:
    // A dialogue's box covers the lower part of the screen, and the tip under a hole would show
    // cut in half behind it: the tip waits for the dialogue to end.
    void LateUpdate() override;

private:
    void PlaceHole(engine::Vec2 canvasPoint, engine::Vec2 holeSize);

    int _currentGuideId = 0;
    engine::Ref<engine::GameObject> _target;
};
