#pragma once
// A row of reward counters (money, candies, honey and the four destination tickets); only the
// kinds a reward holds are shown.
#include <array>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/economy/RewardItemEnum.h"

class RewardCollectionController : public engine::Component {
public:
    enum Group { Money, Candy, Honey, FarmTicket, LakeTicket, ForestTicket, SwampTicket, GroupCount };

    // Set in the screen: each group's object and its count text.
    std::array<engine::Ref<engine::GameObject>, GroupCount> _groups;
    std::array<engine::Ref<engine::Text>, GroupCount> _texts;
    // The shown groups line up from the left, this far apart (0: they stay where they were put).
    float _spacing = 0;

    // Shows "x{count}" for each item of the kinds 105001 to 105007; other kinds are left out.
    // `items`: pairs of kind and count (a parsed reward expression, a map).
    template <class Items>
    void Refresh(const Items& items) {
        HideAll();
        for (const auto& [item, count] : items) Show(item, count);
        Layout();
    }
    void HideAll();
    void Show(RewardItemEnum item, int count);
    void Layout();

};
