#pragma once
// The strip at the top of the screen that tells the player their progress is not being saved
// (a full disk, a folder that may not be written), whatever scene they are in. It shows when
// saving stops working and again only when the reason changes; the player may close it, and it
// goes by itself when a save works again. It lives for the whole run.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/persistence/ESaveRecoveryNotice.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SaveTroubleBanner : public engine::Component {
public:
    // Places the banner's object (once per run; a second call does nothing).
    static void Place();

    void Awake() override;
    void Update() override;
    void Close();
    bool IsShown() const;

private:
    void Build();
    void Show(ESaveTrouble trouble);

    engine::Ref<engine::GameObject> _strip;
    engine::Ref<engine::Text> _text;
};
