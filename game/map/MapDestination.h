#pragma once
// One destination on the map: its picture, name and accessible mark, and its popup, which opens
// on a click and closes when the pointer goes down outside it.
#include <memory>

#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class Clickable;
class DestinationDataObject;
class MapDestinationInfoPanel;

class MapDestination : public engine::Component {
public:
    static constexpr const char* ANIMATOR_BOOL_INFO_OPEN = "InfoOpen";
    static constexpr int GUIDE_GO = 2;

    std::shared_ptr<DestinationDataObject> _destinationDataObject;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::GameObject> _iconAccessible, _iconNotAccessible;
    engine::Ref<Clickable> _clickable;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RectTransform> _infoRect;
    engine::Ref<MapDestinationInfoPanel> _infoPanel;
    bool _isOpen = false;

    void Refresh();
    void OnDestinationClicked();
    void OnGoButtonClicked();
    void OnPokedexButtonClicked();
    void CloseInfo();
    void OnInputMouseClick();
    // A Go of this map has asked for the capture scene: nothing more is spent until it loads.
    static bool IsLeaving();
    static void ResetLeaving();

    void DumpState(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Coroutine ShowGoGuide();
    int _clickListener = 0;
};
