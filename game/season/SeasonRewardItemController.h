#pragma once
// A rank's season reward: the rank's icon and name and what finishing a season there pays.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/season/RewardCollectionController.h"

class SeasonRewardItemController : public engine::Component {
public:
    // Set in the screen.
    engine::Ref<RewardCollectionController> _rewardCollection;
    engine::Ref<engine::Image> _rankImage;
    engine::Ref<engine::Text> _rankText;

    // The rank shown when the view is first enabled.
    void SetRank(int rank) { _rank = rank; }
    int Rank() const { return _rank; }
    void Refresh(int rank);


protected:
    void OnEnable() override;

private:
    int _rank = 1;
    bool _hasRefreshed = false;
};
