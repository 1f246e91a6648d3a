#include "game/flow/FlowWarmup.h"

#include "game/art/CaptureArt.h"
#include "game/audio/ESoundName.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/flow/SceneNames.h"

void FlowWarmup::Start() { StartCoroutine(Warm()); }

engine::Coroutine FlowWarmup::Warm() {
    // The loading screen is drawn first; then one clip a frame.
    co_await engine::NextFrame{};
    for (const MusicData& music : {MusicManager::GetSceneMusic(SceneNames::SCENE_MAIN_MENU),
                                   MusicManager::GetSceneAmbiance(SceneNames::SCENE_MAIN_MENU)}) {
        if (music.AudioClip.IsMade()) continue;
        (void)music.AudioClip.Get();
        co_await engine::NextFrame{};
    }
    if (const SoundsManager* sounds = SoundsManager::Instance()) {
        for (const auto& variant : sounds->_soundsArray) {
            if (!variant) continue;
            const ESoundName name = variant->Name;
            const bool early = name == ESoundName::ScreenTransitionUp || name == ESoundName::ScreenTransitionDown ||
                               name == ESoundName::NewDay || name == ESoundName::ClicMid ||
                               name == ESoundName::ShopHover1 || name == ESoundName::Dialogue;
            if (!early || variant->Clip.IsMade()) continue;
            (void)variant->Clip.Get();
            co_await engine::NextFrame{};
        }
    }
    // The curtain's bug figures live in the capture atlas: loaded here, under the loading screen,
    // rather than in the frame the first curtain falls.
    (void)CaptureArt::Get();
    co_await engine::NextFrame{};
    _done = true;
}
