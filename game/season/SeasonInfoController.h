#pragma once
// The rank and star widget of the season screens: the rank's icon and name, a row of star
// pictures (or "X{n}" beside one star for ranks with more stars than pictures), and the
// player's win streak from two wins in a row.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SeasonInfoController : public engine::Component {
public:
    // Set in the screen.
    engine::Ref<engine::Image> _rankIcon;
    engine::Ref<engine::Text> _rankText;
    std::vector<engine::Ref<engine::Image>> _stars;
    engine::Ref<engine::Text> _starText;
    engine::Ref<engine::GameObject> _starTextObject;
    engine::Ref<engine::GameObject> _winStreakZone;
    engine::Ref<engine::Text> _winStreakText;

    // An opponent above rank 24 shows a made-up star count of 0 to 99.
    void Refresh(int rank, int star, int winStreak, int maxStar, bool isOpponent);

    int ShownRank() const { return _shownRank; }
    int ShownStar() const { return _shownStar; }
    // Whether the widget counts stars as "X{n}" (more stars than pictures).
    bool IsTextMode(int maxStar) const { return static_cast<int>(_stars.size()) < maxStar; }

    // "{win streak}:{n}/5".
    static std::string StreakText(int winStreak);

    void DumpState(nlohmann::json& out) const override;

protected:
    void ShowStarText(int star);
    void SetStar(std::size_t i, bool full);

    int _shownRank = 0;
    int _shownStar = 0;
    int _shownMax = 0;
};
