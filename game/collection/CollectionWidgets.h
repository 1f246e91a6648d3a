#pragma once
// The small pieces the collection screens share: a bug tile of the grid, a stat bar, a
// found-of-total counter, the sale rules the screens apply, and the rarity word and colour.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"
#include "game/collection/ECollectionSort.h"
#include "game/uikit/UIStyle.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class UIBug;

namespace CollectionText {
// The rarity's word in the current language ("Rare" / "稀有").
std::string RarityWord(EBugRarity rarity);
// Common reads in the default ink; the others in their own colour; an unknown value black.
engine::Color RarityColour(EBugRarity rarity);
// A size in centimetres shown in the player's units: "3.4 cm", or "1.3 in" without metric units.
std::string SizeText(float centimetres);
// A bug's personality as saved (the word of the language it was caught in) in the language of
// now: "Calm" reads "淡定" in Chinese; a word the game does not know stays as it is.
std::string PersonalityText(const std::string& saved);
// The language key naming a sort criterion.
std::string_view SortKey(ECollectionSort sort);
// A tile's information line for a criterion, with its colour.
std::string InfoLine(const BugData& bug, ECollectionSort sort, engine::Color* colour);
}  // namespace CollectionText

namespace SaleRules {
// Why a bug may not be sold from its panel (a language key), or empty when it may: a bug in
// either team, or the player's last bug.
std::string_view PanelRefusal(const BugDataPtr& bug);
// Why a bug may not be marked for the bulk sale: shiny or favourite, in a team, or marking it
// would sell every bug the player has.
std::string_view MarkRefusal(const BugDataPtr& bug);
}  // namespace SaleRules

// One stat: "{0}" and a bar whose length grows with the square root of the value, full at
// StatsMax (three times that for a team's total).
class StatDisplay : public engine::Component {
public:
    bool _isTeam = false;
    float _maxBarSize = 250;
    engine::Ref<engine::Text> _value;
    engine::Ref<engine::Image> _bar;  // a filled picture: its fill is the bar length ÷ _maxBarSize

    static StatDisplay* Create(std::string_view name, engine::Transform& parent, engine::Vec2 centre,
                               std::string_view captionKey, float width, bool isTeam = false);
    void Refresh(int value);
    float BarLength() const { return _barLength; }

    void DumpState(nlohmann::json& out) const override;

private:
    float _barLength = 0;
};

// "{0}/{1}" found of total; hidden when the total is 0 or less.
class DiscoveredCountDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> _label;
    void Refresh(int discovered, int total);
};

// A bug's tile: picture, name, information line, rarity word and picture, favourite, team,
// backup, sale, new and shiny marks, shiny stars. A click goes to `onClick`. Tiles are made once
// per visible place and refilled as the page changes.
class BugCollectionDisplay : public engine::Component {
public:
    static constexpr engine::Vec2 kSize{400, 236};

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _back;
    engine::Ref<UIBug> _picture;
    engine::Ref<engine::Text> _name, _info, _rarity;
    engine::Ref<engine::Image> _rarityIcon, _favorite, _teamCheck, _backupCheck, _sellTag, _newTag, _shinyTag;
    std::array<engine::Ref<engine::Image>, 3> _stars;
    std::function<void(BugCollectionDisplay&)> onClick;

    // Builds a tile (starts hidden). `T` is the tile class (this one or a derived tile).
    template <class T = BugCollectionDisplay>
    static T* Create(std::string_view name, engine::Transform& parent, engine::Vec2 centre) {
        T* tile = MakeRoot(name, parent, centre, kSize)->template AddComponent<T>();
        BuildParts(*tile, kSize);
        return tile;
    }

    // Hidden for no bug; otherwise shows it with the information line of `sort`.
    void Refresh(const BugDataPtr& bug, ECollectionSort sort = ECollectionSort::Level);
    const BugDataPtr& Bug() const { return _bug; }
    // A short reaction of the tile: "Bounce", "No", "NoSell".
    void Play(std::string_view animation);
    const std::string& LastAnimation() const { return _lastAnimation; }

    void DumpState(nlohmann::json& out) const override;

protected:
    void Update() override;
    static engine::GameObject* MakeRoot(std::string_view name, engine::Transform& parent, engine::Vec2 centre, engine::Vec2 size);
    // The parts laid out for a tile of `size` (the grid's kSize, or the compact material tile).
    static void BuildParts(BugCollectionDisplay& tile, engine::Vec2 size);

    BugDataPtr _bug;
    int _nameFont = UIStyle::FontSmall;  // the name's largest size; long names shrink to fit
    std::string _lastAnimation;
    float _animationTime = -1;
};
