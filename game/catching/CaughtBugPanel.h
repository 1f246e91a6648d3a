#pragma once
// The bug panel of the visit's end: one caught bug with its name, rarity, level and size, the
// arrows to its neighbours, and the keep and sell buttons. Keeping or selling closes it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"

class CaughtBugPanel : public engine::Component {
public:
    engine::Image* _picture = nullptr;
    engine::Text* _name = nullptr;
    engine::Text* _rarity = nullptr;
    engine::Text* _details = nullptr;
    engine::GameObject* _newTag = nullptr;
    engine::GameObject* _shinyTag = nullptr;
    engine::GameObject* _left = nullptr;
    engine::GameObject* _right = nullptr;

    std::function<void()> onClose, onLeft, onRight;

    void Open(const BugDataPtr& bug, bool hasLeft, bool hasRight);
    void Close();
    bool IsOpen() const;
    const BugDataPtr& Bug() const { return _bug; }

    void OnKeepClicked();
    void OnSellClicked();


private:
    BugDataPtr _bug;
};
