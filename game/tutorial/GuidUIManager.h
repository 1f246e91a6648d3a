#pragma once
// The guide: a dark overlay with a hole over one control and a short text; clicking the hole
// performs that control's action. Walks a new player from the map to the first catch.
#include "engine/core/GameObject.h"
#include "game/core/Singleton.h"

class GuidUIManager : public Singleton<GuidUIManager> {
public:
    static void Initialize();
    static void Open();
    static void Close();
    static bool IsShowGuide();
    static void ShowGuid(engine::GameObject* targetObj, int guideId, bool isUseWordPosition, bool isTop);
    static void OnGuideClick();

    const char* TypeName() const override { return "GuidUIManager"; }
};
